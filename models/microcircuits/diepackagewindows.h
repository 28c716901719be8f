#pragma once
// The die-and-package windows (MIL-HDBK-217F 5.1, 5.2, 5.4): gate and logic
// arrays, PLA/PAL, microprocessors, memories, and GaAs MMIC and digital
// devices. Each names only its controls, its C1 table and its messages.
#include "models/microcircuits/microcircuitform.h"

// Bipolar and MOS gate and logic arrays, digital and linear (5.1).
class frmM1 : public DiePackageForm {
    Q_OBJECT
public:
    frmM1();
};

// PLA and PAL (5.1).
class frmM2 : public DiePackageForm {
    Q_OBJECT
public:
    frmM2();
};

// Microprocessors (5.1).
class frmM3 : public DiePackageForm {
    Q_OBJECT
public:
    frmM3();
};

// ROM, PROM, UVEPROM, SRAM and DRAM (5.2, without the EEPROM cycling term).
class frmROM : public DiePackageForm {
    Q_OBJECT
public:
    frmROM();
};

// GaAs MMIC and digital devices (5.4): an application factor on the die term.
class fmmGaAs : public DiePackageForm {
    Q_OBJECT
public:
    fmmGaAs();

    float applicationFactor = 0; // πA

protected:
    void addFrames(QWidget *body) override;
    void checkOwnChoices() override;
    float partRate(double n) override;

private:
    PickList *cmbpa_ = nullptr;
};
