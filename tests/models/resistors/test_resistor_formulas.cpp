// Resistor part stress formulas (MIL-HDBK-217F, Notice 1, sections 9.1 to
// 9.15) against values worked by hand from the handbook constants.
//
// The hand-worked values use the handbook's common form
//   lambda_b = A * exp(B * ((T+273)/T0)^p) * exp(((S/D) * ((T+273)/273)^q)^r)
// with the constants of each section, evaluated to 12 digits, and the
// products with the factor tables of the section. The functions hold their
// base rates and results in single precision, so a hand-worked value must
// agree to a relative 1e-6; the three-figure values of the windows' own
// examples must agree when the result is rounded to three figures.

#include <QtTest>

#include <cmath>
#include <functional>
#include <type_traits>

#include "models/resistors/resistorformulas.h"
#include "tests/support/approx.h"

namespace {

using BaseRate = std::function<float(double, double)>;

// Every base rate, under the name of its model.
const QHash<QString, BaseRate> &baseRates()
{
    static const QHash<QString, BaseRate> rates = {
        {"composition", fixedCompositionBaseRate},
        {"film RLR", [](double t, double s) { return fixedFilmBaseRate(FixedFilmStyle::RlrRl, t, s); }},
        {"film RN", [](double t, double s) { return fixedFilmBaseRate(FixedFilmStyle::RnRnr, t, s); }},
        {"film power", fixedFilmPowerBaseRate},
        {"wirewound", fixedWirewoundBaseRate},
        {"variable wirewound", variableWirewoundBaseRate},
        {"precision", variableWirewoundPrecisionBaseRate},
        {"semiprecision", variableWirewoundSemiprecisionBaseRate},
        {"power", variableWirewoundPowerBaseRate},
        {"variable composition", variableCompositionBaseRate},
        {"nonwirewound", variableNonwirewoundBaseRate},
        {"film", [](double t, double s) { return variableFilmBaseRate(VariableFilmStyle::Film, t, s); }},
        {"film precision",
         [](double t, double s) { return variableFilmBaseRate(VariableFilmStyle::FilmPrecision, t, s); }},
    };
    return rates;
}

// The precision in which the windows keep their results.
static_assert(std::is_same_v<decltype(fixedCompositionBaseRate(0, 0)), float>);
static_assert(std::is_same_v<decltype(fixedFilmPowerBaseRate(0, 0)), float>);
static_assert(std::is_same_v<decltype(fixedWirewoundBaseRate(0, 0)), float>);
static_assert(std::is_same_v<decltype(networkFixedFilmTemperatureFactor(0)), float>);
static_assert(std::is_same_v<decltype(potentiometerTapsFactor(0)), float>);
static_assert(std::is_same_v<decltype(fixedCompositionPartRate(0, 0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(fixedFilmPartRate(0, 0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(fixedFilmPowerPartRate(0, 0, 0, 0, 0)), double>);
static_assert(std::is_same_v<decltype(networkFixedFilmPartRate(0, 0, 0, 0)), double>);
static_assert(std::is_same_v<decltype(fixedWirewoundPartRate(0, 0, 0, 0, 0)), double>);
static_assert(std::is_same_v<decltype(thermistorPartRate(0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(variableFilmPartRate(0, 0, 0, 0, 0, 0, 0)), float>);

} // namespace

class TestResistorFormulas : public QObject
{
    Q_OBJECT

private slots:
    void baseRateToThreeFigures_data();
    void baseRateToThreeFigures();
    void baseRateAgainstHandbook_data();
    void baseRateAgainstHandbook();
    void networkTemperatureFactor_data();
    void networkTemperatureFactor();
    void networkTemperatureFactorIsOneAtReference();
    void networkPartRateUsesStoredSingleFactor();
    void tapsFactor_data();
    void tapsFactor();
    void partRate_data();
    void partRate();
    void compositionWithUnitFactorsRecordsBaseRate();
    void doublePrecisionWindowsKeepDoubleDigits_data();
    void doublePrecisionWindowsKeepDoubleDigits();
    void fixedFilmStyleTexts_data();
    void fixedFilmStyleTexts();
    void variableFilmStyleTexts_data();
    void variableFilmStyleTexts();
};

// Base rates at the windows' own example points, given to three figures.
void TestResistorFormulas::baseRateToThreeFigures_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<QString>("expected");

    const struct {
        const char *model;
        double t, s;
        const char *expected;
    } rows[] = {
        {"composition", 25, 0.5, "3.77e-04"},
        {"film RLR", 25, 0.5, "1.08e-03"},
        {"film RN", 25, 0.5, "1.19e-03"},
        {"film power", 25, 0.5, "1.18e-02"},
        {"film power", 0, 0, "8.61e-03"},
        {"wirewound", 25, 0.5, "4.90e-03"},
        {"variable wirewound", 40, 0.5, "1.83e-02"},
        {"precision", 40, 0.5, "1.74e-01"},
        {"semiprecision", 40, 0.5, "1.26e-01"},
        {"power", 40, 0.5, "1.21e-01"},
        {"variable wirewound", 0, 0, "8.02e-03"},
        {"precision", 0, 0, "1.00e-01"},
        {"semiprecision", 0, 0, "5.11e-02"},
        {"power", 0, 0, "6.01e-02"},
        {"variable composition", 40, 0.5, "4.67e-02"},
        {"nonwirewound", 40, 0.5, "2.91e-02"},
        {"film", 40, 0.5, "4.31e-02"},
        {"film precision", 40, 0.5, "4.12e-02"},
        {"variable composition", 0, 0, "2.60e-02"},
        {"nonwirewound", 0, 0, "2.02e-02"},
        {"film", 0, 0, "2.70e-02"},
        {"film precision", 0, 0, "2.17e-02"},
    };
    for (const auto &r : rows)
        QTest::addRow("%s T=%g S=%g", r.model, r.t, r.s)
            << QString(r.model) << r.t << r.s << QString(r.expected);
}

void TestResistorFormulas::baseRateToThreeFigures()
{
    QFETCH(QString, model);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(QString, expected);

    const float rate = baseRates().value(model)(t, s);
    QCOMPARE(QString::number(static_cast<double>(rate), 'e', 2), expected);
}

// Base rates at other temperatures and stresses, the box limits included,
// worked by hand from the handbook constants.
void TestResistorFormulas::baseRateAgainstHandbook_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("expected");

    const struct {
        const char *model;
        double t, s, expected;
    } rows[] = {
        // 9.1 RC: A 4.5e-9, B 12, T0 343, p 1, D 0.6, q 1, r 1
        {"composition", 60, 0.3, 0.000949901220036},
        {"composition", 100, 0.9, 0.0162416685142},
        {"composition", 125, 0.1, 0.00639645757053},
        // 9.2 RL: 3.25e-4, 1, 343, 3, 1, 1, 1; RN: 5e-5, 3.5, 398, 1, 1, 1, 1
        {"film RLR", 70, 0.2, 0.00113581670339},
        {"film RLR", 140, 0.9, 0.0072666912268},
        {"film RN", 70, 0.2, 0.001312431385},
        {"film RN", 170, 0.9, 0.0105955693734},
        // 9.3 RD: 0.00733, 0.202, 298, 2.6, 1.45, 0.89, 1.3
        {"film power", 70, 0.8, 0.0178898279934},
        {"film power", 170, 0.9, 0.0331195628904},
        {"film power", 40, 0.1, 0.00956112228203},
        // 9.5 RB: 0.0031, 1, 398, 10, 1, 1, 1.5
        {"wirewound", 100, 0.5, 0.00919584436152},
        {"wirewound", 140, 0.9, 0.0645721842529},
        {"wirewound", 0, 0.9, 0.00745044457759},
        {"wirewound", 25, 0, 0.00327651195989},
        // 9.9 RT: 0.0062, 1, 358, 5, 1, 1
        {"variable wirewound", 60, 0.7, 0.0292158362736},
        {"variable wirewound", 170, 0.9, 0.4860742562},
        {"variable wirewound", 20, 0.1, 0.00996513459405},
        // 9.10 RR: 0.0735, 1.03, 358, 4.45, 2.74, 3.51
        {"precision", 60, 0.7, 0.258970581313},
        {"precision", 140, 0.9, 2.0951533857},
        {"precision", 20, 0.1, 0.117490695796},
        // 9.11 RA, RK: 0.0398, 0.514, 313, 5.28, 1.44, 4.46
        {"semiprecision", 60, 0.7, 0.26396411296},
        {"semiprecision", 130, 0.9, 9.76124177586},
        {"semiprecision", 20, 0.1, 0.0629132557603},
        // 9.12 RP: 0.0481, 0.334, 298, 4.66, 1.47, 2.83
        {"power", 60, 0.7, 0.194258856404},
        {"power", 120, 0.9, 0.900371511694},
        {"power", 20, 0.1, 0.0711686887306},
        // 9.14 RV: 0.0246, 0.459, 343, 9.3, 2.32, 5.3
        {"variable composition", 60, 0.7, 0.0827732681028},
        {"variable composition", 110, 0.9, 0.913052687281},
        {"variable composition", 20, 0.1, 0.0291215352308},
        // 9.13 RJ: 0.019, 0.445, 358, 7.3, 2.69, 2.46
        {"nonwirewound", 60, 0.7, 0.0377506043699},
        {"nonwirewound", 140, 0.9, 0.169678560843},
        {"nonwirewound", 20, 0.1, 0.0220155544684},
        // 9.15 RVC (film): 0.0257, 1, 398, 7.9, 2.45, 4.3
        {"film", 60, 0.7, 0.0642194203799},
        {"film", 170, 0.9, 5.0267205408},
        {"film", 20, 0.1, 0.0296886670745},
        // 9.15 RQ (film precision): 0.018, 1, 343, 7.4, 2.55, 3.6
        {"film precision", 60, 0.7, 0.070457000313},
        {"film precision", 110, 0.9, 0.570468799803},
        {"film precision", 20, 0.1, 0.0258571534093},
    };
    for (const auto &r : rows)
        QTest::addRow("%s T=%g S=%g", r.model, r.t, r.s)
            << QString(r.model) << r.t << r.s << r.expected;
}

void TestResistorFormulas::baseRateAgainstHandbook()
{
    QFETCH(QString, model);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(double, expected);

    const double rate = baseRates().value(model)(t, s);
    QVERIFY2(closeTo(rate, expected), describe(rate, expected));
}

// 9.4: piT = exp(-4056 * (1/(Tc+273) - 1/298)).
void TestResistorFormulas::networkTemperatureFactor_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");

    QTest::newRow("0 C") << 0.0 << 0.287536749631;
    QTest::newRow("40 C") << 40.0 << 1.91989750415;
    QTest::newRow("70 C") << 70.0 << 5.96354658525;
    QTest::newRow("85 C") << 85.0 << 9.78772761261;
    QTest::newRow("125 C") << 125.0 << 30.5627968834;
}

void TestResistorFormulas::networkTemperatureFactor()
{
    QFETCH(double, t);
    QFETCH(double, expected);

    const double factor = networkFixedFilmTemperatureFactor(t);
    QVERIFY2(closeTo(factor, expected), describe(factor, expected));
}

void TestResistorFormulas::networkTemperatureFactorIsOneAtReference()
{
    QCOMPARE(networkFixedFilmTemperatureFactor(25.0), 1.0f);
}

// The window stores piT in single precision, then multiplies in double.
void TestResistorFormulas::networkPartRateUsesStoredSingleFactor()
{
    const float stored = networkFixedFilmTemperatureFactor(70.0);
    const double unrounded = std::exp(-4056.0 * (1.0 / 343.0 - 1.0 / 298.0));
    QVERIFY(static_cast<double>(stored) != unrounded);

    const double rate = networkFixedFilmPartRate(1.0f, 1.0f, 1.0, stored);
    QCOMPARE(rate, 0.00006 * static_cast<double>(stored));
    QVERIFY(rate != 0.00006 * unrounded);
}

// 9.9 to 9.15: piTAPS = Ntaps^1.5 / 25 + 0.792.
void TestResistorFormulas::tapsFactor_data()
{
    QTest::addColumn<double>("taps");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty box") << 0.0 << 0.792;
    QTest::newRow("1 tap") << 1.0 << 0.832;
    QTest::newRow("2.5 taps") << 2.5 << 0.950113883008;
    QTest::newRow("3 taps") << 3.0 << 0.999846096908;
    QTest::newRow("8 taps") << 8.0 << 1.69709667992;
}

void TestResistorFormulas::tapsFactor()
{
    QFETCH(double, taps);
    QFETCH(double, expected);

    const float factor = potentiometerTapsFactor(taps);
    QVERIFY2(closeTo(factor, expected), describe(factor, expected));
    QCOMPARE(factor, static_cast<float>(expected));
    if (taps == 3.0)
        QVERIFY(factor < 1.0f);
}

// A whole part as a window computes it: base rate and taps factor from the
// typed values, then the product with the factors read from the tables.
// The factors are those of the handbook tables of each section.
void TestResistorFormulas::partRate_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<float>("pe");
    QTest::addColumn<float>("pq");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<float>("pr");
    QTest::addColumn<double>("taps");
    QTest::addColumn<float>("pc");
    QTest::addColumn<float>("pv");
    QTest::addColumn<float>("lambdaB");
    QTest::addColumn<double>("expected");

    // model, piE, piQ, N, T, S, piR, taps, piC, piV, table lambda_b, lambda_p
    const struct {
        const char *model;
        float pe, pq;
        double n, t, s;
        float pr;
        double taps;
        float pc, pv, lambdaB;
        double expected;
    } rows[] = {
        // 9.1: GF, MIL quality, 1.0 M <= R < 10 M
        {"composition", 3.0f, 5.0f, 4, 50, 0.4, 1.6f, 0, 0, 0, 0, 0.0768590607073},
        // 9.2: AIF, level R, 0.1 M <= R < 1.0 M, 2.5 parts counted unrounded
        {"film RN", 8.0f, 0.1f, 2.5, 80, 0.6, 1.1f, 0, 0, 0, 0, 0.00532717255223},
        // 9.2: GF, Lower, R >= 10 M
        {"film RLR", 2.0f, 15.0f, 1, 120, 0.7, 2.5f, 0, 0, 0, 0, 0.300490059482},
        // 9.3: NU, Lower, >100K to 1M
        {"film power", 17.0f, 3.0f, 1, 100, 0.5, 1.3f, 0, 0, 0, 0, 1.00002188064},
        // 9.4: Lower, GM, 6 film resistors in use, case at 60 C
        {"network", 8.0f, 3.0f, 6, 60, 0, 0, 0, 0, 0, 0, 0.0361241153543},
        // 9.5: ARW, level P, >10K to 100K
        {"wirewound", 27.0f, 0.3f, 10, 90, 0.25, 1.7f, 0, 0, 0, 0, 0.770053676157},
        // 9.8: NS, Lower, disk
        {"thermistor", 11.0f, 15.0f, 3, 0, 0, 0, 0, 0, 0, 0.065f, 32.175},
        // 9.9: GM, MIL quality, >2K to 5K, >0.7 to 0.8
        {"variable wirewound", 12.0f, 3.0f, 2, 55, 0.35, 1.4f, 3, 0, 1.22f, 0, 2.21383898443},
        // 9.10: AUC, Lower, class 4, >50K to 100K, >0.8 to 0.9
        {"precision", 13.0f, 5.0f, 1, 85, 0.6, 2.0f, 5, 3.0f, 1.4f, 0, 245.585998179},
        // 9.11: ARW, MIL quality, >2K to 5K, >0.9 to 1.0
        {"semiprecision", 38.0f, 2.0f, 2, 100, 0.45, 1.4f, 4, 0, 2.0f, 0, 242.361737706},
        // 9.12: NU, Lower, enclosed, 1 to 2K, >0.6 to 0.7
        {"power", 28.0f, 4.0f, 1, 70, 0.8, 1.0f, 3, 2.0f, 1.1f, 0, 63.6783219663},
        // 9.14: AUF, MIL quality, >100K to 200K, >0.8 to 0.9
        {"variable composition", 78.0f, 2.5f, 3, 50, 0.5, 1.2f, 3, 0, 1.05f, 0, 39.8692297365},
        // 9.13: SF, level R, >500K to 1M, >0.9 to 1.0
        {"nonwirewound", 0.5f, 0.06f, 5, 120, 0.2, 1.8f, 6, 0, 1.2f, 0, 0.0245520401801},
        // 9.15 RVC: MF, MIL quality, >10K to 50K, 0 to 0.8
        {"film", 22.0f, 2.0f, 1, 150, 0.7, 1.1f, 3, 0, 1.0f, 0, 41.0262112446},
        // 9.15 RQ: GB, Lower, >200K to 1M, >0.8 to 0.9
        {"film precision", 1.0f, 4.0f, 2, 90, 0.3, 1.4f, 4, 0, 1.05f, 0, 1.49575698329},
    };
    for (const auto &r : rows)
        QTest::newRow(r.model) << QString(r.model) << r.pe << r.pq << r.n << r.t << r.s << r.pr
                               << r.taps << r.pc << r.pv << r.lambdaB << r.expected;
}

void TestResistorFormulas::partRate()
{
    QFETCH(QString, model);
    QFETCH(float, pe);
    QFETCH(float, pq);
    QFETCH(double, n);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(float, pr);
    QFETCH(double, taps);
    QFETCH(float, pc);
    QFETCH(float, pv);
    QFETCH(float, lambdaB);
    QFETCH(double, expected);

    const float ptaps = potentiometerTapsFactor(taps);
    double rate = 0;
    if (model == "composition")
        rate = fixedCompositionPartRate(pe, pq, n, fixedCompositionBaseRate(t, s), pr);
    else if (model == "film RLR")
        rate = fixedFilmPartRate(pe, pq, n, fixedFilmBaseRate(FixedFilmStyle::RlrRl, t, s), pr);
    else if (model == "film RN")
        rate = fixedFilmPartRate(pe, pq, n, fixedFilmBaseRate(FixedFilmStyle::RnRnr, t, s), pr);
    else if (model == "film power")
        rate = fixedFilmPowerPartRate(pe, pq, n, fixedFilmPowerBaseRate(t, s), pr);
    else if (model == "network")
        rate = networkFixedFilmPartRate(pq, pe, n, networkFixedFilmTemperatureFactor(t));
    else if (model == "wirewound")
        rate = fixedWirewoundPartRate(pe, pq, n, fixedWirewoundBaseRate(t, s), pr);
    else if (model == "thermistor")
        rate = thermistorPartRate(pe, pq, n, lambdaB);
    else if (model == "variable wirewound")
        rate = variableWirewoundPartRate(pe, pq, n, variableWirewoundBaseRate(t, s), pr, ptaps,
                                         pv);
    else if (model == "precision")
        rate = variableWirewoundPrecisionPartRate(
            pe, pq, n, variableWirewoundPrecisionBaseRate(t, s), ptaps, pc, pr, pv);
    else if (model == "semiprecision")
        rate = variableWirewoundSemiprecisionPartRate(
            pe, pq, n, variableWirewoundSemiprecisionBaseRate(t, s), ptaps, pr, pv);
    else if (model == "power")
        rate = variableWirewoundPowerPartRate(pe, pq, n, variableWirewoundPowerBaseRate(t, s),
                                              ptaps, pc, pr, pv);
    else if (model == "variable composition")
        rate = variableCompositionPartRate(pe, pq, n, variableCompositionBaseRate(t, s), ptaps,
                                           pr, pv);
    else if (model == "nonwirewound")
        rate = variableNonwirewoundPartRate(pe, pq, n, variableNonwirewoundBaseRate(t, s),
                                            ptaps, pr, pv);
    else if (model == "film")
        rate = variableFilmPartRate(pe, pq, n, variableFilmBaseRate(VariableFilmStyle::Film, t, s),
                                    ptaps, pr, pv);
    else if (model == "film precision")
        rate = variableFilmPartRate(
            pe, pq, n, variableFilmBaseRate(VariableFilmStyle::FilmPrecision, t, s), ptaps, pr,
            pv);
    else
        QFAIL("unknown model");

    QVERIFY2(closeTo(rate, expected), describe(rate, expected));
}

// With every factor 1 and one part the recorded rate is the base rate itself.
void TestResistorFormulas::compositionWithUnitFactorsRecordsBaseRate()
{
    const float base = fixedCompositionBaseRate(25.0, 0.5);
    QCOMPARE(fixedCompositionPartRate(1.0f, 1.0f, 1.0, base, 1.0f), base);
}

// The fixed film power, network and fixed wirewound windows keep the product
// in double precision: its digits beyond single precision survive.
void TestResistorFormulas::doublePrecisionWindowsKeepDoubleDigits_data()
{
    QTest::addColumn<double>("rate");

    QTest::newRow("film power")
        << fixedFilmPowerPartRate(3.0f, 0.3f, 3.0, fixedFilmPowerBaseRate(40.0, 0.3), 1.1f);
    QTest::newRow("network")
        << networkFixedFilmPartRate(0.3f, 3.0f, 3.0, networkFixedFilmTemperatureFactor(40.0));
    QTest::newRow("wirewound")
        << fixedWirewoundPartRate(3.0f, 0.3f, 3.0, fixedWirewoundBaseRate(40.0, 0.3), 1.1f);
}

void TestResistorFormulas::doublePrecisionWindowsKeepDoubleDigits()
{
    QFETCH(double, rate);
    QVERIFY(rate > 0);
    QVERIFY(rate != static_cast<double>(static_cast<float>(rate)));
}

void TestResistorFormulas::fixedFilmStyleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style"); // -1: no style
    QTest::addColumn<double>("maxTemperature");

    QTest::newRow("RLR") << "RLR,RL - MIL-R-22684 and MIL-R-39017"
                         << int(FixedFilmStyle::RlrRl) << 140.0;
    QTest::newRow("RN") << "Rn(R,C or N),RN - MIL-R-10509 and MIL-R-55182"
                        << int(FixedFilmStyle::RnRnr) << 170.0;
    QTest::newRow("trailing blank") << "RLR,RL - MIL-R-22684 and MIL-R-39017 " << -1 << 0.0;
    QTest::newRow("other case") << "RN(R,C or N),RN - MIL-R-10509 and MIL-R-55182" << -1 << 0.0;
    QTest::newRow("empty") << "" << -1 << 0.0;
}

void TestResistorFormulas::fixedFilmStyleTexts()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(double, maxTemperature);

