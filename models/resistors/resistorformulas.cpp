#include "models/resistors/resistorformulas.h"

#include "core/partstress/product.h"

#include <cmath>

// Every base rate below has the handbook shape
//   lambda_b = A * exp(B * ((T+273)/T0)^p) * exp(((S/D) * ((T+273)/273)^q)^r)
// written out per section with its own constants and its own order of
// multiplication; the powers apply inside the exponentials. Powers of ten
// are powers of the double 10. Each result is computed in double precision
// and rounded once to single precision, where the window stores it.

namespace {

double kelvin(double t) { return t + 273.0; }

// Rated temperatures checked by "Calculate" for the styles that are rated
// below their window's box limit.
constexpr double kFixedFilmRlrMaxTemperature = 140.0; // 9.2, RLR/RL
constexpr double kFixedFilmRnMaxTemperature = 170.0;  // 9.2, RN
constexpr double kVariableFilmMaxTemperature = 170.0;          // 9.15, RVC
constexpr double kVariableFilmPrecisionMaxTemperature = 110.0; // 9.15, RQ

} // namespace

// ---------------------------------------------------------------------------
// Styles.

std::optional<FixedFilmStyle> fixedFilmStyleFromText(const QString &text)
{
    if (text == QLatin1String(kFixedFilmStyleRlrText))
        return FixedFilmStyle::RlrRl;
    if (text == QLatin1String(kFixedFilmStyleRnText))
        return FixedFilmStyle::RnRnr;
    return std::nullopt;
}

const char *fixedFilmStyleText(FixedFilmStyle style)
{
    return style == FixedFilmStyle::RlrRl ? kFixedFilmStyleRlrText : kFixedFilmStyleRnText;
}

double fixedFilmStyleMaxTemperature(FixedFilmStyle style)
{
    return style == FixedFilmStyle::RlrRl ? kFixedFilmRlrMaxTemperature
                                          : kFixedFilmRnMaxTemperature;
}

std::optional<VariableFilmStyle> variableFilmStyleFromText(const QString &text)
{
    if (text == QLatin1String(kVariableFilmStyleFilmText))
        return VariableFilmStyle::Film;
    if (text == QLatin1String(kVariableFilmStyleFilmPrecisionText))
        return VariableFilmStyle::FilmPrecision;
    return std::nullopt;
}

const char *variableFilmStyleText(VariableFilmStyle style)
{
    return style == VariableFilmStyle::Film ? kVariableFilmStyleFilmText
                                            : kVariableFilmStyleFilmPrecisionText;
}

double variableFilmStyleMaxTemperature(VariableFilmStyle style)
{
    return style == VariableFilmStyle::Film ? kVariableFilmMaxTemperature
                                            : kVariableFilmPrecisionMaxTemperature;
}

// ---------------------------------------------------------------------------
// Fixed composition, MIL-HDBK-217F section 9.1:
// lambda_b = 4.5e-9 * exp(12 * (T+273)/343) * exp((S/0.6) * ((T+273)/273)).

float fixedCompositionBaseRate(double t, double s)
{
    const double e1 = std::exp(12.0 * kelvin(t) / 343.0);
    const double e2 = std::exp((s / 0.6) * (kelvin(t) / 273.0));
    return static_cast<float>(std::pow(10.0, -9.0) * 4.5 * e1 * e2);
}

float fixedCompositionPartRate(float pe, float pq, double n, float lambdaB, float pr)
{
    return productRoundedOnce({pe, pq, n, lambdaB, pr});
}

// ---------------------------------------------------------------------------
// Fixed film, MIL-HDBK-217F section 9.2:
// RLR, RL (MIL-R-39017, MIL-R-22684):
//   lambda_b = 3.25e-4 * exp(((T+273)/343)^3) * exp(S * ((T+273)/273))
// RN (MIL-R-55182, MIL-R-10509):
//   lambda_b = 5e-5 * exp(3.5 * (T+273)/398) * exp(S * ((T+273)/273))

