// Capacitor part stress formulas (MIL-HDBK-217F, Notice 1, sections 10.1 to
// 10.19) against values worked by hand from the handbook constants.
//
// The hand-worked values use the handbook form
//   lambda_b = A * ((S/S0)^n + 1) * exp(B * ((T+273)/Tm)^m),  piCV = a * C^b
// with the constants of each section (10_capacitor_lambda_b_model_constants,
// 10_capacitor_piCV_constants), evaluated to 12 digits, and the products with
// the factor tables of the section. Values held in single precision must
// agree to a relative 1e-6; the three-figure values of the windows' own
// examples must agree when the result is rounded to three figures.

#include <QtTest>

#include <cmath>
#include <type_traits>

#include "core/partstress/menu.h"
#include "core/partstress/product.h"
#include "models/capacitors/capacitorformulas.h"
#include "models/registry.h"
#include "tests/support/approx.h"
#include "tests/support/uidriver.h"

namespace {

const CapacitorModel &model(const QString &window)
{
    const CapacitorModel *found = capacitorModel(window);
    if (!found) qFatal("no model for %s", qPrintable(window));
    return *found;
}

// lambda_b of a window's style (list index; 0 in a window without a style
// list) at T and S.
double baseRate(const QString &window, int style, double t, double s)
{
    const CapacitorModel &m = model(window);
    return capacitorBaseRate(m.baseRate, m.ratings.at(style).tm, t, s);
}

// The precision in which the windows keep their values.
static_assert(std::is_same_v<decltype(capacitanceFactor({}, 0)), float>);

} // namespace

class TestCapacitorFormulas : public QObject
{
    Q_OBJECT

private slots:
    void oneModelPerWindow();
    void baseRateToThreeFigures_data();
    void baseRateToThreeFigures();
    void baseRateAgainstHandbook_data();
    void baseRateAgainstHandbook();
    void micaButtonTemperatureTermHasPower();
    void baseRatePrecision_data();
    void baseRatePrecision();
    void capacitanceFactorValues_data();
    void capacitanceFactorValues();
    void partRate_data();
    void partRate();
    void zeroCapacitanceGivesZeroRate();
    void ratings_data();
    void ratings();
    void styleTextsMatchExactly();
};

// The capacitor windows of the models' table and the models are one to one,
// by the window's class name.
void TestCapacitorFormulas::oneModelPerWindow()
{
    QStringList windows;
    for (const ModelWindow &w : modelWindows())
        if (w.place == MenuPlace::Capacitors) windows << w.form().objectName();
    QVERIFY(!windows.isEmpty());
    for (const QString &w : windows) QVERIFY2(capacitorModel(w), qPrintable(w));
    QStringList models;
    for (const CapacitorModel &m : capacitorModels()) models << QString::fromLatin1(m.window);
    windows.sort();
    models.sort();
    QCOMPARE(models, windows);
    QVERIFY(!capacitorModel("frmc1")); // class names compare exactly
    // The four variable and gas or vacuum windows have no capacitance box.
    for (const char *w : {"frmc16", "frmc17", "frmc18", "frmc19"})
        QVERIFY(!model(w).capacitance.has_value());
}

// The windows' own examples, to three figures: at the rated temperature with
// S = S0 (10.1 to 10.6: 2 * A * e^2.5), and at T = 40, S = 0.5.
void TestCapacitorFormulas::baseRateToThreeFigures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<QString>("expected");

    const struct {
        const char *window;
        int style;
        double t, s;
        const char *expected;
    } rows[] = {
        {"frmC1", 0, 125, 0.4, "2.10e-02"},  {"frmC2", 2, 125, 0.4, "2.80e-02"},
        {"frmc3", 2, 125, 0.4, "1.22e-02"},  {"frmc4", 1, 125, 0.4, "1.68e-02"},
        {"frmC5", 1, 125, 0.4, "2.41e-02"},  {"frmc6", 0, 125, 0.4, "1.34e-02"},
        {"frmC1", 0, 85, 0.5, "5.05e-03"},
        {"frmc7", 0, 70, 0.4, "1.53e-02"},   {"frmc8", 0, 85, 0.4, "3.52e-02"},
        {"frmc9", 0, 125, 0.5, "1.47e-02"},  {"frmc10", 0, 85, 0.3, "1.63e-03"},
        {"frmc11", 0, 85, 0.3, "8.44e-03"},  {"frmc9", 1, 40, 0.5, "6.54e-05"},
        {"frmc10", 1, 25, 0.5, "3.57e-03"},  {"frmc11", 1, 40, 0.5, "1.12e-03"},
        {"frmc12", 0, 40, 0.5, "1.49e-02"},  {"frmc13", 0, 40, 0.5, "1.06e-02"},
        {"frmc13", 1, 40, 0.5, "6.57e-03"},  {"frmc13", 2, 40, 0.5, "5.40e-03"},
        {"frmc14", 0, 40, 0.5, "6.84e-02"},  {"frmc14", 1, 40, 0.5, "3.68e-02"},
        {"frmc14", 2, 40, 0.5, "2.35e-02"},  {"frmc15", 0, 40, 0.5, "3.12e-02"},
        {"frmc16", 0, 40, 0.5, "8.92e-02"},  {"frmc16", 1, 40, 0.5, "6.82e-02"},
        {"frmc17", 0, 40, 0.5, "4.44e-02"},  {"frmc17", 1, 40, 0.5, "2.53e-02"},
        {"frmc18", 0, 40, 0.5, "1.08e-01"},  {"frmc19", 0, 40, 0.5, "4.46e-01"},
        {"frmc19", 1, 40, 0.5, "3.88e-01"},  {"frmc19", 2, 40, 0.5, "3.41e-01"},
    };
    for (const auto &r : rows)
        QTest::addRow("%s style %d T=%g S=%g", r.window, r.style, r.t, r.s)
            << QString(r.window) << r.style << r.t << r.s << QString(r.expected);
}

