// The seven transistor and two diode windows through their real widgets, on
// the shipped reference data, opened as the part-stress menu opens them: what
// only some windows do, in a table or a test of its own. The checks that
// every model window shares run over the semiconductor case table
// (semiconductorcases.cpp) in test_model_windows.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/semiconductors/diodes.h"
#include "models/semiconductors/highfrequencytransistors.h"
#include "models/semiconductors/lowfrequencytransistors.h"
#include "models/semiconductors/semiconductorformulas.h"
#include "tests/models/semiconductors/semiconductorcases.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"
#include "tests/support/approx.h"

#include <QLabel>
#include <QScopeGuard>
#include <cmath>
#include <functional>

namespace {

using namespace windowcases;

double pt(TemperatureConstant c, double tj) { return junctionTemperatureFactor(c, tj); }

const QList<WindowCase> &windows() { return semiconductorWindows(); }

const WindowCase &windowCase(const QString &key) { return find(windows(), key); }

PickList *menuList(const WindowCase &c) { return control<PickList>(&form<frmPSM_base>(), c.family->menuList); }

// Sets the environment code and circuit name before the menu is shown, so any window opened from
// it afterwards reads its environment factor for that code, as everyMenuItemOpensItsWindow checks
// against the table.
frmPSM_base &showMenu(const QString &environment)
{
    environmentCode = environment;
    circuitName = "board";
    frmPSM_base &menu = form<frmPSM_base>();
    menu.showForm();
    // Activating the menu here lets the caller pick from its lists straight away.
    activate(&menu);
    return menu;
}

// Acts on the window, then presses "Calculate"; the messages it showed.
QList<SeenMessage> calculateAfter(PartStressForm &w, const WindowCase &c, const QList<Act> &acts)
{
    // Created before the acts run, so a message raised while leaving a box is counted as well as
    // one raised by "Calculate"; an empty list means the part went through without any message.
    MessageWatcher watcher;
    for (const Act &a : acts) act(w, a);
    calculate(w, c);
    return watcher.messages();
}

} // namespace

// Registers the act list with Qt's meta-type system, so QTest::addColumn and QFETCH can carry a
// whole list of acts in one data row.
Q_DECLARE_METATYPE(QList<windowcases::Act>)

class TestSemiconductorWindows : public QObject {
    Q_OBJECT

    static void addWindowRows() { windowcases::addWindowRows(windows()); }

private slots:
    // Opens the reference data once, before the first test.
    void initTestCase() { openTestDataSource(true); }
    // Reset before each test, so the row counts and the single work_table row the tests check come
    // from that test alone.
    void init() { resetRun(); }

    // The menu's transistor and diode lists offer every window of the table
    // in both environments, and each item opens its window, which reads its
    // environment factor under the menu's text and lists its qualities.
    void everyMenuItemOpensItsWindow()
    {
        // Both environments are walked, so a menu list or an environment factor that works in only
        // one of them fails here.
        for (const QString &environment : {QString("GF"), QString("CL")}) {
            frmPSM_base &menu = showMenu(environment);
            for (const char *listName : {"Cmb_TR1", "cmbD"}) {
                const QStringList items = itemsOf(control<PickList>(&menu, listName));
                // Counts the table's windows whose family names this menu list; the count is
                // checked to be above zero first, so an empty list cannot pass the size comparison
                // by matching an empty table.
                qsizetype offered = 0;
                for (const WindowCase &c : windows())
                    if (qstrcmp(c.family->menuList, listName) == 0) ++offered;
                QVERIFY(offered > 0);
                QCOMPARE(items.size(), offered);
                for (const QString &item : items) {
                    // The menu item's text is the table key, so every item the menu offers must
                    // have a case in the table, or the lookup fails.
                    const WindowCase &c = windowCase(item);
                    // The menu is activated again for each item, because opening a window takes
                    // the activation away from it.
                    activate(&menu);
                    pick(control<PickList>(&menu, listName), item);
                    PartStressForm &w = c.window();
                    QVERIFY2(w.isVisible(), qPrintable(item));
                    QCOMPARE(w.windowTitle(), c.caption);
                    // The expected factor is read straight from the environment table, by the
                    // item's type and the environment code. It is compared with the window's field
                    // as a float and with its label as shortText shows it.
                    const QString pe = queryRows(QString("select %1 from %2 where %3 = ? and envir = ?")
                                                     .arg(c.family->envFactorColumn, c.family->envTable,
                                                          c.family->envTypeColumn),
                                                 {item, environment})[0][0];
                    QCOMPARE(w.environmentFactor, pe.toFloat());
                    QCOMPARE(label(w, c.controls.environment), shortText(pe.toFloat()));
                    // Each window opens with a quality list that has items, but none of them
                    // picked yet.
                    CONTROL(quality, PickList, &w, c.controls.quality);
                    QVERIFY(!itemsOf(quality).isEmpty());
                    QVERIFY(quality->text().isEmpty());
                    // Each window is closed before the next item, so every item opens its own
                    // window fresh.
                    w.closeForm();
                }
            }
        }
    }

