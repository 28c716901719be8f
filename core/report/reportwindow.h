#pragma once
// The report window: the recorded failure rates of one circuit in a grid,
// their sum, and the printed report.
#include "core/platform/form.h"

class QLabel;
class QPushButton;
class QTableWidget;
struct ReportData;

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();

    // True when the window loads; false once "Calculate" has summed.
    bool calculateAllowed = true;

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;

private:
    void chooseCircuit(const QString &name);
    void showRows(const ReportData &data);
    void calculate();
    void print();

    QLabel *lblDate = nullptr;
    PickList *cmbName = nullptr;
    QTableWidget *mshg1 = nullptr;
    QLabel *lbllastres = nullptr;
};
