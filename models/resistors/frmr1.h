#pragma once
// Fixed composition resistors, styles RC and RCR (MIL-HDBK-217F 9.1).
#include "models/resistors/resistorform.h"

class frmR1 : public FixedResistorForm {
    Q_OBJECT
public:
    frmR1();


protected:
    float baseRate(double t, double s) const override;
    double partRate(double n) override;
};