    // The message on a typed value carries the program's name: Olvane's too.
    void notANumberTitledWithTheProgram()
    {
        // The guard below puts the default edition back even when a check fails and returns early;
        // later tests expect the default edition's title on their messages.
        setEdition(Edition::Olvane);
        const auto restore = qScopeGuard([] { setEdition(Edition::Tarkesh); });
        PartStressForm &w = open(windowCase(highPower));
        // Types a non-number and leaves the box. The window must refuse the value with its message
        // and keep the focus in the box.
        const LeaveOutcome seen = leaveWith(control<QLineEdit>(&w, "txtTj"), "abc");
        QCOMPARE(seen.messages, QStringList{"enter number"});
        QCOMPARE(seen.titles, QStringList{"Olvane"});
        QVERIFY(seen.focusKept);
    }

    // The factor that leaving a box, or picking an item, shows; the control
    // that has the focus afterwards.
    void factorShownAfterAnAction_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus"); // empty: not checked
        // Short names after the window forms (frmtr1 and so on), so the rows below stay readable.
        const QString tr1 = lowFrequencyBipolar, tr2 = lowFrequencySiFet, tr4 = unijunction, tr5 = lowNoise,
                      tr6 = highPower, tr7 = gaasFet, tr8 = highFrequencySiFet;
        // Returns the row by reference, so the column values can be chained onto it with <<.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // πT of the low-frequency bipolar window is kept and shown in double precision.
        row("frmtr1 Tj 100") << tr1 << "txtpt" << "100" << "lblpt" << shortText(pt(kLowFrequencyBipolarT, 100))
                             << "Txtpr";
        // The comma stops the read at 25, whose factor shows as "1". In the power box below,
        // "0,05" shows the same as "0.05".
        row("frmtr1 Tj 25,7 reads 25") << tr1 << "txtpt" << "25,7" << "lblpt" << "1" << "Txtpr";
        // An empty box reads as 0, so the label shows the factor at 0 °C, not nothing.
        row("frmtr1 Tj empty reads 0") << tr1 << "txtpt" << "" << "lblpt" << shortText(pt(kLowFrequencyBipolarT, 0))
                                       << "Txtpr";
        // At 0.05 and at 0.1 the power factor shows the same 0.43, and nothing decides where the
        // focus goes, so no focus is checked.
        row("frmtr1 Pr 0.05") << tr1 << "Txtpr" << "0.05" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 0,05") << tr1 << "Txtpr" << "0,05" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 0.1") << tr1 << "Txtpr" << "0.1" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 1") << tr1 << "Txtpr" << "1" << "lblpr" << "1" << "";
        row("frmtr1 Pr 500") << tr1 << "Txtpr" << "500" << "lblpr" << shortText(powerRatingFactor(500)) << "";
        // A power rating of 0 leaves the label empty and keeps the focus in the box.
        row("frmtr1 Pr 0 keeps nothing") << tr1 << "Txtpr" << "0" << "lblpr" << "" << "Txtpr";
        // A voltage stress of 0 shows 0.045, and the focus moves on to the quantity box.
        row("frmtr1 Vs 0") << tr1 << "txtvf" << "0" << "lblps" << "0.045" << "txtnum";
        row("frmtr1 Vs 0,5") << tr1 << "txtvf" << "0,5" << "lblps" << shortText(voltageStressFactor(0.5)) << "txtnum";
        // Picking an application sets its fixed factor: 1.5 for linear amplification, 0.7 for
        // switching.
        row("frmtr1 linear amplification") << tr1 << "cmbapl" << "Linear Amplification" << "lblapp" << "1.5"
                                           << "txtpt";
        row("frmtr1 switching") << tr1 << "cmbapl" << "Switching" << "lblapp" << "0.7" << "txtpt";
        // Picking a quality shows its factor and leaves the focus on the list.
        row("frmtr1 quality") << tr1 << "cmbpq" << "JAN" << "lblpq" << "2.4" << "cmbpq";
        row("frmtr2 JFET") << tr2 << "cmbtype" << "JFET" << "lblfr" << "0.0045" << "txtTj";
        row("frmtr2 MOSFET") << tr2 << "cmbtype" << "MOSFET" << "lblfr" << "0.012" << "txtTj";
        row("frmtr2 application") << tr2 << "cmbapp" << "Small signal switching" << "lblpa" << "0.7" << "txtnum2";
        // From here on the windows keep their factors in single precision, so the expected value
        // is narrowed to float before it is formatted, unlike the frmtr1 rows above.
        row("frmtr2 Tj 0") << tr2 << "txtTj" << "0" << "lbltj" << shortText(float(pt(kLowFrequencySiFetT, 0)))
                           << "cmbq";
        // A junction temperature of 176 shows 0 and keeps the focus in the box, so the user must
        // correct it.
        row("frmtr2 Tj 176 shows 0") << tr2 << "txtTj" << "176" << "lbltj" << "0" << "txtTj";
        row("frmtr4 Tj 100") << tr4 << "txttj1" << "100" << "lbltj1" << shortText(float(pt(kUnijunctionT, 100)))
                             << "cmbq1";
        row("frmtr4 quality") << tr4 << "cmbq1" << "Lower" << "lblpq1" << "5.5" << "txtnum1";
        row("frmtr5 Tj 175") << tr5 << "txtTj" << "175" << "lbltj" << shortText(float(pt(kLowNoiseBipolarT, 175)))
                             << "cmbq";
        row("frmtr5 Pr 0,05") << tr5 << "Txtpr" << "0,05" << "lblpr" << "0.43" << "";
        row("frmtr5 Pr 0,5") << tr5 << "Txtpr" << "0,5" << "lblpr" << shortText(powerRatingFactor(0.5)) << "";
        // Unlike the low-frequency bipolar window, which leaves its label empty for 0, this window
        // shows a power factor of "0". invalidResultsAreNotRecorded checks that such a part is not
        // recorded.
        row("frmtr5 Pr 0") << tr5 << "Txtpr" << "0" << "lblpr" << "0" << "";
        row("frmtr5 Vs 0,5") << tr5 << "txtvs" << "0,5" << "lblps" << shortText(voltageStressFactor(0.5)) << "";
        row("frmtr5 quality") << tr5 << "cmbq" << "Lower" << "lblq" << "5" << "cmbq";
        // For the matching network, "None" gives 4 and "Input Only" gives 2.
        row("frmtr6 matching none") << tr6 << "cmbM" << "None" << "lblM" << "4" << "";
        row("frmtr6 matching input only") << tr6 << "cmbM" << "Input Only" << "lblM" << "2" << "";
        row("frmtr7 CW") << tr7 << "cmbappl" << "CW" << "lblappl" << "4" << "";
        row("frmtr7 low power") << tr7 << "cmbappl" << "All Low Power and Pulsed" << "lblappl" << "1" << "";
        row("frmtr7 Tj 0") << tr7 << "txtTj" << "0" << "lbltj" << shortText(float(pt(kGaAsFetT, 0))) << "";
        row("frmtr7 Tj 176 shows 0") << tr7 << "txtTj" << "176" << "lbltj" << "0" << "txtTj";
        row("frmtr8 JFET") << tr8 << "cmbtype" << "JFET" << "lblfr" << "0.023" << "txtTj";
        row("frmtr8 Tj empty reads 0") << tr8 << "txtTj" << "" << "lbltj"
                                       << shortText(float(pt(kHighFrequencySiFetT, 0))) << "cmbq";
        row("frmtr8 Tj 100") << tr8 << "txtTj" << "100" << "lbltj"
                             << shortText(float(pt(kHighFrequencySiFetT, 100))) << "cmbq";
        // "175,9" is read only up to the comma, so the expected label is the factor at 175.
        row("frmtr8 Tj 175,9 reads 175") << tr8 << "txtTj" << "175,9" << "lbltj"
                                         << shortText(float(pt(kHighFrequencySiFetT, 175))) << "cmbq";
        // A factor that is not finite leaves its label empty.
        row("frmtr5 Pr -1") << tr5 << "Txtpr" << "-1" << "lblpr" << "" << "";
        // In each diode window, picking a diode type or a contact shows its factor.
        row("frmD1 type") << highFrequencyDiode << "cmbstyle" << "Gunn/bulk effect" << "lblfr" << "0.18" << "";
        row("frmD2 contact") << lowFrequencyDiode << "cmbcont" << "Non-metallurgically bonded and spring loaded contacts"
                             << "lblpc" << "2" << "";
    }
    void factorShownAfterAnAction()
    {
        QFETCH(QString, key);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        // The key in the row picks the window; each row acts on one control only, on a freshly
        // opened window.
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c);
        // Any messages are not checked here, only the label and the focus.
        MessageWatcher watcher;
        act(w, {qPrintable(control), text, true});
        // Lets pending events be handled, so a focus change made by the action has happened before
        // the focus is checked.
        QCoreApplication::processEvents();
        // Written with its namespace, because the fetched QString named label hides the helper of
        // that name.
        QCOMPARE(windowcases::label(w, qPrintable(label)), shown);
        // Written with the global qualifier, because the fetched QString named control hides the
        // helper function.
        if (!focus.isEmpty()) QVERIFY2(holdsFocus(::control<QWidget>(&w, qPrintable(focus))), qPrintable(focus));
    }

    // The worked examples of the windows and parts worked by hand from the
    // handbook in other environments, at other temperatures: the recorded
    // failure rate and the result shown.
    void workedParts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QList<Act>>("acts");
        QTest::addColumn<double>("expected");
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // 0.43 * 0.045 exp(1.55) * 0.00074 * 1.5
        row("frmtr1 example") << lowFrequencyBipolar << "GB"
                              << QList<Act>{{"cmbapl", "Linear Amplification"}, typedAndLeft("txtpt", "25"),
                                            typedAndLeft("Txtpr", "0.05"), {"cmbpq", "JANTX"},
                                            typedAndLeft("txtvf", "0.5"),
                                            typedAndLeft("txtnum", "1")}
                              << 0.000101195312317;
        // Power FET application and lower quality at 130 °C in the NU environment, three parts.
        row("frmtr2 JFET 130 C NU") << lowFrequencySiFet << "NU"
                                    << QList<Act>{{"cmbtype", "JFET"}, typedAndLeft("txtTj", "130"), {"cmbq", "Lower"},
                                                  {"cmbapp", "Power FET, non-linear, 5 <= Pr < 50 W"},
                                                  typedAndLeft("txtnum2", "3")}
                                    << 30.3705213234;
        // Unijunction at 150 °C in plastic, in the AUF environment.
        row("frmtr4 150 C AUF") << unijunction << "AUF"
                                << QList<Act>{typedAndLeft("txttj1", "150"), {"cmbq1", "Plastic"},
                                              typedAndLeft("txtnum1", "1")}
                                << 33.494468271;
        // 0.18 * 0.5^0.37 * 0.045 exp(1.55)
        row("frmtr5 example") << lowNoise << "GB"
                              << QList<Act>{{"cmbq", "JANTX"}, typedAndLeft("txtTj", "25"),
                                            typedAndLeft("Txtpr", "0.5"),
                                            typedAndLeft("txtvs", "0.5"), typedAndLeft("txtnum5", "1")}
                              << 0.0295297906069;
        // The low-noise window at 100 °C in the ARW environment, four parts; the power and voltage
        // ratios are higher than in the example above.
        row("frmtr5 100 C ARW") << lowNoise << "ARW"
                                << QList<Act>{{"cmbq", "JANTX"}, typedAndLeft("txtTj", "100"),
                                              typedAndLeft("Txtpr", "0.9"),
                                              typedAndLeft("txtvs", "0.7"), typedAndLeft("txtnum5", "4")}
                                << 18.1815598444;
        // 0.1 * 0.032 exp(0.354 + 0.0558) * 7.6
        row("frmtr6 example") << highPower << "GB"
                              << QList<Act>{{"cmbmet", "Gold Metalization"}, typedAndLeft("txtvs", "0.3"),
                                            typedAndLeft("txtTj", "100"), typedAndLeft("txtf", "1"),
                                            typedAndLeft("txtP", "10"),
                                            {"cmbappl", "CW"}, {"cmbM", "Input and Output"}, {"cmbq", "JANTX"},
                                            typedAndLeft("txtnum6", "1")}
                              << 0.0366384801051;
        // A duty factor of 50 % is above 30 %, so the application factor here is 2.2, as
        // highPowerApplicationFactor checks.
        row("frmtr6 pulsed 50 % AUC") << highPower << "AUC"
                                      << QList<Act>{{"cmbmet", "Aluminum Metalization"}, typedAndLeft("txtvs", "0.5"),
                                                    typedAndLeft("txtTj", "60"), typedAndLeft("txtf", "2"),
                                                    typedAndLeft("txtP", "100"),
                                                    {"cmbappl", "Pulsed"}, typedAndLeft("txtdf", "50"),
                                                    {"cmbM", "Input Only"}, {"cmbq", "JAN"},
                                                    typedAndLeft("txtnum6", "1")}
                                      << 1.2252963556;
        // 2 * 4 * 0.0093 exp(0.429 * 5 + 0.486)
        row("frmtr7 example") << gaasFet << "GB"
                              << QList<Act>{typedAndLeft("txtf", "5"), typedAndLeft("txtP", "1"),
                                            typedAndLeft("txtTj", "25"),
                                            {"cmbappl", "CW"}, {"cmbM", "Input and Output"}, {"cmbq", "JANTX"},
                                            typedAndLeft("txtnum7", "2")}
                              << 1.03324120548;
        // A low-power GaAs FET at 1 GHz and 0.05 W falls in the lower range of its base rate (P <
        // 0.1).
        row("frmtr7 130 C NS") << gaasFet << "NS"
                               << QList<Act>{typedAndLeft("txtf", "1"), typedAndLeft("txtP", "0.05"),
                                             typedAndLeft("txtTj", "130"),
                                             {"cmbappl", "All Low Power and Pulsed"}, {"cmbM", "None"},
                                             {"cmbq", "Lower"}, typedAndLeft("txtnum7", "2")}
                               << 419.878577059;
        // High-frequency MOSFET at 150 °C in the CL environment, ten parts.
        row("frmtr8 MOSFET 150 C CL") << highFrequencySiFet << "CL"
                                      << QList<Act>{{"cmbtype", "MOSFET"}, typedAndLeft("txtTj", "150"),
                                                    {"cmbq", "JANTXV"}, typedAndLeft("txtnum9", "10")}
                                      << 505.926921019;
        // The IMPATT type is picked by its shared text constant, the same one the diode
        // temperature rows use.
        row("frmD1 IMPATT 130 C GM") << highFrequencyDiode << "GM"
                                     << QList<Act>{{"cmbstyle", kImpattDiodeText}, typedAndLeft("txtt", "130"),
                                                   {"cmbpa", "Varactor, multiplier"}, {"cmbpr", "all other diodes"},
                                                   {"cmbq", "JAN"}, typedAndLeft("txtnD1", "1")}
                                     << 1366.40209243;
        row("frmD1 Schottky 100 C GB") << highFrequencyDiode << "GB"
                                       << QList<Act>{{"cmbstyle", "Schottky barrier (incl. detectors) and point contact"},
                                                     typedAndLeft("txtt", "100"), {"cmbpa", "All other diodes"},
                                                     {"cmbpr", "all other diodes"},
                                                     {"cmbq", "JAN (Schottky, point contact)"},
                                                     typedAndLeft("txtnD1", "5")}
                                       << 1.00226177444;
        // The voltage-regulator diode is picked by its constant; the stress list item that covers
        // any Vs is chosen to match it.
        row("frmD2 regulator 60 C AIF") << lowFrequencyDiode << "AIF"
                                        << QList<Act>{{"cmbstyle", kVoltageRegulatorDiodeText},
                                                      typedAndLeft("txtt", "60"),
                                                      {"cmbstress", "transient suppressor, current regulator, voltage regulator (any Vs)"},
                                                      {"cmbq", "JANTX"}, {"cmbcont", "Metallurgically bonded"},
                                                      typedAndLeft("txtnD2", "6")}
                                        << 0.686189097874;
        // The stress item is picked by its text "0.7", as it appears in the list.
        row("frmD2 general 75 C MF") << lowFrequencyDiode << "MF"
                                     << QList<Act>{{"cmbstyle", "General purpose analog"}, typedAndLeft("txtt", "75"),
                                                   {"cmbstress", "0.7"}, {"cmbq", "Lower"},
                                                   {"cmbcont", "Non-metallurgically bonded and spring loaded contacts"},
                                                   typedAndLeft("txtnD2", "2")}
                                     << 2.18178711055;
    }
    void workedParts()
    {
        QFETCH(QString, key);
        QFETCH(QString, environment);
        QFETCH(QList<Act>, acts);
        QFETCH(double, expected);
        const WindowCase &c = windowCase(key);
        // Opened in the row's environment, so the window's environment factor comes from that
        // code.
        PartStressForm &w = open(c, environment);
        // Every act and "Calculate" must pass without any message at all, or the part would not be
        // counted as worked.
        QCOMPARE(calculateAfter(w, c, acts).size(), 0);
        const auto recorded = queryRows("select wt_value from work_table");
        // Exactly one row must be recorded for the one part calculated.
        QCOMPARE(recorded.size(), 1);
        // On failure the actual rate is printed with 12 significant digits, enough to compare it
        // with the expected value in the row.
        QVERIFY2(closeTo(w.lastRate, expected, 2e-6), qPrintable(QString::number(w.lastRate, 'g', 12)));
        QVERIFY(holds(w.lastRate));
        // The result label shows the rate narrowed to float, so it is compared with the float's
        // short text.
        QCOMPARE(label(w, c.controls.result), shortText(float(w.lastRate)));
    }

    // The temperature factor of the diode windows: the picked type's
    // constant, at "Calculate".
    void diodeTemperatureFactor_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("t");
        QTest::addColumn<double>("expected");
        QTest::newRow("IMPATT 100") << highFrequencyDiode << kImpattDiodeText << "100" << 34.7830443181;
        QTest::newRow("IMPATT 175") << highFrequencyDiode << kImpattDiodeText << "175" << 368.682294565;
        QTest::newRow("PIN 175") << highFrequencyDiode << "PIN" << "175" << 10.5854441685;
        // At 25 °C each type's factor is 1, as at the "switching 25" row below.
        QTest::newRow("PIN 25") << highFrequencyDiode << "PIN" << "25" << 1.0;
        QTest::newRow("current regulator 100") << lowFrequencyDiode << kCurrentRegulatorDiodeText << "100"
                                               << 3.6651660262;
        QTest::newRow("switching 100") << lowFrequencyDiode << "Switching" << "100" << 8.04958027805;
        QTest::newRow("switching 175") << lowFrequencyDiode << "Switching" << "175" << 32.231029901;
        QTest::newRow("switching 25") << lowFrequencyDiode << "Switching" << "25" << 1.0;
    }
    void diodeTemperatureFactor()
    {
        QFETCH(QString, key);
        QFETCH(QString, type);
        QFETCH(QString, t);
        QFETCH(double, expected);
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c);
        // fillPart enters a full part, with the row's type and temperature put in place of its
        // own.
        fillPart(w, c, {{"cmbstyle", type}, {"txtt", t}});
        QCOMPARE(calculateAfter(w, c, {}).size(), 0);
        // Both diode keys open windows that the cast treats as a DiodeForm, whose temperature
        // factor is a field of that form.
        QVERIFY(closeTo(static_cast<DiodeForm &>(w).temperatureFactor, expected, 1e-6));
        QCOMPARE(label(w, "lblpt"), shortText(static_cast<DiodeForm &>(w).temperatureFactor));
        // The picked type's text is recorded in the row's wt_sub column.
        QCOMPARE(queryRows("select wt_sub from work_table")[0][0], type);
    }

    // The high-power window's application factor: continuous wave 7.6;
    // pulsed 0.06 DF + 0.4 up to 30 %, and 2.2, the handbook's value for 30 %
    // and more, above 30 % up to 100 %; any other duty factor, or none, is
    // refused with the message of the refused duty factors.
    void highPowerApplicationFactor_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("duty");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::newRow("CW") << "CW" << "" << "7.6";
        // 0.06 × 10 + 0.4 = 1.0, shown as "1".
        QTest::newRow("pulsed 10") << "Pulsed" << "10" << "1";
        // At 30 the formula gives 0.06 × 30 + 0.4 = 2.2, the same as the fixed value above 30 %,
        // so the two ranges meet.
        QTest::newRow("pulsed 30") << "Pulsed" << "30" << "2.2";
        // 30.5 is above 30 %, so the fixed 2.2 is used, not the formula's 2.23.
        QTest::newRow("pulsed 30.5") << "Pulsed" << "30.5" << "2.2";
        QTest::newRow("pulsed 100") << "Pulsed" << "100" << "2.2";
        // These duty factors are 0 or less, empty, not a number, or above 100 %.
        QTest::newRow("pulsed 0") << "Pulsed" << "0" << "";
        QTest::newRow("pulsed empty") << "Pulsed" << "" << "";
        QTest::newRow("pulsed letters") << "Pulsed" << "abc" << "";
        QTest::newRow("pulsed -5") << "Pulsed" << "-5" << "";
        QTest::newRow("pulsed 100.5") << "Pulsed" << "100.5" << "";
        QTest::newRow("pulsed 150") << "Pulsed" << "150" << "";
    }
    void highPowerApplicationFactor()
    {
        QFETCH(QString, application);
        QFETCH(QString, duty);
        QFETCH(QString, shown);
        const WindowCase &c = windowCase(highPower);
        auto &w = static_cast<frmtr6 &>(open(c));
        MessageWatcher watcher;
        // Default part from fillPart, with the row's application and duty factor in place of its
        // own.
        fillPart(w, c, {{"cmbappl", application}, {"txtdf", duty}});
        calculate(w, c);
        if (shown.isEmpty()) {
            QCOMPARE(watcher.texts(), QStringList{"Input corect value for duty factor"});
            QCOMPARE(watcher.messages()[0].title, QString("Tarkesh"));
            QCOMPARE(rows(), 0);
            // After a refused duty factor the window stays armed, so the corrected part can be
            // calculated without being entered again.
            QVERIFY(w.readyToAdd);
            QCOMPARE(label(w, "lblappl"), QString());
            return;
        }
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(w, "lblappl"), shown);
        QCOMPARE(rows(), 1);
        // The expected rate is rebuilt from the formulas. The application factor is read back from
        // the label text, so it is the shown, rounded value.
        QVERIFY(holds(double(highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60),
                                                      highPowerBaseRate(2, 100), shown.toFloat(), 2, 2, 2, 1))));
    }

    // The duty factor box takes text only once "Pulsed" has been picked, and
    // keeps taking it when "CW" is picked later.
    void dutyFactorEditableOncePulsed()
    {
        const WindowCase &c = windowCase(highPower);
        PartStressForm &w = open(c);
        CONTROL(txtdf, QLineEdit, &w, "txtdf");
        // The box is read-only on opening, and picking "CW" alone does not change that.
        QVERIFY(txtdf->isReadOnly());
        pick(control<PickList>(&w, "cmbappl"), "CW");
        QVERIFY(txtdf->isReadOnly());
        pick(control<PickList>(&w, "cmbappl"), "Pulsed");
        QVERIFY(!txtdf->isReadOnly());
        // Once opened up by "Pulsed", the box stays editable when "CW" is picked again.
        pick(control<PickList>(&w, "cmbappl"), "CW");
        QVERIFY(!txtdf->isReadOnly());
    }

    // The high-power window: no application picked; the environment factor
    // as its label shows it; a voltage stress typed with a comma passes the
    // box and is read with the comma at "Calculate".
    void highPowerCalculateSteps()
    {
        const WindowCase &c = windowCase(highPower);
        PartStressForm &w = open(c, "AUC");
        // In AUC the environment factor label shows "7".
        QCOMPARE(label(w, "lblenv"), QString("7"));
        const QList<Act> part{{"cmbmet", "Gold Metalization"}, typedAndLeft("txtvs", "0,6"),
        typedAndLeft("txtTj", "100"),
                              typedAndLeft("txtf", "1"),   typedAndLeft("txtP", "10"),  {"cmbM", "None"},
                              {"cmbq", "JAN"},       typedAndLeft("txtnum6", "3")};
        // "0,6" passes the box when it is left, but at "Calculate" it is read as 0.6 and refused
        // together with Tj.
        QList<SeenMessage> seen = calculateAfter(w, c, part);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QString("Input value for Vs and Tj"));
        QCOMPARE(seen[0].title, QString("Tarkesh"));
        // Only the voltage stress is typed again; the rest of the part is kept, and the next
        // missing step is the application.
        seen = calculateAfter(w, c, {typedAndLeft("txtvs", "0,5")});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QString("choose Application"));
        // The temperature factor is already shown when "Calculate" stops at the missing
        // application; it appears as "0.3".
        QCOMPARE(label(w, "lblpt"), shortText(*highPowerTemperatureFactor(Metallization::Gold, 0.5, 100)));
        QCOMPARE(label(w, "lblpt"), QString("0.3"));
        // The base rate for 1 GHz and 10 W is also shown, although no row is recorded yet.
        QCOMPARE(label(w, "lblfr"), shortText(highPowerBaseRate(1, 10)));
        QCOMPARE(rows(), 0);
        // Picking "CW" is enough for the next "Calculate" to go through without a message.
        QCOMPARE(calculateAfter(w, c, {{"cmbappl", "CW"}}).size(), 0);
        QCOMPARE(label(w, "lblappl"), QString("7.6"));
        // The expected rate uses the shown 0.3 and 7.6, not the unrounded factors.
        QVERIFY(holds(double(highPowerBipolarPartRate(0.3f, highPowerBaseRate(1, 10), 7.6f, 2, 4, 7, 3))));
    }

    // The GaAs FET window refuses frequencies and powers outside the two
    // ranges of its base failure rate with its "Caution!" message.
    void gaasFetBaseRateRanges_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("shown"); // empty: refused
        // 1 GHz at 0.05 W is in the lower range, whose base rate shows 0.052.
        QTest::newRow("1 GHz 0.05 W") << "1" << "0.05" << "0.052";
        QTest::newRow("4 GHz 0.1 W") << "4" << "0.1" << shortText(*gaasFetBaseRate(4, 0.1));
        QTest::newRow("10 GHz 6 W") << "10" << "6" << shortText(*gaasFetBaseRate(10, 6));
        // An empty power box reads as 0, which is below 0.1, so 2 GHz falls in the lower range.
        QTest::newRow("empty power") << "2" << "" << "0.052";
        // 3 GHz at 1 W fits neither range: the power needs 4 GHz or more, and the frequency is too
        // high for the lower range.
        QTest::newRow("3 GHz 1 W") << "3" << "1" << "";
        // An empty frequency fits neither range.
        QTest::newRow("empty frequency") << "" << "1" << "";
    }
    void gaasFetBaseRateRanges()
    {
        QFETCH(QString, f);
        QFETCH(QString, p);
        QFETCH(QString, shown);
        const WindowCase &c = windowCase(gaasFet);
        PartStressForm &w = open(c);
        MessageWatcher watcher;
        // A full default part is entered first; the two boxes are then overwritten below.
        fillPart(w, c);
        // Typed but never left, or never typed: the boxes' checks do not run.
        CONTROL(calculateButton, QPushButton, &w, c.controls.calculate);
        // The focus is moved to the button before the text is set, so neither box is left and
        // their leave checks never see the new text.
        calculateButton->setFocus();
        CONTROL(txtf, QLineEdit, &w, "txtf");
        txtf->setText(f);
        CONTROL(txtP, QLineEdit, &w, "txtP");
        txtP->setText(p);
        calculate(w, c);
        if (shown.isEmpty()) {
            QCOMPARE(watcher.texts(), QStringList{"Caution!!!(1<=F<=10; P<0.1) or (4<=F<=10; 0.1<=P<=6)"});
            QCOMPARE(watcher.messages()[0].title, QString("Caution!"));
            // After the refusal, the focus goes back to the frequency box.
            QVERIFY(holdsFocus(control<QLineEdit>(&w, "txtf")));
            QCOMPARE(rows(), 0);
            return;
        }
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(w, "lblfr"), shown);
        QCOMPARE(rows(), 1);
    }

    // Values that leave a factor undefined, infinite or 0 are not recorded:
    // the window answers that the result is not valid and stays armed.
    void invalidResultsAreNotRecorded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // -273 and -274 both make the temperature factor unusable, so neither can be recorded.
        QTest::newRow("frmtr1 Tj -273") << lowFrequencyBipolar << "txtpt" << "-273";
        QTest::newRow("frmtr1 Tj -274") << lowFrequencyBipolar << "txtpt" << "-274";
        QTest::newRow("frmtr2 Tj -274") << lowFrequencySiFet << "txtTj" << "-274";
        // A power of 0 gives a factor of 0 (shown as "0" in the label rows), and -1 gives a factor
        // that is not finite; neither gives a rate that can be recorded.
        QTest::newRow("frmtr5 Pr 0") << lowNoise << "Txtpr" << "0";
        QTest::newRow("frmtr5 Pr -1") << lowNoise << "Txtpr" << "-1";
        QTest::newRow("frmtr6 Tj -273") << highPower << "txtTj" << "-273";
        QTest::newRow("frmtr7 Tj -300") << gaasFet << "txtTj" << "-300";
        QTest::newRow("frmtr8 Tj -273") << highFrequencySiFet << "txtTj" << "-273";
    }
    void invalidResultsAreNotRecorded()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, text);
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c);
        // The bad value is typed and left, so it goes through the box's own check before
        // "Calculate".
        act(w, {qPrintable(box), text, true});
        CONTROL(calculateButton, QPushButton, &w, c.controls.calculate);
        // The focus is on the button when it is pressed, as it would be after a click.
        calculateButton->setFocus();
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{invalidResultMessage});
        // This message's title is the window's caption, not the program's name.
        QCOMPARE(watcher.messages()[0].title, c.caption);
        QCOMPARE(rows(), 0);
        QCOMPARE(label(w, c.controls.result), QString());
        // No label may be left showing a non-finite number from the refused part.
        checkNoLabelShowsANonFiniteNumber(w);
        // The window stays armed, so a corrected part can be calculated straight away.
        QVERIFY(w.readyToAdd);
    }

    // A window that never had a temperature accepted has no temperature
    // factor: its result is not recorded.
    void noTemperatureGivesNoResult_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Act>>("acts");
        // The acts never touch the temperature box, so the window has no temperature factor when
        // "Calculate" is pressed.
        QTest::newRow("frmtr4") << unijunction << QList<Act>{{"cmbq1", "JAN"}, {"txtnum1", "1"}};
        QTest::newRow("frmtr7") << gaasFet
                                << QList<Act>{{"txtf", "1"}, {"cmbappl", "CW"}, {"cmbM", "None"}, {"cmbq", "JAN"},
                                              {"txtnum7", "1"}};
    }
    void noTemperatureGivesNoResult()
    {
        QFETCH(QString, key);
        QFETCH(QList<Act>, acts);
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c);
        // The one message must be the invalid-result message, not a request for the missing
        // temperature.
        const QList<SeenMessage> seen = calculateAfter(w, c, acts);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, invalidResultMessage);
        QCOMPARE(rows(), 0);
    }

    // Two parts one after the other in one opening, armed again in between:
    // two rows, each with its own failure rate.
    void twoPartsInOneOpening()
    {
        const WindowCase &c = windowCase(lowFrequencySiFet);
        PartStressForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c);
        calculate(w, c);
        const double first = w.lastRate;
        // Typing the quantity again arms the window for a second part; only the application is
        // changed after that.
        act(w, typedAndLeft("txtnum2", "1"));
        pick(control<PickList>(&w, "cmbapp"), "Small signal switching");
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 2);
        // The second rate uses the application factor 0.7 for small-signal switching and the JFET
        // base rate 0.0045 from the rows above, at 130 °C, with one part.
        const double second = double(
            lowFrequencySiFetPartRate(0.7f, 5.5f, 6, 0.0045f, float(pt(kLowFrequencySiFetT, 130)), 1));
        QCOMPARE(w.lastRate, second);
        // The first part's rate must still be recorded after the second, so the second row did not
        // replace it.
        QVERIFY(holds(first));
        QVERIFY(holds(second));
    }

    // "Back" shows the menu and closes the window; reopened from the menu
    // it shows nothing chosen and computes with nothing chosen before.
    void backAndReopening_data() { addWindowRows(); }
    void backAndReopening()
    {
        QFETCH(QString, key);
        const WindowCase &c = windowCase(key);
        frmPSM_base &menu = showMenu("GF");
        // Opened from the menu, as a user would open it, so that "Back" returns to the menu.
        pick(menuList(c), key);
        PartStressForm &w = c.window();
        activate(&w);
        MessageWatcher watcher;
        fillPart(w, c);
        // The part is complete and the window armed before "Back" is pressed, so the reopened
        // window must show all of that cleared.
        QVERIFY(w.readyToAdd);
        press(control<QPushButton>(&w, c.controls.back));
        QVERIFY(menu.isVisible());
        // "Back" unloads the window as well as hiding it.
        QVERIFY(!w.isLoaded());
        activate(&menu);
        pick(menuList(c), key);
        QVERIFY(w.isVisible());
        activate(&w);
        // Reopened, the window is not armed, and both the quality and the quantity are empty.
        QVERIFY(!w.readyToAdd);
        CONTROL(quality, PickList, &w, c.controls.quality);
        QVERIFY(quality->text().isEmpty());
        CONTROL(countBox, QLineEdit, &w, c.controls.count);
        QVERIFY(countBox->text().isEmpty());
        calculate(w, c);
        // With nothing chosen, "Calculate" ends with the window's not-armed message and records no
        // row.
        QCOMPARE(watcher.texts().last(), c.notArmed);
        QCOMPARE(rows(), 0);
    }
};

// Runs the test class through the project's test main.
VOKAR_TEST_MAIN(TestSemiconductorWindows)
#include "test_semiconductor_windows.moc"
