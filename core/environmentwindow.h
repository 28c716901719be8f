#pragma once
// The environment window: the environment of use and the circuit's name,
// then one of the two prediction methods.
#include "core/platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmEnv : public Form {
    Q_OBJECT
public:
    frmEnv();

    // Shows the first window of a prediction method.
    using MethodOpener = void (*)();
    // The two methods' first windows, as the start-up names them.
    static void setMethodOpeners(MethodOpener partCount, MethodOpener partStress);

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;

private:
    void startMethod(MethodOpener openFirstWindow);
    // True when the method may start: the name is new, or its rows were
    // deleted on the user's Yes.
    bool checkCircuitName();

    static MethodOpener openPartCount;
    static MethodOpener openPartStress;

    PickList *cbENV = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *CmdPSM = nullptr;
    QPushButton *cmdExit = nullptr;
};
