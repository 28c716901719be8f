// Discrete semiconductor part stress formulas (MIL-HDBK-217F, sections 6.1 to
// 6.9) against values worked by hand from the handbook models and the factor
// tables of the shipped data, evaluated to 12 digits. The functions keep
// their factors and results in single precision, so a hand-worked value must
// agree to a relative 1e-6 for one factor and 2e-6 for a product of several
// stored factors.

#include <QtTest>

#include <cmath>
#include <functional>
#include <type_traits>

#include "models/semiconductors/semiconductorformulas.h"
#include "tests/support/approx.h"

namespace {

// A value of the code, and what the handbook gives for it.
struct Case {
    const char *name;
    std::function<double()> value;
    double expected;
};

void addCases(std::initializer_list<Case> cases)
{
    QTest::addColumn<std::function<double()>>("value");
    QTest::addColumn<double>("expected");
    for (const Case &c : cases) QTest::newRow(c.name) << c.value << c.expected;
}

double pt(TemperatureConstant c, double tj) { return junctionTemperatureFactor(c, tj); }

// The precision in which the windows keep their values: the junction
// temperature factor of the low-frequency bipolar window stays double, every
// other factor and every part failure rate is single.
static_assert(std::is_same_v<decltype(junctionTemperatureFactor(kUnijunctionT, 0)), double>);
static_assert(std::is_same_v<decltype(powerRatingFactor(0)), float>);
static_assert(std::is_same_v<decltype(voltageStressFactor(0)), float>);
static_assert(std::is_same_v<decltype(highPowerBaseRate(0, 0)), float>);
static_assert(std::is_same_v<decltype(lowFrequencyBipolarPartRate(0, 0, 0, 0, 0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(lowFrequencyDiodePartRate(0, 0, 0, 0, 0, 0, 0)), float>);

} // namespace

Q_DECLARE_METATYPE(std::function<double()>)

class TestSemiconductorFormulas : public QObject
{
    Q_OBJECT

private slots:
    void temperatureFactor_data();
    void temperatureFactor();
    void factors_data();
    void factors();
    void partRate_data();
    void partRate();
    void refusedInputsGiveNoFactor_data();
    void refusedInputsGiveNoFactor();
    void diodeTemperatureConstantByExactText_data();
    void diodeTemperatureConstantByExactText();
    void undefinedInputsGiveNoValidRate();
};

// piT = exp(-K (1/(Tj+273) - 1/Tref)) of every model at the reference
// temperature, at 0 C, at 100 C and at the box limit 175 C.
void TestSemiconductorFormulas::temperatureFactor_data()
{
    addCases({
        {"6.3 bipolar 25", [] { return pt(kLowFrequencyBipolarT, 25); }, 1},
        {"6.3 bipolar 0", [] { return pt(kLowFrequencyBipolarT, 0); }, 0.522238963146},
        {"6.3 bipolar 100", [] { return pt(kLowFrequencyBipolarT, 100); }, 4.16368046305},
        {"6.3 bipolar 175", [] { return pt(kLowFrequencyBipolarT, 175); }, 10.7532682491},
        {"6.4 Si FET 0", [] { return pt(kLowFrequencySiFetT, 0); }, 0.553468462012},
        {"6.4 Si FET 100", [] { return pt(kLowFrequencySiFetT, 100); }, 3.6651660262},
        {"6.5 unijunction 25", [] { return pt(kUnijunctionT, 25); }, 1},
        {"6.5 unijunction 100", [] { return pt(kUnijunctionT, 100); }, 5.34081521857},
        {"6.5 unijunction 175", [] { return pt(kUnijunctionT, 175); }, 16.2778298618},
        {"6.6 low noise 130", [] { return pt(kLowNoiseBipolarT, 130); }, 6.34903074902},
        {"6.7 gold 100", [] { return pt(kHighPowerGoldT, 100); }, 1},
        {"6.7 aluminum 60", [] { return pt(kHighPowerAluminumT, 60); }, 0.15475882601},
        {"6.8 GaAs FET 0", [] { return pt(kGaAsFetT, 0); }, 0.252022765037},
        {"6.8 GaAs FET 100", [] { return pt(kGaAsFetT, 100); }, 20.6188742933},
        {"6.9 Si FET 150", [] { return pt(kHighFrequencySiFetT, 150); }, 6.74569228025},
        {"6.2 IMPATT 100", [] { return pt(kImpattDiodeT, 100); }, 34.7830443181},
        {"6.2 IMPATT 175", [] { return pt(kImpattDiodeT, 175); }, 368.682294565},
        {"6.2 other 100", [] { return pt(kHighFrequencyDiodeT, 100); }, 4.12453405119},
        {"6.2 other 175", [] { return pt(kHighFrequencyDiodeT, 175); }, 10.5854441685},
        {"6.1 regulator 100", [] { return pt(kRegulatorDiodeT, 100); }, 3.6651660262},
        {"6.1 general 100", [] { return pt(kLowFrequencyDiodeT, 100); }, 8.04958027805},
        {"6.1 general 175", [] { return pt(kLowFrequencyDiodeT, 175); }, 32.231029901},
        {"6.1 general 0", [] { return pt(kLowFrequencyDiodeT, 0); }, 0.386794745178},
    });
}

void TestSemiconductorFormulas::temperatureFactor()
{
    QFETCH(std::function<double()>, value);
    QFETCH(double, expected);
    const double actual = value();
    QVERIFY2(closeTo(actual, expected, 1e-11), describe(actual, expected));
}

// The factors computed from typed values, at the windows' examples, at the
// defaults of handbook page A-12 and at the bounds.
void TestSemiconductorFormulas::factors_data()
{
    addCases({
        // piR: 0.43 up to 0.1 W, Pr^0.37 above (6.3 default 100 W: .77 / 5.5 on A-12).
        {"piR 0.05 W", [] { return powerRatingFactor(0.05); }, 0.43},
        {"piR 0.1 W", [] { return powerRatingFactor(0.1); }, 0.43},
        {"piR 0.5 W", [] { return powerRatingFactor(0.5); }, 0.773782496771},
        {"piR 0.9 W", [] { return powerRatingFactor(0.9); }, 0.961766683195},
        {"piR 1 W", [] { return powerRatingFactor(1); }, 1},
        {"piR 10 W", [] { return powerRatingFactor(10); }, 2.34422881532},
        {"piR 100 W", [] { return powerRatingFactor(100); }, 5.49540873858},
        {"piR 500 W", [] { return powerRatingFactor(500); }, 9.96824954573},
        // piS = 0.045 exp(3.1 Vs) (A-12: .21 at 0.5, .39 at 0.7, .54 at 0.8).
        {"piS 0", [] { return voltageStressFactor(0); }, 0.045},
        {"piS 0.5", [] { return voltageStressFactor(0.5); }, 0.212016158217},
        {"piS 0.7", [] { return voltageStressFactor(0.7); }, 0.394122781833},
        {"piS 0.8", [] { return voltageStressFactor(0.8); }, 0.537356898803},
        {"piS 1", [] { return voltageStressFactor(1); }, 0.998907807665},
        // 6.7 piT: 0.1 / 0.38 X up to Vs 0.4, 2 / 7.55 (Vs - 0.35) X up to 0.55
        // .36 at 130 C, Vs .45, gold).
        {"6.7 gold Vs 0.3 100 C", [] { return *highPowerTemperatureFactor(Metallization::Gold, 0.3, 100); }, 0.1},
        {"6.7 gold Vs 0.4 100 C", [] { return *highPowerTemperatureFactor(Metallization::Gold, 0.4, 100); }, 0.1},
        {"6.7 aluminum Vs 0.4 100 C",
         [] { return *highPowerTemperatureFactor(Metallization::Aluminum, 0.4, 100); }, 0.38},
        {"6.7 gold Vs 0.5 100 C", [] { return *highPowerTemperatureFactor(Metallization::Gold, 0.5, 100); }, 0.3},
        {"6.7 aluminum Vs 0.5 100 C",
         [] { return *highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 100); }, 1.1325},
        {"6.7 gold Vs 0.45 130 C",
         [] { return *highPowerTemperatureFactor(Metallization::Gold, 0.45, 130); }, 0.356981958538},
        {"6.7 gold Vs 0.55 175 C",
         [] { return *highPowerTemperatureFactor(Metallization::Gold, 0.55, 175); }, 1.47202702115},
        {"6.7 aluminum Vs 0.3 130 C",
         [] { return *highPowerTemperatureFactor(Metallization::Aluminum, 0.3, 130); }, 1.20774721946},
        {"6.7 aluminum Vs 0.5 60 C",
         [] { return *highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60); }, 0.175264370456},
        // 6.7 lambda_b = 0.032 exp(0.354 F + 0.00558 P) (A-12: .08 at 1 GHz, 100 W).
        {"6.7 lambda_b 0 GHz 0 W", [] { return highPowerBaseRate(0, 0); }, 0.032},
        {"6.7 lambda_b 1 GHz 10 W", [] { return highPowerBaseRate(1, 10); }, 0.0482085264541},
        {"6.7 lambda_b 1 GHz 100 W", [] { return highPowerBaseRate(1, 100); }, 0.0796574768131},
        {"6.7 lambda_b 5 GHz 600 W", [] { return highPowerBaseRate(5, 600); }, 5.34403306655},
        // 6.7 pulsed piA = 0.06 DF + 0.4 up to 30 %, 2.2 from 30 % (A-12: 1.6 at 20 %).
        {"6.7 pulsed 10 %", [] { return *pulsedApplicationFactor(10); }, 1.0},
        {"6.7 pulsed 20 %", [] { return *pulsedApplicationFactor(20); }, 1.6},
        {"6.7 pulsed 30 %", [] { return *pulsedApplicationFactor(30); }, 2.2},
        {"6.7 pulsed 30.5 %", [] { return *pulsedApplicationFactor(30.5); }, 2.2},
        {"6.7 pulsed 50 %", [] { return *pulsedApplicationFactor(50); }, 2.2},
        {"6.7 pulsed 100 %", [] { return *pulsedApplicationFactor(100); }, 2.2},
        {"6.7 CW", [] { return kHighPowerContinuousWaveFactor; }, 7.6},
        // 6.8 lambda_b (A-12: .13 at 5 GHz, 1 W).
        {"6.8 lambda_b 1 GHz 0.05 W", [] { return *gaasFetBaseRate(1, 0.05); }, 0.052},
        {"6.8 lambda_b 10 GHz 0 W", [] { return *gaasFetBaseRate(10, 0); }, 0.052},
        {"6.8 lambda_b 4 GHz 0.1 W", [] { return *gaasFetBaseRate(4, 0.1); }, 0.0543048966266},
        {"6.8 lambda_b 5 GHz 1 W", [] { return *gaasFetBaseRate(5, 1); }, 0.129155150684},
        {"6.8 lambda_b 10 GHz 6 W", [] { return *gaasFetBaseRate(10, 6); }, 12.5316710153},
    });
}

