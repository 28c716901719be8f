/*
 * Computes the coil, relay, connector, connection and interconnection-assembly formulas from
 * constants kept in an anonymous namespace. Each function is independent: it takes the window's
 * stored values and returns a float. Base rates and factors are worked in double and narrowed
 * once. Every part rate except the coil's goes through productRoundedOnce in parameter order,
 * while the coil rate multiplies singles step by step.
 */
#include "models/interconnect/interconnectformulas.h"

#include "core/partstress/product.h"

#include <cmath>

namespace {

// Adds 273, not 273.15, as the header's formulas write it.
double kelvin(double t) { return t + 273.0; }

// 11.2, coils of the insulation class with reference temperature 409 K.
constexpr double kCoilA = 0.00035;
constexpr double kCoilReferenceTemperature = 409.0; // K
constexpr double kCoilExponent = 10.0;

// 15.2, printed circuit board connectors.
constexpr double kConnectorA = 0.216;
constexpr double kConnectorB = -2073.6;                // K
constexpr double kConnectorReferenceTemperature = 423.0; // K
constexpr double kConnectorExponent = 4.66;
// 15.1/15.2 insert temperature rise, delta_T = K * A^1.85.
constexpr double kRiseExponent = 1.85;
struct GaugeRise {
    float gauge;
    double k;
};
constexpr GaugeRise kGaugeRises[] = {{26, 2.1}, {22, 0.989}, {20, 0.64}};
// 15.1 to 15.3 active pins factor.
constexpr double kActivePinsDivisor = 10.0;
constexpr double kActivePinsExponent = 0.51064;

// 16.1: the hand-soldered PTHs carry piC + 13.
constexpr float kHandSolderedAddend = 13.0f;

} // namespace

float coilBaseRate(double hotSpotTemperature)
{
    const double quotient = kelvin(hotSpotTemperature) / kCoilReferenceTemperature;
    // Example: THS = 136 gives 409 K, a quotient of 1 and exp(1) ≈ 2.718, so lambda_b ≈ 0.000951.
    return static_cast<float>(kCoilA * std::exp(std::pow(quotient, kCoilExponent)));
}

// Three separate single-precision multiplications rather than productRoundedOnce, so each partial
// product is rounded as the window rounds it; regrouping would change the last bits.
float coilPartRate(float lambdaB, float pq, float pc, float pe)
{
    float rate = lambdaB * pq;
    rate = rate * pc;
    rate = rate * pe;
    return rate;
}

float relayPartRate(float pe, float pq, double n, float lambdaB)
{
    return productRoundedOnce({pe, pq, n, lambdaB});
}

float connectionPartRate(float pq, double n, float lambdaB, float pe)
{
    return productRoundedOnce({pq, n, lambdaB, pe});
}

std::optional<float> connectorTemperatureRise(float gauge, float amperes)
{
    // The float comparison is exact because 26, 22 and 20 are whole numbers a float holds exactly.
    // Gauge 24 finds no row and gives no value.
    for (const GaugeRise &row : kGaugeRises)
        if (gauge == row.gauge) {
            const float rise = static_cast<float>(row.k * std::pow(static_cast<double>(amperes), kRiseExponent));
            // A current whose rise is beyond single precision has none to show.
            if (!std::isfinite(rise)) return std::nullopt;
            return rise;
        }
    return std::nullopt;
}

float connectorBaseRate(float contactTemperature)
{
    const double to = kelvin(contactTemperature);
    return static_cast<float>(
        kConnectorA * std::exp(kConnectorB / to + std::pow(to / kConnectorReferenceTemperature,
                                                           kConnectorExponent)));
}

float connectorActivePinsFactor(float activeContacts)
{
    // Na = 1 gives q = 0 and piP = exp(0) = 1, and Na = 11 gives q = 1 and piP ≈ 2.718. Below 1, q
    // is negative and std::pow with this fractional exponent returns NaN.
    const double q = (static_cast<double>(activeContacts) - 1.0) / kActivePinsDivisor;
    return static_cast<float>(std::exp(std::pow(q, kActivePinsExponent)));
}

float connectorPartRate(float pe, double n, float lambdaB, float pk, float pp)
{
    return productRoundedOnce({pe, n, lambdaB, pk, pp});
}

float interconnectionPartRate(float pe, float pq, double n, float lambdaB, float pc,
                              double n1, double n2)
{
    const float handSoldered = pc + kHandSolderedAddend;
    // Example: piC = 2, N1 = 10 and N2 = 3 give 15 * 3 + 2 * 10 = 65, which then multiplies the
    // other four factors.
    const double holes = static_cast<double>(handSoldered) * n2 + static_cast<double>(pc) * n1;
    return productRoundedOnce({pe, pq, n, lambdaB, holes});
}
