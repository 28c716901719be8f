// Microcircuit and hybrid part stress formulas (MIL-HDBK-217F, Notice 1,
// sections 5.1 to 5.5, 5.8 to 5.10) against values worked by hand from the
// handbook forms and constants (evaluated to 15 digits). The functions keep
// their factors and results in single precision, so a hand-worked value must
// agree to a relative 1e-6.

#include <QtTest>

#include <cmath>
#include <type_traits>

#include "models/microcircuits/microcircuitformulas.h"
#include "tests/support/approx.h"

namespace {

const PackageType &package(const char *text)
{
    const PackageType *p = findPackageType(QString::fromLatin1(text));
    if (!p) qFatal("no package %s", text);
    return *p;
}

constexpr char kHermetic[] =
    "Hermetic:SMT Surface Mount Technology;DIPs w/Solder or Weld Seal, Pin Grid Array(PGA)";
constexpr char kGlass[] = "DIPs with Glass Seal";
constexpr char kFlatpack[] = "Flatpacks with Axial Leads on 50 Mil Centers";
constexpr char kCans[] = "Cans";
constexpr char kNonhermetic[] = "Nonhermetic: DIPs, PGA, SMT(Leaded and Nonleaded)";

// The precision in which the windows keep their factors and results.
static_assert(std::is_same_v<decltype(learningFactor(0)), float>);
static_assert(std::is_same_v<decltype(temperatureFactor(0, 0, 0)), double>);
static_assert(std::is_same_v<decltype(dieAndPackageRate(0, 0, 0, 0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(dieComplexityCorrectionFactor(0, 0)), double>);
static_assert(std::is_same_v<decltype(packageBaseFailureRate(0)), double>);
static_assert(std::is_same_v<decltype(hybridRate(0, 0, 0, 0, 0)), float>);

} // namespace

class TestMicrocircuitFormulas : public QObject
{
    Q_OBJECT

private slots:
    void learningFactorIsBoundedByTheTable_data();
    void learningFactorIsBoundedByTheTable();
    void temperatureFactor_data();
    void temperatureFactor();
    void deviceReferenceTemperatures();
    void packageTable();
    void packageFailureRate_data();
    void packageFailureRate();
    void pinCounts_data();
    void pinCounts();
    void dieAndPackageParts_data();
    void dieAndPackageParts();
    void applicationFactorScalesTheDieTermOnly();
    void flotoxCycling_data();
    void flotoxCycling();
    void texturedCycling_data();
    void texturedCycling();
    void eepromParts();
    void eepromWithoutCyclingIsTheDieAndPackageModel();
    void vlsiFactors_data();
    void vlsiFactors();
    void vlsiPart();
    void hybrid_data();
    void hybrid();
};

// 5.10: the table gives 2.0 up to 0.1 year and 1.0 from 2 years; the
// formula 0.01 exp(5.35 - 0.35 Y) between (it would give 2.11 at 0 and
// 0.064 at 10 years).
void TestMicrocircuitFormulas::learningFactorIsBoundedByTheTable_data()
{
    QTest::addColumn<double>("years");
    QTest::addColumn<double>("expected");

    QTest::newRow("0 years") << 0.0 << 2.0;
    QTest::newRow("0.1 year") << 0.1 << 2.0;
    QTest::newRow("0.2 year") << 0.2 << 1.96369875351798;
    QTest::newRow("0.5 year") << 0.5 << 1.76796614276432;
    QTest::newRow("1 year") << 1.0 << 1.48413159102577;
    QTest::newRow("1.5 years") << 1.5 << 1.24586468383195;
    QTest::newRow("1.9 years") << 1.9 << 1.08310272308184;
    QTest::newRow("2 years") << 2.0 << 1.0;
    QTest::newRow("10 years") << 10.0 << 1.0;
}

void TestMicrocircuitFormulas::learningFactorIsBoundedByTheTable()
{
    QFETCH(double, years);
    QFETCH(double, expected);
    QVERIFY_CLOSE(learningFactor(years), expected);
}

// 5.8: piT = 0.1 exp(-(Ea/8.617e-5)(1/(Tj+273) - 1/Tref)).
void TestMicrocircuitFormulas::temperatureFactor_data()
{
    QTest::addColumn<double>("ea");
    QTest::addColumn<double>("tj");
    QTest::addColumn<double>("tref");
    QTest::addColumn<double>("expected");

    QTest::newRow("silicon at 25 C") << 0.65 << 25.0 << 298.0 << 0.1;
    QTest::newRow("GaAs at 150 C") << 1.4 << 150.0 << 423.0 << 0.1;
    QTest::newRow("Ea 0") << 0.0 << 100.0 << 298.0 << 0.1;
    QTest::newRow("linear 0.65 eV, 85 C") << 0.65 << 85.0 << 298.0 << 6.95730059147935;
    QTest::newRow("VHSIC CMOS 0.35 eV, 125 C") << 0.35 << 125.0 << 298.0 << 3.07110273395246;
    QTest::newRow("TTL 0.4 eV, 175 C") << 0.4 << 175.0 << 298.0 << 18.4114749322995;
    QTest::newRow("memory 0.6 eV, 0 C") << 0.6 << 0.0 << 298.0 << 0.0117688191691848;
    QTest::newRow("GaAs MMIC 1.5 eV, 100 C") << 1.5 << 100.0 << 423.0 << 0.000402028367452755;
}

void TestMicrocircuitFormulas::temperatureFactor()
{
    QFETCH(double, ea);
    QFETCH(double, tj);
    QFETCH(double, tref);
    QFETCH(double, expected);
    QVERIFY_CLOSE(::temperatureFactor(ea, tj, tref), expected);
}

void TestMicrocircuitFormulas::deviceReferenceTemperatures()
{
    QCOMPARE(referenceTemperature(QStringLiteral("SILICON")), std::optional<double>(298.0));
    QCOMPARE(referenceTemperature(QStringLiteral("GaAs")), std::optional<double>(423.0));
    QVERIFY(!referenceTemperature(QStringLiteral("silicon")));
    QVERIFY(!referenceTemperature(QString()));
}

// The package list in its order, with the largest pin count and both texts
// of the refusal.
void TestMicrocircuitFormulas::packageTable()
{
    const std::vector<PackageType> &table = packageTypeTable();
    QCOMPARE(int(table.size()), 5);
    const char *texts[] = {kHermetic, kGlass, kFlatpack, kCans, kNonhermetic};
    const int largest[] = {224, 64, 24, 16, 224};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(QString::fromLatin1(table[i].text), QString::fromLatin1(texts[i]));
        QCOMPARE(table[i].largestPins, largest[i]);
        QCOMPARE(QString::fromLatin1(table[i].pinsMessage).trimmed(),
                 QStringLiteral("must be between 0 and %1").arg(largest[i]));
        QCOMPARE(QString::fromLatin1(table[i].eepromPinsMessage).trimmed(),
                 QStringLiteral("number of functional pins must be between 0 and %1").arg(largest[i]));
    }
    // Only the hermetic package's texts begin with a blank.
    QCOMPARE(QString::fromLatin1(table[0].pinsMessage), QStringLiteral(" must be between 0 and 224"));
    QCOMPARE(QString::fromLatin1(table[0].eepromPinsMessage),
             QStringLiteral(" number of functional pins must be between 0 and 224"));
    QCOMPARE(QString::fromLatin1(table[4].pinsMessage), QStringLiteral("must be between 0 and 224"));
    QVERIFY(!findPackageType(QStringLiteral("cans")));
}

// 5.9: C2 = a Np^b.
void TestMicrocircuitFormulas::packageFailureRate_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<double>("pins");
    QTest::addColumn<double>("expected");

