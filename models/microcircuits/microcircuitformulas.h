#pragma once

// Part stress formulas of the microcircuit and hybrid windows
// (MIL-HDBK-217F, Notice 1, sections 5.1 to 5.5, 5.8 to 5.10), as plain
// functions without any widget.
//
// The die-and-package model of the gate array, PLA/PAL, microprocessor and
// memory windows is built from the numbered pieces below (package failure
// rate, learning factor, temperature factor and the die-and-package term);
// the GaAs and the two EEPROM windows call the same pieces and add their own
// terms, the VHSIC/VLSI window shares the temperature factor and the hybrid
// window the learning factor.
//
// Conventions:
// - Typed values arrive as doubles, exactly as the windows read them.
// - Factors that a window reads from the data source or keeps arrive as
//   floats (single precision, as the windows hold them).
// - Everything is computed in double precision; a computed factor is
//   returned as a float where the window keeps it in single precision, and
//   as a double where it keeps it in double precision (VHSIC/VLSI).
// - Part failure rates multiply in the order of the handbook form that the
//   window uses and are rounded once to single precision.
// - Failure rates are in failures per 10^6 hours.

#include <QString>
#include <optional>
#include <vector>

// ---------------------------------------------------------------------------
// Package failure rate C2 = a * Np^b (5.9), by the package type texts of the
// package list, in list order.

struct PackageType {
    const char *text; // list item, exactly as it stands
    double a;
    double b;
    int largestPins; // the largest number of functional pins accepted
    // The refusal of a pin count out of range, in the die-and-package and
    // GaAs windows, and in the two EEPROM windows.
    const char *pinsMessage;
    const char *eepromPinsMessage;
};

const std::vector<PackageType> &packageTypeTable();
// The package of an exact list text; none for any other text.
const PackageType *findPackageType(const QString &text);
// The pin count as "Calculate" reads it (readCount) is accepted from 1 to the
// package's largest count: a count of 0 would drop the package term.
bool pinCountAccepted(const PackageType &package, double pinCount);
// C2 from the pin count read with the decimal reader.
float packageFailureRate(const PackageType &package, double pins);

// ---------------------------------------------------------------------------
// Learning factor (5.10), bounded by the handbook table:
// 2.0 for Y <= 0.1, 1.0 for Y >= 2, 0.01 * exp(5.35 - 0.35 Y) between.

float learningFactor(double years);

// ---------------------------------------------------------------------------
// Temperature factor (5.8):
// piT = 0.1 * exp(-(Ea / 8.617e-5) * (1/(Tj+273) - 1/Tref)),
// Tref = 298 K for silicon devices, 423 K for GaAs devices.

inline constexpr char kDeviceSilicon[] = "SILICON";
inline constexpr char kDeviceGaAs[] = "GaAs";
// The reference temperature (K) of a device list text; none for any other.
std::optional<double> referenceTemperature(const QString &device);
double temperatureFactor(double activationEnergy, double junctionTemperature,
                         double referenceTemperature);

// ---------------------------------------------------------------------------
// Die-and-package model (5.1, 5.2, 5.4).

// C1 * piT * piA + C2 * piE in double precision; piA is 1 but for GaAs.
double dieAndPackageTerm(float pt, float c1, float c2, float pe, float pa = 1.0f);

// Gate and logic arrays, PLA/PAL, microprocessors, memories:
// lambda_p = (C1 piT + C2 piE) * piQ * piL * N.
float dieAndPackageRate(float pt, float c1, float c2, float pe, float pq, float pl, double n);

// GaAs MMIC and digital devices: lambda_p = (C1 piT piA + C2 piE) * piQ * N * piL.
float gaasRate(float pt, float c1, float pa, float c2, float pe, float pq, double n, float pl);

// ---------------------------------------------------------------------------
// EEPROM read/write cycling (5.2). Boltzmann constant 8.63e-5 eV/K.

// FLOTOX: A1 = 6.817e-6 * C.
float flotoxA1(double cycles);
// FLOTOX: B1 = (B/16000)^0.5 * exp((-0.15/8.63e-5) * (1/(Tj+273) - 1/333)).
float flotoxB1(double memorySize, double junctionTemperature);
// FLOTOX: lambda_cyc = A1 * B1 * piECC.
float flotoxCyclingRate(float a1, float b1, float pecc);

// Textured polysilicon:
// B1 = (B/64000)^0.25 * exp((-0.12/8.63e-5) * (1/(Tj+273) - 1/303)),
// B2 = (B/64000)^0.25 * exp((0.1/8.63e-5) * (1/(Tj+273) - 1/303)).
float texturedB1(double memorySize, double junctionTemperature);
float texturedB2(double memorySize, double junctionTemperature);
// lambda_cyc = (A2 * B2 / piQ + A1 * B1) * piECC.
float texturedCyclingRate(float a1, float b1, float a2, float b2, float pq, float pecc);

// Both EEPROM windows: the die-and-package sum rounded to single precision,
// lambda_cyc added in single precision, times N, piQ and piL:
// lambda_p = (C1 piT + C2 piE + lambda_cyc) * N * piQ * piL.
float eepromRate(float pt, float c1, float c2, float pe, float cyclingRate, double n, float pq,
                 float pl);

// ---------------------------------------------------------------------------
// VHSIC and VLSI CMOS (5.3), held in double precision.

// piCD = (A / 0.21) * (2 / Xs)^2 * 0.64 + 0.36, die area A in cm^2, feature
// size Xs in microns.
double dieComplexityCorrectionFactor(double dieArea, double featureSize);
// lambda_BP = 1.72e-5 * Np + 0.0022.
double packageBaseFailureRate(float pins);
// lambda_p = N * ((lambda_BD piMFG) piT piCD + lambda_BP (piE piQ piPT) + lambda_EOS),
// the two bracketed products rounded to single precision first.
float vlsiRate(float lambdaBD, float pmfg, double pt, double pcd, double lambdaBP, float pe,
               float pq, float ppt, float lambdaEOS, double n);

// ---------------------------------------------------------------------------
// Hybrid microcircuits (5.5):
// lambda_p = (1 + 0.2 piE) * sum(lambda_c) * piF * piQ * piL.
float hybridRate(float pe, float componentSum, float pf, float pq, float pl);
