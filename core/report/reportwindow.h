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
    // Widens the window to the right so that the grid shows its columns as
    // sized.
    void widenToShowColumns();
    // The widest the grid's columns may be together with the window's frame
    // at `left` and its right edge within the screen.
    int widestColumns(int left) const;
    void calculate();
    void print();

    QLabel *lblDate = nullptr;
    PickList *cmbName = nullptr;
    ReportGrid *mshg1 = nullptr;
    QLabel *lbllastres = nullptr;
};