    const std::optional<FixedFilmStyle> found = fixedFilmStyleFromText(text);
    if (style < 0) {
        QVERIFY(!found.has_value());
        return;
    }
    QVERIFY(found.has_value());
    QCOMPARE(int(*found), style);
    QCOMPARE(QString::fromLatin1(fixedFilmStyleText(*found)), text);
    QCOMPARE(fixedFilmStyleMaxTemperature(*found), maxTemperature);
}

void TestResistorFormulas::variableFilmStyleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style"); // -1: no style
    QTest::addColumn<double>("maxTemperature");

    QTest::newRow("Film") << "Film" << int(VariableFilmStyle::Film) << 170.0;
    QTest::newRow("Film Precision") << "Film Precision" << int(VariableFilmStyle::FilmPrecision)
                                    << 110.0;
    QTest::newRow("lower case") << "film" << -1 << 0.0;
    QTest::newRow("typed prefix") << "Film Prec" << -1 << 0.0;
    QTest::newRow("empty") << "" << -1 << 0.0;
}

void TestResistorFormulas::variableFilmStyleTexts()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(double, maxTemperature);

    const std::optional<VariableFilmStyle> found = variableFilmStyleFromText(text);
    if (style < 0) {
        QVERIFY(!found.has_value());
        return;
    }
    QVERIFY(found.has_value());
    QCOMPARE(int(*found), style);
    QCOMPARE(QString::fromLatin1(variableFilmStyleText(*found)), text);
    QCOMPARE(variableFilmStyleMaxTemperature(*found), maxTemperature);
}

QTEST_GUILESS_MAIN(TestResistorFormulas)
#include "test_resistor_formulas.moc"