void TestCapacitorFormulas::baseRateToThreeFigures()
{
    QFETCH(QString, window);
    QFETCH(int, style);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(QString, expected);

    QCOMPARE(QString::number(baseRate(window, style, t, s), 'e', 2), expected);
}

// Other temperatures and stresses, the rated limits, T = 0 and S = 0 and 0.9
// included, worked by hand from the handbook constants with the style's Tm.
void TestCapacitorFormulas::baseRateAgainstHandbook_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("tm");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("expected");

    const struct {
        const char *window;
        int style;
        double tm, t, s, expected;
    } rows[] = {
        // 10.1 to 10.6: A, 0.4, 5, 2.5, 18
        {"frmC1", 1, 358, 50, 0.7, 0.0221705471986},
        {"frmC1", 0, 398, 0, 0, 0.000862432676331},
        {"frmC1", 0, 398, 125, 0.9, 0.614630376312},
        {"frmC2", 1, 423, 150, 0.9, 0.821889456696},
        {"frmC2", 0, 358, 30, 0.2, 0.00134272684263},
        {"frmc3", 0, 338, 65, 0.6, 0.0523466537374},
        {"frmc3", 3, 443, 100, 0.3, 0.000692726651832},
        {"frmc4", 0, 358, 60, 0.5, 0.00551436240568},
        {"frmc4", 1, 398, 125, 0.9, 0.493133674018},
        {"frmC5", 0, 358, 20, 0.1, 0.00106055608811},
        {"frmC5", 1, 398, 90, 0.75, 0.0385543754648},
        {"frmc6", 0, 398, 70, 0.6, 0.00561321214429},
        {"frmc6", 0, 398, 125, 0.9, 0.393077566246},
        // 10.7: 8.6e-10, 0.4, 3, 16, 1
        {"frmc7", 3, 423, 150, 0.9, 0.0946898383246},
        {"frmc7", 1, 358, 25, 0.2, 0.000588537485365},
        // 10.8: 0.0053, 0.4, 3, 1.2, 6.3
        {"frmc8", 0, 358, 40, 0.5, 0.0261900974919},
        {"frmc8", 0, 358, 25, 0.5, 0.022837113779},
        {"frmc8", 1, 423, 25, 0.5, 0.0178613524537},
        {"frmc8", 1, 423, 100, 0.5, 0.0269457153888},
        {"frmc8", 1, 423, 150, 0.9, 0.218033115853},
        // 10.9: 8.25e-10, 0.5, 4, 16, 1
        {"frmc9", 0, 398, 60, 0.3, 0.000607086381296},
        {"frmc9", 1, 473, 200, 0.9, 0.0842893790645},
        // 10.10: 0.0003, 0.3, 3, 1, 1
        {"frmc10", 2, 423, 150, 0.9, 0.0228335673591},
        {"frmc10", 0, 358, 0, 0, 0.000643133489608},
        // 10.11: 2.6e-9, 0.3, 3, 14.3, 1
        {"frmc11", 1, 398, 125, 0.6, 0.0379862960492},
        {"frmc11", 0, 358, 50, 0.1, 0.0010814728245},
        // 10.12: 0.00375, 0.4, 3, 2.6, 9
        {"frmc12", 0, 398, 120, 0.9, 0.472989654497},
        {"frmc12", 0, 398, 0, 0.2, 0.00460404132385},
        // 10.13: 0.00165, 0.4, 3, 2.6, 9
        {"frmc13", 2, 448, 170, 0.9, 0.214415362524},
        {"frmc13", 0, 358, 60, 0.3, 0.00909765484091},
        // 10.14: 0.00254, 0.5, 3, 5.09, 5
        {"frmc14", 1, 378, 105, 0.6, 1.12521884095},
        {"frmc14", 0, 358, 25, 0.1, 0.0195756590375},
        // 10.15: 0.0028, 0.55, 3, 4.09, 5.9
        {"frmc15", 0, 358, 80, 0.9, 0.649964427471},
        {"frmc15", 0, 358, 20, 0.3, 0.0114056306623},
        // 10.16: 0.00224, 0.17, 3, 1.59, 10.1
        {"frmc16", 1, 398, 125, 0.9, 1.64086956959},
        {"frmc16", 0, 358, 60, 0.1, 0.00579562684664},
        // 10.17: 7.3e-7, 0.33, 3, 12.1, 1
        {"frmc17", 1, 423, 150, 0.9, 2.7949235932},
        {"frmc17", 0, 398, 25, 0.2, 0.00767771790673},
        // 10.18: 1.92e-6, 0.33, 3, 10.8, 1
        {"frmc18", 0, 358, 85, 0.9, 2.00338990881},
        {"frmc18", 0, 358, 0, 0, 0.00724509071687},
        // 10.19: 0.0112, 0.17, 3, 1.59, 10.1
        {"frmc19", 1, 373, 100, 0.6, 2.46956668725},
        {"frmc19", 2, 398, 20, 0.9, 1.7981623047},
    };
    for (const auto &r : rows)
        QTest::addRow("%s style %d T=%g S=%g", r.window, r.style, r.t, r.s)
            << QString(r.window) << r.style << r.tm << r.t << r.s << r.expected;
}

