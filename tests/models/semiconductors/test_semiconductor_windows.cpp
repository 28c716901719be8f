// The seven transistor and two diode windows through their real widgets, on
// the shipped reference data, opened as the part-stress menu opens them. Most
// behaviours are one table over the nine windows (the shared window-case
// checks); what only some windows do has a table or a test of its own.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/semiconductors/diodes.h"
#include "models/semiconductors/highfrequencytransistors.h"
#include "models/semiconductors/lowfrequencytransistors.h"
#include "models/semiconductors/semiconductorformulas.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"
#include "tests/support/approx.h"
#include "tests/support/windowcases.h"

#include <QLabel>
#include <QScopeGuard>
#include <cmath>
#include <functional>

namespace {

using namespace windowcases;

const WindowFamily transistors{"Cmb_TR1", &transistorType, "tr_PSM_PE", "type_tr", "pe"};
const WindowFamily diodes{"cmbD", &diodeType, "PSM_D", "type", "PE"};

const QString lowFrequencyBipolar = "Transistors, Low frequency, Bipolar -NPN and PNP";
const QString lowFrequencySiFet = "Transistors, Low Frequency, SI FET -MOSFET/JFET";
const QString unijunction = "Transistors, Unijunction";
const QString lowNoise = "Transistors, Low Noise, High Frequene, Bipolar";
const QString highPower = "Transistors, High Power, High Frequency, Bipolar";
const QString gaasFet = "Transistors, High Frequency, GaAs FET";
const QString highFrequencySiFet = "Transistors, High frequency, Si FET";
const QString highFrequencyDiode = "High Frequency (Microwave, RF)";
const QString lowFrequencyDiode = "Low Frequency";

const QString notArmed = "Press back button or choose next transistor";
const char *const stays = "cmdcalc"; // a refusal that leaves the focus on the pressed button

Refusal countOf(const char *box, const char *of, const char *answer)
{
    return {QString("Input value for number of %1").arg(of), false, box, {box, answer}};
}
Refusal choice(const QString &message, const char *list, const char *item) { return {message, true, list, {list, item}}; }
Refusal empty(const QString &message, const char *box, const char *answer) { return {message, false, box, {box, answer}}; }

double pt(TemperatureConstant c, double tj) { return junctionTemperatureFactor(c, tj); }

// Each window's part in environment GF, where πE is 6 for the low-frequency
// transistors and diodes and 2 for the high-frequency ones.
const QList<WindowCase> &transistorWindows()
{
    static const QList<WindowCase> cases = inFamily(transistors, {
        {"Transistors, Low frequency, Bipolar -NPN and PNP", &windowOf<frmtr1>, lowFrequencyBipolar, "cmdcalc",
         "cmdb", "lblres1", "txtnum", notArmed, 0,
         {{"cmbapl", "Switching"}, {"txtpt", "100", true}},
         {countOf("txtnum", "TR", "2"), empty("Enter Vs", "txtvf", "0.8"), empty("Enter Pr", "Txtpr", "10"),
          choice(" Choise QF", "cmbpq", "JAN")},
         "<null>", false,
         [] {
             return double(lowFrequencyBipolarPartRate(2, powerRatingFactor(10), pt(kLowFrequencyBipolarT, 100),
                                                       voltageStressFactor(0.8), 2.4f, 6, 0.00074, 0.7f));
         },
         {picked("cmbpq", "JANTX", false), picked("cmbapl", "Linear Amplification", true),
          left("txtpt", "25", false), left("Txtpr", "1", false), left("txtvf", "0.5", false),
          left("txtnum", "2", false)}},
        {"Transistors, Low Frequency, SI FET -MOSFET/JFET", &windowOf<frmtr2>,
         "Transistors, Low Frequency, SI FET -MOSFET and JFET", "cmdcalc", "cmdb", "lblres2", "txtnum2", notArmed, 0,
         // The application moves the focus to the count, which an empty
         // text cannot leave: the count is given with the arming.
         {{"cmbapp", "Power FET, non-linear, 5 <= Pr < 50 W"}, {"txtnum2", "3"}},
         {choice(" Choise QF", "cmbq", "Lower"), choice(" Choise type of TR", "cmbtype", "JFET"),
          empty("Input value for Tj", "txtTj", "130")},
         "<null>", false,
         [] { return double(lowFrequencySiFetPartRate(4, 5.5f, 6, 0.0045f, float(pt(kLowFrequencySiFetT, 130)), 3)); },
         {picked("cmbq", "JAN", false), picked("cmbtype", "MOSFET", false),
          picked("cmbapp", "Small signal switching", true), left("txtTj", "100", false),
          left("txtnum2", "2", false)}},
        {"Transistors, Unijunction", &windowOf<frmtr4>, unijunction, "cmdcalc1", "cmdb1", "lblres1", "txtnum1",
         notArmed, 0,
         // The quality moves the focus to the count, which an empty text
         // cannot leave.
         {{"txttj1", "150", true}, {"cmbq1", "Plastic"}, {"txtnum1", "1"}},
         {},
         "<null>", false,
         [] { return double(unijunctionPartRate(6, 8, float(pt(kUnijunctionT, 150)), 0.0083, 1)); },
         {left("txttj1", "100", false), picked("cmbq1", "JAN", true), left("txtnum1", "2", false)}},
        {"Transistors, Low Noise, High Frequene, Bipolar", &windowOf<frmtr5>, lowNoise, "cmdcalc", "cmdb", "lblres5",
         "txtnum5", notArmed, 0,
         {{"cmbq", "JANTX"}},
         {countOf("txtnum5", "TR", "4"), empty("Input value for Tj", "txtTj", "100"),
          empty("Input value for Vs", "txtvs", "0.7"), empty("Input value for Pr", "Txtpr", "0.9")},
         "<null>", false,
         [] {
             return double(lowNoiseBipolarPartRate(float(pt(kLowNoiseBipolarT, 100)), 0.18, powerRatingFactor(0.9),
                                                   voltageStressFactor(0.7), 2, 1, 4));
         },
         {picked("cmbq", "JAN", true), left("txtTj", "50", false), left("txtvs", "0.5", false),
          left("Txtpr", "0.5", false), left("txtnum5", "2", false)}},
        // A pulsed part of duty factor 50 %: πA 2.2, as for 30 %.
        {"Transistors, High Power, High Frequency, Bipolar", &windowOf<frmtr6>, highPower, "cmdcalc", "cmdb6",
         "lblres", "txtnum6", notArmed, 0,
         {{"cmbappl", "Pulsed"}, {"txtdf", "50"}, {"txtP", "100"}},
         {{"Choose type of metalization", false, stays, {"cmbmet", "Aluminum Metalization"}},
          {"Input value for Vs and Tj", false, stays, {"txtvs", "0.5"}},
          {"Input value for frequency and Output value", false, stays, {"txtf", "2"}},
          empty("Input value for Tj", "txtTj", "60"), countOf("txtnum6", "TR", "1"),
          choice(" Choise matching", "cmbM", "Input Only"), choice(" Choise Quality", "cmbq", "JAN")},
         "<null>", false,
         [] {
             return double(highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60),
                                                    highPowerBaseRate(2, 100), 2.2f, 2, 2, 2, 1));
         },
         {picked("cmbmet", "Gold Metalization", false), picked("cmbq", "JANTX", true), picked("cmbappl", "CW", true),
          picked("cmbM", "None", true), left("txtf", "1", false), left("txtP", "10", false),
          left("txtTj", "100", false), left("txtvs", "0.3", false), left("txtnum6", "2", false),
          left("txtdf", "10", false)}},
        {"Transistors, High Frequency, GaAs FET", &windowOf<frmtr7>, gaasFet, "cmdcalc", "cmdb", "lblres7",
         "txtnum7", notArmed, 0,
         {{"txtTj", "130", true}, {"txtf", "1", true}, {"txtP", "0.05", true}},
         {countOf("txtnum7", "TR", "2"), choice(" Choise matching", "cmbM", "None"),
          choice(" Choise Application", "cmbappl", "All Low Power and Pulsed"),
          choice(" Choise Quality", "cmbq", "Lower")},
         "<null>", false,
         [] { return double(gaasFetPartRate(2, 2, 5, 4, 1, float(pt(kGaAsFetT, 130)), *gaasFetBaseRate(1, 0.05))); },
         {picked("cmbq", "JAN", true), picked("cmbappl", "CW", true), picked("cmbM", "Input Only", true),
          left("txtP", "0.05", true), left("txtP", "7", true), left("txtf", "5", false), left("txtTj", "100", false),
          left("txtnum7", "2", false)}},
        {"Transistors, High frequency, Si FET", &windowOf<frmtr8>, highFrequencySiFet, "cmdcalc", "cmdb", "Lblres9",
         "txtnum9", notArmed, 0,
         {{"cmbtype", "MOSFET"}, {"txtTj", "150", true}},
         {countOf("txtnum9", "TR", "10"), choice(" Choise QF", "cmbq", "JANTXV")},
         "MOSFET", false,
         [] {
             return double(highFrequencySiFetPartRate(2, 0.5f, 0.06f, float(pt(kHighFrequencySiFetT, 150)), 10));
         },
         {picked("cmbq", "JAN", false), picked("cmbtype", "JFET", true), left("txtTj", "100", false),
          left("txtnum9", "2", false)}},
    });
    return cases;
}