float fixedFilmBaseRate(FixedFilmStyle style, double t, double s)
{
    const double e2 = std::exp(s * (kelvin(t) / 273.0));
    if (style == FixedFilmStyle::RlrRl) {
        const double e1 = std::exp(std::pow(kelvin(t) / 343.0, 3.0));
        return static_cast<float>(e1 * (std::pow(10.0, -4.0) * 3.25) * e2);
    }
    const double e1 = std::exp(3.5 * kelvin(t) / 398.0);
    return static_cast<float>(std::pow(10.0, -5.0) * 5.0 * e1 * e2);
}

float fixedFilmPartRate(float pe, float pq, double n, float lambdaB, float pr)
{
    return productRoundedOnce({pe, pq, n, lambdaB, pr});
}

// ---------------------------------------------------------------------------
// Fixed film power, MIL-HDBK-217F section 9.3:
// lambda_b = 7.33e-3 * exp(0.202 * ((T+273)/298)^2.6)
//                    * exp(((S/1.45) * ((T+273)/273)^0.89)^1.3)

float fixedFilmPowerBaseRate(double t, double s)
{
    const double e1 = std::exp(0.202 * std::pow(kelvin(t) / 298.0, 2.6));
    const double e2 = std::exp(std::pow((s / 1.45) * std::pow(kelvin(t) / 273.0, 0.89), 1.3));
    return static_cast<float>(e2 * (std::pow(10.0, -3.0) * 7.33 * e1));
}

double fixedFilmPowerPartRate(float pe, float pq, double n, float lambdaB, float pr)
{
    return productInOrder({pe, pq, n, lambdaB, pr});
}

// ---------------------------------------------------------------------------
// Network fixed film, MIL-HDBK-217F section 9.4: lambda_b = 0.00006 (the
// header's kNetworkFixedFilmBaseRate), piT = exp(-4056 * (1/(Tc+273) - 1/298))
// with Tc the case temperature.

namespace {
constexpr double kNetworkActivationConstant = 4056.0; // 9.4, piT (K)
constexpr double kNetworkReferenceTemperature = 298.0; // 9.4, piT Tref (K)
} // namespace

float networkFixedFilmTemperatureFactor(double caseTemperature)
{
    return static_cast<float>(std::exp(-kNetworkActivationConstant
                                       * (1.0 / kelvin(caseTemperature)
                                          - 1.0 / kNetworkReferenceTemperature)));
}

double networkFixedFilmPartRate(float pq, float pe, double n, float pt)
{
    return productInOrder({pq, kNetworkFixedFilmBaseRate, pe, n, pt});
}

// ---------------------------------------------------------------------------
// Fixed wirewound, accurate, MIL-HDBK-217F section 9.5:
// lambda_b = 0.0031 * exp(((T+273)/398)^10) * exp((S * (T+273)/273)^1.5)

float fixedWirewoundBaseRate(double t, double s)
{
    const double e1 = std::exp(std::pow(kelvin(t) / 398.0, 10.0));
    const double e2 = std::exp(std::pow(s * kelvin(t) / 273.0, 1.5));
    return static_cast<float>(e1 * 0.0031 * e2);
}

double fixedWirewoundPartRate(float pe, float pq, double n, float lambdaB, float pr)
{
    return productInOrder({pe, pq, n, lambdaB, pr});
}

// ---------------------------------------------------------------------------
// Thermistor, MIL-HDBK-217F section 9.8.

float thermistorPartRate(float pe, float pq, double n, float lambdaB)
{
    return productRoundedOnce({pe, pq, n, lambdaB});
}

// ---------------------------------------------------------------------------
// Potentiometer taps factor, MIL-HDBK-217F sections 9.9 to 9.15:
// piTAPS = Ntaps^1.5 / 25 + 0.792.

namespace {
constexpr double kTapsExponent = 1.5;
constexpr double kTapsDivisor = 25.0;
constexpr double kTapsOffset = 0.792;
} // namespace

float potentiometerTapsFactor(double nTaps)
{
    return static_cast<float>(std::pow(nTaps, kTapsExponent) / kTapsDivisor + kTapsOffset);
}