    QTest::newRow("hermetic 14") << kHermetic << 14.0 << 0.0048414595741383;
    QTest::newRow("hermetic 40") << kHermetic << 40.0 << 0.0150446754008287;
    QTest::newRow("hermetic 2.5") << kHermetic << 2.5 << 0.00075323976760734;
    QTest::newRow("glass 64") << kGlass << 64.0 << 0.0480368222595589;
    QTest::newRow("flatpack 24") << kFlatpack << 24.0 << 0.00975226995600939;
    QTest::newRow("cans 16") << kCans << 16.0 << 0.00789591418871859;
    QTest::newRow("nonhermetic 224") << kNonhermetic << 224.0 << 0.124328404546334;
}

void TestMicrocircuitFormulas::packageFailureRate()
{
    QFETCH(QString, package);
    QFETCH(double, pins);
    QFETCH(double, expected);
    QVERIFY_CLOSE(::packageFailureRate(*findPackageType(package), pins), expected);
}

// From 1 to the package's largest count; 0 would drop the package term.
void TestMicrocircuitFormulas::pinCounts_data()
{
    QTest::addColumn<QString>("package");
    QTest::addColumn<double>("pins");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("hermetic 224") << kHermetic << 224.0 << true;
    QTest::newRow("hermetic 225") << kHermetic << 225.0 << false;
    QTest::newRow("nonhermetic 224") << kNonhermetic << 224.0 << true;
    QTest::newRow("nonhermetic 225") << kNonhermetic << 225.0 << false;
    QTest::newRow("cans 16") << kCans << 16.0 << true;
    QTest::newRow("cans 17") << kCans << 17.0 << false;
    QTest::newRow("glass 65") << kGlass << 65.0 << false;
    QTest::newRow("flatpack 25") << kFlatpack << 25.0 << false;
    QTest::newRow("1 pin") << kCans << 1.0 << true;
    QTest::newRow("0 pins") << kHermetic << 0.0 << false;
    QTest::newRow("-1 pin") << kHermetic << -1.0 << false;
}

