#pragma once
// Fixed composition resistors, styles RC and RCR (MIL-HDBK-217F 9.1).
#include "models/resistors/resistorform.h"

class frmR1 : public ResistorForm {
    Q_OBJECT
public:
    frmR1();

    float qualityFactor = 0;
    float resistanceFactor = 0;
    float baseFailureRate = 0;
    float lastRate = 0;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLineEdit *txtt = nullptr;
    QLineEdit *txts = nullptr;
    QLineEdit *txtnR1 = nullptr;
    QLabel *lblfr = nullptr;
};
