// The coil, relay, connection, printed-board connector and interconnection
// assembly windows through their real widgets, opened from the part-stress
// menu, on the shipped reference data in a real ODBC data source. The case
// table (interconnectcases.cpp) holds each window's part, its refusals in
// order, its row and its arming events, and test_model_windows runs the
// shared checks over it; what only one window does has a test of its own.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/interconnect/interconnectformulas.h"
#include "models/interconnect/interconnectwindows.h"
#include "tests/models/interconnect/interconnectcases.h"
#include "tests/support/approx.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <cmath>

using namespace windowcases;

namespace {

const QString invalid = invalidResultMessage;

const QList<WindowCase> &windows() { return interconnectWindows(); }

double recordedValue() { return queryRows("select wt_value from work_table")[0][0].toDouble(); }

} // namespace

class TestInterconnectWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The connector's texts are read with the locale's conversion.
        QLocale::setDefault(QLocale::c());
        openTestDataSource(true);
    }
    void init() { resetRun(); }

    void opensFromTheMenu_data();
    void opensFromTheMenu();
    void controlsStandAsTheirRowsSay_data();
    void controlsStandAsTheirRowsSay();
    void handbookCases_data();
    void handbookCases();
    void coilOpensOnItsListAndGoesBackWithoutATemperature();
    void coilShowsTheHandbookBaseRate();
    void connectionTypeEmptiesAndFocusesTheCount();
    void connectionCountOfZeroIsRefusedOnLeaving();
    void connectorRefusesInputsWithoutARate_data();
    void connectorRefusesInputsWithoutARate();
    void connectorShowsRiseAndReadsItsEnvironmentAtCalculate();
    void connectorWithoutTheEnvironmentsRowIsRefused_data();
    void connectorWithoutTheEnvironmentsRowIsRefused();
    void connectorTemperatureBeyondTheSingleRangeIsRefused();
    void factorBeyondTheRangeShowsNoNumber_data();
    void factorBeyondTheRangeShowsNoNumber();
    void interconnectionWithoutWaveSolderingRecords();
    void interconnectionWithNoHolesIsRefused();
    void armingRowWithAFactorOfZero_data();
    void armingRowWithAFactorOfZero();
    void negativeFactorsCancelNothing();
};

// Each list item and button of the menu opens its window, which reads its
// environment factor when it loads (the connector only when it calculates),
// fills its lists, shows no choice and has the focus on its first list.
void TestInterconnectWindows::opensFromTheMenu_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("envQuery"); // empty: none at load
    QTest::addColumn<QString>("envLabel");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QString>("firstFocus");
    QTest::newRow("frmcoils") << "coils" << "select pe from PSM_Coil where envir = 'GF'" << "lblenv"
                              << QStringList{"cmbCF", "cmbQF"} << "cmbCF";
    QTest::newRow("frmrel") << "relays" << "select pe from PSM_rel where envir = 'GF'" << "lblenv"
                            << QStringList{"cmbfr", "cmbQF"} << "cmbfr";
    QTest::newRow("frmPSMconnection") << "CONNECTIONS"
                                      << "select con_envirF from con_envirF where con_envir = 'GF'" << "Lb_envir"
                                      << QStringList{"Cb_type", "Cb_gr"} << "Cb_type";
    QTest::newRow("frmPSMconnector") << "CONNECTORS" << QString() << "lblenv"
                                     << QStringList{"cmbG", "cmbM", "cmbq"} << "cmbG";
    QTest::newRow("frmPSMinter") << "INTERCONNECTIONS" << "select pe from Envir_Inter where envir = 'GF'"
                                 << "lblenv" << QStringList{"cmbfr", "cmbpc", "Cmbq"} << "cmbfr";
}

