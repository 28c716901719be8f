#pragma once
// Hybrid microcircuits (MIL-HDBK-217F 5.5): the sum of the failure rates of
// the hybrid's components, as the report last summed them, times
// (1 + 0.2 πE) πF πQ πL. The window shows its result and records nothing.
#include "models/microcircuits/microcircuitform.h"

class frmHYB : public MicrocircuitForm {
    Q_OBJECT
public:
    frmHYB();

    float circuitFunctionFactor = 0; // πF
    float learningFactor = 0;        // πL

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLabel *lblsuma_ = nullptr;
    QLabel *lbllf_ = nullptr;
};