void TestSemiconductorFormulas::factors()
{
    QFETCH(std::function<double()>, value);
    QFETCH(double, expected);
    const double actual = value();
    QVERIFY2(closeTo(actual, expected, 1e-6), describe(actual, expected));
}

// The part failure rates: the windows' worked examples, then parts worked by
// hand at other temperatures and stresses with the shipped factor tables.
void TestSemiconductorFormulas::partRate_data()
{
    addCases({
        // 6.3: N 1, linear amplification, 25 C, 0.05 W, Vs 0.5, piQ 1, piE 1.
        {"frmtr1 example",
         [] {
             return lowFrequencyBipolarPartRate(1, powerRatingFactor(0.05), pt(kLowFrequencyBipolarT, 25),
                                                voltageStressFactor(0.5), 1, 1, 0.00074, 1.5f);
         },
         0.000101195312317},
        // 6.3: N 2, switching 0.7, 100 C, 10 W, Vs 0.8, JAN 2.4, GF 6.
        {"frmtr1 100 C",
         [] {
             return lowFrequencyBipolarPartRate(2, powerRatingFactor(10), pt(kLowFrequencyBipolarT, 100),
                                                voltageStressFactor(0.8), 2.4f, 6, 0.00074, 0.7f);
         },
         0.0782460583356},
        // 6.4: power FET 5 to 50 W 4.0, Lower 5.5, NU 19, JFET 0.0045, 130 C, N 3.
        {"frmtr2 JFET 130 C",
         [] {
             return lowFrequencySiFetPartRate(4, 5.5f, 19, 0.0045f, float(pt(kLowFrequencySiFetT, 130)), 3);
         },
         30.3705213234},
        // 6.5: AUF 43, Plastic 8, 150 C, N 1.
        {"frmtr4 150 C", [] { return unijunctionPartRate(43, 8, float(pt(kUnijunctionT, 150)), 0.0083, 1); },
         33.494468271},
        // 6.6: N 1, 25 C, 0.5 W, Vs 0.5, piQ 1, piE 1.
        {"frmtr5 example",
         [] {
             return lowNoiseBipolarPartRate(float(pt(kLowNoiseBipolarT, 25)), 0.18, powerRatingFactor(0.5),
                                            voltageStressFactor(0.5), 1, 1, 1);
         },
         0.0295297906069},
        // 6.6: 100 C, 0.9 W, Vs 0.7, ARW 16, JANTX 1, N 4.
        {"frmtr5 100 C",
         [] {
             return lowNoiseBipolarPartRate(float(pt(kLowNoiseBipolarT, 100)), 0.18, powerRatingFactor(0.9),
                                            voltageStressFactor(0.7), 16, 1, 4);
         },
         18.1815598444},
        // 6.7: gold, Vs 0.3, 100 C, 1 GHz, 10 W, CW, input and output, piQ 1, piE 1.
        {"frmtr6 example",
         [] {
             return highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Gold, 0.3, 100),
                                             highPowerBaseRate(1, 10), kHighPowerContinuousWaveFactor, 1, 1, 1, 1);
         },
         0.0366384801051},
        // 6.7: aluminum, Vs 0.5, 60 C, 2 GHz, 100 W, pulsed 50 %, input only 2,
        // JAN 2, AUC 7, N 1.
        {"frmtr6 pulsed 50 %",
         [] {
             return highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60),
                                             highPowerBaseRate(2, 100), *pulsedApplicationFactor(50), 2, 2, 7, 1);
         },
         1.2252963556},
        // 6.8: 5 GHz, 1 W, 25 C, CW 4, input and output 1, piQ 1, piE 1, N 2.
        {"frmtr7 example",
         [] { return gaasFetPartRate(2, 1, 1, 1, 4, float(pt(kGaAsFetT, 25)), *gaasFetBaseRate(5, 1)); },
         1.03324120548},
        // 6.8: 1 GHz, 0.05 W, 130 C, low power 1, no matching 4, Lower 5, NS 4, N 2.
        {"frmtr7 130 C",
         [] { return gaasFetPartRate(2, 4, 5, 4, 1, float(pt(kGaAsFetT, 130)), *gaasFetBaseRate(1, 0.05)); },
         419.878577059},
        // 6.9: MOSFET 0.06, 150 C, JANTXV 0.5, CL 250, N 10.
        {"frmtr8 MOSFET 150 C",
         [] { return highFrequencySiFetPartRate(250, 0.5f, 0.06f, float(pt(kHighFrequencySiFetT, 150)), 10); },
         505.926921019},
        // 6.2: Si IMPATT 0.22, 130 C, varactor multiplier 2.5, piR 1, JAN 5, GM 5, N 1.
        {"frmD1 IMPATT 130 C",
         [] {
             return highFrequencyDiodePartRate(5, 5, 1, 0.22f, 2.5f,
                                               float(pt(highFrequencyDiodeTemperatureConstant(kImpattDiodeText), 130)),
                                               1);
         },
         1366.40209243},
        // 6.2: Schottky 0.027, 100 C, other 1, JAN (Schottky) 1.8, GB 1, N 5.
        {"frmD1 Schottky 100 C",
         [] {
             return highFrequencyDiodePartRate(
                 1, 1.8f, 5, 0.027f, 1,
                 float(pt(highFrequencyDiodeTemperatureConstant(
                              "Schottky barrier (incl. detectors) and point contact"),
                          100)),
                 1);
         },
         1.00226177444},
        // 6.1: voltage regulator 0.002, 60 C, piS 1, bonded 1, JANTX 1, AIF 29, N 6.
        {"frmD2 regulator 60 C",
         [] {
             return lowFrequencyDiodePartRate(
                 29, 1, 6, 1, 1, float(pt(lowFrequencyDiodeTemperatureConstant(kVoltageRegulatorDiodeText), 60)),
                 0.002f);
         },
         0.686189097874},
        // 6.1: general purpose analog 0.0038, 75 C, Vs 0.7 0.42, spring contacts 2,
        // Lower 5.5, MF 14, N 2.
        {"frmD2 general 75 C",
         [] {
             return lowFrequencyDiodePartRate(
                 14, 5.5f, 2, 2, 0.42f,
                 float(pt(lowFrequencyDiodeTemperatureConstant("General purpose analog"), 75)), 0.0038f);
         },
         2.18178711055},
    });
}