void TestInterconnectWindows::opensFromTheMenu()
{
    QFETCH(QString, key);
    QFETCH(QString, envQuery);
    QFETCH(QString, envLabel);
    QFETCH(QStringList, lists);
    QFETCH(QString, firstFocus);
    const WindowCase &c = find(windows(), key);
    PartStressForm &w = openFromTheMenu(c);
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), c.caption);
    if (envQuery.isEmpty()) {
        QCOMPARE(w.environmentFactor, 0.0f);
        QVERIFY(label(w, qPrintable(envLabel)).isEmpty());
    } else {
        const float pe = queryRows(envQuery)[0][0].toFloat();
        QVERIFY(pe > 0);
        QCOMPARE(w.environmentFactor, pe);
        QCOMPARE(readDecimal(label(w, qPrintable(envLabel))), double(pe));
    }
    for (const QString &l : lists) {
        CONTROL(list, PickList, &w, qPrintable(l));
        QVERIFY2(!itemsOf(list).isEmpty(), qPrintable(l));
        QVERIFY(list->text().isEmpty());
    }
    activate(&w);
    QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(firstFocus))));
    QCOMPARE(w.lastRate, 0.0);
    QVERIFY(!w.readyToAdd);
}

// Where controls stand: a second caption+control pair right of the first, on
// its row ("beside"), or the result's row under the buttons ("below"). A
// factor "next" to its list follows it with only its own caption between.
void TestInterconnectWindows::controlsStandAsTheirRowsSay_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("next");
    const struct {
        const char *key, *first, *second;
        bool beside, next = false;
    } rows[] = {
        {"coils", "txtHST", "lblfr", true},        {"coils", "cmbCF", "lblcf", true},
        {"coils", "cmbQF", "lblq", true},          {"coils", "cmdcalcoil", "lblrescoil", false},
        {"relays", "cmbfr", "lblfr", true},        {"relays", "cmbQF", "lblq", true},
        {"relays", "cmdcalrey", "lblresrey", false},
        {"CONNECTIONS", "Cb_type", "Lb_envir", true}, {"CONNECTIONS", "Lb_BFR", "txtNumC", true},
        {"CONNECTIONS", "CmdcompC", "Lblrate", false},
        {"INTERCONNECTIONS", "cmbfr", "Lblfr", true, true}, {"INTERCONNECTIONS", "cmbpc", "lblpc", true, true},
        {"INTERCONNECTIONS", "Cmbq", "Lblq", true, true},
    };
    for (const auto &r : rows)
        QTest::addRow("%s %s %s", r.key, r.first, r.second) << r.key << r.first << r.second << r.beside << r.next;
}

void TestInterconnectWindows::controlsStandAsTheirRowsSay()
{
    QFETCH(QString, key);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, beside);
    QFETCH(bool, next);
    PartStressForm &w = open(find(windows(), key));
    CONTROL(firstControl, QWidget, &w, qPrintable(first));
    CONTROL(secondControl, QWidget, &w, qPrintable(second));
    const QRect a = firstControl->geometry();
    const QRect b = secondControl->geometry();
    QCOMPARE(secondControl->parentWidget(), firstControl->parentWidget());
    if (!beside) {
        QVERIFY2(b.top() > a.bottom(), "not below");
        return;
    }
    QVERIFY2(b.top() < a.bottom() && a.top() < b.bottom(), "not on one row");
    QVERIFY(b.left() > a.right());
    if (!next) return;
    // The room between them, less the captions standing there.
    int gap = b.left() - a.right() - 1;
    for (QLabel *caption : w.findChildren<QLabel *>()) {
        const QRect c = caption->geometry();
        if (caption->parentWidget() == firstControl->parentWidget() && c.left() > a.right() && c.right() < b.left()
            && c.top() < a.bottom() && a.top() < c.bottom())
            gap -= c.width();
    }
    QVERIFY2(gap <= 3 * w.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing), qPrintable(QString("%1 px").arg(gap)));
}

