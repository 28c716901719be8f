#pragma once
// High-frequency transistor windows (MIL-HDBK-217F 6.6 to 6.9).
#include "models/semiconductors/semiconductorform.h"

#include <utility>

// Low-noise high-frequency bipolar (6.6).
class frmtr5 : public SemiconductorForm {
    Q_OBJECT
public:
    frmtr5();

    float qualityFactor = 0;       // πQ
    float temperatureFactor = 0;   // πT
    float powerRatingFactor = 0;   // πR
    float voltageStressFactor = 0; // πS

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};

// The high-frequency power transistors (6.7, 6.8): λb from the operating
// frequency and the output power, computed by "Calculate", and the matching
// network and quality factors.
class FrequencyPowerTransistorForm : public SemiconductorForm {
    Q_OBJECT
public:
    float qualityFactor = 0;         // πQ
    float matchingNetworkFactor = 0; // πM
    float baseFailureRate = 0;       // λb, computed by "Calculate"

protected:
    FrequencyPowerTransistorForm(const QString &className, const QString &caption);

    // The frame `fb`: the frequency box `txtf`, the output power box `txtP`
    // (arming the window when left where `powerArms`) and the label `lblfr`
    // of λb, which starts anew at Load.
    void addBaseRateFrame(QWidget *body, const QString &frequencyCaption, std::vector<BoxTest> frequencyTests,
                          const QString &powerCaption, std::vector<BoxTest> powerTests, bool powerArms);
    // The frame `pM` with the list `cmbM` of the matching network, at the top
    // of a new column, and below it the frame `pQ` with the quality list
    // `cmbq`, both arming; their lists in that order.
    std::pair<PickList *, PickList *> addMatchingAndQualityFrames(QWidget *body, const QString &qualityCaption);
};

// High-power high-frequency bipolar (6.7).
class frmtr6 : public FrequencyPowerTransistorForm {
    Q_OBJECT
public:
    frmtr6();

    QString typeOfMetalization;       // the item picked in `cmbmet`
    QString application;              // the item picked in `cmbappl`
    float temperatureFactor = 0;      // πT, computed by "Calculate"
    float applicationFactor = 0;      // πA, computed by "Calculate"

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    bool computeTemperatureFactor();
    bool computeBaseFailureRate();
    bool computeApplicationFactor();
};

// GaAs FET (6.8).
class frmtr7 : public FrequencyPowerTransistorForm {
    Q_OBJECT
public:
    frmtr7();

    float temperatureFactor = 0; // πT of the channel temperature
    float applicationFactor = 0; // πA

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
};

// High-frequency Si FET (6.9).
class frmtr8 : public SemiconductorForm {
    Q_OBJECT
public:
    frmtr8();

    QString fetType;             // the item picked in `cmbtype`
    float baseFailureRate = 0;   // λb of the type
    float temperatureFactor = 0; // πT
    float qualityFactor = 0;     // πQ

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override { return fetType; }
};