void TestSemiconductorFormulas::partRate()
{
    QFETCH(std::function<double()>, value);
    QFETCH(double, expected);
    const double actual = value();
    QVERIFY2(closeTo(actual, expected, 2e-6), describe(actual, expected));
}

// Inputs for which a model has no factor: the window refuses them.
void TestSemiconductorFormulas::refusedInputsGiveNoFactor_data()
{
    QTest::addColumn<std::function<bool()>>("hasFactor");
    const struct {
        const char *name;
        std::function<bool()> hasFactor;
    } rows[] = {
        {"6.7 piT Vs 0", [] { return highPowerTemperatureFactor(Metallization::Gold, 0, 100).has_value(); }},
        {"6.7 piT Vs 0.56",
         [] { return highPowerTemperatureFactor(Metallization::Aluminum, 0.56, 100).has_value(); }},
        {"6.7 piT Vs -0.1", [] { return highPowerTemperatureFactor(Metallization::Gold, -0.1, 100).has_value(); }},
        {"6.7 pulsed 0 %", [] { return pulsedApplicationFactor(0).has_value(); }},
        {"6.7 pulsed -5 %", [] { return pulsedApplicationFactor(-5).has_value(); }},
        {"6.7 pulsed 100.5 %", [] { return pulsedApplicationFactor(100.5).has_value(); }},
        {"6.7 pulsed 150 %", [] { return pulsedApplicationFactor(150).has_value(); }},
        {"6.8 3 GHz 1 W", [] { return gaasFetBaseRate(3, 1).has_value(); }},
        {"6.8 0 GHz 0 W", [] { return gaasFetBaseRate(0, 0).has_value(); }},
        {"6.8 10.5 GHz 0 W", [] { return gaasFetBaseRate(10.5, 0).has_value(); }},
        {"6.8 5 GHz 6.5 W", [] { return gaasFetBaseRate(5, 6.5).has_value(); }},
    };
    for (const auto &r : rows) QTest::newRow(r.name) << r.hasFactor;
}