// Parts worked by hand from the handbook formulas and the shipped factors,
// recorded through the windows (GF unless the row says otherwise).
void TestInterconnectWindows::handbookCases_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("acts"); // control=text pairs, in order
    QTest::addColumn<double>("expected");
    // 0.00035 exp((428/409)^10) * 4 (MIL-SPEC) * 1 (fixed) * 4 (GF).
    QTest::newRow("coil 155 C") << "coils" << "GF"
                                << QStringList{"cmbCF=Fixed", "cmbQF=MIL-SPEC (MIL-C-15305, non-ER)", "txtHST=155"}
                                << 0.00169029398341 * 16;
    // 0.00035 exp((273.5/409)^10), S quality 0.03, variable 2, SF 0.5.
    QTest::newRow("coil 0,5 C in SF") << "coils" << "SF"
                                      << QStringList{"cmbCF=Variable", "cmbQF=S", "txtHST=0,5"}
                                      << 0.000356313881170 * 0.03 * 2 * 0.5;
    QTest::newRow("relays in CL") << "relays" << "CL" << QStringList{"cmbfr=Hybrid", "cmbQF=MIL-SPEC", "txtn=1"}
                                  << 295.0;
    QTest::newRow("relays 3,5 read as 3") << "relays" << "GF"
                                          << QStringList{"cmbfr=Solid state time delay", "cmbQF=Lower", "txtn=3,5"}
                                          << 3 * 4 * 3 * 0.5;
    QTest::newRow("connection in CL") << "CONNECTIONS" << "CL"
                                      << QStringList{"Cb_type=Hand solder, without wrapping",
                                                     "txtNumC=1", "Cb_gr=all non-crimp connections"}
                                      << 0.0026 * 420;
    QTest::newRow("connections 2.5") << "CONNECTIONS" << "GF"
                                     << QStringList{"Cb_type=Reflow solder", "txtNumC=2.5",
                                                    "Cb_gr=Manual, standard (crimp)"}
                                     << 2 * 2.5 * 6.9e-5 * 2;
    // Lower quality in CL 970, 70 C, >50 cycles 4, 24 contacts.
    QTest::newRow("connector in CL") << "CONNECTORS" << "CL"
                                     << QStringList{"cmbM=>50", "txtn=1", "txtAC=24", "txtA=2", "txtt=70",
                                                    "cmbG=20", "cmbq=LOWER QUALITY"}
                                     << 13.3587599927;
    // Every factor and count 1 but lambda_b: (1 + 14) lambda_b; discrete
    // wiring 0.00026, 2 planes, MIL-SPEC, GB.
    QTest::newRow("interconnection N1 = N2 = 1") << "INTERCONNECTIONS" << "GB"
                                                 << QStringList{"cmbfr=Discrete wiring with electroless deposited "
                                                                "PTH (<= 2 levels of circuitry)",
                                                                "cmbpc=2", "Cmbq=MIL-SPEC", "TxtN=1", "txtN1=1",
                                                                "txtN2=1"}
                                                 << 15 * 0.00026;
    // N read as 2 from 2,5; N1 and N2 read with the comma as the point.
    QTest::newRow("interconnection commas") << "INTERCONNECTIONS" << "GF"
                                            << QStringList{QString("cmbfr=") + printedWiring, "cmbpc=18",
                                                           "Cmbq=Lower", "TxtN=2,5", "txtN1=2,5", "txtN2=0,5"}
                                            << 2 * 2 * 2 * 4.1e-5 * (4.02 * 2.5 + 17.02 * 0.5);
}

void TestInterconnectWindows::handbookCases()
{
    QFETCH(QString, key);
    QFETCH(QString, environment);
    QFETCH(QStringList, acts);
    QFETCH(double, expected);
    const WindowCase &c = find(windows(), key);
    PartStressForm &w = open(c, environment);
    MessageWatcher watcher;
    for (const QString &a : acts) {
        const QString name = a.section('=', 0, 0);
        act(w, {qPrintable(name), a.section('=', 1)});
    }
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(rows(), 1);
    QVERIFY2(closeTo(recordedValue(), expected),
             qPrintable(QString("%1 vs %2").arg(recordedValue(), 0, 'g', 12).arg(expected, 0, 'g', 12)));
}