void TestMicrocircuitFormulas::pinCounts()
{
    QFETCH(QString, package);
    QFETCH(double, pins);
    QFETCH(bool, accepted);
    QCOMPARE(pinCountAccepted(*findPackageType(package), pins), accepted);
}

// Whole parts of the die-and-package model, each factor worked from the
// handbook: C1 of 5.1 / 5.2 / 5.4, piT of 5.8, C2 of 5.9, piE, piQ, piL of
// 5.10, piA of 5.4.
void TestMicrocircuitFormulas::dieAndPackageParts_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    // MOS digital gate array 1,001-3,000 gates (C1 .04), 0.35 eV at 60 C,
    // hermetic 40 pins, GF (2.0), Class B, 5 years, 2 devices.
    QTest::newRow("gate array")
        << double(dieAndPackageRate(float(::temperatureFactor(0.35, 60, 298)), 0.04f,
                                    ::packageFailureRate(package(kHermetic), 40), 2.0f, 1.0f,
                                    learningFactor(5), 2))
        << 0.0936947227743582;
    // MOS DRAM 64K-256K (C1 .005), 0.6 eV at 85 C, nonhermetic 18 pins,
    // AIC (4.0), Class B-1 (2.0), half a year, 10 devices.
    QTest::newRow("memory")
        << double(dieAndPackageRate(float(::temperatureFactor(0.6, 85, 298)), 0.005f,
                                    ::packageFailureRate(package(kNonhermetic), 18), 4.0f, 2.0f,
                                    learningFactor(0.5), 10))
        << 2.04248464634032;
    // GaAs MMIC 1-100 elements (C1 4.5), 1.5 eV at 100 C (Tref 423 K),
    // driver application (piA 3.0), hermetic 16 pins, NS (4.0), Class B,
    // 1 year, 1 device.
    QTest::newRow("GaAs MMIC")
        << double(gaasRate(float(::temperatureFactor(1.5, 100, 423)), 4.5f, 3.0f,
                           ::packageFailureRate(package(kHermetic), 16), 4.0f, 1.0f, 1,
                           learningFactor(1)))
        << 0.0412550980301596;
}

void TestMicrocircuitFormulas::dieAndPackageParts()
{
    QFETCH(double, rate);
    QFETCH(double, expected);
    QVERIFY_CLOSE(rate, expected);
}

void TestMicrocircuitFormulas::applicationFactorScalesTheDieTermOnly()
{
    const double once = gaasRate(0.1f, 4.5f, 1.0f, 0.01f, 2.0f, 1.0f, 1, 1.0f);
    const double twice = gaasRate(0.1f, 4.5f, 2.0f, 0.01f, 2.0f, 1.0f, 1, 1.0f);
    QVERIFY_CLOSE(twice - once, 0.1 * 4.5);
    // With piA = 1 the GaAs rate is the die-and-package rate.
    QCOMPARE(gaasRate(0.3f, 0.04f, 1.0f, 0.02f, 4.0f, 2.0f, 3, 1.5f),
             dieAndPackageRate(0.3f, 0.04f, 0.02f, 4.0f, 2.0f, 1.5f, 3));
}

