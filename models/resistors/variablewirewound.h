#pragma once
// Variable wirewound resistors (MIL-HDBK-217F 9.9 to 9.12): lead screw,
// precision, semiprecision and power potentiometers.
#include "models/resistors/resistorform.h"

// Variable wirewound, lead screw, RT/RTR (9.9).
class frmr9 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr9();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};

// Variable wirewound, precision, RR (9.10).
class frmr10 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr10();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};

// Variable wirewound, semiprecision, RA/RK (9.11).
class frmr11 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr11();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};

// Variable wirewound, power, RP (9.12); its controls and tables carry 12.
class frmr14 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr14();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};
