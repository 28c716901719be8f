#pragma once

// Part stress formulas of the capacitor windows (MIL-HDBK-217F, Notice 1,
// sections 10.1 to 10.19), as plain functions and tables without any widget.
//
// Every capacitor model has the same shape:
//   lambda_b = A * ((S/S0)^n + 1) * exp(B * ((T+273)/Tm)^m)
//   lambda_p = piE * piQ * N * lambda_b [* piCV] [* piSR | * piC | * piCF]
//   piCV     = a * C^b
// with S the ratio of operating to rated voltage, T the ambient temperature
// in degrees Celsius and Tm the reference temperature (K) of the part's
// rated-temperature style. One function computes every base rate; each
// window's constants, styles and ratings are rows of the table below.
//
// Conventions:
// - Typed values (t, s, c, n) arrive as doubles, as the windows read them.
// - Factors read from the data source arrive as floats (the windows hold them
//   in single precision).
// - Everything is computed in double precision and rounded once where the
//   window stores the value: the capacitance factor in single precision, the
//   base rate at the precision of its window
//   (double in the paper and plastic film windows, 10.1 to 10.6; single in
//   all others).
// - The part failure rate is the contract's product of the window's stored
//   factors in the order above (productRoundedOnce), kept in single precision.
// - Failure rates are in failures per 10^6 hours.

#include <optional>
#include <vector>

#include <QString>

// How the exponent of the temperature term is formed.
enum class TemperatureTerm {
    // T+273, divided by Tm, raised to m (no power where m is 1), times B.
    PowerOfRatio,
    // B times (T+273), then divided by Tm: the sections whose power m is 1
    // and whose windows write the term as exp(B * (T+273) / Tm).
    ScaledKelvin,
};

// Constants of one base-rate model.
struct CapacitorBaseRateModel {
    // A = aMantissa * 10^aPowerOfTen; the power of ten is computed in double
    // precision (a power of 0 leaves the decimal constant as it stands).
    double aMantissa;
    int aPowerOfTen;
    double s0;
    double n;
    double b;
    double m;
    TemperatureTerm term;
    // The window stores lambda_b in single precision.
    bool heldInSingle;
};

// piCV = a * C^b, C in the unit of the window's capacitance box.
struct CapacitanceFactorModel {
    double a;
    double b;
};

// One rated-temperature style of a window: its list text, the highest
// ambient temperature its parts are rated for, the reference temperature Tm
// of its base rate and the refusal of a higher temperature. A window without
// a style list has exactly one rating, with no style text.
struct CapacitorRating {
    const char *style; // nullptr: the window's one rating
    double limit;      // degrees C; the limit itself is accepted
    double tm;         // K
    const char *refusal;
    bool refusalEmptiesBox; // the refused temperature box is emptied
};

// Everything of a capacitor window's model that is not a widget.
struct CapacitorModel {
    const char *window; // class name, e.g. "frmC1"
    CapacitorBaseRateModel baseRate;
    std::optional<CapacitanceFactorModel> capacitance; // none: no capacitance box
    std::vector<CapacitorRating> ratings;              // style list order
    bool hasStyleList() const { return !ratings.empty() && ratings.front().style; }
};

// The nineteen capacitor windows, in the order of the handbook sections.
const std::vector<CapacitorModel> &capacitorModels();
// The model of a window by its class name (exact compare); nullptr if none.
const CapacitorModel *capacitorModel(const QString &window);

// The rating that applies to the chosen style: the style whose text equals
// `chosenStyle` exactly (case and blanks count), or the one rating of a
// window without a style list; nullptr when no style matches.
const CapacitorRating *capacitorRating(const CapacitorModel &model, const QString &chosenStyle);

// lambda_b at the precision in which the window holds it:
// the stress part A * ((S/S0)^n + 1) and the temperature part
// exp(B * ((T+273)/Tm)^m), then their product.
double capacitorBaseRate(const CapacitorBaseRateModel &model, double tm, double t, double s);

// piCV = a * C^b: the power first, then the product, in double precision,
// stored in single precision. C = 0 gives 0.
float capacitanceFactor(const CapacitanceFactorModel &model, double c);
