/*
 * Three potentiometer windows built on VariableResistorForm: composition (9.14), nonwirewound
 * (9.13), and film with film precision (9.15). Each constructor gives the base class its control
 * names, data-source tables, T box limit and arming events. baseRate turns the typed T and S into
 * λb, which is kept in baseFailureRate, and partRate multiplies the stored factors by the number
 * of parts. The film window adds a style list; its text, kept in chosenStyle, picks the constants,
 * the temperature bound and the sub-type recorded with the part.
 */
#include "models/resistors/variablenonwirewound.h"

#include "models/resistors/resistorformulas.h"

using namespace arming;

// ---------------------------------------------------------------------------
// Composition (9.14).

frmr12::frmr12()
    : VariableResistorForm(QStringLiteral("frmr12"), QStringLiteral("Variable Composition"),
                           {.controls = {"txtnr14", "cmdcalcr14", "cmdbr12", "lblresr14"},
                            .qualityTable = "QR14",
                            .rangeTable = "RR14_15",
                            .voltageTable = "pv13",
                            .stressCaption = "Ratio of Operating to Rated Power",
                            .temperatureLimit = 110,
                            .arms = QualityPick | RangePick | VoltagePick | LeavingStress | LeavingTaps})
{
}

// λb of 9.14 uses the shared shape with A = 0.0246, B = 0.459, T0 = 358 is not used here but T0 =
// 343, p = 9.3, D = 2.32, q = 5.3.
float frmr12::baseRate(double t, double s) const { return variableCompositionBaseRate(t, s); }

float frmr12::partRate(double n) const
{
    // The factors are multiplied from left to right as πE, πQ, N, λb, πTAPS, πR, πV, in the
    // parameter order of the formula. This lets the stored single-precision factors give the
    // result bit for bit, and reordering the arguments can change the last bit.
    return variableCompositionPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                       potentiometerTapsFactor, resistanceFactor, voltageFactor);
}

// ---------------------------------------------------------------------------
// Nonwirewound (9.13). The caption ends with a blank.

frmr15::frmr15()
    : VariableResistorForm(QStringLiteral("frmr15"), QStringLiteral("Variable, Nonwirewound "),
                           {.controls = {"txtnr13", "cmdcalcr13", "cmdbr13", "lblresr13"},
                            .qualityTable = "QR13",
                            .rangeTable = "RR13",
                            .voltageTable = "pv13",
                            .tapsFactorCaption = "Potenriometer Taps Factor",
                            .stressCaption = "Ratio of Operating top Rated Power",
                            .temperatureLimit = 140,
                            .arms = RangePick | VoltagePick})
{
}

// λb of 9.13 uses A = 0.019, B = 0.445, T0 = 358, p = 7.3, D = 2.69 and q = 2.46, so the stress
// term grows with T+273 raised to the power 2.46.
float frmr15::baseRate(double t, double s) const { return variableNonwirewoundBaseRate(t, s); }

float frmr15::partRate(double n) const
{
    // The order is the same as the composition window: πE, πQ, N, λb, πTAPS, πR, πV.
    return variableNonwirewoundPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                        potentiometerTapsFactor, resistanceFactor, voltageFactor);
}

// ---------------------------------------------------------------------------
// Film and film precision (9.15).

namespace {
// The style picked; "Calculate" runs only once a style is picked.
VariableFilmStyle variableFilmStyle(const QString &chosen)
{
    // Any text that is not exactly a list item, including the empty text before any pick, falls
    // back to Film. In that case the Film bound of 170 and the Film constants apply.
    return variableFilmStyleFromText(chosen).value_or(VariableFilmStyle::Film);
}
} // namespace

// The box limit of 170 is the higher of the two style bounds, and temperatureRefusal narrows it to
// 110 once Film Precision is picked.
frmr13::frmr13()
    : VariableResistorForm(QStringLiteral("frmr13"), QStringLiteral("Variable Nonwirewound Film and Precision"),
                           {.controls = {"txtnr15", "cmdcalcr15", "cmdb15", "lblresr15"},
                            .qualityTable = "QR15",
                            .rangeTable = "RR14_15",
                            .voltageTable = "pv13",
                            .temperatureLimit = 170,
                            .arms = QualityPick | RangePick | VoltagePick | LeavingStress | LeavingTaps})
{
}

PickList *frmr13::addStyleList(QWidget *fb)
{
    // The items follow the order of VariableFilmStyle. The pick's text goes into chosenStyle,
    // which baseRate, temperatureRefusal and subType read back.
    return addChoiceList(fb, "cmbstyle", QStringLiteral("Style"),
                         {QLatin1String(kVariableFilmStyleFilmText),
                          QLatin1String(kVariableFilmStyleFilmPrecisionText)},
                         chosenStyle, true);
}

QString frmr13::temperatureRefusal(double t) const
{
    // RVC parts are rated to 170 C, RQ parts to 110 C.
    const VariableFilmStyle style = variableFilmStyle(chosenStyle);
    // An empty string accepts t, and any other string is the refusal text. For example, t = 120
    // passes for Film (bound 170) but is refused for Film Precision (bound 110), while t = 110
    // passes for both because the test is <=.
    if (t <= variableFilmStyleMaxTemperature(style)) return QString();
    return style == VariableFilmStyle::Film ? QStringLiteral(" must be between 0 and 170")
                                            : QStringLiteral("must be between 0 and 110");
}

float frmr13::baseRate(double t, double s) const
{
    // The style is read at each call, so changing the pick between two calculations switches the
    // constants. Film uses A = 0.0257 with T0 = 398, and Film Precision uses A = 0.018 with T0 =
    // 343, both with B = 1.
    return variableFilmBaseRate(variableFilmStyle(chosenStyle), t, s);
}

float frmr13::partRate(double n) const
{
    // Both styles share this part rate, and only λb depends on the style.
    return variableFilmPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                potentiometerTapsFactor, resistanceFactor, voltageFactor);
}
