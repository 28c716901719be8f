#pragma once
// The flash and EEPROM windows (MIL-HDBK-217F 5.2): the die-and-package model
// with C1 by memory size and a read/write cycling failure rate λcyc, computed
// in the frame "hCYC" that both windows share:
//   λp = (C1 πT + C2 πE + λcyc) N πQ πL.
// The FLOTOX window computes A1 from the typed number of programming cycles;
// the textured-polysilicon window reads A1 and A2 from lists.
#include "models/microcircuits/microcircuitform.h"

class EepromForm : public DiePackageForm {
    Q_OBJECT
public:
    EepromForm(const QString &className, const QString &caption, DiePackageModel model);

    float errorCorrectionCodeFactor = 0;          // πECC
    float cyclingFactorA1 = 0;                    // A1
    float cyclingFactorB1 = 0;                    // B1
    float readWhiteCyclingInducedFailureRate = 0; // λcyc

protected:
    // The frame "hCYC", its rows in the window's order.
    void addFrames(QWidget *body) final;
    virtual void addCycleRows(QWidget *frame) = 0;
    // The memory size box `txtB`, the label of λcyc and the error correction
    // code list `cmbECC`, each placed where the window's frame shows it.
    void addMemorySizeBox(QWidget *frame);
    void addCyclingRateRow(QWidget *frame);
    void addCodeList(QWidget *frame);
    float partRate(double n) final;
    // λcyc from the typed values and the stored factors; shows A1, B1, B2.
    virtual float cyclingRate(double memorySize) = 0;

    void checkCode();
    void checkMemorySize();

    QLabel *lblB1_ = nullptr;
    QLabel *lblB2_ = nullptr;

private:
    PickList *cmbECC_ = nullptr;
    QLineEdit *txtB_ = nullptr;
    QLabel *lblcyc_ = nullptr;
};

// Flash, MNOS and EEPROM, FLOTOX: A1 = 6.817e-6 C.
class frmEEPROM : public EepromForm {
    Q_OBJECT
public:
    frmEEPROM();

protected:
    void addCycleRows(QWidget *frame) override;
    void declareChecks() override;
    float cyclingRate(double memorySize) override;

private:
    QLineEdit *txtC_ = nullptr;
    QLabel *lblC_ = nullptr;
};

// Flash, NMOS and EEPROM, textured polysilicon:
// λcyc = (A1 B1 + A2 B2 / πQ) πECC.
class frmEEPROMP : public EepromForm {
    Q_OBJECT
public:
    frmEEPROMP();

    float cyclingFactorA2 = 0; // A2
    float cyclingFactorB2 = 0; // B2

protected:
    void addCycleRows(QWidget *frame) override;
    void declareChecks() override;
    float cyclingRate(double memorySize) override;

private:
    PickList *cmbA1_ = nullptr;
    PickList *cmbA2_ = nullptr;
};
