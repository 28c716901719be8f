/*
 * Four wirewound potentiometer windows built on VariableResistorForm: lead screw (9.9), precision
 * (9.10), semiprecision (9.11) and power (9.12). Each constructor fills a VariableResistorModel
 * with its control names, tables, T box limit and arming events, and leaves the remaining fields
 * at their defaults. baseRate and partRate pass the window's stored values to the matching
 * formula. The precision and power windows name a construction-class table, so they also hold πC
 * and pass it on. The lead screw window keys its voltage table by "ar" and does not ask for a
 * resistance range on "Calculate".
 */
#include "models/resistors/variablewirewound.h"

#include "models/resistors/resistorformulas.h"

using namespace arming;

namespace {
// This is the taps box caption shared by the lead screw and power windows. The precision window
// spells its own caption.
const char *const kTapsWithWiper = "Number of Potentiometer Taps, including the Wiper and Terminations";
}

// ---------------------------------------------------------------------------
// Lead screw (9.9): piV by "ar" of pv9; the range pick alone arms.

frmr9::frmr9()
    : VariableResistorForm(QStringLiteral("frmr9"), QStringLiteral("Variable Wirewound"),
                           {.controls = {"txtnr9", "cmdcalcr9", "cmdbr9", "lblresr9"},
                            .qualityTable = "QR9",
                            .rangeTable = "RR9",
                            .voltageTable = "pv9",
                            .voltageKey = "ar",
                            .voltageList = "cmbv",
                            .voltageLabel = "lblv",
                            .tapsBox = "txttaps",
                            .tapsCaption = kTapsWithWiper,
                            .tapsEmptiedWhenNotNumber = true,
                            .temperatureLimit = 170,
                            .arms = RangePick,
                            .checksRange = false,
                            .countMessage = "Input value for number of C"})
{
}

// Unlike the shared shape used from 9.10 on, λb of 9.9 multiplies S by T+273 first and then
// divides by 273. T is accepted up to the box limit of 170.
float frmr9::baseRate(double t, double s) const { return variableWirewoundBaseRate(t, s); }

float frmr9::partRate(double n) const
{
    // Here πR comes before πTAPS, matching the parameter list of variableWirewoundPartRate. Both
    // are floats, so swapping them still compiles but reorders the multiplication.
    return variableWirewoundPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                     resistanceFactor, potentiometerTapsFactor, voltageFactor);
}

// ---------------------------------------------------------------------------
// Precision (9.10): every pick and leaving the count, stress or taps box arm.

frmr10::frmr10()
    : VariableResistorForm(QStringLiteral("frmr10"), QStringLiteral("Variable Wirewound Precision"),
                           {.controls = {"txtnr10", "cmdcalcr10", "cmdbr10", "lblresr10"},
                            .qualityTable = "QR10",
                            .rangeTable = "RR10",
                            .classTable = "CR10",
                            .voltageTable = "pv10",
                            .tapsCaption = "Numbers of Potentiometer Taps, including the Wiper and Terminations",
                            .temperatureLimit = 140,
                            .arms = QualityPick | RangePick | ClassPick | VoltagePick | LeavingCount
                                    | LeavingStress | LeavingTaps})
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next resisror"));
}

// The 9.10 constants are A = 0.0735, B = 1.03, T0 = 358, p = 4.45, D = 2.74 and q = 3.51, with a T
// box limit of 140.
float frmr10::baseRate(double t, double s) const { return variableWirewoundPrecisionBaseRate(t, s); }

float frmr10::partRate(double n) const
{
    // πC is read from CR10 through the construction-class frame. The order πTAPS, πC, πR, πV
    // follows the precision formula's parameters.
    return variableWirewoundPrecisionPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                              potentiometerTapsFactor, constructionClassFactor,
                                              resistanceFactor, voltageFactor);
}

// ---------------------------------------------------------------------------
// Semiprecision (9.11): piQ of QR11, the table its quality list shows.

frmr11::frmr11()
    : VariableResistorForm(QStringLiteral("frmr11"), QStringLiteral("Variable, Wirewound, Semiprecision"),
                           {.controls = {"txtnr11", "cmdcalcr11", "cmdb11", "lblresr11"},
                            .qualityTable = "QR11",
                            .rangeTable = "RR11",
                            .voltageTable = "pv10",
                            .rangeCaption = "Resistance Range",
                            .temperatureLimit = 130,
                            .arms = QualityPick | RangePick | LeavingTaps,
                            .countMessage = "Input value for number of C"})
{
}

// The 9.11 constants are A = 0.0398, B = 0.514, T0 = 313, p = 5.28, D = 1.44 and q = 4.46, with a
// T box limit of 130.
float frmr11::baseRate(double t, double s) const { return variableWirewoundSemiprecisionBaseRate(t, s); }

float frmr11::partRate(double n) const
{
    // With no class table, constructionClassFactor is not part of this product. πV comes from
    // pv10, the table the precision and power windows also use.
    return variableWirewoundSemiprecisionPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                                  potentiometerTapsFactor, resistanceFactor, voltageFactor);
}

// ---------------------------------------------------------------------------
// Power (9.12): only the voltage pick and leaving the taps box arm.

frmr14::frmr14()
    : VariableResistorForm(QStringLiteral("frmr14"), QStringLiteral("Variable Wirewound Power"),
                           {.controls = {"txtnr12", "cmdcalcr12", "cmdbr12", "lblresr12"},
                            .qualityTable = "QR12",
                            .rangeTable = "RR12",
                            .classTable = "CR12",
                            .voltageTable = "pv10",
                            .tapsCaption = kTapsWithWiper,
                            .temperatureLimit = 120,
                            .arms = VoltagePick | LeavingTaps,
                            .countMessage = "Input value for number of C"})
{
}

// The 9.12 constants are A = 0.0481, B = 0.334, T0 = 298, p = 4.66, D = 1.47 and q = 2.83, with a
// T box limit of 120.
float frmr14::baseRate(double t, double s) const { return variableWirewoundPowerBaseRate(t, s); }

float frmr14::partRate(double n) const
{
    // The order is the same as the precision window, with πC read from CR12 instead of CR10.
    return variableWirewoundPowerPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                          potentiometerTapsFactor, constructionClassFactor,
                                          resistanceFactor, voltageFactor);
}
