#pragma once

// Part stress formulas of the discrete semiconductor windows (MIL-HDBK-217F,
// sections 6.1 to 6.9), as plain functions without any widget.
//
// Conventions shared by every function here:
// - tj is the junction (or channel, or peak junction) temperature in degrees
//   Celsius, n the number of parts; typed values arrive as doubles, exactly as
//   the windows read them from their boxes.
// - Factors that a window reads from the data source or from a fixed list
//   arrive as floats, because the windows hold them in single precision. A
//   base failure rate that a window reads back from the caption of a label
//   ("0.00074", "0.0083", "0.18") arrives as a double.
// - Everything is computed in double precision. A computed factor is returned
//   as a float where the window stores it in single precision; the junction
//   temperature factor is returned as a double, since one window keeps it so.
// - Part failure rates multiply their arguments from left to right, in the
//   order of the parameter list, in double precision, and are rounded once to
//   single precision, where the windows keep them.
// - Failure rates are in failures per 10^6 hours.
// - No function refuses a value that makes its result undefined or infinite
//   (a temperature at or below -273 C, a negative rated power): the result is
//   then not a finite number, and the window's "Calculate" refuses it.

#include <optional>

#include <QString>

// ---------------------------------------------------------------------------
// Junction temperature factor, the one form of every section of chapter 6:
//   piT = exp(-K * (1/(Tj + 273) - 1/Tref)),
// K in kelvin, Tref the reference temperature in kelvin.

struct TemperatureConstant {
    double k;    // activation constant, K
    double tref; // reference temperature, K
};

double junctionTemperatureFactor(TemperatureConstant c, double tj);

// The constant of each model.
inline constexpr TemperatureConstant kLowFrequencyBipolarT{2114, 298};   // 6.3
inline constexpr TemperatureConstant kLowFrequencySiFetT{1925, 298};     // 6.4
inline constexpr TemperatureConstant kUnijunctionT{2483, 298};           // 6.5
inline constexpr TemperatureConstant kLowNoiseBipolarT{2114, 298};       // 6.6
inline constexpr TemperatureConstant kHighPowerGoldT{2903, 373};         // 6.7, gold
inline constexpr TemperatureConstant kHighPowerAluminumT{5794, 373};     // 6.7, aluminum
inline constexpr TemperatureConstant kGaAsFetT{4485, 298};               // 6.8, channel
inline constexpr TemperatureConstant kHighFrequencySiFetT{1925, 298};    // 6.9
inline constexpr TemperatureConstant kImpattDiodeT{5260, 298};           // 6.2, Si IMPATT
inline constexpr TemperatureConstant kHighFrequencyDiodeT{2100, 298};    // 6.2, the others
inline constexpr TemperatureConstant kRegulatorDiodeT{1925, 298};        // 6.1, regulators
inline constexpr TemperatureConstant kLowFrequencyDiodeT{3091, 298};     // 6.1, the others

// The diode type texts that select a temperature constant (the texts of the
// type lists, exactly as they stand; any other text, one that differs in case
// or blanks included, takes the general constant).
inline constexpr char kImpattDiodeText[] = "Si IMPATT (<=35GHz)";
inline constexpr char kVoltageRegulatorDiodeText[] =
    "Voltage Regulator and VoltageReference (Avaianche and Zener)";
inline constexpr char kCurrentRegulatorDiodeText[] = "Current Reguiator";

TemperatureConstant highFrequencyDiodeTemperatureConstant(const QString &diodeType);
TemperatureConstant lowFrequencyDiodeTemperatureConstant(const QString &diodeType);

// ---------------------------------------------------------------------------
// Factors of the bipolar transistors (6.3, 6.6).

// Power rating factor from the rated power Pr in watts: 0.43 for
// 0 < Pr <= 0.1, Pr^0.37 otherwise (0 at Pr = 0, not a number below).
float powerRatingFactor(double pr);

// Voltage stress factor from Vs = applied / rated voltage:
// piS = 0.045 * exp(3.1 * Vs).
float voltageStressFactor(double vs);

// ---------------------------------------------------------------------------
// High power, high frequency bipolar transistors (6.7).

enum class Metallization { Gold, Aluminum };

// piT from the metallization, the voltage stress Vs and the peak junction
// temperature, with X = exp(-E * (1/(Tj+273) - 1/373)) stored in single
// precision: 0.1 X (gold) or 0.38 X (aluminum) for 0 < Vs <= 0.4;
// 2 (Vs - 0.35) X or 7.55 (Vs - 0.35) X for 0.4 < Vs <= 0.55; no factor for
// any other Vs.
std::optional<float> highPowerTemperatureFactor(Metallization m, double vs, double tj);

// lambda_b = 0.032 * exp(0.354 F + 0.00558 P), F in GHz, P output power in W.
float highPowerBaseRate(double f, double p);

// piA of a continuous wave part.
inline constexpr float kHighPowerContinuousWaveFactor = 7.6f;
// piA of a pulsed part from the duty factor DF in percent: 0.06 DF + 0.4 for
// 0 < DF <= 30, 2.2 for 30 < DF <= 100 (the handbook's value for 30 % and
// more); no factor for DF <= 0 or above 100.
std::optional<float> pulsedApplicationFactor(double dutyPercent);

// ---------------------------------------------------------------------------
// GaAs FET (6.8).

// lambda_b from the operating frequency F (GHz) and the average output power
// P (W): 0.052 for 1 <= F <= 10 and P < 0.1; 0.0093 exp(0.429 F + 0.486 P)
// for 4 <= F <= 10 and 0.1 <= P <= 6; no rate elsewhere.
std::optional<float> gaasFetBaseRate(double f, double p);

// ---------------------------------------------------------------------------
// Part failure rates, one per window, factors in the window's order.

// frmtr1, 6.3: N * piR * piT * piS * piQ * piE * lambda_b * piA.
float lowFrequencyBipolarPartRate(double n, float pr, double pt, float ps, float pq, float pe,
                                  double lambdaB, float pa);
// frmtr2, 6.4: piA * piQ * piE * lambda_b * piT * N.
float lowFrequencySiFetPartRate(float pa, float pq, float pe, float lambdaB, float pt, double n);
// frmtr4, 6.5: piE * piQ * piT * lambda_b * N.
float unijunctionPartRate(float pe, float pq, float pt, double lambdaB, double n);
// frmtr5, 6.6: piT * lambda_b * piR * piS * piE * piQ * N.
float lowNoiseBipolarPartRate(float pt, double lambdaB, float pr, float ps, float pe, float pq,
                              double n);
// frmtr6, 6.7: piT * lambda_b * piA * piQ * piM * piE * N (piE as read back
// from its label).
float highPowerBipolarPartRate(float pt, float lambdaB, float pa, float pq, float pm, double pe,
                               double n);
// frmtr7, 6.8: N * piE * piQ * piM * piA * piT * lambda_b.
float gaasFetPartRate(double n, float pe, float pq, float pm, float pa, float pt, float lambdaB);
// frmtr8, 6.9: piE * piQ * lambda_b * piT * N.
float highFrequencySiFetPartRate(float pe, float pq, float lambdaB, float pt, double n);
// frmD1, 6.2: piE * piQ * N * lambda_b * piA * piT * piR.
float highFrequencyDiodePartRate(float pe, float pq, double n, float lambdaB, float pa, float pt,
                                 float pr);
// frmD2, 6.1: piE * piQ * N * piC * piS * piT * lambda_b.
float lowFrequencyDiodePartRate(float pe, float pq, double n, float pc, float ps, float pt,
                                float lambdaB);
