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

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;

private:
    void startMethod(void (*openFirstWindow)());
    // True when the method may start: the name is new, or its rows were
    // deleted on the user's Yes.
    bool checkCircuitName();

    PickList *cbENV = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *CmdPSM = nullptr;
    QPushButton *cmdExit = nullptr;
};
