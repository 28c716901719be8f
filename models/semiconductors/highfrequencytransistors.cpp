/*
 * Builds the four high-frequency transistor windows and computes their part rates. Each declare
 * lays out frames whose boxes and lists fill the window's factor fields, adds the environment
 * label, the number box and the buttons, and registers what "Calculate" runs. computeRate then
 * hands those fields to the section's rate function. frmtr6 and frmtr7 share
 * FrequencyPowerTransistorForm, which builds the frequency and power frame and the matching and
 * quality frames; their λb, and frmtr6's πT and πA, are computed in steps added with addStep. The
 * helpers in the anonymous namespace find child widgets by object name, so each name must match
 * the one given when the widget was created.
 */
#include "models/semiconductors/highfrequencytransistors.h"

#include <QGroupBox>
#include <QLabel>

namespace {
// Quality factors of 6.6 to 6.9, shared with the part-count step.
const FactorTable highFrequencyQuality{"TR_6789", "quality", "pq"};

// Matching network factor by item: both sides matched gives 1, input only 2, none 4.
const std::vector<FixedFactor> matchingNetwork{{"Input and Output", 1}, {"Input Only", 2}, {"None", 4}};

// Text of the box with this object name; declare must have created a QLineEdit under that name.
QString textOf(QWidget *window, const char *box)
{
    return window->findChild<QLineEdit *>(QLatin1String(box))->text();
}

void showIn(QWidget *window, const char *label, float value)
{
    showValue(window->findChild<QLabel *>(QLatin1String(label)), value);
}
} // namespace

// ---------------------------------------------------------------------------
// Low-noise high-frequency bipolar (6.6).

frmtr5::frmtr5()
    : SemiconductorForm(QStringLiteral("frmtr5"), QStringLiteral("Transistors, Low Noise, High Frequene, Bipolar"),
                        Family::Transistor)
{
}

void frmtr5::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    addRow(fb, "All Type", nullptr);
    // The base rate is the fixed text "0.18" in lblfr, and computeRate reads it back with
    // rateShownBy.
    addFixedRateRow(fb, "lblfr", "0.18");

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // A non-numeric entry empties the box; a number outside 25 to 175 is refused with the text
    // kept.
    QLineEdit *txtTj = addJunctionTemperatureBox(
        pT, "txtTj", "Junction Temperature",
        {boxtests::notNumber(OnRefusal::Empty),
         boxtests::outside(Reader::Count, 25, 175, "Input value between 25 and 175", OnRefusal::Keep)},
        kLowNoiseBipolarT, temperatureFactor, "lbltj", "Temperature Factor", "cmbq");

    QGroupBox *pR = addFrame(body, "pR", "pR");
    // A power ratio above 0.9 is refused and the box emptied.
    QLineEdit *txtpr = addPowerRatingBox(
        pR, {boxtests::notNumber(OnRefusal::Empty),
             boxtests::above(Reader::Decimal, 0.9, "must be smaller then 0.9", OnRefusal::Empty)},
        powerRatingFactor);

    // Starts the voltage stress frame at the top of a new column.
    QGroupBox *pS = addFrame(body, "pS", "pS", FramePlace::NewColumn);
    QLineEdit *txtvs = addVoltageStressBox(pS, "txtvs", "Applied Vs", OnRefusal::Empty, voltageStressFactor, nullptr);

    QGroupBox *pQ = addFrame(body, "pQ", "pQ");
    PickList *cmbq = addFactorList(pQ, "cmbq", "Quality", highFrequencyQuality, qualityFactor, "lblq",
                                   "Quality Factor", true);

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnum5 = addCountBox(body, "txtnum5", "Number of TR");
    addButtons(body, "cmdcalc", "cmdb", "lblres5", BackOrder::MenuThenClose, resultUnit(QString()));

    // The checks run in this order: quality, number, Tj, Vs, Pr.
    requireFactor(qualityFactor, " Choise QF", cmbq);
    requireText(txtnum5, "Input value for number of TR");
    requireText(txtTj, "Input value for Tj");
    requireText(txtvs, "Input value for Vs");
    requireText(txtpr, "Input value for Pr");
}

std::optional<double> frmtr5::computeRate()
{
    // λb is taken from the text lblfr shows rather than from a field.
    return lowNoiseBipolarPartRate(temperatureFactor, rateShownBy("lblfr"), powerRatingFactor, voltageStressFactor,
                                   environmentFactor, qualityFactor, partCount());
}

