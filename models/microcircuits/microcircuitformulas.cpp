/*
 * Numeric helpers for the microcircuit models: package lookups and C2, the learning factor, the
 * temperature factor with its reference temperatures, and the combined rates of the
 * die-and-package, GaAs, EEPROM, VLSI and hybrid windows. Temperatures enter in °C and pass
 * through kelvin before any Arrhenius term.
 */
#include "models/microcircuits/microcircuitformulas.h"

#include "core/partstress/product.h"

#include <cmath>

namespace {

// This adds 273, not 273.15, so 25 °C maps to exactly 298, the silicon reference.
double kelvin(double t) { return t + 273.0; }

// Boltzmann constant of the temperature factor (5.8) and of the EEPROM
// cycling factors (5.2), in eV/K, each as its section prints it.
constexpr double kBoltzmann = 8.617e-5;
constexpr double kBoltzmannCycling = 8.63e-5;

// 5.10 learning factor table bounds.
constexpr double kLearningYoungYears = 0.1;
constexpr double kLearningMatureYears = 2.0;

// exp((Ea / k) * (1/(Tj+273) - 1/Tref)) with a signed activation energy.
double arrhenius(double signedEa, double k, double tj, double tref)
{
    // A negative signedEa makes the factor grow with Tj. When Tj + 273 equals tref, the exponent
    // is 0 and the result is 1.
    return std::exp((signedEa / k) * (1.0 / kelvin(tj) - 1.0 / tref));
}

} // namespace

// ---------------------------------------------------------------------------

const std::vector<PackageType> &packageTypeTable()
{
    // The table is built once on the first call. findPackageType and the form's pin checks keep
    // pointers and references into it, which stay valid because it is static.
    static const std::vector<PackageType> table = {
        {"Hermetic:SMT Surface Mount Technology;DIPs w/Solder or Weld Seal, Pin Grid Array(PGA)",
         2.8e-4, 1.08, 224, " must be between 0 and 224",
         " number of functional pins must be between 0 and 224"},
        {"DIPs with Glass Seal", 9e-5, 1.51, 64, "must be between 0 and 64",
         "number of functional pins must be between 0 and 64"},
        {"Flatpacks with Axial Leads on 50 Mil Centers", 3e-5, 1.82, 24, "must be between 0 and 24",
         "number of functional pins must be between 0 and 24"},
        {"Cans", 3e-5, 2.01, 16, "must be between 0 and 16",
         "number of functional pins must be between 0 and 16"},
        {"Nonhermetic: DIPs, PGA, SMT(Leaded and Nonleaded)", 3.6e-4, 1.08, 224,
         "must be between 0 and 224", "number of functional pins must be between 0 and 224"},
    };
    return table;
}

const PackageType *findPackageType(const QString &text)
{
    for (const PackageType &p : packageTypeTable())
        if (text == QLatin1String(p.text)) return &p;
    return nullptr;
}

bool pinCountAccepted(const PackageType &package, double pinCount)
{
    return pinCount > 0 && pinCount <= package.largestPins;
}

float packageFailureRate(const PackageType &package, double pins)
{
    // For example, DIPs with Glass Seal at 64 pins gives 9e-5 × 64^1.51 ≈ 0.048.
    return static_cast<float>(package.a * std::pow(pins, package.b));
}

// ---------------------------------------------------------------------------

float learningFactor(double years)
{
    if (years <= kLearningYoungYears) return 2.0f;
    if (years >= kLearningMatureYears) return 1.0f;
    // Between the bounds, 1 year gives 0.01 × e^5.0 ≈ 1.48.
    return static_cast<float>(0.01 * std::exp(5.35 - 0.35 * years));
}

// ---------------------------------------------------------------------------

std::optional<double> referenceTemperature(const QString &device)
{
    // The reference temperatures are in kelvin: 298 for silicon and 423 for GaAs. Any other text
    // gives no value, and the callers then skip πT.
    if (device == QLatin1String(kDeviceSilicon)) return 298.0;
    if (device == QLatin1String(kDeviceGaAs)) return 423.0;
    return std::nullopt;
}