void TestSemiconductorFormulas::refusedInputsGiveNoFactor()
{
    QFETCH(std::function<bool()>, hasFactor);
    QVERIFY(!hasFactor());
}

// The type texts select their constant only when they are exactly the list's
// texts.
void TestSemiconductorFormulas::diodeTemperatureConstantByExactText_data()
{
    QTest::addColumn<bool>("highFrequency");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("k");
    QTest::newRow("IMPATT") << true << QString(kImpattDiodeText) << 5260.0;
    QTest::newRow("IMPATT trailing blank") << true << QString("Si IMPATT (<=35GHz) ") << 2100.0;
    QTest::newRow("IMPATT other case") << true << QString("si IMPATT (<=35GHz)") << 2100.0;
    QTest::newRow("Gunn") << true << QString("Gunn/bulk effect") << 2100.0;
    QTest::newRow("voltage regulator") << false << QString(kVoltageRegulatorDiodeText) << 1925.0;
    QTest::newRow("current regulator") << false << QString(kCurrentRegulatorDiodeText) << 1925.0;
    QTest::newRow("current regulator spelt right") << false << QString("Current Regulator") << 3091.0;
    QTest::newRow("voltage regulator lower case")
        << false << QString("voltage Regulator and VoltageReference (Avaianche and Zener)") << 3091.0;
    QTest::newRow("switching") << false << QString("Switching") << 3091.0;
}