// The coil window opens on its construction list, not in its empty
// temperature box, so "Back" answers at once; "Calculate" still asks for the
// temperature.
void TestInterconnectWindows::coilOpensOnItsListAndGoesBackWithoutATemperature()
{
    PartStressForm &w = open(find(windows(), "coils"));
    QVERIFY(holdsFocus(control<QWidget>(&w, "cmbCF")));
    MessageWatcher watcher;
    pick(control<PickList>(&w, "cmbCF"), "Fixed");
    pick(control<PickList>(&w, "cmbQF"), "M");
    press(control<QPushButton>(&w, "cmdcalcoil"));
    QCOMPARE(watcher.texts(), QStringList{"Input value for number of Coils"});
    QVERIFY(holdsFocus(control<QWidget>(&w, "txtHST")));
    press(control<QPushButton>(&w, "cmdbd1"));
    QCOMPARE(watcher.texts().size(), 2); // the empty box's check on leaving
    QCOMPARE(watcher.texts().last(), QString("number must be positive"));
    QVERIFY(w.isVisible());
    typeInto(control<QLineEdit>(&w, "txtHST"), "25");
    press(control<QPushButton>(&w, "cmdbd1"));
    QVERIFY(!w.isVisible());
    QVERIFY(form<frmPSM_base>().isVisible());
    QCOMPARE(rows(), 0);
}

// lambda_b follows section 11.2 with the power 10 inside the exponential.
void TestInterconnectWindows::coilShowsTheHandbookBaseRate()
{
    const WindowCase &c = find(windows(), "coils");
    PartStressForm &w = open(c);
    fillPart(w, c, {{"txtHST", "155"}});
    calculate(w, c);
    const double shown = readDecimal(label(w, "lblfr"));
    QVERIFY2(closeTo(shown, 0.00169029398341), qPrintable(label(w, "lblfr")));
    QCOMPARE(label(w, "lblfr"), shortText(coilBaseRate(155)));
    QVERIFY(closeTo(recordedValue(), 0.00169029398341 * 20 * 2 * 4));
}

// A connection type empties the count box and puts the cursor there, also
// when a count had been typed; "Back" then leaves without a count.
void TestInterconnectWindows::connectionTypeEmptiesAndFocusesTheCount()
{
    PartStressForm &w = open(find(windows(), "CONNECTIONS"));
    CONTROL(count, QLineEdit, &w, "txtNumC");
    typeInto(count, "5");
    pick(control<PickList>(&w, "Cb_type"), "Weld");
    QVERIFY(count->text().isEmpty());
    QVERIFY(holdsFocus(count));
    QCOMPARE(label(w, "Lb_BFR"), shortText(5e-05f));
    press(control<QPushButton>(&w, "cmdb"));
    QVERIFY(!w.isVisible());
}

// A count of 0 or less never reaches "Calculate": it would record 0 or a
// negative rate.
void TestInterconnectWindows::connectionCountOfZeroIsRefusedOnLeaving()
{
    const WindowCase &c = find(windows(), "CONNECTIONS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    pick(control<PickList>(&w, "Cb_type"), "Crimp");
    pick(control<PickList>(&w, "Cb_gr"), "Automated (crimp)");
    typeInto(control<QLineEdit>(&w, "txtNumC"), "0");
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList{"number must be positive"});
    QCOMPARE(watcher.messages().last().title, QString("Tarkesh"));
    QVERIFY(holdsFocus(control<QWidget>(&w, "txtNumC")));
    QCOMPARE(rows(), 0);
    typeInto(control<QLineEdit>(&w, "txtNumC"), "12abc");
    calculate(w, c);
    QCOMPARE(watcher.texts().last(), QString("Enter number of connections"));
    QCOMPARE(watcher.messages().last().title, c.caption);
    CONTROL(txtNumC, QLineEdit, &w, "txtNumC");
    QVERIFY(txtNumC->text().isEmpty());
    QCOMPARE(rows(), 0);
}

// Gauge, current and active contacts that give no rise or no piP are
// refused at "Calculate" with "enter number", the focus on that control.
void TestInterconnectWindows::connectorRefusesInputsWithoutARate_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("contacts 0") << "txtAC" << "0";
    QTest::newRow("contacts 0.5") << "txtAC" << "0.5";
    QTest::newRow("contacts abc") << "txtAC" << "abc";
    QTest::newRow("contacts 2,5 in the C locale") << "txtAC" << "2,5";
    QTest::newRow("current x") << "txtA" << "x";
    QTest::newRow("current 1x") << "txtA" << "1x";
    QTest::newRow("current -1") << "txtA" << "-1";
    // The locale's conversion reads these too; they are no number here.
    QTest::newRow("contacts nan") << "txtAC" << "nan";
    QTest::newRow("current inf") << "txtA" << "inf";
}