double temperatureFactor(double activationEnergy, double junctionTemperature,
                         double referenceTemperature)
{
    // For example, silicon with Ea 0.35 eV at Tj 125 °C gives 0.1 × exp(4061.7 × (1/298 − 1/398))
    // ≈ 0.1 × 30.7 ≈ 3.07. At 25 °C the factor is exactly 0.1.
    return 0.1 * arrhenius(-activationEnergy, kBoltzmann, junctionTemperature, referenceTemperature);
}

// ---------------------------------------------------------------------------

double dieAndPackageTerm(float pt, float c1, float c2, float pe, float pa)
{
    return double(pt) * double(c1) * double(pa) + double(c2) * double(pe);
}

float dieAndPackageRate(float pt, float c1, float c2, float pe, float pq, float pl, double n)
{
    return productRoundedOnce({dieAndPackageTerm(pt, c1, c2, pe), pq, pl, n});
}

float gaasRate(float pt, float c1, float pa, float c2, float pe, float pq, double n, float pl)
{
    return productRoundedOnce({dieAndPackageTerm(pt, c1, c2, pe, pa), pq, n, pl});
}

// ---------------------------------------------------------------------------

float flotoxA1(double cycles)
{
    return static_cast<float>(6.817e-6 * cycles);
}

float flotoxB1(double memorySize, double junctionTemperature)
{
    // B1 is 1 at a memory size of 16000 and 60 °C (333 K), and quadrupling the memory size doubles
    // it.
    return static_cast<float>(std::pow(memorySize / 16000.0, 0.5)
                              * arrhenius(-0.15, kBoltzmannCycling, junctionTemperature, 333.0));
}

float flotoxCyclingRate(float a1, float b1, float pecc)
{
    return productRoundedOnce({a1, b1, pecc});
}

float texturedB1(double memorySize, double junctionTemperature)
{
    return static_cast<float>(std::pow(memorySize / 64000.0, 0.25)
                              * arrhenius(-0.12, kBoltzmannCycling, junctionTemperature, 303.0));
}

float texturedB2(double memorySize, double junctionTemperature)
{
    // B2 uses a positive energy, so unlike B1 it falls as Tj rises. Both equal 1 at a memory size
    // of 64000 and 30 °C.
    return static_cast<float>(std::pow(memorySize / 64000.0, 0.25)
                              * arrhenius(0.1, kBoltzmannCycling, junctionTemperature, 303.0));
}

float texturedCyclingRate(float a1, float b1, float a2, float b2, float pq, float pecc)
{
    // The A2 B2 term is divided by πQ before A1 B1 is added, and πECC then scales the whole sum.
    return static_cast<float>((double(a2) * double(b2) / double(pq) + double(a1) * double(b1))
                              * double(pecc));
}

float eepromRate(float pt, float c1, float c2, float pe, float cyclingRate, double n, float pq,
                 float pl)
{
    // The die-and-package term is narrowed to float before λcyc is added, so a float sum goes into
    // the final product with N, πQ and πL.
    const float diePackage = static_cast<float>(dieAndPackageTerm(pt, c1, c2, pe));
    const float sum = diePackage + cyclingRate;
    return productRoundedOnce({sum, n, pq, pl});
}

// ---------------------------------------------------------------------------

double dieComplexityCorrectionFactor(double dieArea, double featureSize)
{
    const double scale = 2.0 / featureSize;
    return (dieArea / 0.21) * (scale * scale) * 0.64 + 0.36;
}

double packageBaseFailureRate(float pins)
{
    return 1.72e-5 * double(pins) + 0.0022;
}

float vlsiRate(float lambdaBD, float pmfg, double pt, double pcd, double lambdaBP, float pe,
               float pq, float ppt, float lambdaEOS, double n)
{
    // λBD πMFG is formed first with productRoundedOnce, then multiplied by πT and πCD through
    // productInOrder.
    const double die = productInOrder({productRoundedOnce({lambdaBD, pmfg}), pt, pcd});
    const double package = lambdaBP * double(productRoundedOnce({pe, pq, ppt}));
    return productRoundedOnce({n, die + package + double(lambdaEOS)});
}

// ---------------------------------------------------------------------------

float hybridRate(float pe, float componentSum, float pf, float pq, float pl)
{
    // For example, πE = 5 gives 1 + 0.2 × 5 = 2, which doubles the component sum before πF, πQ and
    // πL.
    return productRoundedOnce({1.0 + 0.2 * double(pe), componentSum, pf, pq, pl});
}