void TestCapacitorFormulas::baseRateAgainstHandbook()
{
    QFETCH(QString, window);
    QFETCH(int, style);
    QFETCH(double, tm);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(double, expected);

    QCOMPARE(model(window).ratings.at(style).tm, tm);
    const double rate = baseRate(window, style, t, s);
    QVERIFY2(closeTo(rate, expected), describe(rate, expected));
}

// 10.8: the temperature term is exp(1.2 * ((T+273)/Tm)^6.3). Without the
// power it would agree only at T = Tm - 273 and overstate every rate below.
void TestCapacitorFormulas::micaButtonTemperatureTermHasPower()
{
    QCOMPARE(QString::number(baseRate("frmc8", 0, 40, 0.5), 'e', 2), QString("2.62e-02"));
    const double withoutPower = 0.0053 * (std::pow(0.5 / 0.4, 3) + 1) * std::exp(1.2 * 313.0 / 358.0);
    QCOMPARE(QString::number(withoutPower, 'e', 2), QString("4.47e-02"));
    QVERIFY(baseRate("frmc8", 0, 40, 0.5) < 0.6 * withoutPower);
    const double atLimit = 0.0053 * 2 * std::exp(1.2);
    QVERIFY2(closeTo(baseRate("frmc8", 0, 85, 0.4), atLimit), describe(baseRate("frmc8", 0, 85, 0.4), atLimit));
}

// The paper and plastic film windows hold lambda_b in double precision, all
// the others in single precision.
void TestCapacitorFormulas::baseRatePrecision_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("single");

    for (const CapacitorModel &m : capacitorModels()) {
        const QString w = QString::fromLatin1(m.window);
        const bool paperFilm = QStringList{"frmC1", "frmC2", "frmc3", "frmc4", "frmC5", "frmc6"}.contains(w);
        QTest::newRow(m.window) << w << !paperFilm;
    }
}

void TestCapacitorFormulas::baseRatePrecision()
{
    QFETCH(QString, window);
    QFETCH(bool, single);

    // Points where the double value has digits beyond single precision.
    int beyondSingle = 0;
    for (double t : {33.3, 41.7, 57.1}) {
        const double rate = baseRate(window, 0, t, 0.37);
        QVERIFY(rate > 0);
        if (rate != double(float(rate))) ++beyondSingle;
    }
    if (single)
        QCOMPARE(beyondSingle, 0);
    else
        QVERIFY(beyondSingle > 0);
}