void TestSemiconductorFormulas::diodeTemperatureConstantByExactText()
{
    QFETCH(bool, highFrequency);
    QFETCH(QString, type);
    QFETCH(double, k);
    const TemperatureConstant c = highFrequency ? highFrequencyDiodeTemperatureConstant(type)
                                                : lowFrequencyDiodeTemperatureConstant(type);
    QCOMPARE(c.k, k);
    QCOMPARE(c.tref, 298.0);
}

// A temperature at or below -273 C, a rated power of 0 or below: the factor
// is 0, infinite or not a number, and so is the part failure rate, which the
// windows then refuse to record.
void TestSemiconductorFormulas::undefinedInputsGiveNoValidRate()
{
    const auto valid = [](float rate) { return std::isfinite(rate) && rate > 0; };
    QCOMPARE(pt(kLowFrequencyBipolarT, -273), 0.0);
    QVERIFY(std::isinf(pt(kLowFrequencyBipolarT, -274)));
    QVERIFY(!valid(lowFrequencyBipolarPartRate(1, 0.43f, pt(kLowFrequencyBipolarT, -273), 0.2f, 1, 1,
                                               0.00074, 1.5f)));
    QVERIFY(!valid(lowFrequencyBipolarPartRate(1, 0.43f, pt(kLowFrequencyBipolarT, -274), 0.2f, 1, 1,
                                               0.00074, 1.5f)));
    QVERIFY(!valid(gaasFetPartRate(1, 1, 1, 1, 1, float(pt(kGaAsFetT, -273.5)), 0.052f)));
    QCOMPARE(powerRatingFactor(0), 0.0f);
    QVERIFY(std::isnan(powerRatingFactor(-1)));
    QVERIFY(!valid(lowNoiseBipolarPartRate(1, 0.18, powerRatingFactor(-1), 0.2f, 1, 1, 1)));
    // A single-precision overflow of a finite double product.
    QVERIFY(!valid(highFrequencyDiodePartRate(320, 50, 1e33, 0.22f, 2.5f, 368, 2.4f)));
}

QTEST_APPLESS_MAIN(TestSemiconductorFormulas)
#include "test_semiconductor_formulas.moc"