// ---------------------------------------------------------------------------
// High-frequency power transistors (6.7, 6.8).

FrequencyPowerTransistorForm::FrequencyPowerTransistorForm(const QString &className, const QString &caption)
    : SemiconductorForm(className, caption, Family::Transistor)
{
}

void FrequencyPowerTransistorForm::addBaseRateFrame(QWidget *body, const QString &frequencyCaption,
                                                    std::vector<BoxTest> frequencyTests,
                                                    const QString &powerCaption, std::vector<BoxTest> powerTests,
                                                    bool powerArms)
{
    // λb is not set by any box; a Calculate step fills it, so it is registered to reset on Load.
    QGroupBox *fb = addFrame(body, "fb", "fb");
    addBox(fb, "txtf", frequencyCaption, std::move(frequencyTests));
    addBox(fb, "txtP", powerCaption, std::move(powerTests), powerArms);
    addUnitRow(fb, "Base Failure Rate", "lblfr", QString());
    resetsOnLoad(baseFailureRate);
}

std::pair<PickList *, PickList *> FrequencyPowerTransistorForm::addMatchingAndQualityFrames(
    QWidget *body, const QString &qualityCaption)
{
    // Matching goes at the top of a new column, with quality below it. The pair keeps that order,
    // and callers unpack it as matching first, quality second.
    QGroupBox *pM = addFrame(body, "pM", "pM", FramePlace::NewColumn);
    PickList *cmbM = addFixedFactorList(pM, "cmbM", "Matching", matchingNetwork, matchingNetworkFactor, "lblM",
                                        "Matching Network Factor", true);
    QGroupBox *pQ = addFrame(body, "pQ", "pQ");
    PickList *cmbq =
        addFactorList(pQ, "cmbq", "Quality", highFrequencyQuality, qualityFactor, "lblq", qualityCaption, true);
    return {cmbM, cmbq};
}

// ---------------------------------------------------------------------------
// High-power high-frequency bipolar (6.7).

frmtr6::frmtr6()
    : FrequencyPowerTransistorForm(QStringLiteral("frmtr6"),
                                   QStringLiteral("Transistors, High Power, High Frequency, Bipolar"))
{
}

void frmtr6::declare(QWidget *body)
{
    // Frequency must lie from 0 to 5 GHz and power from 0 to 600 W. The last argument, false,
    // means the power box does not arm the window.
    addBaseRateFrame(body, "Frequency (GHz)", boxtests::range(0, 5, "Input value between 0 and 5", false),
                     "Output Power (W)", boxtests::range(0, 600, "Input value between 0 and 600", false), false);

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // The picked text is stored in typeOfMetalization, which computeTemperatureFactor maps to gold
    // or aluminium.
    addChoiceList(pT, "cmbmet", "Type of Metalization", {"Gold Metalization", "Aluminum Metalization"},
                  typeOfMetalization, false);
    // A peak junction temperature above 175 is refused and the box emptied.
    QLineEdit *txtTj = addBox(pT, "txtTj", "Peak Junction Temperature",
                              {boxtests::above(Reader::Count, 175, "Input value < 175", OnRefusal::Empty)});
    // Vs outside 0 to 0.55 is refused and the box emptied.
    addBox(pT, "txtvs", "0<Vs<=0.55",
           {boxtests::outside(Reader::Count, 0, 0.55, "Input value between 0 and 0.55", OnRefusal::Empty)});
    addValueRow(pT, QString(), "lblpt");

    QGroupBox *pA = addFrame(body, "pA", "pA");
    // The duty factor is typed only for a pulsed part.
    QLineEdit *txtdf = addBox(pA, "txtdf", "Duty Factor", std::vector<BoxTest>{});
    // The box starts read-only and is made editable by the handler below once "Pulsed" is picked.
    txtdf->setReadOnly(true);
    PickList *cmbappl = addChoiceList(pA, "cmbappl", "Application", {"Pulsed", "CW"}, application, true);
    afterPick(cmbappl, [this, txtdf] {
        if (application == QLatin1String("Pulsed")) txtdf->setReadOnly(false);
    });
    addValueRow(pA, "Application Factor", "lblappl");

    // Unpacked in the order the helper returns, matching first, quality second.
    const auto [cmbM, cmbq] = addMatchingAndQualityFrames(body, "Quality Factor");

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnum6 = addCountBox(body, "txtnum6", "Number of TR");
    addButtons(body, "cmdcalc", "cmdb6", "lblres");

    // Both factors are computed by Calculate steps, not by lists.
    resetsOnLoad(temperatureFactor);
    resetsOnLoad(applicationFactor);

    // "Calculate" computes the three factors first, each step refusing what
    // its formula cannot take, then checks the rest.
    addStep([this] { return computeTemperatureFactor(); });
    // The steps run in registration order: πT, then λb, then πA. The text checks are registered
    // after them.
    addStep([this] { return computeBaseFailureRate(); });
    addStep([this] { return computeApplicationFactor(); });
    requireText(txtTj, "Input value for Tj");
    requireText(txtnum6, "Input value for number of TR");
    requireFactor(matchingNetworkFactor, " Choise matching", cmbM);
    requireFactor(qualityFactor, " Choise Quality", cmbq);
}