// piCV = a * C^b, the windows' examples and hand-worked values.
void TestCapacitorFormulas::capacitanceFactorValues_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("expected");

    const struct {
        const char *window;
        double c, expected;
    } rows[] = {
        {"frmC1", 1, 1.2},
        {"frmC1", 10, 1.49341753413},
        {"frmc7", 100, 0.857457323083},
        {"frmc8", 100, 0.894049765969},
        {"frmc9", 100, 1.18138564514},
        {"frmc10", 1000, 0.876564456696},
        {"frmc11", 1000, 1.35161191513},
        {"frmc12", 1, 1},
        {"frmC2", 0.5, 1.28826271087},
        {"frmc3", 100, 2.91152137378},
        {"frmc4", 0.01, 0.785563408881},
        {"frmC5", 1000, 1.97875800664},
        {"frmc6", 2.2, 1.29028049658},
        {"frmc7", 27, 0.713844209108},
        {"frmc11", 100000, 2.34883230627},
        {"frmc12", 47, 1.58727341709},
        {"frmc13", 10, 0.954583344117},
        {"frmc14", 1000, 1.17890529154},
        {"frmc15", 100, 0.767626534086},
        {"frmc14", 0, 0},
    };
    for (const auto &r : rows)
        QTest::addRow("%s C=%g", r.window, r.c) << QString(r.window) << r.c << r.expected;
}

void TestCapacitorFormulas::capacitanceFactorValues()
{
    QFETCH(QString, window);
    QFETCH(double, c);
    QFETCH(double, expected);

    const float factor = capacitanceFactor(*model(window).capacitance, c);
    if (expected == 0)
        QCOMPARE(factor, 0.0f);
    else
        QVERIFY2(closeTo(factor, expected), describe(factor, expected));
    QCOMPARE(factor, float(expected));
}

// Whole parts: lambda_b and piCV from the typed values, then the product with
// the factors of the section's tables (piE, piQ; piSR, piC, piCF), in the
// order of the handbook's product.
void TestCapacitorFormulas::partRate_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("pe");
    QTest::addColumn<float>("pq");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("c");     // 0: no capacitance box
    QTest::addColumn<float>("further"); // 0: no further factor
    QTest::addColumn<double>("expected");

    // 10.1 CA: GM, Lower, 0.47 uF
    QTest::newRow("frmC1") << "frmC1" << 1 << 9.0f << 7.0f << 3.0 << 50.0 << 0.7 << 0.47 << 0.0f
                           << 4.68024684233;
    // 10.6: SF, level S (0.02), 1 uF
    QTest::newRow("frmc6") << "frmc6" << 0 << 0.5f << 0.02f << 10.0 << 45.0 << 0.5 << 1.0 << 0.0f
                           << 0.000279452953178;
    // 10.8, 150 C style: AUC, MIL-SPEC, 470 pF
    QTest::newRow("frmc8") << "frmc8" << 1 << 22.0f << 5.0f << 2.0 << 70.0 << 0.3 << 470.0 << 0.0f
                           << 2.91487037605;
    // 10.12: NU, level L, 10 uF, CR >0.4 to 0.6 ohm/V (piSR 0.13)
    QTest::newRow("frmc12") << "frmc12" << 0 << 14.0f << 1.5f << 1.0 << 85.0 << 0.6 << 10.0 << 0.13f
                            << 0.160857192219;
    // 10.13, 125 C style: GF, level M, 2.5 parts, 100 uF, foil non-hermetic (piC 2.5)
    QTest::newRow("frmc13") << "frmc13" << 1 << 2.0f << 1.0f << 2.5 << 90.0 << 0.4 << 100.0 << 2.5f
                            << 0.142684609094;
    // 10.18: ARW, MIL-SPEC, 4 parts
    QTest::newRow("frmc18") << "frmc18" << 0 << 36.0f << 5.0f << 4.0 << 50.0 << 0.25 << 0.0 << 0.0f
                            << 33.8255853772;
    // 10.19, 100 C style: GB, Lower, fixed configuration (piCF 0.1)
    QTest::newRow("frmc19") << "frmc19" << 1 << 1.0f << 20.0f << 1.0 << 60.0 << 0.5 << 0.0 << 0.1f
                            << 0.982069137129;
}

void TestCapacitorFormulas::partRate()
{
    QFETCH(QString, window);
    QFETCH(int, style);
    QFETCH(float, pe);
    QFETCH(float, pq);
    QFETCH(double, n);
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(double, c);
    QFETCH(float, further);
    QFETCH(double, expected);

    const CapacitorModel &m = model(window);
    const double lambdaB = baseRate(window, style, t, s);
    // The windows multiply by 1 where they have no such factor.
    const double pcv = c > 0 ? double(capacitanceFactor(*m.capacitance, c)) : 1.0;
    const float rate = productRoundedOnce({pe, pq, n, lambdaB, pcv, further > 0 ? double(further) : 1.0});
    QVERIFY2(closeTo(rate, expected), describe(rate, expected));
}

