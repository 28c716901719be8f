#pragma once

// Part stress formulas of the resistor windows (MIL-HDBK-217F, Notice 1,
// sections 9.1 to 9.15), as plain functions without any widget.
//
// Conventions shared by every function here:
// - t is the temperature in degrees Celsius (ambient, or case temperature for
//   the network), s the ratio of operating to rated power, n the number of
//   parts, nTaps the number of potentiometer taps; all typed values arrive as
//   doubles, exactly as the windows read them from their boxes.
// - Factors that a window reads from the data source (environment, quality,
//   resistance, voltage, construction class, the thermistor base rate) arrive
//   as floats, because the windows hold every factor in single precision.
// - Everything is computed in double precision. A base failure rate or a
//   computed factor is returned as a float because the window stores it in
//   single precision before using it further; the part failure rate is
//   returned in the precision in which the window keeps it: float, except for
//   the fixed film power, network and fixed wirewound windows (double).
// - Part failure rates multiply their arguments from left to right, in the
//   order of the parameter list, so that a window passing its stored values
//   gets its result bit for bit.
// - Failure rates are in failures per 10^6 hours.

#include <optional>

#include <QString>

// ---------------------------------------------------------------------------
// Styles selected by a window's fixed style list. The texts are the list
// items and the sub-type recorded with the part, exactly as they stand.

// "Fixed Film" window (section 9.2), list items in this order.
enum class FixedFilmStyle {
    RlrRl, // "RLR,RL - MIL-R-22684 and MIL-R-39017"
    RnRnr, // "Rn(R,C or N),RN - MIL-R-10509 and MIL-R-55182"
};
inline constexpr char kFixedFilmStyleRlrText[] = "RLR,RL - MIL-R-22684 and MIL-R-39017";
inline constexpr char kFixedFilmStyleRnText[] = "Rn(R,C or N),RN - MIL-R-10509 and MIL-R-55182";

// The style of an exact list text; no style for any other text (the compare
// is exact: case and blanks count).
std::optional<FixedFilmStyle> fixedFilmStyleFromText(const QString &text);
const char *fixedFilmStyleText(FixedFilmStyle style);
// Highest ambient temperature (degrees C) that "Calculate" accepts for the
// style: RLR/RL parts are rated to 140 C; RN parts up to the box limit 170 C.
double fixedFilmStyleMaxTemperature(FixedFilmStyle style);

// "Variable Nonwirewound Film and Precision" window (section 9.15), list
// items in this order.
enum class VariableFilmStyle {
    Film,          // "Film" (RVC)
    FilmPrecision, // "Film Precision" (RQ)
};
inline constexpr char kVariableFilmStyleFilmText[] = "Film";
inline constexpr char kVariableFilmStyleFilmPrecisionText[] = "Film Precision";

std::optional<VariableFilmStyle> variableFilmStyleFromText(const QString &text);
const char *variableFilmStyleText(VariableFilmStyle style);
// Highest ambient temperature (degrees C) that "Calculate" accepts:
// 170 for "Film", 110 for "Film Precision".
double variableFilmStyleMaxTemperature(VariableFilmStyle style);

// ---------------------------------------------------------------------------
// Fixed resistors.

// Fixed composition, RC/RCR (9.1): lambda_p = piE * piQ * N * lambda_b * piR.
float fixedCompositionBaseRate(double t, double s);
float fixedCompositionPartRate(float pe, float pq, double n, float lambdaB, float pr);

// Fixed film, RL/RLR and RN/RNR/RNC/RNN (9.2):
// lambda_p = piE * piQ * N * lambda_b * piR.
float fixedFilmBaseRate(FixedFilmStyle style, double t, double s);
float fixedFilmPartRate(float pe, float pq, double n, float lambdaB, float pr);

// Fixed film power, RD (9.3): lambda_p = piE * piQ * N * lambda_b * piR,
// kept in double precision.
float fixedFilmPowerBaseRate(double t, double s);
double fixedFilmPowerPartRate(float pe, float pq, double n, float lambdaB, float pr);

// Network fixed film, RZ (9.4): constant base rate and a case-temperature
// factor piT; lambda_p = piQ * lambda_b * piE * N * piT, kept in double
// precision, N being the number of film resistors in use.
inline constexpr double kNetworkFixedFilmBaseRate = 0.00006;
float networkFixedFilmTemperatureFactor(double caseTemperature);
double networkFixedFilmPartRate(float pq, float pe, double n, float pt);

// Fixed wirewound, accurate, RB/RBR (9.5):
// lambda_p = piE * piQ * N * lambda_b * piR, kept in double precision.
float fixedWirewoundBaseRate(double t, double s);
double fixedWirewoundPartRate(float pe, float pq, double n, float lambdaB, float pr);

// Thermistor, RTH (9.8): the base rate is read by type from the data source;
// lambda_p = piE * piQ * N * lambda_b.
float thermistorPartRate(float pe, float pq, double n, float lambdaB);

// ---------------------------------------------------------------------------
// Variable resistors (potentiometers).

// Potentiometer taps factor (9.9 to 9.15): piTAPS = Ntaps^1.5 / 25 + 0.792,
// Ntaps counting the wiper and the terminations.
float potentiometerTapsFactor(double nTaps);

// Variable wirewound, lead screw, RT/RTR (9.9):
// lambda_p = piE * piQ * N * lambda_b * piR * piTAPS * piV.
float variableWirewoundBaseRate(double t, double s);
float variableWirewoundPartRate(float pe, float pq, double n, float lambdaB, float pr,
                                float ptaps, float pv);

// Variable wirewound, precision, RR (9.10):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piC * piR * piV.
float variableWirewoundPrecisionBaseRate(double t, double s);
float variableWirewoundPrecisionPartRate(float pe, float pq, double n, float lambdaB,
                                         float ptaps, float pc, float pr, float pv);

// Variable wirewound, semiprecision, RA/RK (9.11):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piR * piV.
float variableWirewoundSemiprecisionBaseRate(double t, double s);
float variableWirewoundSemiprecisionPartRate(float pe, float pq, double n, float lambdaB,
                                             float ptaps, float pr, float pv);

// Variable wirewound, power, RP (9.12):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piC * piR * piV.
float variableWirewoundPowerBaseRate(double t, double s);
float variableWirewoundPowerPartRate(float pe, float pq, double n, float lambdaB,
                                     float ptaps, float pc, float pr, float pv);

// Variable composition, RV (9.14):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piR * piV.
float variableCompositionBaseRate(double t, double s);
float variableCompositionPartRate(float pe, float pq, double n, float lambdaB,
                                  float ptaps, float pr, float pv);

// Variable nonwirewound, RJ/RJR (9.13):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piR * piV.
float variableNonwirewoundBaseRate(double t, double s);
float variableNonwirewoundPartRate(float pe, float pq, double n, float lambdaB,
                                   float ptaps, float pr, float pv);

// Variable nonwirewound film (RVC) and film precision (RQ) (9.15):
// lambda_p = piE * piQ * N * lambda_b * piTAPS * piR * piV.
float variableFilmBaseRate(VariableFilmStyle style, double t, double s);
float variableFilmPartRate(float pe, float pq, double n, float lambdaB,
                           float ptaps, float pr, float pv);
