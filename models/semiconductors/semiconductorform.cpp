/*
 * Builds what the transistor and diode part-stress windows share on top of PartStressForm. The
 * constructor picks where the environment factor is read by family, and each add…Box helper fills
 * a BoxOptions that ties an accepted value to a formula from semiconductorformulas, the factor it
 * fills and the label that shows it. A fixed base rate is kept only as a label's text, so
 * addFixedRateRow must create that label before rateShownBy reads it back by the same name.
 */
#include "models/semiconductors/semiconductorform.h"

#include "core/runvalues.h"

#include <QLabel>

// Transistors pass the `tr_PSM_PE` names with transistorType and diodes the `PSM_D` names with
// diodeType; every window of both families computes in single precision.
SemiconductorForm::SemiconductorForm(const QString &className, const QString &caption, Family family)
    : PartStressForm(className, caption,
                     family == Family::Transistor
                         ? EnvironmentSource::byType("tr_PSM_PE", "type_TR", "pe", transistorType)
                         : EnvironmentSource::byType("PSM_D", "type", "PE", diodeType),
                     Precision::Single)
{
    // Only transistor windows set this message; diode windows keep whatever PartStressForm shows
    // by default.
    if (family == Family::Transistor)
        setNotArmedMessage(QStringLiteral("Press back button or choose next transistor"));
}

QLineEdit *SemiconductorForm::addJunctionTemperatureBox(QWidget *frame, const char *name, const QString &caption,
                                                        std::vector<BoxTest> tests, TemperatureConstant constant,
                                                        FactorRef factor, const char *label,
                                                        const QString &labelCaption, const char *next,
                                                        bool showsAfterRefusal)
{
    BoxOptions options;
    options.tests = std::move(tests);
    options.reader = Reader::Count;
    options.holds = BoxHolds::Temperature;
    // The constant is captured by value, so each box keeps its own model's constant. With
    // kLowFrequencyBipolarT, Tj = 25 gives 1/298 − 1/298 = 0 and πT = 1; Tj = 125 gives about
    // 5.94.
    options.factor = LeaveFactor{[constant](double tj) { return junctionTemperatureFactor(constant, tj); },
                                 factor, label, labelCaption};
    if (showsAfterRefusal)
        options.afterCheck = [this, factor, label] {
            if (auto *shown = findChild<QLabel *>(QLatin1String(label))) factor.show(shown);
        };
    options.next = next;
    return addBox(frame, name, caption, std::move(options));
}

QLineEdit *SemiconductorForm::addPowerRatingBox(QWidget *frame, std::vector<BoxTest> tests, FactorRef factor)
{
    BoxOptions options;
    options.tests = std::move(tests);
    // With 0.05 W, πR is 0.43; with 1 W, πR = 1^0.37 = 1.
    options.factor = LeaveFactor{[](double pr) { return powerRatingFactor(pr); }, factor, "lblpr",
                                 QStringLiteral("Power Rating Factor")};
    return addBox(frame, "Txtpr", QStringLiteral("Rated Power"), std::move(options));
}

QLineEdit *SemiconductorForm::addVoltageStressBox(QWidget *frame, const char *name, const QString &caption,
                                                  OnRefusal notNumber, FactorRef factor, const char *next)
{
    BoxOptions options;
    // The number test comes first with the caller's refusal; only a number then reaches the 0 to 1
    // range test, read as a decimal.
    options.tests = {boxtests::notNumber(notNumber),
                     boxtests::outside(Reader::Decimal, 0, 1, QStringLiteral("Vs must be between 0 and 1"),
                                       OnRefusal::Blank)};
    options.factor = LeaveFactor{[](double vs) { return voltageStressFactor(vs); }, factor, "lblps",
                                 QStringLiteral("Voltage Stress Factor")};
    options.next = next;
    return addBox(frame, name, caption, std::move(options));
}

QLabel *SemiconductorForm::addFixedRateRow(QWidget *frame, const char *name, const QString &rate,
                                           const QString &unit)
{
    QLabel *label = addUnitRow(frame, QStringLiteral("Base Failure Rate"), name, unit);
    // The rate is set as text because rateShownBy later parses it from this text.
    label->setText(rate);
    return label;
}

double SemiconductorForm::rateShownBy(const char *label) const
{
    // findChild is dereferenced directly, so a label with this name must already exist. The text
    // is read as a count is.
    return readCount(findChild<QLabel *>(QLatin1String(label))->text());
}

ButtonTexts SemiconductorForm::resultUnit(const QString &unit)
{
    // Only the unit is set; every other text keeps ButtonTexts' default.
    ButtonTexts texts;
    texts.unit = unit;
    return texts;
}
