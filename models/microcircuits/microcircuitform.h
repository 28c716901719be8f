#pragma once
// What every microcircuit model window shares: the environment factor of the
// microcircuit models (PE_micro by the menu's microcircuit type), the quality
// list of Qmicro, the activation-energy, junction-temperature and
// years-in-production boxes with their checks on leaving, and the device list
// that sets the reference temperature of πT.
//
// DiePackageForm builds on it the die-and-package model of MIL-HDBK-217F
// 5.1, 5.2 and 5.4: λp = (C1 πT + C2 πE) πQ πL N, told once and used by the
// gate array, PLA/PAL, microprocessor, memory and GaAs windows and, with the
// read/write cycling term, by the two EEPROM windows.
#include "core/partstress/partstressform.h"

class MicrocircuitForm : public PartStressForm {
    Q_OBJECT
public:
    // The environment factor of PE_micro by the menu's microcircuit type, or
    // from `environment`.
    MicrocircuitForm(const QString &className, const QString &caption);
    MicrocircuitForm(const QString &className, const QString &caption, EnvironmentSource environment);

    float qualityFactor = 0; // πQ
    QString deviceChoice;    // "SILICON" or "GaAs"

protected:
    // A box of a value from 0 up: "enter number" keeps the text, a negative
    // value empties it.
    QLineEdit *addNotNegativeBox(QWidget *container, const char *name, const QString &caption);
    // The quality list `cmbq` and `lblq`, in `container`.
    PickList *addQualityList(QWidget *container,
                             const QString &labelCaption = QStringLiteral("Quality Factor"));
    // `txteff`: 0 and above.
    QLineEdit *addEnergyBox(QWidget *container,
                            const QString &caption = QStringLiteral("Effective Activation Energy(eV)"));
    // `txtt`: 0 to 175 °C.
    QLineEdit *addJunctionTemperatureBox(QWidget *container);
    // `txty`: 0 and above.
    QLineEdit *addYearsBox(QWidget *container,
                           const QString &caption = QStringLiteral("Years In Production"));
    // `cmbdev`: "SILICON", "GaAs".
    PickList *addDeviceList(QWidget *container);
    // The count box; "Calculate" asks for it with the family's message.
    QLineEdit *addDeviceCountBox(QWidget *container, const char *name, const QString &caption);

    // Checks of "Calculate" shared by the family, each on its control.
    void checkQuality();
    void checkCount();
    void checkYears();
    void checkEnergy();
    void checkDevice();
    void checkTemperature();

    // Typed values, read again by "Calculate".
    double activationEnergy() const;
    double temperature() const;
    double years() const;

    PickList *cmbq_ = nullptr;
    PickList *cmbdev_ = nullptr;
    QLineEdit *txteff_ = nullptr;
    QLineEdit *txtt_ = nullptr;
    QLineEdit *txty_ = nullptr;
    QLineEdit *count_ = nullptr;
};

// ---------------------------------------------------------------------------
// The die-and-package windows.

// What a die-and-package window names of its own.
struct DiePackageModel {
    const char *c1List;       // the die complexity list
    const char *c1Caption;    // its label
    const char *c1Table;      // its table, key column and the C1 label
    const char *c1Key;
    const char *c1Label = "lblC1";
    const char *c1Message;    // "Calculate" with no C1 pick
    const char *count;        // the count box and its label
    const char *countCaption;
    const char *calculate;    // the buttons and the result label
    const char *back;
    const char *result;
    const char *energyCaption = "Effective Activation Energy(eV)";
    const char *yearsCaption = "Years In Production";
    const char *pinsCaption = "Number of Functional Pins, Np";
    const char *environmentCaptionName = nullptr; // the name of the label "Environment Factor"
    // The order of the frames "pL", "pQ", "pT" (the default), or "pT", "pQ",
    // "pL" (EEPROM windows); they stand in the right column.
    bool temperatureFirst = false;
    // The pin count refusals of the EEPROM windows.
    bool eepromPinMessages = false;
};

class DiePackageForm : public MicrocircuitForm {
    Q_OBJECT
public:
    DiePackageForm(const QString &className, const QString &caption, DiePackageModel model);

    QString dieComplexityChoice;        // recorded as wt_sub
    float dieComplexityFailureRate = 0; // C1
    QString packageType;
    float packageFailureRate = 0; // C2
    float learningFactor = 0;     // πL
    float temperatureFactor = 0;  // πT

protected:
    void declare(QWidget *body) final;
    std::optional<double> computeRate() final;
    std::optional<QString> subType() const override { return dieComplexityChoice; }

    // The window's own frames, below "C2" (GaAs application, EEPROM
    // cycling).
    virtual void addFrames(QWidget * /*body*/) {}
    // The checks of "Calculate" in the window's order; the default is that of
    // the gate array, PLA/PAL, microprocessor and memory windows.
    virtual void declareChecks();
    // The checks of the window's own lists, after the package's in the
    // default order.
    virtual void checkOwnChoices() {}
    // λp of n devices from C2, πL and πT just computed and the stored factors.
    virtual float partRate(double n);

    // Checks of the die-and-package controls.
    void checkDieComplexity();
    void checkPackage();
    void checkPins(const QString &message);
    // The pin count of the picked package, from 1 to its largest count.
    void checkPinCount();

    PickList *c1List_ = nullptr;
    PickList *cmbC2_ = nullptr;
    QLineEdit *txtnpin_ = nullptr;

private:
    void addDieFrame(QWidget *body);
    void addPackageFrame(QWidget *body);
    void addLearningFrame(QWidget *body, FramePlace place);
    void addQualityFrame(QWidget *body, FramePlace place);
    void addTemperatureFrame(QWidget *body, FramePlace place);

    DiePackageModel model_;
    QLabel *lblC2_ = nullptr;
    QLabel *lbllf_ = nullptr;
    QLabel *lblpt_ = nullptr;
};
