#pragma once
// Diode windows (MIL-HDBK-217F 6.1 and 6.2): a type list that arms the window
// and is recorded as the sub-type, a junction temperature typed in degrees C
// from 0 to 175 whose factor "Calculate" computes with the constant of the
// picked type, factor lists, and the number of diodes.
#include "models/semiconductors/semiconductorform.h"

class DiodeForm : public SemiconductorForm {
    Q_OBJECT
public:
    QString chosenDiodeType;     // the item picked in `cmbstyle`
    float qualityFactor = 0;     // πQ
    float baseFailureRate = 0;   // λb of the type
    float temperatureFactor = 0; // πT, computed by "Calculate"

protected:
    DiodeForm(const QString &className, const QString &caption, const QString &notArmedMessage);

    // Frame "fb": the type list and its base failure rate; frame "pT": the
    // junction temperature box `txtt` and `lblpt`.
    PickList *addTypeAndTemperatureFrames(QWidget *body, const QString &typeCaption, const FactorTable &types);
    // πT of the typed temperature with the type's constant, shown in `lblpt`.
    float computeTemperatureFactor(TemperatureConstant constant);

    std::optional<QString> subType() const override { return chosenDiodeType; }
};

// High frequency, microwave and RF (6.2).
class frmD1 : public DiodeForm {
    Q_OBJECT
public:
    frmD1();

    float applicationFactor = 0; // πA
    float powerRatingFactor = 0; // πR

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};

// Low frequency (6.1).
class frmD2 : public DiodeForm {
    Q_OBJECT
public:
    frmD2();

    float electricalStressFactor = 0;    // πS
    float contactConstructionFactor = 0; // πC

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};
