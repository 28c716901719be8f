#pragma once
// VHSIC, VHSIC-like and VLSI CMOS microcircuits (MIL-HDBK-217F 5.3):
//   λp = N (λBD πMFG πT πCD + λBP πE πQ πPT + λEOS),
// the die complexity, package base and temperature factors held in double
// precision.
#include "models/microcircuits/microcircuitform.h"

class frmvlsi : public MicrocircuitForm {
    Q_OBJECT
public:
    frmvlsi();

    float dieBaseFailureRate = 0;                   // λBD
    float manufacturingProcessCorrectionFactor = 0; // πMFG
    float packageTypeCorrectionFactor = 0;          // πPT
    float electricalOverstressFailureRate = 0;      // λEOS
    double dieComplexityCorrectionFactor = 0;       // πCD
    double packageBaseFailureRate = 0;              // λBP
    double temperatureFactor = 0;                   // πT

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLineEdit *txtXs_ = nullptr;
    QLineEdit *txtcm_ = nullptr;
    QLineEdit *txtpins_ = nullptr;
    QLabel *lblCD_ = nullptr;
    QLabel *lblBP_ = nullptr;
    QLabel *lblpt_ = nullptr;
};