// A capacitance of 0 makes the part failure rate 0.
void TestCapacitorFormulas::zeroCapacitanceGivesZeroRate()
{
    const double lambdaB = baseRate("frmC1", 1, 47.3, 0.61);
    const float pcv = capacitanceFactor(*model("frmC1").capacitance, 0);
    QCOMPARE(pcv, 0.0f);
    QCOMPARE(productRoundedOnce({7.0f, 3.0f, 1.0, lambdaB, pcv, 1.0}), 0.0f);
}

// The rated-temperature limits, reference temperatures and refusals.
void TestCapacitorFormulas::ratings_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("tm");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("empties");

    QTest::newRow("frmC1 CA") << "frmC1" << 1 << 85.0 << 358.0 << " must be between 0 and 85" << false;
    QTest::newRow("frmC2 P") << "frmC2" << 1 << 150.0 << 423.0 << "must be between 0 and 150" << false;
    QTest::newRow("frmc3 65") << "frmc3" << 0 << 65.0 << 338.0 << " must be between 0 and 65" << false;
    QTest::newRow("frmc3 85") << "frmc3" << 1 << 85.0 << 358.0 << "must be between 0 and 85" << false;
    QTest::newRow("frmc6") << "frmc6" << 0 << 125.0 << 398.0 << "Input value between 0 and 125" << true;
    QTest::newRow("frmc9 200") << "frmc9" << 1 << 200.0 << 473.0 << "must be between 0 and 200" << false;
    QTest::newRow("frmc12") << "frmc12" << 0 << 120.0 << 398.0 << "Input value between 0 and 120" << true;
    QTest::newRow("frmc13 170") << "frmc13" << 2 << 170.0 << 448.0 << "must be between 0 and 170" << false;
    QTest::newRow("frmc14 105") << "frmc14" << 1 << 105.0 << 378.0 << "must be between 0 and 105" << false;
    QTest::newRow("frmc15") << "frmc15" << 0 << 80.0 << 358.0 << " T must be between 0 and 80" << true;
    QTest::newRow("frmc18") << "frmc18" << 0 << 85.0 << 358.0 << "must be between 0 and 85" << false;
    QTest::newRow("frmc19 100") << "frmc19" << 1 << 100.0 << 373.0 << "must be between 0 and 100" << false;
}

void TestCapacitorFormulas::ratings()
{
    QFETCH(QString, window);
    QFETCH(int, style);
    QFETCH(double, limit);
    QFETCH(double, tm);
    QFETCH(QString, refusal);
    QFETCH(bool, empties);

    const CapacitorModel &m = model(window);
    const CapacitorRating &expected = m.ratings.at(style);
    const QString text = expected.style ? QString::fromLatin1(expected.style) : QString();
    const CapacitorRating *rating = capacitorRating(m, text);
    QCOMPARE(rating, &expected);
    QCOMPARE(rating->limit, limit);
    QCOMPARE(rating->tm, tm);
    QCOMPARE(QString::fromLatin1(rating->refusal), refusal);
    QCOMPARE(rating->refusalEmptiesBox, empties);
}

void TestCapacitorFormulas::styleTextsMatchExactly()
{
    const CapacitorModel &c11 = model("frmc11");
    QCOMPARE(QString::fromLatin1(c11.ratings.at(1).style).size(), 153);
    const QString cp = QString::fromLatin1(model("frmC1").ratings.at(0).style);
    QCOMPARE(cp, QString("CP-Paper, By-Pass, Filter, Blocking, DC, T=125C max Rated"));
    QVERIFY(!capacitorRating(model("frmC1"), cp + " "));
    QVERIFY(!capacitorRating(model("frmC1"), cp.toLower()));
    QVERIFY(!capacitorRating(model("frmC1"), QString()));
    // A window without a style list has its one rating whatever the text.
    QCOMPARE(capacitorRating(model("frmc12"), QString()), &model("frmc12").ratings.front());
    QVERIFY(!model("frmc12").hasStyleList());
    QVERIFY(model("frmc13").hasStyleList());
}

// The models' table makes its windows: the test runs with widgets.
VOKAR_TEST_MAIN(TestCapacitorFormulas)
#include "test_capacitor_formulas.moc"