void TestInterconnectWindows::connectorRefusesInputsWithoutARate()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    const WindowCase &c = find(windows(), "CONNECTORS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{box, text}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList{"enter number"});
    QCOMPARE(watcher.messages().last().title, QString("Tarkesh"));
    QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(box))));
    CONTROL(boxControl, QLineEdit, &w, qPrintable(box));
    QCOMPARE(boxControl->text(), text);
    QVERIFY(w.readyToAdd);
    QCOMPARE(rows(), 0);
}

// Gauge 22 at 1 A rises 0.989 (an aid only); the environment factor comes
// from the table of the chosen quality class when "Calculate" runs.
void TestInterconnectWindows::connectorShowsRiseAndReadsItsEnvironmentAtCalculate()
{
    const WindowCase &c = find(windows(), "CONNECTORS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{"cmbq", "LOWER QUALITY"}});
    QVERIFY(label(w, "lblenv").isEmpty());
    calculate(w, c);
    QCOMPARE(label(w, "lbla"), QString("0.989"));
    QCOMPARE(label(w, "lblenv"), QString("7"));
    QCOMPARE(label(w, "lblAC"), shortText(connectorActivePinsFactor(11)));
    QCOMPARE(label(w, "lblfr"), shortText(connectorBaseRate(40)));
    QVERIFY(holds(double(productRoundedOnce({7, 2, connectorBaseRate(40), 3, connectorActivePinsFactor(11)}))));
    pick(control<PickList>(&w, "cmbq"), "MIL-SPEC");
    pick(control<PickList>(&w, "cmbM"), ">5 to 50");
    calculate(w, c);
    QCOMPARE(label(w, "lblenv"), QString("3"));
    QCOMPARE(rows(), 2);
    QCOMPARE(watcher.texts(), QStringList());
}

// The table of the chosen quality class without a row of the run's
// environment: that press is refused, naming the table and the environment,
// with nothing shown or recorded; the other class's factor of an earlier
// press does not stand in. Each press reads again: once the row is back, the
// part records with it.
void TestInterconnectWindows::connectorWithoutTheEnvironmentsRowIsRefused_data()
{
    QTest::addColumn<QString>("quality"); // the class whose row is missing
    QTest::addColumn<QString>("table");
    QTest::addColumn<float>("pe");        // its factor in GF
    QTest::addColumn<QString>("other");
    QTest::addColumn<float>("otherPe");
    QTest::newRow("lower quality") << "LOWER QUALITY" << "PSML" << 7.0f << "MIL-SPEC" << 3.0f;
    QTest::newRow("MIL-SPEC") << "MIL-SPEC" << "PSM_inter_MIL" << 3.0f << "LOWER QUALITY" << 7.0f;
}

void TestInterconnectWindows::connectorWithoutTheEnvironmentsRowIsRefused()
{
    QFETCH(QString, quality);
    QFETCH(QString, table);
    QFETCH(float, pe);
    QFETCH(QString, other);
    QFETCH(float, otherPe);
    const WindowCase &c = find(windows(), "CONNECTORS");
    const auto rate = [](float environmentFactor) {
        return double(connectorPartRate(environmentFactor, 2, connectorBaseRate(40), 3, connectorActivePinsFactor(11)));
    };
    execSql(QString("update %1 set envir = 'gone' where envir = 'GF'").arg(table));
    auto restore = qScopeGuard([&] { execSql(QString("update %1 set envir = 'GF' where envir = 'gone'").arg(table)); });
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{"cmbq", other}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(label(w, "lblenv"), shortText(otherPe));
    QVERIFY(holds(rate(otherPe)));

    CONTROL(cmbq, PickList, &w, "cmbq");
    pick(cmbq, quality);
    pick(control<PickList>(&w, "cmbM"), ">5 to 50");
    for (int press = 0; press < 2; ++press) {
        calculate(w, c);
        QCOMPARE(watcher.texts().mid(2 * press),
                 (QStringList{QString("Table %1 has no row for \"GF\".").arg(table), invalid}));
        QCOMPARE(watcher.messages()[2 * press].title, QString("Tarkesh"));
        QCOMPARE(watcher.messages()[2 * press + 1].title, c.caption);
        QCOMPARE(w.environmentFactor, 0.0f);
        QCOMPARE(label(w, "lblenv"), QString());
        QCOMPARE(label(w, "lblres"), QString());
        QCOMPARE(rows(), 1);
        QVERIFY(w.readyToAdd);
    }

    restore.dismiss();
    execSql(QString("update %1 set envir = 'GF' where envir = 'gone'").arg(table));
    calculate(w, c);
    QCOMPARE(watcher.messages().size(), 4);
    QCOMPARE(label(w, "lblenv"), shortText(pe));
    QCOMPARE(label(w, "lblres"), shortText(float(rate(pe))));
    QCOMPARE(rows(), 2);
    QVERIFY(holds(rate(pe)));
}

// The contact temperature has no upper limit; a rate beyond single
// precision is refused and nothing recorded.
void TestInterconnectWindows::connectorTemperatureBeyondTheSingleRangeIsRefused()
{
    const WindowCase &c = find(windows(), "CONNECTORS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{"txtt", "900"}, {"cmbq", "MIL-SPEC"}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList{invalid});
    QCOMPARE(rows(), 0);
    QVERIFY(w.readyToAdd);
}

// A factor beyond single precision is shown as no number: its label stays
// empty, and the result is refused.
void TestInterconnectWindows::factorBeyondTheRangeShowsNoNumber_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("connector temperature") << "CONNECTORS" << "txtt" << "900" << "lblfr";
    QTest::newRow("connector active contacts") << "CONNECTORS" << "txtAC" << "1e10" << "lblAC";
    QTest::newRow("coil hot spot") << "coils" << "txtHST" << "1e10" << "lblfr";
}

void TestInterconnectWindows::factorBeyondTheRangeShowsNoNumber()
{
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, label);
    const WindowCase &c = find(windows(), key);
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{box, text}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList{invalid});
    QCOMPARE(windowcases::label(w, qPrintable(label)), QString());
    checkNoLabelShowsANonFiniteNumber(w);
    QCOMPARE(rows(), 0);
}

