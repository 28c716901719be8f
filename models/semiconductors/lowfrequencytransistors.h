#pragma once
// Low-frequency transistor windows (MIL-HDBK-217F 6.3 to 6.5).
#include "models/semiconductors/semiconductorform.h"

class PickList;

// Low-frequency bipolar, NPN and PNP (6.3).
class frmtr1 : public SemiconductorForm {
    Q_OBJECT
public:
    frmtr1();

    float qualityFactor = 0;        // πQ
    float applicationFactor = 0;    // πA
    double temperatureFactor = 0;   // πT, kept in double precision
    float powerRatingFactor = 0;    // πR
    float voltageStressFactor = 0;  // πS

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};

// Low-frequency Si FET, MOSFET and JFET (6.4).
class frmtr2 : public SemiconductorForm {
    Q_OBJECT
public:
    frmtr2();

    float baseFailureRate = 0;   // λb of the type
    float temperatureFactor = 0; // πT
    float qualityFactor = 0;     // πQ
    float applicationFactor = 0; // πA

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};

// Unijunction (6.5).
class frmtr4 : public SemiconductorForm {
    Q_OBJECT
public:
    frmtr4();

    float temperatureFactor = 0; // πT
    float qualityFactor = 0;     // πQ

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};
