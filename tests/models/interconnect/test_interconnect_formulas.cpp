// Part stress formulas of the coil, relay, connection, printed-board connector
// and interconnection assembly windows (MIL-HDBK-217F, Notice 1, sections
// 11.2, 13.2, 15.2, 16.1, 17.1) against values worked by hand from the
// handbook formulas and the factor tables of each section, evaluated to 12
// digits. The functions keep their results in single precision, so a
// hand-worked value must agree to a relative 1e-6.

#include <QtTest>

#include <cmath>
#include <limits>
#include <type_traits>

#include "models/interconnect/interconnectformulas.h"
#include "tests/support/approx.h"

namespace {

#define COMPARE_CLOSE(actual, expected)                                                   \
    QVERIFY2(closeTo((actual), (expected)), describe((actual), (expected)).constData())

// Every window keeps its results in single precision.
static_assert(std::is_same_v<decltype(coilBaseRate(0)), float>);
static_assert(std::is_same_v<decltype(coilPartRate(0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(connectorBaseRate(0)), float>);
static_assert(std::is_same_v<decltype(connectorActivePinsFactor(1)), float>);
static_assert(std::is_same_v<decltype(relayPartRate(0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(connectionPartRate(0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(connectorPartRate(0, 0, 0, 0, 0)), float>);
static_assert(std::is_same_v<decltype(interconnectionPartRate(0, 0, 0, 0, 0, 0, 0)), float>);

} // namespace

class TestInterconnectFormulas : public QObject
{
    Q_OBJECT

private slots:
    void coilBaseRateAgainstHandbook_data();
    void coilBaseRateAgainstHandbook();
    void coilBaseRateRisesWithTheInsulationClassCurve();
    void coilPartRateIsASingleProduct();
    void partRates_data();
    void partRates();
    void temperatureRise_data();
    void temperatureRise();
    void contactBaseRate_data();
    void contactBaseRate();
    void activePinsFactor_data();
    void activePinsFactor();
    void interconnectionWeights();
    void connectorBaseRateOverflowsSingleAboveAbout843C();
};

// lambda_b = 0.00035 exp(((T+273)/409)^10), section 11.2.
void TestInterconnectFormulas::coilBaseRateAgainstHandbook_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");
    const struct {
        double t, expected;
    } rows[] = {
        {0.5, 0.000356313881170}, {25, 0.000365072500651}, {85, 0.000455743001339},
        {100, 0.000521082118994}, {125, 0.000749425153548}, {155, 0.00169029398341},
        {180, 0.00563098674226},
    };
    for (const auto &r : rows) QTest::addRow("T=%g", r.t) << r.t << r.expected;
}

void TestInterconnectFormulas::coilBaseRateAgainstHandbook()
{
    QFETCH(double, t);
    QFETCH(double, expected);
    COMPARE_CLOSE(double(coilBaseRate(t)), expected);
}

// The power 10 belongs inside the exponential: at 155 C the rate is 4.35
// times the value with the power moved out of it, 0.00035 exp(428/4090).
void TestInterconnectFormulas::coilBaseRateRisesWithTheInsulationClassCurve()
{
    const double flat = 0.00035 * std::exp(428.0 / 4090.0);
    QVERIFY(double(coilBaseRate(155)) / flat > 4.3);
}

// lambda_b * piQ * piC * piE with each step rounded to single precision.
void TestInterconnectFormulas::coilPartRateIsASingleProduct()
{
    const float lb = coilBaseRate(100);
    const float step = float(float(lb * 20.0f) * 2.0f) * 4.0f;
    QCOMPARE(coilPartRate(lb, 20, 2, 4), step);
    COMPARE_CLOSE(double(coilPartRate(lb, 20, 2, 4)), 0.0833731390391);
}

// Part failure rates with the shipped factors: environment GF unless said
// otherwise.
void TestInterconnectFormulas::partRates_data()
{
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    // Coil, 25 C, quality M (1), fixed (1), SF (0.5).
    QTest::addRow("coil SF") << double(coilPartRate(coilBaseRate(25), 1, 1, 0.5f))
                             << 0.000182536250326;
    // Relay: GF 3, Lower 4, 2.5 relays, solid state 0.4.
    QTest::addRow("relay") << double(relayPartRate(3, 4, 2.5, 0.4f)) << 12.0;
    // Connection: manual, lower (crimp) 20, 2 connections, crimp 0.00026,
    // GF 2.
    QTest::addRow("connection") << double(connectionPartRate(20, 2, 0.00026f, 2)) << 0.0208;
    // Connector: MIL-SPEC GF 3, 2 connectors, contacts at 40 C, >5 to 50
    // cycles 3, 11 active pins (e).
    QTest::addRow("connector")
        << double(connectorPartRate(3, 2, connectorBaseRate(40), 3, connectorActivePinsFactor(11)))
        << 0.0179300544743;
    // Interconnection: GF 2, Lower 2, one printed wiring assembly 4.1e-5,
    // 4 planes 1.56, 100 wave-soldered and 10 hand-soldered PTHs; a discrete
    // wiring assembly 0.00026 with no wave-soldered and 5 hand-soldered PTHs
    // on 2 planes (1.0) in GB.
    QTest::addRow("interconnection GF")
        << double(interconnectionPartRate(2, 2, 1, 4.1e-5f, 1.56f, 100, 10)) << 0.0494624;
    QTest::addRow("interconnection no wave soldering")
        << double(interconnectionPartRate(1, 1, 1, 0.00026f, 1, 0, 5)) << 0.0182;
    // Every factor and every count 1: 1 from N1, 14 from N2.
    QTest::addRow("interconnection all ones") << double(interconnectionPartRate(1, 1, 1, 1, 1, 1, 1))
                                              << 15.0;
}

void TestInterconnectFormulas::partRates()
{
    QFETCH(double, actual);
    QFETCH(double, expected);
    COMPARE_CLOSE(actual, expected);
}

// delta_T = K * A^1.85 for gauges 26, 22, 20; none for any other gauge.
void TestInterconnectFormulas::temperatureRise_data()
{
    QTest::addColumn<float>("gauge");
    QTest::addColumn<float>("amperes");
    QTest::addColumn<double>("expected"); // < 0: no rise
    QTest::addRow("26, 2 A") << 26.0f << 2.0f << 7.57050388593;
    QTest::addRow("22, 1 A") << 22.0f << 1.0f << 0.989;
    QTest::addRow("22, 2 A") << 22.0f << 2.0f << 3.56534683009;
    QTest::addRow("20, 0.5 A") << 20.0f << 0.5f << 0.177531115531;
    QTest::addRow("18") << 18.0f << 1.0f << -1.0;
    QTest::addRow("16") << 16.0f << 1.0f << -1.0;
    QTest::addRow("26, 1e30 A: beyond single precision") << 26.0f << 1e30f << -1.0;
}

void TestInterconnectFormulas::temperatureRise()
{
    QFETCH(float, gauge);
    QFETCH(float, amperes);
    QFETCH(double, expected);
    const std::optional<float> rise = connectorTemperatureRise(gauge, amperes);
    if (expected < 0) {
        QVERIFY(!rise);
        return;
    }
    QVERIFY(rise);
    COMPARE_CLOSE(double(*rise), expected);
}

// lambda_b = 0.216 exp(-2073.6/(T+273) + ((T+273)/423)^4.66), section 15.2.
void TestInterconnectFormulas::contactBaseRate_data()
{
    QTest::addColumn<float>("t");
    QTest::addColumn<double>("expected");
    QTest::addRow("0 C") << 0.0f << 0.000123640474667;
    QTest::addRow("25 C") << 25.0f << 0.000249666026703;
    QTest::addRow("70 C") << 70.0f << 0.000745471969816;
    QTest::addRow("100 C") << 100.0f << 0.00145131118779;
}

void TestInterconnectFormulas::contactBaseRate()
{
    QFETCH(float, t);
    QFETCH(double, expected);
    COMPARE_CLOSE(double(connectorBaseRate(t)), expected);
}

// piP = exp(((Na - 1)/10)^0.51064).
void TestInterconnectFormulas::activePinsFactor_data()
{
    QTest::addColumn<float>("contacts");
    QTest::addColumn<double>("expected");
    QTest::addRow("1") << 1.0f << 1.0;
    QTest::addRow("2") << 2.0f << 1.36148290340;
    QTest::addRow("11") << 11.0f << 2.71828182846;
    QTest::addRow("50") << 50.0f << 9.50048937955;
}

void TestInterconnectFormulas::activePinsFactor()
{
    QFETCH(float, contacts);
    QFETCH(double, expected);
    COMPARE_CLOSE(double(connectorActivePinsFactor(contacts)), expected);
}

// One more hand-soldered PTH adds piE piQ N lambda_b (piC + 13), one more
// wave-soldered PTH piE piQ N lambda_b piC.
void TestInterconnectFormulas::interconnectionWeights()
{
    const double base = interconnectionPartRate(2, 1, 3, 4.1e-5f, 2.01f, 40, 7);
    const double perAssemblies = 2.0 * 1.0 * 3.0 * double(4.1e-5f);
    COMPARE_CLOSE(double(interconnectionPartRate(2, 1, 3, 4.1e-5f, 2.01f, 40, 8)) - base,
                  perAssemblies * (2.01 + 13));
    QVERIFY(closeTo(double(interconnectionPartRate(2, 1, 3, 4.1e-5f, 2.01f, 41, 7)) - base,
                    perAssemblies * 2.01, 1e-4));
}

// The Validate sets no upper limit on the contact temperature; the rate then
// leaves the single-precision range, which the window's rule on results
// refuses.
void TestInterconnectFormulas::connectorBaseRateOverflowsSingleAboveAbout843C()
{
    QVERIFY(std::isfinite(connectorBaseRate(800)));
    QVERIFY(std::isinf(connectorBaseRate(900)));
}

QTEST_APPLESS_MAIN(TestInterconnectFormulas)
#include "test_interconnect_formulas.moc"
