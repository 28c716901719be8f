/*
 * Computes the chapter 6 formulas as pure functions. The shared exponential junction temperature
 * factor takes a constant, which the diode helpers choose by exact type text. Piecewise factors
 * and base rates return no value outside their ranges, and each part rate passes its factors in
 * parameter order to productRoundedOnce.
 */
#include "models/semiconductors/semiconductorformulas.h"

#include "core/partstress/product.h"

#include <cmath>

namespace {

// 6.3 and 6.6: piR = 0.43 at or below 0.1 W, Pr^0.37 above.
constexpr double kPowerRatingLimit = 0.1;
// This is a float, so the 0.43 branch returns it without a conversion.
constexpr float kPowerRatingAtLimit = 0.43f;
constexpr double kPowerRatingExponent = 0.37;

// 6.7 temperature factor: the two forms meet the voltage stress at 0.4 and
// end at 0.55.
constexpr double kHighPowerVsThreshold = 0.4;
constexpr double kHighPowerVsLimit = 0.55;
// At Vs = 0.4 the second gold form gives 2 × 0.05 X = 0.1 X, the same as the first form. The
// aluminum form gives 7.55 × 0.05 X = 0.3775 X against 0.38 X.
constexpr double kHighPowerVsOffset = 0.35;

// 6.7 pulsed application factor: 0.06 DF + 0.4 up to 30 %, 2.2 from there to
// a duty factor of 100 %.
constexpr double kPulsedFormulaLimit = 30.0;
constexpr double kPulsedDutyLimit = 100.0;
// 0.06 × 30 + 0.4 = 2.2, so the formula and the fixed value meet at 30 %.
constexpr float kPulsedAtAndAbove30 = 2.2f;

} // namespace

// ---------------------------------------------------------------------------
// Junction temperature factor.

double junctionTemperatureFactor(TemperatureConstant c, double tj)
{
    // 273 converts Tj to kelvin. Tj equal to tref − 273 gives exp(0) = 1.
    return std::exp(-c.k * (1.0 / (tj + 273.0) - 1.0 / c.tref));
}

TemperatureConstant highFrequencyDiodeTemperatureConstant(const QString &diodeType)
{
    // The comparison is exact and case-sensitive; any other text takes the general constant.
    return diodeType == QLatin1String(kImpattDiodeText) ? kImpattDiodeT : kHighFrequencyDiodeT;
}

TemperatureConstant lowFrequencyDiodeTemperatureConstant(const QString &diodeType)
{
    return diodeType == QLatin1String(kVoltageRegulatorDiodeText)
                   || diodeType == QLatin1String(kCurrentRegulatorDiodeText)
               ? kRegulatorDiodeT
               : kLowFrequencyDiodeT;
}

// ---------------------------------------------------------------------------
// Bipolar transistor factors (6.3, 6.6).

float powerRatingFactor(double pr)
{
    // Only positive powers reach 0.43, so 0 and below go to pow. For example, 0.2 W gives 0.2^0.37
    // ≈ 0.551.
    if (pr > 0 && pr <= kPowerRatingLimit) return kPowerRatingAtLimit;
    return static_cast<float>(std::pow(pr, kPowerRatingExponent));
}

float voltageStressFactor(double vs)
{
    // For example, Vs = 0.5 gives 0.045 × e^1.55 ≈ 0.212.
    return static_cast<float>(0.045 * std::exp(3.1 * vs));
}

// ---------------------------------------------------------------------------
// High power, high frequency bipolar transistors (6.7).

std::optional<float> highPowerTemperatureFactor(Metallization m, double vs, double tj)
{
    const bool gold = m == Metallization::Gold;
    // X is rounded to single precision before the Vs form multiplies it, so the result is rounded
    // twice.
    const float x = static_cast<float>(
        junctionTemperatureFactor(gold ? kHighPowerGoldT : kHighPowerAluminumT, tj));
    // Vs at or below 0, and Vs above 0.55, fall through both tests to nullopt.
    if (vs > 0 && vs <= kHighPowerVsThreshold)
        return static_cast<float>((gold ? 0.1 : 0.38) * x);
    if (vs > kHighPowerVsThreshold && vs <= kHighPowerVsLimit)
        return static_cast<float>((gold ? 2.0 : 7.55) * (vs - kHighPowerVsOffset) * x);
    return std::nullopt;
}

float highPowerBaseRate(double f, double p)
{
    // For example, F = 1 GHz and P = 0 W give 0.032 × e^0.354 ≈ 0.0456.
    return static_cast<float>(0.032 * std::exp(0.354 * f + 0.00558 * p));
}

std::optional<float> pulsedApplicationFactor(double dutyPercent)
{
    if (dutyPercent > 0 && dutyPercent <= kPulsedFormulaLimit)
        return static_cast<float>(0.06 * dutyPercent + 0.4);
    if (dutyPercent > kPulsedFormulaLimit && dutyPercent <= kPulsedDutyLimit)
        return kPulsedAtAndAbove30;
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// GaAs FET (6.8).

std::optional<float> gaasFetBaseRate(double f, double p)
{
    // The low-power test runs first, so F from 4 to 10 with P < 0.1 still takes 0.052. F = 5, P =
    // 1 gives 0.0093 × e^2.631 ≈ 0.129, while F = 2, P = 1 gives no rate.
    if (f >= 1 && f <= 10 && p < 0.1) return 0.052f;
    if (f >= 4 && f <= 10 && p >= 0.1 && p <= 6)
        return static_cast<float>(0.0093 * std::exp(0.429 * f + 0.486 * p));
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Part failure rates.

float lowFrequencyBipolarPartRate(double n, float pr, double pt, float ps, float pq, float pe,
                                  double lambdaB, float pa)
{
    // Float arguments widen to double in the list, and the order of the list is the order of
    // multiplication that fixes the single rounding.
    return productRoundedOnce({n, pr, pt, ps, pq, pe, lambdaB, pa});
}

float lowFrequencySiFetPartRate(float pa, float pq, float pe, float lambdaB, float pt, double n)
{
    return productRoundedOnce({pa, pq, pe, lambdaB, pt, n});
}

float unijunctionPartRate(float pe, float pq, float pt, double lambdaB, double n)
{
    return productRoundedOnce({pe, pq, pt, lambdaB, n});
}

float lowNoiseBipolarPartRate(float pt, double lambdaB, float pr, float ps, float pe, float pq,
                              double n)
{
    return productRoundedOnce({pt, lambdaB, pr, ps, pe, pq, n});
}

float highPowerBipolarPartRate(float pt, float lambdaB, float pa, float pq, float pm, double pe,
                               double n)
{
    return productRoundedOnce({pt, lambdaB, pa, pq, pm, pe, n});
}

float gaasFetPartRate(double n, float pe, float pq, float pm, float pa, float pt, float lambdaB)
{
    return productRoundedOnce({n, pe, pq, pm, pa, pt, lambdaB});
}

float highFrequencySiFetPartRate(float pe, float pq, float lambdaB, float pt, double n)
{
    return productRoundedOnce({pe, pq, lambdaB, pt, n});
}

float highFrequencyDiodePartRate(float pe, float pq, double n, float lambdaB, float pa, float pt,
                                 float pr)
{
    return productRoundedOnce({pe, pq, n, lambdaB, pa, pt, pr});
}

float lowFrequencyDiodePartRate(float pe, float pq, double n, float pc, float ps, float pt,
                                float lambdaB)
{
    return productRoundedOnce({pe, pq, n, pc, ps, pt, lambdaB});
}