// A board with no hand soldering (N2 = 0) and one with no wave soldering
// (N1 = 0) both record.
void TestInterconnectWindows::interconnectionWithoutWaveSolderingRecords()
{
    const WindowCase &c = find(windows(), "INTERCONNECTIONS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{"txtN1", "0"}});
    calculate(w, c);
    fillPart(w, c, {{"txtN1", "100"}, {"txtN2", "0"}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList());
    QCOMPARE(rows(), 2);
    QVERIFY(holds(double(interconnectionPartRate(2, 2, 1, 4.1e-5f, 1.56f, 0, 10))));
    QVERIFY(holds(double(interconnectionPartRate(2, 2, 1, 4.1e-5f, 1.56f, 100, 0))));
    // By hand: 2 * 2 * 4.1e-5 * 14.56 * 10 and 2 * 2 * 4.1e-5 * 1.56 * 100.
    const auto values = queryRows("select wt_value from work_table order by wt_value");
    QVERIFY(closeTo(values[0][0].toDouble(), 0.0238784));
    QVERIFY(closeTo(values[1][0].toDouble(), 0.025584));
}

// Both counts 0: no holes, no rate; "number must be positive" after the
// window's own checks, the focus on N1.
void TestInterconnectWindows::interconnectionWithNoHolesIsRefused()
{
    const WindowCase &c = find(windows(), "INTERCONNECTIONS");
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c, {{"txtN1", "0"}, {"txtN2", "0"}});
    calculate(w, c);
    QCOMPARE(watcher.texts(), QStringList{"number must be positive"});
    QCOMPARE(watcher.messages().last().title, QString("Tarkesh"));
    QVERIFY(holdsFocus(control<QWidget>(&w, "txtN1")));
    QVERIFY(w.readyToAdd);
    QCOMPARE(rows(), 0);
}

// A pick whose row holds 0 arms the window; "Calculate" then asks for that
// choice in its place among the checks.
void TestInterconnectWindows::armingRowWithAFactorOfZero_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("update"); // sets the factor; %1 is the value
    QTest::addColumn<QString>("was");
    QTest::addColumn<QStringList>("acts");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("focus");
    QTest::newRow("relay type") << "relays" << "update t_rel set fb = %1 where type = 'Hybrid'" << "0.5"
                                << QStringList{"cmbfr=Hybrid", "txtn=2"}
                                << QStringList{" Choise QF", " Choise type"} << "cmbfr";
    QTest::newRow("technology") << "INTERCONNECTIONS"
                                << QString("update INTER_hb set hb = %1 where T = '%2'").arg("%1", printedWiring)
                                << "4.1e-05" << QStringList{QString("cmbfr=") + printedWiring}
                                << QStringList{" Choise Technology"} << "cmbfr";
    QTest::newRow("mating cycles") << "CONNECTORS" << "update INTER_pk set pk = %1 where per = '>50'" << "4.0"
                                   << QStringList{"cmbM=>50"} << QStringList{" Choise Mating/Unmating Cycles"}
                                   << "cmbM";
}