// 5.2 FLOTOX: A1 = 6.817e-6 C; B1 = (B/16000)^0.5 exp((-0.15/8.63e-5)
// (1/(Tj+273) - 1/333)).
void TestMicrocircuitFormulas::flotoxCycling_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("A1 10000 cycles") << double(flotoxA1(10000)) << 0.06817;
    QTest::newRow("A1 0 cycles") << double(flotoxA1(0)) << 0.0;
    QTest::newRow("B1 16000 bits 60 C") << double(flotoxB1(16000, 60)) << 1.0;
    QTest::newRow("B1 64000 bits 60 C") << double(flotoxB1(64000, 60)) << 2.0;
    QTest::newRow("B1 64000 bits 70 C") << double(flotoxB1(64000, 70)) << 2.32872698491393;
    QTest::newRow("cycling rate")
        << double(flotoxCyclingRate(flotoxA1(10000), flotoxB1(64000, 70), 0.72f))
        << 0.114299509364339;
}

void TestMicrocircuitFormulas::flotoxCycling()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    if (expected == 0)
        QCOMPARE(value, 0.0);
    else
        QVERIFY_CLOSE(value, expected);
    // B1 is below 1 under 60 C and above it over 60 C at 16000 bits.
    QVERIFY(flotoxB1(16000, 40) < 1.0f && flotoxB1(16000, 80) > 1.0f);
}

// 5.2 textured polysilicon: B1 with -0.12 eV grows with Tj, B2 with +0.1 eV
// falls; both 1 at 64000 bits and 30 C.
void TestMicrocircuitFormulas::texturedCycling_data()
{
    QTest::addColumn<double>("bits");
    QTest::addColumn<double>("tj");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");

    QTest::newRow("64000 bits 30 C") << 64000.0 << 30.0 << 1.0 << 1.0;
    QTest::newRow("16000 bits 25 C") << 16000.0 << 25.0 << 0.654704057740938 << 0.75396579446275;
    QTest::newRow("16000 bits 52.95 C") << 16000.0 << 52.95 << 0.976816172405697 << 0.540188253630965;
    QTest::newRow("16000 bits 85 C") << 16000.0 << 85.0 << 1.43111838645965 << 0.392939965611094;
}

void TestMicrocircuitFormulas::texturedCycling()
{
    QFETCH(double, bits);
    QFETCH(double, tj);
    QFETCH(double, b1);
    QFETCH(double, b2);
    QVERIFY_CLOSE(texturedB1(bits, tj), b1);
    QVERIFY_CLOSE(texturedB2(bits, tj), b2);
}

// lambda_p = (C1 piT + C2 piE + lambda_cyc) N piQ piL.
void TestMicrocircuitFormulas::eepromParts()
{
    // FLOTOX 16K-64K (C1 .0017), 0.6 eV at 70 C, hermetic 28 pins, GB
    // (0.5), Class B, 3 years, 10000 cycles, 64000 bits, Hamming code
    // (0.72), 1 device.
    const float flotoxCycles = flotoxCyclingRate(flotoxA1(10000), flotoxB1(64000, 70), 0.72f);
    QVERIFY_CLOSE(eepromRate(float(::temperatureFactor(0.6, 70, 298)), 0.0017f,
                             ::packageFailureRate(package(kHermetic), 28), 0.5f, flotoxCycles, 1,
                             1.0f, learningFactor(3)),
                  0.123062596609525);
    // Textured poly 64K-256K (C1 .0034), 0.6 eV at 30 C, hermetic 28 pins,
    // GB, Class S (.25), 1.5 years, A1 .3 (7K-15K cycles), A2 1.1
    // (300K-400K cycles), 64000 bits (B1 = B2 = 1), two-needs-one (0.68),
    // 3 devices: lambda_cyc = (1.1 / .25 + .3) .68 = 3.196.
    const float texturedCycles =
        texturedCyclingRate(0.3f, texturedB1(64000, 30), 1.1f, texturedB2(64000, 30), 0.25f, 0.68f);
    QVERIFY_CLOSE(texturedCycles, 3.196);
    QVERIFY_CLOSE(eepromRate(float(::temperatureFactor(0.6, 30, 298)), 0.0034f,
                             ::packageFailureRate(package(kHermetic), 28), 0.5f, texturedCycles, 3,
                             0.25f, learningFactor(1.5)),
                  2.99158659829365);
    // A2 = 0 leaves A1 B1 piECC.
    QVERIFY_CLOSE(texturedCyclingRate(0.3f, 1.2f, 0.0f, 0.8f, 0.25f, 0.72f), 0.3 * 1.2 * 0.72);
}

