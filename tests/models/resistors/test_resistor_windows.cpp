// The thirteen resistor windows through their real widgets on the shipped
// reference data. Most behaviours are one table over the windows (the
// shared window-case checks); what only one window does has a test of its
// own.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/resistorformulas.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"
#include "tests/support/windowcases.h"

#include <QLabel>
#include <cmath>
#include <functional>

namespace {

using namespace windowcases;

const WindowFamily resistors{"cmbres", &resistorType, "PSM_RESISTORS", "type", "PE"};

// The answers every part gives: 2 parts, T = 40, S = 0.5, 3 taps.
Refusal quality(const char *item) { return {" Choise QF", true, "cmbq", {"cmbq", item}}; }
Refusal style(const char *item) { return {" Choise style", true, "cmbstyle", {"cmbstyle", item}}; }
Refusal range(const char *item) { return {" Choise resistance range", true, "cmbpr", {"cmbpr", item}}; }
Refusal constructionClass(const char *item)
{
    return {" Choise Construction Calss", true, "cmbconcl", {"cmbconcl", item}};
}
Refusal voltage(const char *list, const char *item)
{
    return {" Choise appl. voltage/rated voltage", true, list, {list, item}};
}
Refusal count(const char *box, const char *of)
{
    return {QString("Input value for number of %1").arg(of), false, box, {box, "2"}};
}
const Refusal temperature{"Input value for T", false, "txtt", {"txtt", "40"}};
const Refusal stress{"Input value for S", false, "txts", {"txts", "0.5"}};


const QString resistorNotArmed = "Press back button or choose next resistor";
const char *const rlr = kFixedFilmStyleRlrText;
const char *const topVoltage = ">0.9 to 1.0";
const char *const topRange1415 = "RV >500K to 1M; RQ,RVC >1M";
const float taps3 = potentiometerTapsFactor(3);

// πE in environment GF (shipped rows): Fixed Composition 3, Fixed Film 2, Fixed Film Power 2,
// Network Fixed Film 2, Fixed Wirewound 2, Thermistor 5, Variable Wirewound
// 2, its Precision 2, Semiprecision 2, Power 3, Variable Nonwirewound 3,
// Variable Composition 2, Film and Precision 3.
const QList<WindowCase> &windows()
{
    static const QList<WindowCase> cases = inFamily(resistors, {
        {"Fixed Composition", &windowOf<frmR1>, "Fixed Composition", "cmdcalcR1", "cmdbR1", "lblresR1", "txtnR1",
         "Press back button or choose next capacitor", 125,
         {{"cmbpr", "R >= 10 M"}},
         {quality("Lower"), count("txtnR1", "C"), temperature, stress},
         "<null>", false,
         [] { return double(fixedCompositionPartRate(3, 15, 2, fixedCompositionBaseRate(40, 0.5), 2.5f)); },
         {picked("cmbq", "S", false), picked("cmbpr", "R < 0.1 M", true),
          left("txtnR1", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
        {"Fixed Film", &windowOf<frmR2>, "Fixed Film", "cmdcalcr2", "cmdbr2", "lblresr2", "txtnr2",
         resistorNotArmed, 170,
         {{"cmbpr", "R >= 10 M"}},
         {quality("M"), count("txtnr2", "C"), temperature, stress, style(rlr)},
         rlr, false,
         [] { return double(fixedFilmPartRate(2, 1, 2, fixedFilmBaseRate(FixedFilmStyle::RlrRl, 40, 0.5), 2.5f)); },
         {picked("cmbq", "S", false), picked("cmbpr", "R < 0.1 M", true), picked("cmbstyle", rlr, true),
          left("txtnr2", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
        {"Fixed Film Power", &windowOf<frmr3>, "Fixed Film Power", "cmdcalcr3", "cmdbr3", "lblresr3", "txtnr3",
         resistorNotArmed, 170,
         {{"cmbpr", ">1M"}},
         {quality("Lower"), count("txtnr3", "C"), temperature, stress},
         "<null>", true,
         [] { return fixedFilmPowerPartRate(2, 3, 2, fixedFilmPowerBaseRate(40, 0.5), 3.5f); },
         {picked("cmbq", "MIL-SPEC", false), picked("cmbpr", "10 to 100", true),
          left("txtnr3", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
        {"Network Fixed Film", &windowOf<frmr4>, "Network Fixed Film", "cmdcalcr4", "cmdbr4", "lblresr4", "txtnr",
         resistorNotArmed, 125,
         {{"cmbq", "Lower"}},
         {count("txtnr", "C"), temperature},
         "<null>", true,
         [] { return networkFixedFilmPartRate(3, 2, 2, networkFixedFilmTemperatureFactor(40)); },
         {picked("cmbq", "MIL-SPEC", true), left("txtnr", "2", false), left("txtt", "40", false)}},
        {"Fixed Wirewound", &windowOf<frmr5>, "Fixed Wirewound", "cmdcalcr5", "cmdbr5", "lblresr5", "txtnr5",
         resistorNotArmed, 140,
         {{"cmbpr", ">1M"}},
         {quality("Lower"), count("txtnr5", "C"), temperature, stress},
         "<null>", true,
         [] { return fixedWirewoundPartRate(2, 15, 2, fixedWirewoundBaseRate(40, 0.5), 5); },
         {picked("cmbq", "S", false), picked("cmbpr", "up to 10K", true),
          left("txtnr5", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
        {"Thermistor", &windowOf<frmr8>, "Thermistor", "cmdcalcr8", "cmdbr8", "lblresr8", "txtnr8",
         resistorNotArmed, 0,
         {{"cmbstyle", "Disk"}},
         {quality("Lower"), count("txtnr8", "C")},
         "Disk", false,
         [] { return double(thermistorPartRate(5, 15, 2, 0.065f)); },
         {picked("cmbq", "MIL-SPEC", false), picked("cmbstyle", "Rod", true), left("txtnr8", "2", false)}},
        {"Variable Wirewound", &windowOf<frmr9>, "Variable Wirewound", "cmdcalcr9", "cmdbr9", "lblresr9", "txtnr9",
         resistorNotArmed, 170,
         {{"cmbpr", ">5K to 20K"}, {"txttaps", "3"}},
         {quality("Lower"), voltage("cmbv", topVoltage), count("txtnr9", "C"), temperature, stress},
         "<null>", false,
         [] { return double(variableWirewoundPartRate(2, 10, 2, variableWirewoundBaseRate(40, 0.5), 2, taps3, 2)); },
         {picked("cmbq", "S", false), picked("cmbpr", "10 to 2K", true), picked("cmbv", "0 to 0.1", false),
          left("txtnr9", "2", false), left("txts", "0.5", false), left("txttaps", "3", false),
          left("txtt", "40", false)}},
        {"Variable Wirewound Precision", &windowOf<frmr10>, "Variable Wirewound Precision", "cmdcalcr10",
         "cmdbr10", "lblresr10", "txtnr10", "Press back button or choose next resisror", 140,
         {{"txtntaps", "3"}},
         {quality("Lower"), range(">200K to 500K"), constructionClass("Class 4"), voltage("cmbpv", topVoltage),
          count("txtnr10", "R"), temperature, stress},
         "<null>", false,
         [] {
             return double(variableWirewoundPrecisionPartRate(2, 5, 2, variableWirewoundPrecisionBaseRate(40, 0.5),
                                                              taps3, 3, 3.5f, 2));
         },
         {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "100 to 10K", true), picked("cmbconcl", "Class 2", true),
          picked("cmbpv", "0 to 0.1", true), left("txtnr10", "2", true), left("txtnr10", "0", true),
          left("txts", "0.5", true), left("txts", "0.95", true), left("txtntaps", "3", true),
          left("txtntaps", "-1", true), left("txtt", "40", false)}},
        {"Variable Wirewound Semiprecision", &windowOf<frmr11>, "Variable, Wirewound, Semiprecision", "cmdcalcr11",
         "cmdb11", "lblresr11", "txtnr11", resistorNotArmed, 130,
         {{"txtntaps", "3"}},
         {quality("Lower"), range(">5K to 10K"), voltage("cmbpv", topVoltage), count("txtnr11", "C"), temperature,
          stress},
         "<null>", false,
         // πQ of "Lower" is 4 (QR11, the table the list shows).
         [] {
             return double(variableWirewoundSemiprecisionPartRate(
                 2, 4, 2, variableWirewoundSemiprecisionBaseRate(40, 0.5), taps3, 2, 2));
         },
         {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "10 to 2K", true), picked("cmbpv", "0 to 0.1", false),
          left("txtnr11", "2", false), left("txts", "0.5", false), left("txtntaps", "3", true),
          left("txtntaps", "x", true), left("txtt", "40", false)}},
        {"Variable Wirewound Power", &windowOf<frmr14>, "Variable Wirewound Power", "cmdcalcr12", "cmdbr12",
         "lblresr12", "txtnr12", resistorNotArmed, 120,
         {{"txtntaps", "3"}},
         {quality("Lower"), range(">5K to 10K"), constructionClass("Enclosed"), voltage("cmbpv", topVoltage),
          count("txtnr12", "C"), temperature, stress},
         "<null>", false,
         [] {
             return double(variableWirewoundPowerPartRate(3, 4, 2, variableWirewoundPowerBaseRate(40, 0.5), taps3, 2,
                                                          2, 2));
         },
         {picked("cmbq", "MIL-SPEC", false), picked("cmbpr", "1 to 2K", false), picked("cmbconcl", "Unenclosed", false),
          picked("cmbpv", "0 to 0.1", true), left("txtnr12", "2", false), left("txts", "0.5", false),
          left("txtntaps", "3", true), left("txtntaps", "-1", true), left("txtt", "40", false)}},
        {"Variable Composition", &windowOf<frmr12>, "Variable Composition", "cmdcalcr14", "cmdbr12", "lblresr14",
         "txtnr14", resistorNotArmed, 110,
         {{"txtntaps", "3"}},
         {quality("Lower"), range(topRange1415), voltage("cmbpv", topVoltage), count("txtnr14", "R"), temperature,
          stress},
         "<null>", false,
         [] {
             return double(variableCompositionPartRate(2, 5, 2, variableCompositionBaseRate(40, 0.5), taps3, 1.8f,
                                                       1.2f));
         },
         {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "RV 50 to 50K; RQ,RVC up to 10K", true),
          picked("cmbpv", "0 to 0.8", true), left("txtnr14", "2", false), left("txts", "0.5", true),
          left("txts", "0.95", true), left("txtntaps", "3", true), left("txtntaps", "-1", true),
          left("txtt", "40", false)}},
        {"Variable Nonwirewound", &windowOf<frmr15>, "Variable, Nonwirewound ", "cmdcalcr13", "cmdbr13", "lblresr13",
         "txtnr13", resistorNotArmed, 140,
         {{"cmbpv", topVoltage}, {"txtntaps", "3"}},
         {quality("Lower"), range(">500K to 1M"), count("txtnr13", "R"), temperature, stress},
         "<null>", false,
         [] {
             return double(variableNonwirewoundPartRate(3, 10, 2, variableNonwirewoundBaseRate(40, 0.5), taps3, 1.8f,
                                                        1.2f));
         },
         {picked("cmbq", "S", false), picked("cmbpr", "10 to 50K", true), picked("cmbpv", "0 to 0.8", true),
          left("txtnr13", "2", false), left("txts", "0.5", false), left("txtntaps", "3", false),
          left("txtt", "40", false)}},
        {"Variable Nonwirewound Film and Precision", &windowOf<frmr13>, "Variable Nonwirewound Film and Precision",
         "cmdcalcr15", "cmdb15", "lblresr15", "txtnr15", resistorNotArmed, 170,
         {{"txtntaps", "3"}},
         {quality("Lower"), style("Film Precision"), range(topRange1415), voltage("cmbpv", topVoltage),
          count("txtnr15", "R"), temperature, stress},
         "Film Precision", false,
         [] {
             const float lambdaB = variableFilmBaseRate(VariableFilmStyle::FilmPrecision, 40, 0.5);
             return double(variableFilmPartRate(3, 4, 2, lambdaB, taps3, 1.8f, 1.2f));
         },
         {picked("cmbq", "MIL-SPEC", true), picked("cmbstyle", "Film", true),
          picked("cmbpr", "RV 50 to 50K; RQ,RVC up to 10K", true), picked("cmbpv", "0 to 0.8", true),
          left("txtnr15", "2", false), left("txts", "0.5", true), left("txts", "x", true),
          left("txtntaps", "3", true), left("txtt", "40", false)}},
    });
    return cases;
}

const WindowCase &windowCase(const QString &key) { return find(windows(), key); }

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

    static void addWindowRows() { windowcases::addWindowRows(windows()); }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(true);
    }
    void init() { resetRun(); }

    void openedFromTheMenuWithItsEnvironmentFactor_data() { addWindowRows(); }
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

    // After a recorded part, which events arm the window again; the boxes
    // that arm on leaving do so also when their check refuses the value.
    void armingEvents_data() { addWindowRows(); }
    void armingEvents()
    {
        QFETCH(QString, key);
        checkArmingEvents(windowCase(key));
    }

    // Calculated, every label shows its whole text.
    void labelsWholeAfterCalculate_data() { addWindowRows(); }
    void labelsWholeAfterCalculate() { checkLabelsWholeAfterCalculate(rowCase(windows())); }

    // With the focus in a box that arms on leaving, a click on "Calculate"
    // first runs the box's check, which arms: the click records the part
    // again right after a recorded one.
    void clickOnCalculateLeavesTheBoxFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("records");
        const QString r10 = "Variable Wirewound Precision", r12 = "Variable Composition",
                      r13 = "Variable Nonwirewound Film and Precision";
        QTest::newRow("frmr10 count") << r10 << "txtnr10" << true;
        QTest::newRow("frmr10 stress") << r10 << "txts" << true;
        QTest::newRow("frmr10 taps") << r10 << "txtntaps" << true;
        QTest::newRow("frmr10 temperature") << r10 << "txtt" << false;
        QTest::newRow("frmr11 taps") << "Variable Wirewound Semiprecision" << "txtntaps" << true;
        QTest::newRow("frmr14 taps") << "Variable Wirewound Power" << "txtntaps" << true;
        QTest::newRow("frmr12 stress") << r12 << "txts" << true;
        QTest::newRow("frmr12 taps") << r12 << "txtntaps" << true;
        QTest::newRow("frmr13 stress") << r13 << "txts" << true;
        QTest::newRow("frmr13 taps") << r13 << "txtntaps" << true;
        QTest::newRow("frmr15 taps") << "Variable Nonwirewound" << "txtntaps" << false;
    }
    void clickOnCalculateLeavesTheBoxFirst()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(bool, records);
        checkClickOnCalculateLeavesTheBoxFirst(windowCase(key), box, records);
    }

    void checksOnLeavingABox_data()
    {
        addBoxCheckColumns();
        addCountAndTemperatureRows(windows());
        const QString r3 = "Fixed Film Power", r9 = "Variable Wirewound", r12 = "Variable Composition";
        QTest::newRow("frmr3 S 0,45") << r3 << "txts" << "0,45" << "" << false << "0,45";
        QTest::newRow("frmr3 S 0.95") << r3 << "txts" << "0.95" << "Input value between 0 and 0.9" << false << "";
        QTest::newRow("frmr3 S x") << r3 << "txts" << "x" << "enter number" << false << "x";
        QTest::newRow("frmr3 S beyond single") << r3 << "txts" << "1e39" << "enter number" << false << "1e39";
        QTest::newRow("frmr12 S 0.9") << r12 << "txts" << "0.9" << "" << false << "0.9";
        QTest::newRow("frmr12 S 0") << r12 << "txts" << "0" << "" << false << "0";
        QTest::newRow("frmr9 taps x") << r9 << "txttaps" << "x" << "enter number" << false << "";
        QTest::newRow("frmr9 taps -1") << r9 << "txttaps" << "-1" << "Input value > 0" << false << "";
        QTest::newRow("frmr9 taps 0") << r9 << "txttaps" << "0" << "" << false << "0";
        QTest::newRow("frmr12 taps x") << r12 << "txtntaps" << "x" << "enter number" << false << "x";
        QTest::newRow("frmr12 taps -1") << r12 << "txtntaps" << "-1" << "Input value > 0" << false << "";
        QTest::newRow("frmr12 taps 2,5") << r12 << "txtntaps" << "2,5" << "" << false << "2,5";
        QTest::newRow("frmr12 taps beyond single") << r12 << "txtntaps" << "-1e39" << "enter number" << false
                                                   << "-1e39";
    }
    void checksOnLeavingABox() { checkLeavingABoxRow(windows()); }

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
        press(control<QPushButton>(&w, c.back));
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
            QCOMPARE(control<PickList>(&w, "cmbq")->text(), quality.text);
            QVERIFY(w.qualityFactor != 0);
            QVERIFY(w.readyToAdd);
            return;
        }
        QVERIFY(control<PickList>(&w, "cmbq")->text().isEmpty());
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
        QCOMPARE(label(w, c.result), QString());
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
        auto *box = control<QLineEdit>(&w, "txtntaps");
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
