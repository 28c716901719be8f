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
// Variable wirewound resistors: lambda_b = A * E1 * E2, multiplied in that
// order.

// Section 9.9 (RT, RTR):
// lambda_b = 0.0062 * exp(((T+273)/358)^5) * exp(S * (T+273)/273)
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

// Section 9.10 (RR):
// lambda_b = 0.0735 * exp(1.03 * ((T+273)/358)^4.45)
//                    * exp((S/2.74) * ((T+273)/273)^3.51)
float variableWirewoundPrecisionBaseRate(double t, double s)
{
    const double e1 = std::exp(1.03 * std::pow(kelvin(t) / 358.0, 4.45));
    const double e2 = std::exp((s / 2.74) * std::pow(kelvin(t) / 273.0, 3.51));
    return static_cast<float>(0.0735 * e1 * e2);
}

float variableWirewoundPrecisionPartRate(float pe, float pq, double n, float lambdaB,
                                         float ptaps, float pc, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pc, pr, pv});
}

// Section 9.11 (RA, RK):
// lambda_b = 0.0398 * exp(0.514 * ((T+273)/313)^5.28)
//                    * exp((S/1.44) * ((T+273)/273)^4.46)
float variableWirewoundSemiprecisionBaseRate(double t, double s)
{
    const double e1 = std::exp(0.514 * std::pow(kelvin(t) / 313.0, 5.28));
    const double e2 = std::exp((s / 1.44) * std::pow(kelvin(t) / 273.0, 4.46));
    return static_cast<float>(0.0398 * e1 * e2);
}

float variableWirewoundSemiprecisionPartRate(float pe, float pq, double n, float lambdaB,
                                             float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.12 (RP):
// lambda_b = 0.0481 * exp(0.334 * ((T+273)/298)^4.66)
//                    * exp((S/1.47) * ((T+273)/273)^2.83)
float variableWirewoundPowerBaseRate(double t, double s)
{
    const double e1 = std::exp(0.334 * std::pow(kelvin(t) / 298.0, 4.66));
    const double e2 = std::exp((s / 1.47) * std::pow(kelvin(t) / 273.0, 2.83));
    return static_cast<float>(0.0481 * e1 * e2);
}

float variableWirewoundPowerPartRate(float pe, float pq, double n, float lambdaB,
                                     float ptaps, float pc, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pc, pr, pv});
}

// ---------------------------------------------------------------------------
// Variable nonwirewound and composition resistors: lambda_b = E1 * A * E2,
// multiplied in that order.

// Section 9.14 (RV):
// lambda_b = 0.0246 * exp(0.459 * ((T+273)/343)^9.3)
//                    * exp((S/2.32) * ((T+273)/273)^5.3)
float variableCompositionBaseRate(double t, double s)
{
    const double e1 = std::exp(0.459 * std::pow(kelvin(t) / 343.0, 9.3));
    const double e2 = std::exp((s / 2.32) * std::pow(kelvin(t) / 273.0, 5.3));
    return static_cast<float>(e1 * 0.0246 * e2);
}

float variableCompositionPartRate(float pe, float pq, double n, float lambdaB,
                                  float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.13 (RJ, RJR):
// lambda_b = 0.019 * exp(0.445 * ((T+273)/358)^7.3)
//                   * exp((S/2.69) * ((T+273)/273)^2.46)
float variableNonwirewoundBaseRate(double t, double s)
{
    const double e1 = std::exp(0.445 * std::pow(kelvin(t) / 358.0, 7.3));
    const double e2 = std::exp((s / 2.69) * std::pow(kelvin(t) / 273.0, 2.46));
    return static_cast<float>(e1 * 0.019 * e2);
}

float variableNonwirewoundPartRate(float pe, float pq, double n, float lambdaB,
                                   float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}

// Section 9.15:
// film (RVC):
//   lambda_b = 0.0257 * exp(((T+273)/398)^7.9) * exp((S/2.45) * ((T+273)/273)^4.3)
// film precision (RQ):
//   lambda_b = 0.018 * exp(((T+273)/343)^7.4) * exp((S/2.55) * ((T+273)/273)^3.6)
float variableFilmBaseRate(VariableFilmStyle style, double t, double s)
{
    if (style == VariableFilmStyle::Film) {
        const double e1 = std::exp(std::pow(kelvin(t) / 398.0, 7.9));
        const double e2 = std::exp((s / 2.45) * std::pow(kelvin(t) / 273.0, 4.3));
        return static_cast<float>(e1 * 0.0257 * e2);
    }
    const double e1 = std::exp(std::pow(kelvin(t) / 343.0, 7.4));
    const double e2 = std::exp((s / 2.55) * std::pow(kelvin(t) / 273.0, 3.6));
    return static_cast<float>(e1 * 0.018 * e2);
}

float variableFilmPartRate(float pe, float pq, double n, float lambdaB,
                           float ptaps, float pr, float pv)
{
    return productRoundedOnce({pe, pq, n, lambdaB, ptaps, pr, pv});
}
