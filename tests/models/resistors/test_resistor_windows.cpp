// The thirteen resistor windows through their real widgets on the shipped
// reference data: what only some windows do. The checks that every model
// window shares run over the resistor case table (resistorcases.cpp) in
// test_model_windows.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/resistorformulas.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"
#include "tests/models/resistors/resistorcases.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <cmath>
#include <functional>

namespace {

using namespace windowcases;

const char *const rlr = kFixedFilmStyleRlrText;
const float taps3 = potentiometerTapsFactor(3);

const WindowCase &windowCase(const QString &key) { return find(resistorWindows(), key); }

} // namespace

class TestResistorWindows : public QObject {
    Q_OBJECT

    // Opens the window as the menu does.
    static ResistorForm &open(const WindowCase &c, const QString &environment = "GF")
    {
        return static_cast<ResistorForm &>(windowcases::open(c, environment));
    }

    // The quality that the window's part picks.
    static Act qualityPick(const WindowCase &c)
    {
        for (const Act &a : partActs(c))
            if (qstrcmp(a.control, "cmbq") == 0) return a;
        qFatal("no quality in %s", c.key);
    }

    static void addWindowRows() { windowcases::addWindowRows(resistorWindows()); }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(true);
    }
    void init() { resetRun(); }

    // λb at the handbook's worked points, to three significant figures, as
    // the window shows it.
    void baseFailureRates_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("s");
        QTest::addColumn<double>("approx");
        QTest::addColumn<float>("exact");
        using V = VariableFilmStyle;
        const QString film = "Variable Nonwirewound Film and Precision", precision = "Film Precision";
        QTest::newRow("frmR2 RLR") << "Fixed Film" << rlr << "25" << "0.5" << 1.08e-3
                                   << fixedFilmBaseRate(FixedFilmStyle::RlrRl, 25, 0.5);
        QTest::newRow("frmR2 RN") << "Fixed Film" << kFixedFilmStyleRnText << "25" << "0.5" << 1.19e-3
                                  << fixedFilmBaseRate(FixedFilmStyle::RnRnr, 25, 0.5);
        QTest::newRow("frmr3 25") << "Fixed Film Power" << "" << "25" << "0.5" << 1.18e-2
                                  << fixedFilmPowerBaseRate(25, 0.5);
        QTest::newRow("frmr3 0") << "Fixed Film Power" << "" << "0" << "0" << 8.61e-3 << fixedFilmPowerBaseRate(0, 0);
        QTest::newRow("frmr5 25") << "Fixed Wirewound" << "" << "25" << "0.5" << 4.90e-3
                                  << fixedWirewoundBaseRate(25, 0.5);
        // With S = 0 the stress term is exp(0) = 1.
        const double wirewoundNoStress = 0.0031 * std::exp(std::pow(298.0 / 398.0, 10.0));
        QTest::newRow("frmr5 S 0") << "Fixed Wirewound" << "" << "25" << "0" << wirewoundNoStress
                                   << float(wirewoundNoStress);
        const struct {
            const char *key;
            double at40, at0;
            float (*rate)(double, double);
        } variable[] = {
            {"Variable Wirewound", 1.83e-2, 8.02e-3, &variableWirewoundBaseRate},
            {"Variable Wirewound Precision", 1.74e-1, 1.00e-1, &variableWirewoundPrecisionBaseRate},
            {"Variable Wirewound Semiprecision", 1.26e-1, 5.11e-2, &variableWirewoundSemiprecisionBaseRate},
            {"Variable Wirewound Power", 1.21e-1, 6.01e-2, &variableWirewoundPowerBaseRate},
            {"Variable Composition", 4.67e-2, 2.60e-2, &variableCompositionBaseRate},
            {"Variable Nonwirewound", 2.91e-2, 2.02e-2, &variableNonwirewoundBaseRate},
        };
        for (const auto &v : variable) {
            const QString name = v.key;
            QTest::newRow(qPrintable(name + " 40")) << name << "" << "40" << "0.5" << v.at40 << v.rate(40, 0.5);
            QTest::newRow(qPrintable(name + " 0")) << name << "" << "0" << "0" << v.at0 << v.rate(0, 0);
        }
        QTest::newRow("frmr13 Film 40") << film << "Film" << "40" << "0.5" << 4.31e-2
                                        << variableFilmBaseRate(V::Film, 40, 0.5);
        QTest::newRow("frmr13 Precision 40") << film << precision << "40" << "0.5" << 4.12e-2
                                             << variableFilmBaseRate(V::FilmPrecision, 40, 0.5);
        QTest::newRow("frmr13 Film 0") << film << "Film" << "0" << "0" << 2.70e-2
                                       << variableFilmBaseRate(V::Film, 0, 0);
        QTest::newRow("frmr13 Precision 0") << film << precision << "0" << "0" << 2.17e-2
                                            << variableFilmBaseRate(V::FilmPrecision, 0, 0);
    }
    void baseFailureRates()
    {
        QFETCH(QString, key);
        QFETCH(QString, style);
        QFETCH(QString, t);
        QFETCH(QString, s);
        QFETCH(double, approx);
        QFETCH(float, exact);
        const WindowCase &c = windowCase(key);
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        QHash<QString, QString> replaced{{"txtt", t}, {"txts", s}};
        if (!style.isEmpty()) replaced["cmbstyle"] = style;
        fillPart(w, c, replaced);
        calculate(w, c);
        QCOMPARE(watcher.messages().size(), 0);
        QCOMPARE(rows(), 1);
        QCOMPARE(label(w, "lblfr"), shortText(exact));
        // Half a unit of the third significant figure.
        QVERIFY2(std::abs(exact - approx) <= 0.005 * std::pow(10.0, std::floor(std::log10(approx))),
                 qPrintable(shortText(exact)));
    }

    // "Back" shows the menu and closes the window; a reopened window shows
    // nothing chosen and computes with nothing chosen before. The fixed film
    // window stays open as it is.
    void backAndReopening_data() { addWindowRows(); }
    void backAndReopening()
    {
        QFETCH(QString, key);
        const WindowCase &c = windowCase(key);
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        for (const Act &a : c.arm) act(w, a);
        const Act quality = qualityPick(c);
        act(w, quality);
        QVERIFY(w.readyToAdd);
        press(control<QPushButton>(&w, c.controls.back));
        frmPSM_base &menu = form<frmPSM_base>();
        QVERIFY(menu.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &menu);
        const bool closes = key != "Fixed Film";
        QCOMPARE(w.isLoaded(), !closes);
        pick(control<PickList>(&menu, "cmbres"), key);
        QVERIFY(w.isVisible());
        activate(&w);
        if (!closes) {
            // As it was left: its pick, its factor, its readiness.
            CONTROL(cmbq, PickList, &w, "cmbq");
            QCOMPARE(cmbq->text(), quality.text);
            QVERIFY(w.qualityFactor != 0);
            QVERIFY(w.readyToAdd);
            return;
        }
        CONTROL(cmbq, PickList, &w, "cmbq");
        QVERIFY(cmbq->text().isEmpty());
        QCOMPARE(label(w, "lblq"), QString());
        QVERIFY(!w.readyToAdd);
        QCOMPARE(w.qualityFactor, 0.0f);
        calculate(w, c);
        QCOMPARE(watcher.texts().last(), c.notArmed);
        QCOMPARE(rows(), 0);
    }

    // The fixed film window: RLR/RL parts are rated to 140 C, which
    // "Calculate" checks after the box has accepted up to 170 C.
    void fixedFilmRatedTemperature()
    {
        const WindowCase &c = windowCase("Fixed Film");
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c, {{"txtt", "150"}});
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{"must be between 0 and 140"});
        QCOMPARE(watcher.messages()[0].title, QString("Tarkesh"));
        QVERIFY(holdsFocus(control<QLineEdit>(&w, "txtt")));
        QCOMPARE(label(w, "lblfr"), QString());
        QCOMPARE(label(w, c.controls.result), QString());
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
        typeInto(control<QLineEdit>(&w, "txtt"), "140");
        calculate(w, c);
        QCOMPARE(rows(), 1);
        // RN parts go up to the box's limit.
        pick(control<PickList>(&w, "cmbstyle"), kFixedFilmStyleRnText);
        typeInto(control<QLineEdit>(&w, "txtt"), "170");
        calculate(w, c);
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(queryRows("select wt_sub from work_table")[1][0], QString(kFixedFilmStyleRnText));
    }

    // The film and precision window: the taps factor is shown before the
    // style's rated temperature refuses; the window stays armed.
    void filmRatedTemperature()
    {
        const WindowCase &c = windowCase("Variable Nonwirewound Film and Precision");
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c, {{"txtt", "150"}});
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{"must be between 0 and 110"});
        QCOMPARE(watcher.messages()[0].title, QString("Tarkesh"));
        QVERIFY(holdsFocus(control<QLineEdit>(&w, "txtt")));
        QCOMPARE(label(w, "lbltaps"), shortText(taps3));
        QCOMPARE(label(w, "lblfr"), QString());
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
        typeInto(control<QLineEdit>(&w, "txtt"), "110");
        calculate(w, c);
        QCOMPARE(rows(), 1);
        pick(control<PickList>(&w, "cmbstyle"), "Film");
        typeInto(control<QLineEdit>(&w, "txtt"), "170");
        calculate(w, c);
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(queryRows("select wt_sub from work_table")[1][0], QString("Film"));
    }

    void tapsFactor_data()
    {
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "0.792";
        QTest::newRow("1") << "1" << "0.832";
        QTest::newRow("3") << "3" << "0.9998461";
        QTest::newRow("2,5") << "2,5" << shortText(potentiometerTapsFactor(2.5));
    }
    void tapsFactor()
    {
        QFETCH(QString, taps);
        QFETCH(QString, shown);
        const WindowCase &c = windowCase("Variable Composition");
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c);
        CONTROL(box, QLineEdit, &w, "txtntaps");
        box->setText(taps); // the box's check refuses an empty text on leaving
        calculate(w, c);
        QCOMPARE(rows(), 1);
        QCOMPARE(label(w, "lbltaps"), shown);
    }

    // The network: πT of the case temperature; with πQ = πE = 1 and one
    // resistor the row holds 0.00006 times the single-precision πT.
    void networkTemperatureFactor()
    {
        const WindowCase &c = windowCase("Network Fixed Film");
        ResistorForm &w = open(c, "GB");
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "MIL-SPEC");
        typeInto(control<QLineEdit>(&w, "txtnr"), "1");
        typeInto(control<QLineEdit>(&w, "txtt"), "25");
        calculate(w, c);
        QCOMPARE(label(w, "lblpt"), QString("1"));
        pick(control<PickList>(&w, "cmbq"), "MIL-SPEC");
        typeInto(control<QLineEdit>(&w, "txtt"), "70");
        calculate(w, c);
        const float pt = networkFixedFilmTemperatureFactor(70);
        QVERIFY(std::abs(pt - 5.96f) < 0.005f);
        QCOMPARE(label(w, "lblpt"), shortText(pt));
        QCOMPARE(rows(), 2);
        QVERIFY(holds(0.00006));
        QVERIFY(holds(0.00006 * double(pt)));
        QCOMPARE(watcher.messages().size(), 0);
    }

    // The network is armed by its quality: a quality whose factor is 0 arms
    // it and is still refused.
    void networkQualityOfFactorZero()
    {
        execSql("insert into QR3_4 (quality, pq) values ('Zero', 0)");
        const WindowCase &c = windowCase("Network Fixed Film");
        ResistorForm &w = open(c);
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "Zero");
        execSql("delete from QR3_4 where quality = 'Zero'");
        QVERIFY(w.readyToAdd);
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{" Choise QF"});
        QVERIFY(holdsFocus(control<PickList>(&w, "cmbq")));
    }

    // The thermistor reads λb by type when the type is picked.
    void thermistorBaseRateByType()
    {
        ResistorForm &w = open(windowCase("Thermistor"));
        pick(control<PickList>(&w, "cmbstyle"), "Bead");
        QCOMPARE(label(w, "lblfr"), QString("0.021"));
        QCOMPARE(form<frmr8>().chosenStyle, QString("Bead"));
        QCOMPARE(itemsOf(control<PickList>(&w, "cmbstyle")), (QStringList{"Bead", "Disk", "Rod"}));
    }

    // The semiprecision window reads πQ from QR11, whose texts its list shows.
    void semiprecisionQualityFromItsOwnTable()
    {
        ResistorForm &w = open(windowCase("Variable Wirewound Semiprecision"));
        QCOMPARE(itemsOf(control<PickList>(&w, "cmbq")), (QStringList{"MIL-SPEC", "Lower"}));
        pick(control<PickList>(&w, "cmbq"), "MIL-SPEC");
        QCOMPARE(w.qualityFactor, 2.0f);
        QCOMPARE(label(w, "lblq"), QString("2"));
    }
};

VOKAR_TEST_MAIN(TestResistorWindows)
#include "test_resistor_windows.moc"