// ---------------------------------------------------------------------------
// Variable resistors from 9.10 on share one base-rate shape,
//   lambda_b = A * exp(B * ((T+273)/T0)^p) * exp((S/D) * ((T+273)/273)^q),
// A times the first exponential, then times the second (the handbook's
// E1 * A * E2 of 9.13 to 9.15 is the same product); each section gives its
// constants.

namespace {

struct VariableBaseRate {
    double a, b, t0, p, d, q;
};

float variableBaseRate(const VariableBaseRate &c, double t, double s)
{
    const double e1 = std::exp(c.b * std::pow(kelvin(t) / c.t0, c.p));
    const double e2 = std::exp((s / c.d) * std::pow(kelvin(t) / 273.0, c.q));
    return static_cast<float>(c.a * e1 * e2);
}

} // namespace

// ---------------------------------------------------------------------------
// Variable wirewound resistors.

// Section 9.9 (RT, RTR):
// lambda_b = 0.0062 * exp(((T+273)/358)^5) * exp(S * (T+273)/273), the
// stress term as the handbook writes it: S times T+273, then divided by 273
// (not the shared shape's S times (T+273)/273).
float variableWirewoundBaseRate(double t, double s)
{
    const double e1 = std::exp(std::pow(kelvin(t) / 358.0, 5.0));
    const double e2 = std::exp(s * kelvin(t) / 273.0);
    return static_cast<float>(0.0062 * e1 * e2);
}

float variableWirewoundPartRate(float pe, float pq, double n, float lambdaB, float pr,
                                float ptaps, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, pr, ptaps, pv});
}

// Section 9.10 (RR).
float variableWirewoundPrecisionBaseRate(double t, double s)
{
    return variableBaseRate({.a = 0.0735, .b = 1.03, .t0 = 358, .p = 4.45, .d = 2.74, .q = 3.51}, t, s);
}

float variableWirewoundPrecisionPartRate(float pe, float pq, double n, float lambdaB,
                                         float ptaps, float pc, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pc, pr, pv});
}

// Section 9.11 (RA, RK).
float variableWirewoundSemiprecisionBaseRate(double t, double s)
{
    return variableBaseRate({.a = 0.0398, .b = 0.514, .t0 = 313, .p = 5.28, .d = 1.44, .q = 4.46}, t, s);
}

float variableWirewoundSemiprecisionPartRate(float pe, float pq, double n, float lambdaB,
                                             float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.12 (RP).
float variableWirewoundPowerBaseRate(double t, double s)
{
    return variableBaseRate({.a = 0.0481, .b = 0.334, .t0 = 298, .p = 4.66, .d = 1.47, .q = 2.83}, t, s);
}

float variableWirewoundPowerPartRate(float pe, float pq, double n, float lambdaB,
                                     float ptaps, float pc, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pc, pr, pv});
}

// ---------------------------------------------------------------------------
// Variable nonwirewound and composition resistors.

// Section 9.14 (RV).
float variableCompositionBaseRate(double t, double s)
{
    return variableBaseRate({.a = 0.0246, .b = 0.459, .t0 = 343, .p = 9.3, .d = 2.32, .q = 5.3}, t, s);
}

float variableCompositionPartRate(float pe, float pq, double n, float lambdaB,
                                  float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.13 (RJ, RJR).
float variableNonwirewoundBaseRate(double t, double s)
{
    return variableBaseRate({.a = 0.019, .b = 0.445, .t0 = 358, .p = 7.3, .d = 2.69, .q = 2.46}, t, s);
}

float variableNonwirewoundPartRate(float pe, float pq, double n, float lambdaB,
                                   float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.15: film (RVC) and film precision (RQ), B = 1.
float variableFilmBaseRate(VariableFilmStyle style, double t, double s)
{
    if (style == VariableFilmStyle::Film)
        return variableBaseRate({.a = 0.0257, .b = 1, .t0 = 398, .p = 7.9, .d = 2.45, .q = 4.3}, t, s);
    return variableBaseRate({.a = 0.018, .b = 1, .t0 = 343, .p = 7.4, .d = 2.55, .q = 3.6}, t, s);
}

float variableFilmPartRate(float pe, float pq, double n, float lambdaB,
                           float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}