const QList<WindowCase> &diodeWindows()
{
    static const QList<WindowCase> cases = inFamily(diodes, {
        {"High Frequency (Microwave, RF)", &windowOf<frmD1>, highFrequencyDiode, "cmdcalcd1", "cmdbd1", "lblresD1",
         "txtnD1", "Press back button or choose next diod", 175,
         {{"cmbstyle", kImpattDiodeText}},
         {choice(" Choise QF", "cmbq", "JAN"), countOf("txtnD1", "D", "1"),
          choice(" Choise Rated power", "cmbpr", "all other diodes"),
          choice(" Choise Application", "cmbpa", "Varactor, multiplier"), empty("Input value for T", "txtt", "130")},
         kImpattDiodeText, false,
         [] { return double(highFrequencyDiodePartRate(2, 5, 1, 0.22f, 2.5f, float(pt(kImpattDiodeT, 130)), 1)); },
         {picked("cmbq", "JANTX", false), picked("cmbpr", "PIN, Pr <= 10", false),
          picked("cmbpa", "All other diodes", false), picked("cmbstyle", "PIN", true), left("txtnD1", "2", false),
          left("txtt", "100", false)}},
        {"Low Frequency", &windowOf<frmD2>, "Diodes, Low Frequency", "cmdcalcD2", "cmdbD2", "lblresD2", "txtnD2",
         "Press back button or choose next microcircuit", 175,
         {{"cmbstyle", "General purpose analog"}},
         {choice(" Choise QF", "cmbq", "Lower"), countOf("txtnD2", "D", "2"), choice(" Choise stress", "cmbstress", "0.7"),
          choice(" Choise contact construction", "cmbcont", "Non-metallurgically bonded and spring loaded contacts"),
          empty("Input value for T", "txtt", "75")},
         "General purpose analog", false,
         [] {
             return double(lowFrequencyDiodePartRate(6, 5.5f, 2, 2, 0.42f, float(pt(kLowFrequencyDiodeT, 75)), 0.0038f));
         },
         {picked("cmbq", "JAN", false), picked("cmbstress", "0.5", false),
          picked("cmbcont", "Metallurgically bonded", false), picked("cmbstyle", "Switching", true),
          left("txtnD2", "2", false), left("txtt", "25", false)}},
    });
    return cases;
}