void TestInterconnectWindows::armingRowWithAFactorOfZero()
{
    QFETCH(QString, key);
    QFETCH(QString, update);
    QFETCH(QString, was);
    QFETCH(QStringList, acts);
    QFETCH(QStringList, messages);
    QFETCH(QString, focus);
    const WindowCase &c = find(windows(), key);
    execSql(update.arg("0"));
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    for (const QString &a : acts) act(w, {qPrintable(a.section('=', 0, 0)), a.section('=', 1)});
    QVERIFY(w.readyToAdd);
    if (messages.size() > 1) {
        calculate(w, c);
        act(w, {"cmbQF", "Lower"});
    }
    calculate(w, c);
    execSql(update.arg(was));
    QCOMPARE(watcher.texts(), messages);
    QCOMPARE(watcher.messages().last().title, c.caption);
    QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(focus))));
    QCOMPARE(rows(), 0);
}

// No handbook table holds a factor below 0. The relay's πE of -21 and πQ of
// -4, whose signs would cancel in the product, are both reported: the window
// holds no environment factor, the quality is no choice, and with another
// quality "Calculate" still records nothing.
void TestInterconnectWindows::negativeFactorsCancelNothing()
{
    const QString pe = queryRows("select pe from PSM_rel where envir = 'GF'")[0][0];
    const QString pq = queryRows("select pq from QRel where quality = 'Lower'")[0][0];
    execSql("update PSM_rel set pe = -21 where envir = 'GF'");
    execSql("update QRel set pq = -4 where quality = 'Lower'");
    const auto restore = qScopeGuard([&] {
        execSql("update PSM_rel set pe = ? where envir = 'GF'", {pe.toDouble()});
        execSql("update QRel set pq = ? where quality = 'Lower'", {pq.toDouble()});
    });
    const WindowCase &c = find(windows(), "relays");
    MessageWatcher watcher;
    PartStressForm &w = openFromTheMenu(c);
    fillPart(w, c);
    CONTROL(cmbQF, PickList, &w, "cmbQF");
    QCOMPARE(cmbQF->text(), QString());
    QCOMPARE(label(w, "lblq"), QString());
    calculate(w, c);
    pick(cmbQF, "MIL-SPEC");
    calculate(w, c);
    QCOMPARE(watcher.texts(), (QStringList{"The value of pe in table PSM_rel for \"GF\" is negative.",
                                           "The value of pq in table QRel for \"Lower\" is negative.",
                                           " Choise QF", invalid}));
    QCOMPARE(label(w, "lblenv"), QString());
    QCOMPARE(label(w, "lblresrey"), QString());
    QCOMPARE(rows(), 0);
    QVERIFY(w.readyToAdd);
}

VOKAR_TEST_MAIN(TestInterconnectWindows)
#include "test_interconnect_windows.moc"
