#pragma once
// The report window: the recorded failure rates of one circuit in a grid,
// their sum, and the printed report.
#include "core/platform/form.h"

class QLabel;
class QPushButton;
class ReportGrid;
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
    // Widens the window, up to the width of its screen, so that the grid
    // shows its columns whole.
    void widenToShowColumns();
    void calculate();
    void print();

    QLabel *lblDate = nullptr;
    PickList *cmbName = nullptr;
    ReportGrid *mshg1 = nullptr;
    QLabel *lbllastres = nullptr;
};