const QList<WindowCase> &windows()
{
    static const QList<WindowCase> all = transistorWindows() + diodeWindows();
    return all;
}

const WindowCase &windowCase(const QString &key) { return find(windows(), key); }

// The environment label and the quality list of each window.
struct Names {
    const char *environment;
    const char *quality;
};
Names namesOf(const WindowCase &c)
{
    if (c.key == lowFrequencyBipolar) return {"lblenv", "cmbpq"};
    if (c.key == unijunction) return {"lblenv1", "cmbq1"};
    return {"lblenv", "cmbq"};
}

PickList *menuList(const WindowCase &c) { return control<PickList>(&form<frmPSM_base>(), c.family->menuList); }

frmPSM_base &showMenu(const QString &environment)
{
    environmentCode = environment;
    circuitName = "board";
    frmPSM_base &menu = form<frmPSM_base>();
    menu.showForm();
    activate(&menu);
    return menu;
}

// Acts on the window, then presses "Calculate"; the messages it showed.
QList<SeenMessage> calculateAfter(PartStressForm &w, const WindowCase &c, const QList<Act> &acts)
{
    MessageWatcher watcher;
    for (const Act &a : acts) act(w, a);
    calculate(w, c);
    return watcher.messages();
}

} // namespace

Q_DECLARE_METATYPE(QList<windowcases::Act>)

class TestSemiconductorWindows : public QObject {
    Q_OBJECT

    static void addWindowRows() { windowcases::addWindowRows(windows()); }

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init() { resetRun(); }

    // Every item of the menu's transistor and diode lists opens its window,
    // which reads its environment factor under the menu's text and lists its
    // qualities.
    void everyMenuItemOpensItsWindow()
    {
        for (const QString &environment : {QString("GF"), QString("CL")}) {
            frmPSM_base &menu = showMenu(environment);
            for (const char *listName : {"Cmb_TR1", "cmbD"}) {
                const QStringList items = itemsOf(control<PickList>(&menu, listName));
                QCOMPARE(items.size(), QString(listName) == "cmbD" ? 2 : 7);
                for (const QString &item : items) {
                    const WindowCase &c = windowCase(item);
                    activate(&menu);
                    pick(control<PickList>(&menu, listName), item);
                    PartStressForm &w = c.window();
                    QVERIFY2(w.isVisible(), qPrintable(item));
                    QCOMPARE(w.windowTitle(), c.caption);
                    const Names names = namesOf(c);
                    const QString pe = queryRows(QString("select %1 from %2 where %3 = ? and envir = ?")
                                                     .arg(c.family->envFactorColumn, c.family->envTable,
                                                          c.family->envTypeColumn),
                                                 {item, environment})[0][0];
                    QCOMPARE(w.environmentFactor, pe.toFloat());
                    QCOMPARE(label(w, names.environment), shortText(pe.toFloat()));
                    QVERIFY(!itemsOf(control<PickList>(&w, names.quality)).isEmpty());
                    QVERIFY(control<PickList>(&w, names.quality)->text().isEmpty());
                    w.closeForm();
                }
            }
        }
    }

    void openedFromTheMenuWithItsEnvironmentFactor_data()
    {
        QTest::addColumn<QString>("key");
        for (const WindowCase &c : windows())
            if (QString(namesOf(c).quality) == "cmbq" && QString(namesOf(c).environment) == "lblenv")
                QTest::newRow(qPrintable(c.window().objectName())) << QString(c.key);
    }
    void openedFromTheMenuWithItsEnvironmentFactor()
    {
        QFETCH(QString, key);
        checkOpenedFromTheMenu(windowCase(key));
    }

    // From a fresh window: not armed, then each check of "Calculate" in its
    // order, then one recorded row, then not armed again.
    void recordsOnePartAfterItsChecks_data() { addWindowRows(); }
    void recordsOnePartAfterItsChecks()
    {
        QFETCH(QString, key);
        checkRecordsOnePart(windowCase(key));
    }

    void armingEvents_data() { addWindowRows(); }
    void armingEvents()
    {
        QFETCH(QString, key);
        checkArmingEvents(windowCase(key));
    }

    // Calculated, every label shows its whole text.
    void labelsWholeAfterCalculate_data() { addWindowRows(); }
    void labelsWholeAfterCalculate() { checkLabelsWholeAfterCalculate(rowCase(windows())); }