bool frmtr6::computeTemperatureFactor()
{
    // Anything but the gold item maps to aluminium, so only the empty case is refused.
    if (typeOfMetalization.isEmpty()) return refuse("Choose type of metalization", MsgTitle::Program, nullptr);
    const Metallization m =
        typeOfMetalization == QLatin1String("Gold Metalization") ? Metallization::Gold : Metallization::Aluminum;
    const std::optional<float> pt =
        highPowerTemperatureFactor(m, readDecimal(textOf(this, "txtvs")), readDecimal(textOf(this, "txtTj")));
    // highPowerTemperatureFactor gives no value for inputs its formula cannot take; that case is
    // refused and the field keeps its old value.
    if (!pt) return refuse("Input value for Vs and Tj", MsgTitle::Program, nullptr);
    temperatureFactor = *pt;
    showIn(this, "lblpt", temperatureFactor);
    return true;
}

bool frmtr6::computeBaseFailureRate()
{
    const QString f = textOf(this, "txtf"), p = textOf(this, "txtP");
    // Only empty boxes are refused here; the range tests on the boxes limit the values.
    if (f.isEmpty() || p.isEmpty())
        return refuse("Input value for frequency and Output value", MsgTitle::Program, nullptr);
    baseFailureRate = highPowerBaseRate(readDecimal(f), readDecimal(p));
    showIn(this, "lblfr", baseFailureRate);
    return true;
}

bool frmtr6::computeApplicationFactor()
{
    if (application.isEmpty()) return refuse("choose Application", MsgTitle::Program, nullptr);
    // Starts from the continuous-wave constant, so only the pulsed path can leave pa without a
    // value.
    std::optional<float> pa = kHighPowerContinuousWaveFactor;
    // For "Pulsed", πA comes from the typed duty factor. pulsedApplicationFactor gives no value
    // when it cannot use the input, and the check below refuses that.
    if (application == QLatin1String("Pulsed")) pa = pulsedApplicationFactor(readDecimal(textOf(this, "txtdf")));
    if (!pa) return refuse("Input corect value for duty factor", MsgTitle::Program, nullptr);
    applicationFactor = *pa;
    showIn(this, "lblappl", applicationFactor);
    return true;
}

std::optional<double> frmtr6::computeRate()
{
    // πE as the label shows it.
    const double pe = readCount(environmentLabel()->text());
    // πE is read with readCount from the label's text, so it is whatever number that text holds,
    // not the environmentFactor field.
    return highPowerBipolarPartRate(temperatureFactor, baseFailureRate, applicationFactor, qualityFactor,
                                    matchingNetworkFactor, pe, partCount());
}

// ---------------------------------------------------------------------------
// GaAs FET (6.8).

frmtr7::frmtr7()
    : FrequencyPowerTransistorForm(QStringLiteral("frmtr7"), QStringLiteral("Transistors, High Frequency, GaAs FET"))
{
}

