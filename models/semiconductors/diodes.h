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
    // A frame holding one list filled from a table and its factor's label.
    PickList *addFactorFrame(QWidget *body, const char *frame, const char *list, const QString &caption,
                             const FactorTable &table, float &factor, const char *label,
                             const QString &labelCaption);
    // Below the frames: πE, the number of diodes, "Calculate", "Back" and
    // the result; returns the number box.
    QLineEdit *addClosingRows(QWidget *body, const char *count, const char *calculate, const char *back,
                              const char *result);
    // The checks of "Calculate": the quality factor, the number of diodes,
    // the type, the window's other lists in their order, the temperature.
    void requireInOrder(PickList *quality, QLineEdit *count, PickList *type,
                        const std::vector<std::pair<PickList *, QString>> &lists);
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
