/*
 * Holds the capacitor models of MIL-HDBK-217F section 10, one row per window class name, built on
 * the first call to capacitorModels, and the formulas that the windows apply to them. A window
 * finds its row by name, then its rating by the chosen style text. It passes the rating's Tm with
 * T and S to capacitorBaseRate: λb = A·((S/S0)^n + 1)·exp(X), where X is B·(T+273)/Tm or
 * B·((T+273)/Tm)^m. capacitanceFactor gives πCV = a·C^b in single precision.
 */
#include "models/capacitors/capacitorformulas.h"

#include <cmath>

namespace {

// Celsius to kelvin with 273, the same offset as the table's Tm values: a 125 C rating has Tm 398.
double kelvin(double t) { return t + 273.0; }

// Constants of the base rates, MIL-HDBK-217F sections 10.1 to 10.19.
// Paper and plastic film (10.1 to 10.6): S0 0.4, n 5, B 2.5, m 18, lambda_b
// held in double precision.
constexpr CapacitorBaseRateModel paperFilm(double a)
{
    // Fields in order: A's mantissa, its power of ten (0: A is the mantissa as given), S0, n, B,
    // m, the temperature term, and whether λb is rounded to single precision.
    return {a, 0, 0.4, 5, 2.5, 18, TemperatureTerm::PowerOfRatio, false};
}
// Mica, glass and ceramic (10.7, 10.9 to 10.11): m 1, written B * (T+273) / Tm.
constexpr CapacitorBaseRateModel micaCeramic(double aMantissa, int aPowerOfTen, double s0,
                                             double n, double b)
{
    // m is stored as 1, but the ScaledKelvin term does not read it.
    return {aMantissa, aPowerOfTen, s0, n, b, 1, TemperatureTerm::ScaledKelvin, true};
}
// Electrolytic, variable and gas or vacuum (10.12 to 10.19), and mica button
// (10.8): n 3, B * ((T+273)/Tm)^m.
constexpr CapacitorBaseRateModel powerOfRatio(double aMantissa, int aPowerOfTen, double s0,
                                              double b, double m)
{
    // With m = 1 (10.17, 10.18), capacitorBaseRate skips std::pow and uses the ratio itself.
    return {aMantissa, aPowerOfTen, s0, 3, b, m, TemperatureTerm::PowerOfRatio, true};
}

// A style refused above its rated temperature by "Calculate"; the
// temperature box keeps its text.
CapacitorRating style(const char *text, double limit, double tm, const char *refusal)
{
    // The last field, false, makes a refused temperature keep the box's text; the rows built
    // without style() set it themselves.
    return {text, limit, tm, refusal, false};
}

// All texts are string literals, so the rows' char pointers stay valid for the whole run.
std::vector<CapacitorModel> buildModels()
{
    // Every row has at least one rating, which capacitorRating and the form's ratings.front() rely
    // on. Rows whose single rating has a null style text (10.6, 10.12, 10.15, 10.18) are the
    // windows without a style list. The other rows list their ratings in the order their style
    // list shows them.
    return {
        // 10.1 CP, CA
        {"frmC1", paperFilm(0.00086), CapacitanceFactorModel{1.2, 0.095},
         {style("CP-Paper, By-Pass, Filter, Blocking, DC, T=125C max Rated", 125, 398,
                "must be between 0 and 125"),
          style("CA-Paper, By-Pass, Radio Interference Reduction AC and DC, T=85C max Rated", 85,
                358, " must be between 0 and 85")}},
        // 10.2 CZ, CZR
        {"frmC2", paperFilm(0.00115), CapacitanceFactorModel{1.4, 0.12},
         {style("T=85C max Rated,Characteristics, E,W", 85, 358, " must be between 0 and 85"),
          style("T=150C max Rated, Characteristic P", 150, 423, "must be between 0 and 150"),
          style("T=125C max Rated, Characteristic K", 125, 398, "must be between 0 and 125")}},
        // 10.3 CPV, CQ, CQR
        {"frmc3", paperFilm(0.0005), CapacitanceFactorModel{1.6, 0.13},
         {style("T=65C max Rated,MIL-C-19978-Characteristics,P,L;MIL-C-14157 Style CPV07", 65, 338,
                " must be between 0 and 65"),
          style("T=85C max Rated,MIL-C-19978-Characteristics,E,F,G,M;MIL-C-14157 Style CPV17", 85,
                358, "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-19978-Characteristics,K,Q,S;MIL-C-14157 Style CPV09", 125,
                398, "must be between 0 and 125"),
          style("T=170C max Rated,MIL-C-19978-Characteristics,T", 170, 443,
                "must be between 0 and 170")}},
        // 10.4 CH, CHR
        {"frmc4", paperFilm(0.00069), CapacitanceFactorModel{1.2, 0.092},
         {style("T=85C max Rated,MIL-C-39022-Characteristics 9 and 12(50 volts rated):Char. "
                "49;MIL-C-18312 Char R",
                85, 358, "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-39022-Characteristics 9 and 12(above50 volts "
                "rated):Char.1,10,19,29,59 ;MIL-C-18312 Char N",
                125, 398, "must be between 0 and 125")}},
        // 10.5 CFR
        {"frmC5", paperFilm(0.00099), CapacitanceFactorModel{1.1, 0.085},
         {style("T=85C max Rated,Characteristics M, N", 85, 358, "must be between 0 and 85"),
          style("T=125C max Rated,Characteristics Q, R,S", 125, 398, "must be between 0 and 125")}},
        // 10.6 CRH: no style list; its temperature box bounds T to 0..125.
        {"frmc6", paperFilm(0.00055), CapacitanceFactorModel{1.2, 0.092},
         {{nullptr, 125, 398, "Input value between 0 and 125", true}}},

        // 10.7 CM, CMR
        {"frmc7", micaCeramic(8.6, -10, 0.4, 3, 16), CapacitanceFactorModel{0.45, 0.14},
         {style("T=70C max Rated,MIL-C-5,Temp.Range M", 70, 343, "must be between 0 and 70"),
          style("T=85C max Rated,MIL-C-5,Temp.Range N", 85, 358, "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-5,Temp. Range O;MIL-C-39001 Temp.Range O", 125, 398,
                "must be between 0 and 125"),
          style("T=150C max Rated,MIL-C-5,Temp. Range P;MIL-C-39001 Temp.Range P", 150, 423,
                "must be between 0 and 150")}},
        // 10.8 CB: exp(1.2 * ((T+273)/Tm)^6.3), as the handbook gives it.
        {"frmc8", powerOfRatio(0.0053, 0, 0.4, 1.2, 6.3), CapacitanceFactorModel{0.31, 0.23},
         {style("T=85C max Rated,MIL-C-10950,Style CB50", 85, 358, "must be between 0 and 85"),
          style("T=150C max Rated,MIL-C-10950,All Types Exept CB50", 150, 423,
                "must be between 0 and 150")}},
        // 10.9 CY, CYR
        {"frmc9", micaCeramic(8.25, -10, 0.5, 4, 16), CapacitanceFactorModel{0.62, 0.14},
         {style("T=125C max Rated,All MIL-C-23296 and MIL-C-11272,Temp. Range C", 125, 398,
                "must be between 0 and 125"),
          style("T=200C max Rated,MIL-C-11272,Temp. Range D", 200, 473,
                "must be between 0 and 200")}},
        // 10.10 CK, CKR
        {"frmc10", micaCeramic(0.0003, 0, 0.3, 3, 1), CapacitanceFactorModel{0.41, 0.11},
         {style("T=85C max Rated,MIL-C-39014 Styles CKR13,48,64,72;MIL-C-11015 Type A Rated Temp.",
                85, 358, "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-39014 Styles CKR05,12,14-19,73,74;MIL-C-11015 Type B Rated "
                "Temp.",
                125, 398, "must be between 0 and 125"),
          style("T=150C max Rated,MIL-C-11015,Type C Rated Temp.", 150, 423,
                "must be between 0 and 150")}},
        // 10.11 CC, CCR, CDR
        {"frmc11", micaCeramic(2.6, -9, 0.3, 3, 14.3), CapacitanceFactorModel{0.59, 0.12},
         {style("T=85C max Rated,MIL-C-20,Styles CC20,25,30,32,35,45,85,95-97", 85, 358,
                "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-20 Styles CC "
                "5-9,13-19,21,22,26,27,31,33,36,37,47,50-57,75-79,81-83,CCR05-09,13-19,54-57,75-79,"
                "81-83,90;MIL-C-55681 All CDR Styles",
                125, 398, "must be between 0 and 125")}},

        // 10.12 CSR: no style list; piCV = C^0.12.
        {"frmc12", powerOfRatio(0.00375, 0, 0.4, 2.6, 9), CapacitanceFactorModel{1, 0.12},
         {{nullptr, 120, 398, "Input value between 0 and 120", true}}},
        // 10.13 CL, CLR
        {"frmc13", powerOfRatio(0.00165, 0, 0.4, 2.6, 9), CapacitanceFactorModel{0.82, 0.066},
         {style("T=85C max Rated,MIL-C-3985,Styles CL24-27,34-37", 85, 358,
                "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-3965,Styles CL20-23,30-33,40-43,46-56,64-67,70-73;and all "
                "MIL-C39006 Styles",
                125, 398, "must be between 0 and 125"),
          style("T=170C max Rated,MIL-C-3965,Styles CL10,13,14,16-18", 170, 448,
                "must be between 0 and 170")}},
        // 10.14 CU, CUR
        {"frmc14", powerOfRatio(0.00254, 0, 0.5, 5.09, 5), CapacitanceFactorModel{0.34, 0.18},
         {style("T=85C max Rated,MIL-C-39018 Style 71", 85, 358, "must be between 0 and 85"),
          style("T=105C max Rated,MIL-C-39018, Styles 16 and 17", 105, 378,
                "must be between 0 and 105"),
          style("T=125C max Rated,All MIL-C-39018,Styles Exept 71,16 and 17", 125, 398,
                "must be between 0 and 125")}},
        // 10.15 CE: no style list; refused above 80 C, Tm 358 K.
        {"frmc15", powerOfRatio(0.0028, 0, 0.55, 4.09, 5.9), CapacitanceFactorModel{0.32, 0.19},
         {{nullptr, 80, 358, " T must be between 0 and 80", true}}},

        // 10.16 CV: no capacitance factor.
        {"frmc16", powerOfRatio(0.00224, 0, 0.17, 1.59, 10.1), std::nullopt,
         {style("T=85C max Rated,MIL-C-81 Styles CV 11,14,21,31,32,34,40,41", 85, 358,
                "must be between 0 and 85"),
          style("T=125C max Rated,MIL-C-81 Styles CV 35,36", 125, 398,
                "must be between 0 and 125")}},
        // 10.17 PC
        {"frmc17", powerOfRatio(7.3, -7, 0.33, 12.1, 1), std::nullopt,
         {style("T=125C max Rated,MIL-C-1409 Styles G,H,J,L,T", 125, 398,
                "must be between 0 and 125"),
          style("T=150C max Rated,MIL-C-14409 Characteristic Q", 150, 423,
                "must be between 0 and 150")}},
        // 10.18 CT: no style list; refused above 85 C, the box keeps its text.
        {"frmc18", powerOfRatio(1.92, -6, 0.33, 10.8, 1), std::nullopt,
         {{nullptr, 85, 358, "must be between 0 and 85", false}}},
        // 10.19 CG
        {"frmc19", powerOfRatio(0.0112, 0, 0.17, 1.59, 10.1), std::nullopt,
         {style("T=85C max Rated,Styles CG 20,21,30,31,32,40-44,51,60-64,67", 85, 358,
                "must be between 0 and 85"),
          style("T=100C max Rated, Styles CG 65,66", 100, 373, "must be between 0 and 100"),
          style("T=125C max Rated,Styles CG 50", 125, 398, "must be between 0 and 125")}},
    };
}

} // namespace