void frmtr7::declare(QWidget *body)
{
    // Frequency must lie from 1 to 10 GHz and average power from 0 to 6 W; here the power box arms
    // the window.
    addBaseRateFrame(body, "Operating Frequency (GHz)", boxtests::range(1, 10, "Input value between 1 and 10", false),
                     "Average Output Power (W)", boxtests::range(0, 6, "Input value between 0 and 6", false), true);

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // A channel temperature above 175 is refused with the text kept.
    addJunctionTemperatureBox(pT, "txtTj", "Chanel Temperature",
                              {boxtests::above(Reader::Count, 175, "Input value < 175", OnRefusal::Keep)}, kGaAsFetT,
                              temperatureFactor, "lbltj", "Temperature Factor", nullptr);

    QGroupBox *pA = addFrame(body, "pA", "pA");
    // Application factor is 1 for low power and pulsed, 4 for CW.
    PickList *cmbappl = addFixedFactorList(pA, "cmbappl", "Application (P<=6W)",
                                           {{"All Low Power and Pulsed", 1}, {"CW", 4}}, applicationFactor,
                                           "lblappl", "Application Factor", true);

    const auto [cmbM, cmbq] = addMatchingAndQualityFrames(body, "Quality factor");

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnum7 = addCountBox(body, "txtnum7", "Number of TR");
    addButtons(body, "cmdcalc", "cmdb", "lblres7", BackOrder::MenuThenClose, resultUnit("Failure/mil Hours"));

    // gaasFetBaseRate gives no value for a frequency and power pair outside the regions named in
    // the message. In that case the refusal returns focus to the frequency box and λb keeps its
    // old value.
    addStep([this] {
        const std::optional<float> rate =
            gaasFetBaseRate(readDecimal(textOf(this, "txtf")), readDecimal(textOf(this, "txtP")));
        if (!rate)
            return refuse("Caution!!!(1<=F<=10; P<0.1) or (4<=F<=10; 0.1<=P<=6)", "Caution!",
                          findChild<QLineEdit *>(QStringLiteral("txtf")));
        baseFailureRate = *rate;
        showIn(this, "lblfr", baseFailureRate);
        return true;
    });
    requireText(txtnum7, "Input value for number of TR");
    requireFactor(matchingNetworkFactor, " Choise matching", cmbM);
    requireFactor(applicationFactor, " Choise Application", cmbappl);
    requireFactor(qualityFactor, " Choise Quality", cmbq);
}

std::optional<double> frmtr7::computeRate()
{
    // The number of transistors in the user's regional number format.
    const double n = readLocale(textOf(this, "txtnum7"));
    // The count goes in first, then the factors the lists and steps filled.
    return gaasFetPartRate(n, environmentFactor, qualityFactor, matchingNetworkFactor, applicationFactor,
                           temperatureFactor, baseFailureRate);
}

// ---------------------------------------------------------------------------
// High-frequency Si FET (6.9).

frmtr8::frmtr8()
    : SemiconductorForm(QStringLiteral("frmtr8"), QStringLiteral("Transistors, High frequency, Si FET"),
                        Family::Transistor)
{
}

void frmtr8::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    // MOSFET gives λb 0.06 and JFET 0.023. The picked text is kept in fetType, which subType
    // returns.
    PickList *cmbtype = addFixedFactorList(fb, "cmbtype", "Transistor Type", {{"MOSFET", 0.06}, {"JFET", 0.023}},
                                           baseFailureRate, "lblfr", "Base Failure Rate", true, &fetType);
    focusAfterPick(cmbtype, "txtTj");

    QGroupBox *pT = addFrame(body, "pT", "pT");
    addJunctionTemperatureBox(pT, "txtTj", "Junction Temperature",
                              {boxtests::above(Reader::Count, 175, "Input value < 175", OnRefusal::Keep)},
                              kHighFrequencySiFetT, temperatureFactor, "lbltj", "Temperature Factor", "cmbq");

    QGroupBox *pQ = addFrame(body, "pQ", "pQ", FramePlace::NewColumn);
    PickList *cmbq = addFactorList(pQ, "cmbq", "Quality", highFrequencyQuality, qualityFactor, "lblpq",
                                   "Quality Factor", false);

    addEnvironmentLabel(body, "lblenv");
    // A number the count test rejects is refused and the box emptied.
    QLineEdit *txtnum9 = addCountBox(body, "txtnum9", "Number of transistor", false,
                                     boxtests::count("enter number of TR", Reader::Count, OnRefusal::Empty));
    addButtons(body, "cmdcalc", "cmdb", "Lblres9", BackOrder::MenuThenClose, resultUnit(QString()));

    // Only the number and the quality are checked, in that order.
    requireText(txtnum9, "Input value for number of TR");
    requireFactor(qualityFactor, " Choise QF", cmbq);
}

std::optional<double> frmtr8::computeRate()
{
    return highFrequencySiFetPartRate(environmentFactor, qualityFactor, baseFailureRate, temperatureFactor,
                                      partCount());
}