void TestMicrocircuitFormulas::eepromWithoutCyclingIsTheDieAndPackageModel()
{
    const float pt = float(::temperatureFactor(0.6, 70, 298));
    const float c2 = ::packageFailureRate(package(kCans), 8);
    QCOMPARE(eepromRate(pt, 0.0017f, c2, 4.0f, flotoxCyclingRate(flotoxA1(0), 1.3f, 1.0f), 2, 1.0f,
                        1.5f),
             float(double(float(double(pt) * 0.0017f + double(c2) * 4.0)) * 2 * 1.5));
}

// 5.3: piCD = (A/0.21)(2/Xs)^2 0.64 + 0.36; lambda_BP = 1.72e-5 Np + 0.0022.
void TestMicrocircuitFormulas::vlsiFactors_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("piCD 0.21 cm2, 2 um") << dieComplexityCorrectionFactor(0.21, 2) << 1.0;
    QTest::newRow("piCD 0.21 cm2, 1 um") << dieComplexityCorrectionFactor(0.21, 1) << 2.92;
    QTest::newRow("piCD 0.5 cm2, 0.8 um") << dieComplexityCorrectionFactor(0.5, 0.8) << 9.88380952380952;
    QTest::newRow("lambda_BP 100 pins") << packageBaseFailureRate(100) << 0.00392;
    QTest::newRow("lambda_BP no pins") << packageBaseFailureRate(0) << 0.0022;
}

void TestMicrocircuitFormulas::vlsiFactors()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QVERIFY_CLOSE(value, expected);
}

void TestMicrocircuitFormulas::vlsiPart()
{
    // Logic and custom (0.16), QML (0.55), 0.35 eV at 85 C, 0.8 um, 0.5 cm2,
    // 100 pins, hermetic DIP (1.0), Class B, GF (2.0), ESD 0-1000 V (.065).
    const double pcd = dieComplexityCorrectionFactor(0.5, 0.8);
    QVERIFY_CLOSE(vlsiRate(0.16f, 0.55f, ::temperatureFactor(0.35, 85, 298), pcd,
                           packageBaseFailureRate(100), 2.0f, 1.0f, 1.0f, 0.065f, 1),
                  0.926904223249578);
    // The count multiplies the sum of the three terms.
    QVERIFY_CLOSE(vlsiRate(0.16f, 0.55f, 0.1, 1.0, 0.0022, 2.0f, 1.0f, 1.0f, 0.065f, 2.5),
                  2.5 * (double(float(0.16 * double(0.55f))) * 0.1 + 0.0022 * 2.0 + double(0.065f)));
}

// 5.5: lambda_p = (1 + 0.2 piE) sum piF piQ piL.
void TestMicrocircuitFormulas::hybrid_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    QTest::newRow("unit factors, piE 1") << double(hybridRate(1, 1, 1, 1, 1)) << 1.2;
    QTest::newRow("unit factors, piE 4") << double(hybridRate(4, 1, 1, 1, 1)) << 1.8;
    QTest::newRow("power, GM, half a year")
        << double(hybridRate(4, 0.5f, 21, 1, learningFactor(0.5))) << 33.4145600982457;
    QTest::newRow("linear, GB, Class S, 10 years")
        << double(hybridRate(0.5f, 2.5f, 5.8f, 0.25f, learningFactor(10))) << 3.9875;
    QTest::newRow("no report summed") << double(hybridRate(4, 0, 21, 1, 1)) << 0.0;
}

void TestMicrocircuitFormulas::hybrid()
{
    QFETCH(double, rate);
    QFETCH(double, expected);
    if (expected == 0)
        QCOMPARE(rate, 0.0);
    else
        QVERIFY_CLOSE(rate, expected);
}

QTEST_APPLESS_MAIN(TestMicrocircuitFormulas)
#include "test_microcircuit_formulas.moc"