const std::vector<CapacitorModel> &capacitorModels()
{
    // A function-local static is initialized once, on the first call, and thread-safely since
    // C++11. The vector is not changed afterwards, so pointers and references into it stay valid
    // for the run.
    static const std::vector<CapacitorModel> models = buildModels();
    return models;
}

const CapacitorModel *capacitorModel(const QString &window)
{
    // Linear search with an exact, case-sensitive comparison. The names mix "frmC1" and "frmc3",
    // so the window's name must match the row's case; an unknown name gives null.
    for (const CapacitorModel &model : capacitorModels())
        if (window == QLatin1String(model.window)) return &model;
    return nullptr;
}

const CapacitorRating *capacitorRating(const CapacitorModel &model, const QString &chosenStyle)
{
    // Without a style list, chosenStyle is ignored and the single rating is returned.
    if (!model.hasStyleList()) return model.ratings.empty() ? nullptr : &model.ratings.front();
    // With a list, the rating is the one whose style text equals the pick exactly; an unmatched
    // pick gives null, which computeRate refuses with the style message.
    for (const CapacitorRating &rating : model.ratings)
        if (chosenStyle == QString::fromUtf8(rating.style)) return &rating;
    return nullptr;
}

double capacitorBaseRate(const CapacitorBaseRateModel &model, double tm, double t, double s)
{
    // A is kept as a mantissa and a power of ten: 8.6 and -10 give 8.6e-10 for 10.7. A power of 0
    // skips std::pow, so the mantissa is used as written.
    const double a = model.aPowerOfTen == 0
                         ? model.aMantissa
                         : model.aMantissa * std::pow(10.0, double(model.aPowerOfTen));
    double exponent = 0;
    if (model.term == TemperatureTerm::ScaledKelvin) {
        // E.g. 10.10 (B 1) at T = 25 with Tm 358: 298 / 358 ≈ 0.832, and exp gives about 2.30.
        exponent = model.b * kelvin(t) / tm;
    } else {
        const double ratio = kelvin(t) / tm;
        // E.g. the 10.1 CP style (B 2.5, m 18, Tm 398) at T = 25: (298/398)^18 ≈ 0.00547, times
        // 2.5 ≈ 0.0137, so exp ≈ 1.0138.
        exponent = model.b * (model.m == 1 ? ratio : std::pow(ratio, model.m));
    }
    const double temperaturePart = std::exp(exponent);
    // At S = S0 the stress part is 2A: 10.1 with S = 0.4 gives (1 + 1)·0.00086 = 0.00172, and with
    // the temperature part above, λb ≈ 0.001744.
    const double stressPart = (std::pow(s / model.s0, model.n) + 1) * a;
    const double rate = stressPart * temperaturePart;
    // Models held in single precision round λb through float here, before the form sees it.
    return model.heldInSingle ? double(float(rate)) : rate;
}

float capacitanceFactor(const CapacitanceFactorModel &model, double c)
{
    // Returns float, so πCV is rounded once; e.g. 10.12 (a 1, b 0.12) with C = 10 gives 10^0.12 ≈
    // 1.318.
    return float(model.a * std::pow(c, model.b));
}