    // Leaving the GaAs FET window's power box arms it, so a click on
    // "Calculate" from that box records the part again.
    void clickOnCalculateLeavesTheBoxFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("records");
        QTest::newRow("frmtr7 power") << gaasFet << "txtP" << true;
        QTest::newRow("frmtr7 frequency") << gaasFet << "txtf" << false;
        QTest::newRow("frmtr1 temperature") << lowFrequencyBipolar << "txtpt" << false;
        QTest::newRow("frmD1 temperature") << highFrequencyDiode << "txtt" << false;
    }
    void clickOnCalculateLeavesTheBoxFirst()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(bool, records);
        checkClickOnCalculateLeavesTheBoxFirst(windowCase(key), box, records);
    }

    // The boxes whose accepted value moves the focus on: only a key does.
    void focusMovesOnlyByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("next");
        QTest::newRow("frmtr1 Tj") << lowFrequencyBipolar << "txtpt" << "100" << "176" << "Txtpr";
        QTest::newRow("frmtr1 Vs") << lowFrequencyBipolar << "txtvf" << "0.5" << "x" << "txtnum";
        QTest::newRow("frmtr2 Tj") << lowFrequencySiFet << "txtTj" << "100" << "176" << "cmbq";
        QTest::newRow("frmtr4 Tj") << unijunction << "txttj1" << "100" << "24" << "cmbq1";
        QTest::newRow("frmtr5 Tj") << lowNoise << "txtTj" << "100" << "24" << "cmbq";
        QTest::newRow("frmtr8 Tj") << highFrequencySiFet << "txtTj" << "100" << "176" << "cmbq";
        QTest::newRow("frmtr8 Tj empty") << highFrequencySiFet << "txtTj" << "" << "176" << "cmbq";
    }
    void focusMovesOnlyByKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, valid);
        QFETCH(QString, refused);
        QFETCH(QString, next);
        checkFocusMovesOnlyByKey(windowCase(key), box, valid, refused, next);
    }

    void checksOnLeavingABox_data()
    {
        addBoxCheckColumns();
        QList<WindowCase> emptiedOrOtherMessage, shared;
        for (const WindowCase &c : transistorWindows())
            if (c.key != highFrequencySiFet) shared << c;
        addCountAndTemperatureRows(shared);
        const QString tr1 = lowFrequencyBipolar, tr2 = lowFrequencySiFet, tr4 = unijunction, tr5 = lowNoise,
                      tr6 = highPower, tr7 = gaasFet, tr8 = highFrequencySiFet;
        const QString range500 = "must be smaller then 500 and begger then 0";
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // Low-frequency bipolar: the temperature read up to a comma, no
        // lower bound; a rated power of 0 refused like the values out of range.
        row("frmtr1 Tj 176") << tr1 << "txtpt" << "176" << "Tj must be smaller than 175" << false << "176";
        row("frmtr1 Tj 175") << tr1 << "txtpt" << "175" << "" << false << "175";
        row("frmtr1 Tj -40") << tr1 << "txtpt" << "-40" << "" << false << "-40";
        row("frmtr1 Pr 0") << tr1 << "Txtpr" << "0" << range500 << false << "0";
        row("frmtr1 Pr empty") << tr1 << "Txtpr" << "" << "" << false << "";
        row("frmtr1 Pr 501") << tr1 << "Txtpr" << "501" << range500 << false << "501";
        row("frmtr1 Pr -1") << tr1 << "Txtpr" << "-1" << range500 << false << "-1";
        row("frmtr1 Pr 500") << tr1 << "Txtpr" << "500" << "" << false << "500";
        row("frmtr1 Pr 0,05") << tr1 << "Txtpr" << "0,05" << "" << false << "0,05";
        row("frmtr1 Vs x") << tr1 << "txtvf" << "x" << "enter number" << false << "x";
        row("frmtr1 Vs 1.01") << tr1 << "txtvf" << "1.01" << "Vs must be between 0 and 1" << false << " ";
        row("frmtr1 Vs -0.1") << tr1 << "txtvf" << "-0.1" << "Vs must be between 0 and 1" << false << " ";
        row("frmtr1 Vs 0") << tr1 << "txtvf" << "0" << "" << false << "0";
        row("frmtr1 Vs 1") << tr1 << "txtvf" << "1" << "" << false << "1";
        row("frmtr2 Tj 176") << tr2 << "txtTj" << "176" << "Input value < 175" << false << "";
        row("frmtr2 Tj 0") << tr2 << "txtTj" << "0" << "" << false << "0";
        row("frmtr4 Tj 24.9") << tr4 << "txttj1" << "24.9" << "Input value between 25 and 175" << false << "24.9";
        row("frmtr4 Tj 176") << tr4 << "txttj1" << "176" << "Input value between 25 and 175" << false << "176";
        row("frmtr4 Tj 25") << tr4 << "txttj1" << "25" << "" << false << "25";
        row("frmtr4 Tj 175") << tr4 << "txttj1" << "175" << "" << false << "175";
        row("frmtr5 Tj x") << tr5 << "txtTj" << "x" << "enter number" << false << "";
        row("frmtr5 Tj 24") << tr5 << "txtTj" << "24" << "Input value between 25 and 175" << false << "24";
        row("frmtr5 Tj 176") << tr5 << "txtTj" << "176" << "Input value between 25 and 175" << false << "176";
        row("frmtr5 Pr 0,95") << tr5 << "Txtpr" << "0,95" << "must be smaller then 0.9" << false << "";
        row("frmtr5 Pr 0.9") << tr5 << "Txtpr" << "0.9" << "" << false << "0.9";
        row("frmtr5 Pr x") << tr5 << "Txtpr" << "x" << "enter number" << false << "";
        row("frmtr5 Vs 1,5") << tr5 << "txtvs" << "1,5" << "Vs must be between 0 and 1" << false << " ";
        row("frmtr5 Vs x") << tr5 << "txtvs" << "x" << "enter number" << false << "";
        row("frmtr6 F x") << tr6 << "txtf" << "x" << "enter number" << false << "x";
        row("frmtr6 F 6") << tr6 << "txtf" << "6" << "Input value between 0 and 5" << false << "";
        row("frmtr6 F 5") << tr6 << "txtf" << "5" << "" << false << "5";
        row("frmtr6 P 601") << tr6 << "txtP" << "601" << "Input value between 0 and 600" << false << "";
        row("frmtr6 Tj 176") << tr6 << "txtTj" << "176" << "Input value < 175" << false << "";
        row("frmtr6 Vs 0.6") << tr6 << "txtvs" << "0.6" << "Input value between 0 and 0.55" << false << "";
        row("frmtr6 Vs 0,6") << tr6 << "txtvs" << "0,6" << "" << false << "0,6";
        row("frmtr7 F 0.5") << tr7 << "txtf" << "0.5" << "Input value between 1 and 10" << false << "";
        row("frmtr7 F x") << tr7 << "txtf" << "x" << "enter number" << false << "x";
        row("frmtr7 P 6.5") << tr7 << "txtP" << "6.5" << "Input value between 0 and 6" << false << "";
        row("frmtr7 Tj 176") << tr7 << "txtTj" << "176" << "Input value < 175" << false << "176";
        row("frmtr8 Tj 176") << tr8 << "txtTj" << "176" << "Input value < 175" << false << "176";
        row("frmtr8 count 0") << tr8 << "txtnum9" << "0" << "number must be positive" << false << "";
        row("frmtr8 count 3x") << tr8 << "txtnum9" << "3x" << "enter number of TR" << true << "";
        row("frmtr8 count 2.5") << tr8 << "txtnum9" << "2.5" << "" << false << "2.5";
        // A text in which the box's reader finds no number, or a number that
        // reads as infinity, is refused with "enter number" and kept; the
        // box's own range test comes first.
        const QString huge = "12e99999999999999999999";
        row("frmtr1 Tj abc") << tr1 << "txtpt" << "abc" << "enter number" << false << "abc";
        row("frmtr1 Tj -huge") << tr1 << "txtpt" << "-" + huge << "enter number" << false << "-" + huge;
        row("frmtr1 Tj huge") << tr1 << "txtpt" << huge << "Tj must be smaller than 175" << false << huge;
        row("frmtr2 Tj nan") << tr2 << "txtTj" << "nan" << "enter number" << false << "nan";
        row("frmtr4 Tj inf") << tr4 << "txttj1" << "inf" << "Input value between 25 and 175" << false << "inf";
        row("frmtr6 Tj abc") << tr6 << "txtTj" << "abc" << "enter number" << false << "abc";
        row("frmtr6 Tj nan") << tr6 << "txtTj" << "nan" << "enter number" << false << "nan";
        row("frmtr6 Tj 175,9") << tr6 << "txtTj" << "175,9" << "" << false << "175,9";
        row("frmtr6 Vs abc") << tr6 << "txtvs" << "abc" << "enter number" << false << "abc";
        row("frmtr6 Vs -huge") << tr6 << "txtvs" << "-" + huge << "Input value between 0 and 0.55" << false << "";
        row("frmtr7 Tj abc") << tr7 << "txtTj" << "abc" << "enter number" << false << "abc";
        row("frmtr7 Tj nan") << tr7 << "txtTj" << "nan" << "enter number" << false << "nan";
        row("frmtr7 Tj fullwidth 12") << tr7 << "txtTj" << "\uFF11\uFF12" << "enter number" << false
                                      << "\uFF11\uFF12";
        row("frmtr7 Tj 175,9") << tr7 << "txtTj" << "175,9" << "" << false << "175,9";
        row("frmtr8 Tj inf") << tr8 << "txtTj" << "inf" << "enter number" << false << "inf";
        row("frmtr8 Tj %") << tr8 << "txtTj" << "%" << "enter number" << false << "%";
        row("frmtr8 Tj empty") << tr8 << "txtTj" << "" << "" << false << "";
        // The diode windows' count and junction temperature.
        for (const WindowCase &c : diodeWindows()) {
            const QString name = c.window().objectName(), range = "Input value between 0 and 175";
            auto drow = [&](const QString &what) -> QTestData & { return QTest::newRow(qPrintable(name + " " + what)); };
            drow("count 0") << QString(c.key) << c.count << "0" << "number must be positive" << false << "0";
            drow("count empty") << QString(c.key) << c.count << "" << "number must be positive" << false << "";
            drow("count 3x") << QString(c.key) << c.count << "3x" << "enter number of D" << true << "";
            drow("count 2.5") << QString(c.key) << c.count << "2.5" << "" << false << "2.5";
            drow("T empty") << QString(c.key) << "txtt" << "" << "enter number" << false << "";
            drow("T -0.5") << QString(c.key) << "txtt" << "-0.5" << range << false << "";
            drow("T 176") << QString(c.key) << "txtt" << "176" << range << false << "";
            drow("T 0") << QString(c.key) << "txtt" << "0" << "" << false << "0";
            drow("T 175") << QString(c.key) << "txtt" << "175" << "" << false << "175";
            drow("T 25,5") << QString(c.key) << "txtt" << "25,5" << "" << false << "25,5";
        }
    }
    void checksOnLeavingABox()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, captionTitle);
        QFETCH(QString, after);
        checkLeavingABox(windowCase(key), box, text, message, captionTitle, after);
    }

    // The message on a typed value carries the program's name: Olvane's too.
    void notANumberTitledWithTheProgram()
    {
        setEdition(Edition::Olvane);
        const auto restore = qScopeGuard([] { setEdition(Edition::Tarkesh); });
        PartStressForm &w = open(windowCase(highPower));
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
        const QString tr1 = lowFrequencyBipolar, tr2 = lowFrequencySiFet, tr4 = unijunction, tr5 = lowNoise,
                      tr6 = highPower, tr7 = gaasFet, tr8 = highFrequencySiFet;
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // πT of the low-frequency bipolar window is kept and shown in double precision.
        row("frmtr1 Tj 100") << tr1 << "txtpt" << "100" << "lblpt" << shortText(pt(kLowFrequencyBipolarT, 100))
                             << "Txtpr";
        row("frmtr1 Tj 25,7 reads 25") << tr1 << "txtpt" << "25,7" << "lblpt" << "1" << "Txtpr";
        row("frmtr1 Tj empty reads 0") << tr1 << "txtpt" << "" << "lblpt" << shortText(pt(kLowFrequencyBipolarT, 0))
                                       << "Txtpr";
        row("frmtr1 Pr 0.05") << tr1 << "Txtpr" << "0.05" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 0,05") << tr1 << "Txtpr" << "0,05" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 0.1") << tr1 << "Txtpr" << "0.1" << "lblpr" << "0.43" << "";
        row("frmtr1 Pr 1") << tr1 << "Txtpr" << "1" << "lblpr" << "1" << "";
        row("frmtr1 Pr 500") << tr1 << "Txtpr" << "500" << "lblpr" << shortText(powerRatingFactor(500)) << "";
        row("frmtr1 Pr 0 keeps nothing") << tr1 << "Txtpr" << "0" << "lblpr" << "" << "Txtpr";
        row("frmtr1 Vs 0") << tr1 << "txtvf" << "0" << "lblps" << "0.045" << "txtnum";
        row("frmtr1 Vs 0,5") << tr1 << "txtvf" << "0,5" << "lblps" << shortText(voltageStressFactor(0.5)) << "txtnum";
        row("frmtr1 linear amplification") << tr1 << "cmbapl" << "Linear Amplification" << "lblapp" << "1.5"
                                           << "txtpt";
        row("frmtr1 switching") << tr1 << "cmbapl" << "Switching" << "lblapp" << "0.7" << "txtpt";
        row("frmtr1 quality") << tr1 << "cmbpq" << "JAN" << "lblpq" << "2.4" << "cmbpq";
        row("frmtr2 JFET") << tr2 << "cmbtype" << "JFET" << "lblfr" << "0.0045" << "txtTj";
        row("frmtr2 MOSFET") << tr2 << "cmbtype" << "MOSFET" << "lblfr" << "0.012" << "txtTj";
        row("frmtr2 application") << tr2 << "cmbapp" << "Small signal switching" << "lblpa" << "0.7" << "txtnum2";
        row("frmtr2 Tj 0") << tr2 << "txtTj" << "0" << "lbltj" << shortText(float(pt(kLowFrequencySiFetT, 0)))
                           << "cmbq";
        row("frmtr2 Tj 176 shows 0") << tr2 << "txtTj" << "176" << "lbltj" << "0" << "txtTj";
        row("frmtr4 Tj 100") << tr4 << "txttj1" << "100" << "lbltj1" << shortText(float(pt(kUnijunctionT, 100)))
                             << "cmbq1";
        row("frmtr4 quality") << tr4 << "cmbq1" << "Lower" << "lblpq1" << "5.5" << "txtnum1";
        row("frmtr5 Tj 175") << tr5 << "txtTj" << "175" << "lbltj" << shortText(float(pt(kLowNoiseBipolarT, 175)))
                             << "cmbq";
        row("frmtr5 Pr 0,05") << tr5 << "Txtpr" << "0,05" << "lblpr" << "0.43" << "";
        row("frmtr5 Pr 0,5") << tr5 << "Txtpr" << "0,5" << "lblpr" << shortText(powerRatingFactor(0.5)) << "";
        row("frmtr5 Pr 0") << tr5 << "Txtpr" << "0" << "lblpr" << "0" << "";
        row("frmtr5 Vs 0,5") << tr5 << "txtvs" << "0,5" << "lblps" << shortText(voltageStressFactor(0.5)) << "";
        row("frmtr5 quality") << tr5 << "cmbq" << "Lower" << "lblq" << "5" << "cmbq";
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
        row("frmtr8 Tj 175,9 reads 175") << tr8 << "txtTj" << "175,9" << "lbltj"
                                         << shortText(float(pt(kHighFrequencySiFetT, 175))) << "cmbq";
        // A factor that is not finite leaves its label empty.
        row("frmtr5 Pr -1") << tr5 << "Txtpr" << "-1" << "lblpr" << "" << "";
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
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c);
        MessageWatcher watcher;
        act(w, {qPrintable(control), text, true});
        QCoreApplication::processEvents();
        QCOMPARE(windowcases::label(w, qPrintable(label)), shown);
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
                              << QList<Act>{{"cmbapl", "Linear Amplification"}, {"txtpt", "25", true},
                                            {"Txtpr", "0.05", true}, {"cmbpq", "JANTX"}, {"txtvf", "0.5", true},
                                            {"txtnum", "1", true}}
                              << 0.000101195312317;
        row("frmtr2 JFET 130 C NU") << lowFrequencySiFet << "NU"
                                    << QList<Act>{{"cmbtype", "JFET"}, {"txtTj", "130", true}, {"cmbq", "Lower"},
                                                  {"cmbapp", "Power FET, non-linear, 5 <= Pr < 50 W"},
                                                  {"txtnum2", "3", true}}
                                    << 30.3705213234;
        row("frmtr4 150 C AUF") << unijunction << "AUF"
                                << QList<Act>{{"txttj1", "150", true}, {"cmbq1", "Plastic"}, {"txtnum1", "1", true}}
                                << 33.494468271;
        // 0.18 * 0.5^0.37 * 0.045 exp(1.55)
        row("frmtr5 example") << lowNoise << "GB"
                              << QList<Act>{{"cmbq", "JANTX"}, {"txtTj", "25", true}, {"Txtpr", "0.5", true},
                                            {"txtvs", "0.5", true}, {"txtnum5", "1", true}}
                              << 0.0295297906069;
        row("frmtr5 100 C ARW") << lowNoise << "ARW"
                                << QList<Act>{{"cmbq", "JANTX"}, {"txtTj", "100", true}, {"Txtpr", "0.9", true},
                                              {"txtvs", "0.7", true}, {"txtnum5", "4", true}}
                                << 18.1815598444;
        // 0.1 * 0.032 exp(0.354 + 0.0558) * 7.6
        row("frmtr6 example") << highPower << "GB"
                              << QList<Act>{{"cmbmet", "Gold Metalization"}, {"txtvs", "0.3", true},
                                            {"txtTj", "100", true}, {"txtf", "1", true}, {"txtP", "10", true},
                                            {"cmbappl", "CW"}, {"cmbM", "Input and Output"}, {"cmbq", "JANTX"},
                                            {"txtnum6", "1", true}}
                              << 0.0366384801051;
        row("frmtr6 pulsed 50 % AUC") << highPower << "AUC"
                                      << QList<Act>{{"cmbmet", "Aluminum Metalization"}, {"txtvs", "0.5", true},
                                                    {"txtTj", "60", true}, {"txtf", "2", true}, {"txtP", "100", true},
                                                    {"cmbappl", "Pulsed"}, {"txtdf", "50", true},
                                                    {"cmbM", "Input Only"}, {"cmbq", "JAN"}, {"txtnum6", "1", true}}
                                      << 1.2252963556;
        // 2 * 4 * 0.0093 exp(0.429 * 5 + 0.486)
        row("frmtr7 example") << gaasFet << "GB"
                              << QList<Act>{{"txtf", "5", true}, {"txtP", "1", true}, {"txtTj", "25", true},
                                            {"cmbappl", "CW"}, {"cmbM", "Input and Output"}, {"cmbq", "JANTX"},
                                            {"txtnum7", "2", true}}
                              << 1.03324120548;
        row("frmtr7 130 C NS") << gaasFet << "NS"
                               << QList<Act>{{"txtf", "1", true}, {"txtP", "0.05", true}, {"txtTj", "130", true},
                                             {"cmbappl", "All Low Power and Pulsed"}, {"cmbM", "None"},
                                             {"cmbq", "Lower"}, {"txtnum7", "2", true}}
                               << 419.878577059;
        row("frmtr8 MOSFET 150 C CL") << highFrequencySiFet << "CL"
                                      << QList<Act>{{"cmbtype", "MOSFET"}, {"txtTj", "150", true},
                                                    {"cmbq", "JANTXV"}, {"txtnum9", "10", true}}
                                      << 505.926921019;
        row("frmD1 IMPATT 130 C GM") << highFrequencyDiode << "GM"
                                     << QList<Act>{{"cmbstyle", kImpattDiodeText}, {"txtt", "130", true},
                                                   {"cmbpa", "Varactor, multiplier"}, {"cmbpr", "all other diodes"},
                                                   {"cmbq", "JAN"}, {"txtnD1", "1", true}}
                                     << 1366.40209243;
        row("frmD1 Schottky 100 C GB") << highFrequencyDiode << "GB"
                                       << QList<Act>{{"cmbstyle", "Schottky barrier (incl. detectors) and point contact"},
                                                     {"txtt", "100", true}, {"cmbpa", "All other diodes"},
                                                     {"cmbpr", "all other diodes"},
                                                     {"cmbq", "JAN (Schottky, point contact)"}, {"txtnD1", "5", true}}
                                       << 1.00226177444;
        row("frmD2 regulator 60 C AIF") << lowFrequencyDiode << "AIF"
                                        << QList<Act>{{"cmbstyle", kVoltageRegulatorDiodeText}, {"txtt", "60", true},
                                                      {"cmbstress", "transient suppressor, current regulator, voltage regulator (any Vs)"},
                                                      {"cmbq", "JANTX"}, {"cmbcont", "Metallurgically bonded"},
                                                      {"txtnD2", "6", true}}
                                        << 0.686189097874;
        row("frmD2 general 75 C MF") << lowFrequencyDiode << "MF"
                                     << QList<Act>{{"cmbstyle", "General purpose analog"}, {"txtt", "75", true},
                                                   {"cmbstress", "0.7"}, {"cmbq", "Lower"},
                                                   {"cmbcont", "Non-metallurgically bonded and spring loaded contacts"},
                                                   {"txtnD2", "2", true}}
                                     << 2.18178711055;
    }
    void workedParts()
    {
        QFETCH(QString, key);
        QFETCH(QString, environment);
        QFETCH(QList<Act>, acts);
        QFETCH(double, expected);
        const WindowCase &c = windowCase(key);
        PartStressForm &w = open(c, environment);
        QCOMPARE(calculateAfter(w, c, acts).size(), 0);
        const auto recorded = queryRows("select wt_value from work_table");
        QCOMPARE(recorded.size(), 1);
        QVERIFY2(closeTo(w.lastRate, expected, 2e-6), qPrintable(QString::number(w.lastRate, 'g', 12)));
        QVERIFY(holds(w.lastRate));
        QCOMPARE(label(w, c.result), shortText(float(w.lastRate)));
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
        fillPart(w, c, {{"cmbstyle", type}, {"txtt", t}});
        QCOMPARE(calculateAfter(w, c, {}).size(), 0);
        QVERIFY(closeTo(static_cast<DiodeForm &>(w).temperatureFactor, expected, 1e-6));
        QCOMPARE(label(w, "lblpt"), shortText(static_cast<DiodeForm &>(w).temperatureFactor));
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
        QTest::newRow("pulsed 10") << "Pulsed" << "10" << "1";
        QTest::newRow("pulsed 30") << "Pulsed" << "30" << "2.2";
        QTest::newRow("pulsed 30.5") << "Pulsed" << "30.5" << "2.2";
        QTest::newRow("pulsed 100") << "Pulsed" << "100" << "2.2";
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
        fillPart(w, c, {{"cmbappl", application}, {"txtdf", duty}});
        calculate(w, c);
        if (shown.isEmpty()) {
            QCOMPARE(watcher.texts(), QStringList{"Input corect value for duty factor"});
            QCOMPARE(watcher.messages()[0].title, QString("Tarkesh"));
            QCOMPARE(rows(), 0);
            QVERIFY(w.readyToAdd);
            QCOMPARE(label(w, "lblappl"), QString());
            return;
        }
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(w, "lblappl"), shown);
        QCOMPARE(rows(), 1);
        QVERIFY(holds(double(highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60),
                                                      highPowerBaseRate(2, 100), shown.toFloat(), 2, 2, 2, 1))));
    }

    // The duty factor box takes text only once "Pulsed" has been picked, and
    // keeps taking it when "CW" is picked later.
    void dutyFactorEditableOncePulsed()
    {
        const WindowCase &c = windowCase(highPower);
        PartStressForm &w = open(c);
        auto *txtdf = control<QLineEdit>(&w, "txtdf");
        QVERIFY(txtdf->isReadOnly());
        pick(control<PickList>(&w, "cmbappl"), "CW");
        QVERIFY(txtdf->isReadOnly());
        pick(control<PickList>(&w, "cmbappl"), "Pulsed");
        QVERIFY(!txtdf->isReadOnly());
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
        QCOMPARE(label(w, "lblenv"), QString("7"));
        const QList<Act> part{{"cmbmet", "Gold Metalization"}, {"txtvs", "0,6", true}, {"txtTj", "100", true},
                              {"txtf", "1", true},   {"txtP", "10", true},  {"cmbM", "None"},
                              {"cmbq", "JAN"},       {"txtnum6", "3", true}};
        QList<SeenMessage> seen = calculateAfter(w, c, part);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QString("Input value for Vs and Tj"));
        QCOMPARE(seen[0].title, QString("Tarkesh"));
        seen = calculateAfter(w, c, {{"txtvs", "0,5", true}});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, QString("choose Application"));
        QCOMPARE(label(w, "lblpt"), shortText(*highPowerTemperatureFactor(Metallization::Gold, 0.5, 100)));
        QCOMPARE(label(w, "lblpt"), QString("0.3"));
        QCOMPARE(label(w, "lblfr"), shortText(highPowerBaseRate(1, 10)));
        QCOMPARE(rows(), 0);
        QCOMPARE(calculateAfter(w, c, {{"cmbappl", "CW"}}).size(), 0);
        QCOMPARE(label(w, "lblappl"), QString("7.6"));
        QVERIFY(holds(double(highPowerBipolarPartRate(0.3f, highPowerBaseRate(1, 10), 7.6f, 2, 4, 7, 3))));
    }

    // The GaAs FET window refuses frequencies and powers outside the two
    // ranges of its base failure rate with its "Caution!" message.
    void gaasFetBaseRateRanges_data()
    {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("shown"); // empty: refused
        QTest::newRow("1 GHz 0.05 W") << "1" << "0.05" << "0.052";
        QTest::newRow("4 GHz 0.1 W") << "4" << "0.1" << shortText(*gaasFetBaseRate(4, 0.1));
        QTest::newRow("10 GHz 6 W") << "10" << "6" << shortText(*gaasFetBaseRate(10, 6));
        QTest::newRow("empty power") << "2" << "" << "0.052";
        QTest::newRow("3 GHz 1 W") << "3" << "1" << "";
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
        fillPart(w, c);
        // Typed but never left, or never typed: the boxes' checks do not run.
        control<QPushButton>(&w, c.calculate)->setFocus();
        control<QLineEdit>(&w, "txtf")->setText(f);
        control<QLineEdit>(&w, "txtP")->setText(p);
        calculate(w, c);
        if (shown.isEmpty()) {
            QCOMPARE(watcher.texts(), QStringList{"Caution!!!(1<=F<=10; P<0.1) or (4<=F<=10; 0.1<=P<=6)"});
            QCOMPARE(watcher.messages()[0].title, QString("Caution!"));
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
        QTest::newRow("frmtr1 Tj -273") << lowFrequencyBipolar << "txtpt" << "-273";
        QTest::newRow("frmtr1 Tj -274") << lowFrequencyBipolar << "txtpt" << "-274";
        QTest::newRow("frmtr2 Tj -274") << lowFrequencySiFet << "txtTj" << "-274";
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
        act(w, {qPrintable(box), text, true});
        control<QPushButton>(&w, c.calculate)->setFocus();
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{invalidResultMessage});
        QCOMPARE(watcher.messages()[0].title, c.caption);
        QCOMPARE(rows(), 0);
        QCOMPARE(label(w, c.result), QString());
        checkNoLabelShowsANonFiniteNumber(w);
        QVERIFY(w.readyToAdd);
    }

    // A window that never had a temperature accepted has no temperature
    // factor: its result is not recorded.
    void noTemperatureGivesNoResult_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<Act>>("acts");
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
        act(w, {"txtnum2", "1", true});
        pick(control<PickList>(&w, "cmbapp"), "Small signal switching");
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 2);
        const double second = double(
            lowFrequencySiFetPartRate(0.7f, 5.5f, 6, 0.0045f, float(pt(kLowFrequencySiFetT, 130)), 1));
        QCOMPARE(w.lastRate, second);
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
        pick(menuList(c), key);
        PartStressForm &w = c.window();
        activate(&w);
        MessageWatcher watcher;
        fillPart(w, c);
        QVERIFY(w.readyToAdd);
        press(control<QPushButton>(&w, c.back));
        QVERIFY(menu.isVisible());
        QVERIFY(!w.isLoaded());
        activate(&menu);
        pick(menuList(c), key);
        QVERIFY(w.isVisible());
        activate(&w);
        QVERIFY(!w.readyToAdd);
        QVERIFY(control<PickList>(&w, namesOf(c).quality)->text().isEmpty());
        QVERIFY(control<QLineEdit>(&w, c.count)->text().isEmpty());
        calculate(w, c);
        QCOMPARE(watcher.texts().last(), c.notArmed);
        QCOMPARE(rows(), 0);
    }
};

VOKAR_TEST_MAIN(TestSemiconductorWindows)
#include "test_semiconductor_windows.moc"
