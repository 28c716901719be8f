#pragma once
// What the transistor and diode windows (MIL-HDBK-217F section 6) have in
// common beyond the part-stress contract: where they read their environment
// factor, the junction temperature box of the transistor windows and the
// base failure rates that a label shows from the window's design.
#include "core/partstress/partstressform.h"
#include "models/semiconductors/semiconductorformulas.h"

class SemiconductorForm : public PartStressForm {
    Q_OBJECT
public:
    enum class Family { Transistor, Diode };

protected:
    // πE by the menu's type: `tr_PSM_PE` (transistors) or `PSM_D` (diodes).
    // The transistor windows refuse a repeated "Calculate" alike.
    SemiconductorForm(const QString &className, const QString &caption, Family family);

    // The junction temperature box of a transistor window: the temperature
    // is read as a count is (a comma ends the number), the tests run in
    // order, an accepted value computes πT with the model's constant into
    // `factor`, and, where `showsAfterRefusal`, the label shows πT after a
    // refused value too.
    QLineEdit *addJunctionTemperatureBox(QWidget *frame, const char *name, const QString &caption,
                                         std::vector<BoxTest> tests, TemperatureConstant constant,
                                         FactorRef factor, const char *label, const QString &labelCaption,
                                         const char *next, bool showsAfterRefusal = true);

    // The rated power box `Txtpr` of the bipolar windows (6.3, 6.6): an
    // accepted value computes πR, shown in `lblpr`.
    QLineEdit *addPowerRatingBox(QWidget *frame, std::vector<BoxTest> tests, FactorRef factor);
    // The voltage stress box of the bipolar windows: a number from 0 to 1
    // (else "Vs must be between 0 and 1", the text then one blank); an
    // accepted value computes πS, shown in `lblps`.
    QLineEdit *addVoltageStressBox(QWidget *frame, const char *name, const QString &caption,
                                   OnRefusal notNumber, FactorRef factor, const char *next);

    // A base failure rate that a label shows from the window's design, read
    // back from the label's text by "Calculate".
    QLabel *addFixedRateRow(QWidget *frame, const char *name, const QString &rate,
                            const QString &unit = QStringLiteral("Failures/mil Hours"));
    double rateShownBy(const char *label) const;

    // The texts of "Calculate" and "Back" with the window's unit after the
    // result (none where empty).
    static ButtonTexts resultUnit(const QString &unit);
};
