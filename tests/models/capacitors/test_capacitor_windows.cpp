// The nineteen capacitor windows through their real widgets, opened as the
// menu opens them, on the shipped reference data. Most behaviours are one
// table over the windows (the shared window-case checks); what only some
// windows do has a test of its own.
//
// Each window's part is recorded in environment GF with 2 parts, at the
// windows' own example points (the rated temperature with S = S0 in 10.1 to
// 10.7, T = 40 and S = 0.5 elsewhere, 25 C in 10.10). The recorded value must
// equal the window's formula on the shipped factors to the last bit, and the
// value worked by hand from the handbook to a relative 1e-6.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/capacitors/capacitorwindows.h"
#include "tests/support/approx.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"
#include "tests/support/windowcases.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>

namespace {

using namespace windowcases;

const WindowFamily capacitors{"cmbcap", &capacitorType, "PSM_CAPACITORS", "type", "PE"};
const QString notArmed = "Press back button or choose next capacitor";

Refusal quality(const char *item) { return {" Choise QF", true, "cmbq", {"cmbq", item}}; }
Refusal count(const char *box) { return {"Input value for number of C", false, box, {box, "2"}}; }
Refusal capacitance(const char *box, const char *c) { return {"Input value for Cap", false, box, {box, c}}; }
Refusal style(const char *list, const QString &item) { return {" Choise style of C", true, list, {list, item}}; }
Refusal temperature(const char *t) { return {"Input value for T", false, "txtt", {"txtt", t}}; }
Refusal stress(const char *s) { return {"Input value for S", false, "txts", {"txts", s}}; }

const CapacitorModel &modelOf(const char *window) { return *capacitorModel(QLatin1String(window)); }

// A style text of a window, by its place in the list.
QString styleOf(const char *window, int index) { return QString::fromLatin1(modelOf(window).ratings.at(index).style); }

// λp of 2 parts as the window computes it: its base rate and capacitance
// factor from the typed values, times the factors of the shipped tables.
double partRate(const char *window, int style, float pe, float pq, double t, double s, double c = 0,
                float extra = 1)
{
    const CapacitorModel &m = modelOf(window);
    const double lambdaB = capacitorBaseRate(m.baseRate, m.ratings.at(style).tm, t, s);
    const double cv = m.capacitance ? double(capacitanceFactor(*m.capacitance, c)) : 1.0;
    return productRoundedOnce({pe, pq, 2, lambdaB, cv, extra});
}

// The events after a recorded part: the arming list's pick arms, the other
// lists' picks and the boxes do not.
QList<ArmingEvent> arming(const Act &arms, const QList<Act> &others, const char *count, const char *cap)
{
    QList<ArmingEvent> events{picked(arms.control, qPrintable(arms.text), true)};
    for (const Act &a : others) events << picked(a.control, qPrintable(a.text), false);
    events << left(count, "3", false) << left("txtt", "20", false) << left("txts", "0.3", false);
    if (cap) events << left(cap, "2", false);
    return events;
}

// πE in GF (shipped rows): 2 in 10.1 to 10.5 and 10.7 to 10.15, 4 in 10.6,
// 3 in 10.16 to 10.19.
const QList<WindowCase> &windows()
{
    static const QList<WindowCase> cases = inFamily(capacitors, [] {
        QList<WindowCase> r;
        const QString ca = styleOf("frmC1", 1), cp = styleOf("frmC1", 0);
        r << WindowCase{"Fixed Paper By-Pass", &windowOf<frmC1>, "Fixed Paper By-Pass", "cmdcalc1", "cmdb1",
                        "lblresc1", "txtnC1", notArmed, 0,
                        {{"cmbq", "Lower"}},
                        {count("txtnC1"), capacitance("txtcap", "1"), style("cmbst", ca), temperature("85"),
                         stress("0.4")},
                        ca, false, [] { return partRate("frmC1", 1, 2, 7, 85, 0.4, 1); },
                        arming({"cmbq", "MIL-SPEC"}, {{"cmbst", cp}}, "txtnC1", "txtcap")};
        const QString p = styleOf("frmC2", 1);
        r << WindowCase{"Fixed Paper Feed-Through", &windowOf<frmC2>, "Fixed Paper Feed-Through", "cmdcalc2", "cmdb",
                        "lblresc2", "txtnC2", notArmed, 0,
                        {{"cmbchar", p}},
                        {quality("M"), count("txtnC2"), capacitance("txtf", "1"), temperature("150"), stress("0.4")},
                        p, false, [] { return partRate("frmC2", 1, 2, 1, 150, 0.4, 1); },
                        arming({"cmbchar", styleOf("frmC2", 2)}, {{"cmbq", "Lower"}}, "txtnC2", "txtf")};
        const QString c3 = styleOf("frmc3", 2);
        r << WindowCase{"Fixed Paper and Plastic Film", &windowOf<frmc3>, "Fixed Paper and Plastic Film", "cmdcalc3",
                        "cmdb", "lblresc3", "txtnc3", notArmed, 0,
                        {{"cmbstyle", c3}},
                        {quality("L"), count("txtnc3"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
                        c3, false, [] { return partRate("frmc3", 2, 2, 3, 125, 0.4, 1); },
                        arming({"cmbstyle", styleOf("frmc3", 3)}, {{"cmbq", "M"}}, "txtnc3", "txtf")};
        const QString c4 = styleOf("frmc4", 1);
        r << WindowCase{"Fixed Metallized Paper-Plastic and Plastic", &windowOf<frmc4>,
                        "Fixed Metallized Paper Paper-Plastic and Plastic", "cmdcalc4", "cmdb", "lblresc4", "txtnc4",
                        notArmed, 0,
                        {{"cmbstyle", c4}},
                        {quality("M"), count("txtnc4"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
                        c4, false, [] { return partRate("frmc4", 1, 2, 1, 125, 0.4, 1); },
                        arming({"cmbstyle", c4}, {{"cmbq", "S"}}, "txtnc4", "txtf")};
        const QString c5 = styleOf("frmC5", 1);
        r << WindowCase{"Fixed Plastic and Metallized Plastic", &windowOf<frmC5>,
                        "Fixed Plastic and Metallized Plastic", "cmdcalc5", "cmdb", "lblresc5", "txtnC5", notArmed, 0,
                        {{"cmbstyle", c5}},
                        {quality("S (CFR)"), count("txtnC5"), capacitance("txtf", "1"), temperature("125"),
                         stress("0.4")},
                        c5, false, [] { return partRate("frmC5", 1, 2, 0.03f, 125, 0.4, 1); },
                        arming({"cmbstyle", styleOf("frmC5", 0)}, {{"cmbq", "M"}}, "txtnC5", "txtf")};
        // Its temperature box bounds T to 0..125 itself.
        r << WindowCase{"Fixed Super-Metallized Plastic", &windowOf<frmc6>, "Fixed Super-Metallized plastic",
                        "cmdcalc6", "cmdb", "lblresC6", "txtnC6", notArmed, 125,
                        {{"cmbq", "S (CRH)"}},
                        {count("txtnC6"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
                        "<null>", false, [] { return partRate("frmc6", 0, 4, 0.02f, 125, 0.4, 1); },
                        arming({"cmbq", "Lower"}, {}, "txtnC6", "txtf")};
        const QString c7 = styleOf("frmc7", 0);
        r << WindowCase{"Fixed Mica", &windowOf<frmc7>, "Fixed Mica", "cmdcalc7", "cmdb", "lblresc7", "txtnc7",
                        notArmed, 0,
                        {{"cmbstyle", c7}},
                        {quality("MIL-SPEC (MIL-C-5, non-ER, dipped)"), count("txtnc7"), capacitance("txtf", "100"),
                         temperature("70"), stress("0.4")},
                        c7, false, [] { return partRate("frmc7", 0, 2, 3, 70, 0.4, 100); },
                        arming({"cmbstyle", styleOf("frmc7", 3)}, {{"cmbq", "Lower"}}, "txtnc7", "txtf")};
        const QString c8 = styleOf("frmc8", 0);
        r << WindowCase{"Fixed Mica Button", &windowOf<frmc8>, "Fixed Mica Button", "cmdcalc8", "cmdb", "lblresc8",
                        "txtnc8", notArmed, 0,
                        {{"cmbstyle", c8}},
                        {quality("Lower"), count("txtnc8"), capacitance("txtf", "100"), temperature("40"),
                         stress("0.5")},
                        c8, false, [] { return partRate("frmc8", 0, 2, 15, 40, 0.5, 100); },
                        arming({"cmbstyle", styleOf("frmc8", 1)}, {{"cmbq", "MIL-SPEC (MIL-C-10950)"}}, "txtnc8",
                               "txtf")};
        const QString c9 = styleOf("frmc9", 1);
        r << WindowCase{"Fixed Glass", &windowOf<frmc9>, "Fixed Glass", "cmdcalc9", "cmdb", "lblresc9", "txtnc9",
                        notArmed, 0,
                        {{"cmbstyle", c9}},
                        {quality("R"), count("txtnc9"), capacitance("txtf", "100"), temperature("40"), stress("0.5")},
                        c9, false, [] { return partRate("frmc9", 1, 2, 0.1f, 40, 0.5, 100); },
                        arming({"cmbstyle", styleOf("frmc9", 0)}, {{"cmbq", "M"}}, "txtnc9", "txtf")};
        const QString c10 = styleOf("frmc10", 1);
        r << WindowCase{"Fixed Ceramic General Purpose", &windowOf<frmc10>, "Fixed Ceramic General Purpose",
                        "cmdcalc10", "cmdb", "lblresc10", "txtnc10", notArmed, 0,
                        {{"cmbq", "P"}},
                        {count("txtnc10"), capacitance("txtf", "1000"), style("cmbstyle", c10), temperature("25"),
                         stress("0.5")},
                        c10, false, [] { return partRate("frmc10", 1, 2, 0.3f, 25, 0.5, 1000); },
                        arming({"cmbq", "M"}, {{"cmbstyle", styleOf("frmc10", 2)}}, "txtnc10", "txtf")};
        const QString c11 = styleOf("frmc11", 1);
        r << WindowCase{"Fixed Ceramic Temperature Compensating and Chip", &windowOf<frmc11>,
                        "Fixed Ceramic Temperature Compensating and Chip", "cmdcalc11", "cmdb", "lblresc11",
                        "txtnc11", notArmed, 0,
                        {{"cmbq", "M"}},
                        {count("txtnc11"), capacitance("txtf", "1000"), style("cmbstyle", c11), temperature("40"),
                         stress("0.5")},
                        c11, false, [] { return partRate("frmc11", 1, 2, 1, 40, 0.5, 1000); },
                        arming({"cmbq", "S"}, {{"cmbstyle", styleOf("frmc11", 0)}}, "txtnc11", "txtf")};
        r << WindowCase{"Fixed Electrolytic Tantalum Solid", &windowOf<frmc12>, "Fixed Electrolytic Tantalum Solid",
                        "cmdcalc12", "cmdb", "lblresc12", "txtnc12", notArmed, 0,
                        {{"cmbq", "L"}},
                        {count("txtnc12"), capacitance("txtf", "1"),
                         {" Choise Circuit Resistance", true, "cmbr", {"cmbr", ">0.4 to 0.6"}}, temperature("40"),
                         stress("0.5")},
                        "<null>", false, [] { return partRate("frmc12", 0, 2, 1.5f, 40, 0.5, 1, 0.13f); },
                        arming({"cmbq", "D"}, {{"cmbr", ">0.8"}}, "txtnc12", "txtf")};
        // Without a construction type the part would be recorded as 0.
        const QString c13 = styleOf("frmc13", 2);
        r << WindowCase{"Fixed Electrolytic Tantalum Non-Solid", &windowOf<frmc13>,
                        "Fixed Electrolytic Tantalum Non-Solid", "cmdcalc13", "cmdb", "lblresc13", "txtnc13",
                        notArmed, 0,
                        {{"cmbstyle", c13}},
                        {quality("M"), count("txtnc13"), capacitance("txtf", "10"),
                         {" Choise construction type", true, "cmbtype", {"cmbtype", "Foil, non-hermetic"}},
                         temperature("40"), stress("0.5")},
                        c13, false, [] { return partRate("frmc13", 2, 2, 1, 40, 0.5, 10, 2.5f); },
                        arming({"cmbstyle", styleOf("frmc13", 0)}, {{"cmbq", "Lower"}, {"cmbtype", "Slug, hermetic"}},
                               "txtnc13", "txtf")};
        const QString c14 = styleOf("frmc14", 1);
        r << WindowCase{"Fixed Electrolytic Aluminum", &windowOf<frmc14>, "Fixed Electrolytic Aluminum", "cmdcalc14",
                        "cmdb", "lblresc14", "txtnc14", notArmed, 0,
                        {{"cmbstyle", c14}},
                        {quality("Lower"), count("txtnc14"), capacitance("txtf", "1000"), temperature("40"),
                         stress("0.5")},
                        c14, false, [] { return partRate("frmc14", 1, 2, 10, 40, 0.5, 1000); },
                        arming({"cmbstyle", styleOf("frmc14", 2)}, {{"cmbq", "M"}}, "txtnc14", "txtf")};
        r << WindowCase{"Fixed Electrolytic (Dry) Aluminum", &windowOf<frmc15>, "Fixed Electrolytic (Dry) Aluminum",
                        "cmdcalc15", "cmdb", "lblresc15", "txtnc15", notArmed, 0,
                        {{"cmbq", "MIL-SPEC"}},
                        {count("txtnc15"), capacitance("txtf", "100"), temperature("40"), stress("0.5")},
                        "<null>", false, [] { return partRate("frmc15", 0, 2, 3, 40, 0.5, 100); },
                        arming({"cmbq", "Lower"}, {}, "txtnc15", "txtf")};
        const QString c16 = styleOf("frmc16", 0);
        r << WindowCase{"Variable Ceramic", &windowOf<frmc16>, "Variable Ceramic", "cmdcalc16", "cmdb", "lblresc16",
                        "txtnc16", notArmed, 0,
                        {{"cmbstyle", c16}},
                        {quality("MIL-SPEC"), count("txtnc16"), temperature("40"), stress("0.5")},
                        c16, false, [] { return partRate("frmc16", 0, 3, 4, 40, 0.5); },
                        arming({"cmbstyle", styleOf("frmc16", 1)}, {{"cmbq", "Lower"}}, "txtnc16", nullptr)};
        const QString c17 = styleOf("frmc17", 1);
        r << WindowCase{"Variable Piston Type", &windowOf<frmc17>, "Variable Piston Type", "cmdcalc17", "cmdb",
                        "lblresc17", "txtnc17", notArmed, 0,
                        {{"cmbstyle", c17}},
                        {quality("Lower"), count("txtnc17"), temperature("40"), stress("0.5")},
                        c17, false, [] { return partRate("frmc17", 1, 3, 10, 40, 0.5); },
                        arming({"cmbstyle", styleOf("frmc17", 0)}, {{"cmbq", "MIL-SPEC"}}, "txtnc17", nullptr)};
        r << WindowCase{"Variable Air Trimmer", &windowOf<frmc18>, "Variable Air Trimmer", "cmdcalc18", "cmdb",
                        "lblresc18", "txtnc18", notArmed, 0,
                        {{"cmbq", "MIL-SPEC"}},
                        {count("txtnc18"), temperature("40"), stress("0.5")},
                        "<null>", false, [] { return partRate("frmc18", 0, 3, 5, 40, 0.5); },
                        arming({"cmbq", "Lower"}, {}, "txtnc18", nullptr)};
        const QString c19 = styleOf("frmc19", 1);
        r << WindowCase{"Variable and Fixed Gas or Vacuum", &windowOf<frmc19>, "Variable and Fixed GAs or Vacuum",
                        "cmdcalc19", "cmdb", "lblresc19", "txtnc19", notArmed, 0,
                        {{"cmbstyle", c19}},
                        {quality("Lower"), count("txtnc19"),
                         {" Choise configuration", true, "cmbCF", {"cmbCF", "Fixed"}}, temperature("40"),
                         stress("0.5")},
                        c19, false, [] { return partRate("frmc19", 1, 3, 20, 40, 0.5, 0, 0.1f); },
                        arming({"cmbstyle", styleOf("frmc19", 2)}, {{"cmbq", "MIL-SPEC"}, {"cmbCF", "Variable"}},
                               "txtnc19", nullptr)};
        return r;
    }());
    return cases;
}

// What the shared table does not state: the part's rate worked by hand, its
// base rate to three figures (the windows' own examples), and a temperature
// above the chosen style's rating with its refusal.
struct HandCase {
    const char *window;
    double rate;
    const char *baseRate;
    const char *hot; // none: the box bounds T itself
    const char *hotRefusal;
    bool hotEmptied;
};

const QList<HandCase> &handCases()
{
    static const QList<HandCase> cases = {
        // λb = 2 A e^2.5 at the rated temperature with S = 0.4 (10.1 to 10.6).
        {"frmC1", 0.704050690977, "2.10e-02", "85,5", " must be between 0 and 85", false},
        {"frmC2", 0.156910522214, "2.80e-02", "151", "must be between 0 and 150", false},
        {"frmc3", 0.233903884046, "1.22e-02", "126", "must be between 0 and 125", false},
        {"frmc4", 0.0806968399957, "1.68e-02", "125.5", "must be between 0 and 125", false},
        {"frmC5", 0.00318401662157, "2.41e-02", "126", "must be between 0 and 125", false},
        {"frmc6", 0.0025729427245, "1.34e-02", nullptr, nullptr, false},
        {"frmc7", 0.157265665536, "1.53e-02", "71", "must be between 0 and 70", false},
        // 10.8 with the handbook's power 6.3: 2.62e-2 (4.47e-2 without it).
        {"frmc8", 1.404915032, "2.62e-02", "86", "must be between 0 and 85", false},
        {"frmc9", 3.09123303791e-05, "6.54e-05", "201", "must be between 0 and 200", false},
        {"frmc10", 0.00375613719402, "3.57e-03", "126", "must be between 0 and 125", false},
        {"frmc11", 0.00605943580292, "1.12e-03", "126", "must be between 0 and 125", false},
        {"frmc12", 0.0116503127472, "1.49e-02", "121", "Input value between 0 and 120", true},
        {"frmc13", 0.0515664096945, "5.40e-03", "171", "must be between 0 and 170", false},
        {"frmc14", 1.73752145946, "3.68e-02", "106", "must be between 0 and 105", false},
        {"frmc15", 0.287708148365, "3.12e-02", "80.1", " T must be between 0 and 80", true},
        {"frmc16", 2.1408041972, "8.92e-02", "86", "must be between 0 and 85", false},
        {"frmc17", 1.517094108, "2.53e-02", "151", "must be between 0 and 150", false},
        {"frmc18", 3.25344907982, "1.08e-01", "85.5", "must be between 0 and 85", false},
        {"frmc19", 4.65771856245, "3.88e-01", "101", "must be between 0 and 100", false},
    };
    return cases;
}

const WindowCase &caseOf(const QString &window)
{
    for (const WindowCase &c : windows())
        if (c.window().objectName() == window) return c;
    qFatal("no window %s", qPrintable(window));
}

} // namespace

class TestCapacitorWindows : public QObject {
    Q_OBJECT

    static void addHandRows()
    {
        QTest::addColumn<QString>("window");
        for (const HandCase &h : handCases()) QTest::newRow(h.window) << QString(h.window);
    }
    static const HandCase &hand(const QString &window)
    {
        for (const HandCase &h : handCases())
            if (window == h.window) return h;
        qFatal("no hand case for %s", qPrintable(window));
    }

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init() { resetRun(); }

    // Every item of the menu's capacitor list is a window of the table.
    void menuListsEveryWindow()
    {
        environmentCode = "GF";
        frmPSM_base &menu = form<frmPSM_base>();
        menu.showForm();
        activate(&menu);
        const QStringList items = itemsOf(control<PickList>(&menu, "cmbcap"));
        QCOMPARE(items.size(), windows().size());
        for (const WindowCase &c : windows()) QVERIFY2(items.contains(c.key), c.key);
    }

    void openedFromTheMenu_data() { addWindowRows(windows()); }
    void openedFromTheMenu()
    {
        checkOpenedFromTheMenu(rowCase(windows()));
    }

    void recordsOnePartAfterItsChecks_data() { addWindowRows(windows()); }
    void recordsOnePartAfterItsChecks()
    {
        checkRecordsOnePart(rowCase(windows()));
    }

    void armingEvents_data() { addWindowRows(windows()); }
    void armingEvents()
    {
        checkArmingEvents(rowCase(windows()));
    }

    // Calculated, every label shows its whole text.
    void labelsWholeAfterCalculate_data() { addWindowRows(windows()); }
    void labelsWholeAfterCalculate() { checkLabelsWholeAfterCalculate(rowCase(windows())); }

    // The part against the handbook, its base rate as the windows' examples
    // give it, and the first list focused when the window opens.
    void handbookValues_data() { addHandRows(); }
    void handbookValues()
    {
        QFETCH(QString, window);
        const WindowCase &c = caseOf(window);
        const HandCase &h = hand(window);
        PartStressForm &w = open(c);
        const auto &m = static_cast<CapacitorForm &>(w).model();
        const char *first = m.hasStyleList() ? (window == "frmC1" ? "cmbst" : window == "frmC2" ? "cmbchar" : "cmbstyle")
                                             : "cmbq";
        QVERIFY2(holdsFocus(control<QWidget>(&w, first)), first);
        MessageWatcher watcher;
        fillPart(w, c);
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 1);
        QVERIFY2(closeTo(w.lastRate, h.rate), qPrintable(QString::number(w.lastRate, 'g', 12)));
        QCOMPARE(QString::number(readDecimal(label(w, "lblfr")), 'e', 2), QString(h.baseRate));
    }

    // Base rates at other temperatures and stresses, the rated limits, T = 0
    // and S = 0 or 0.9 included, worked by hand from the handbook constants
    // with the part's style.
    void baseRateAtOtherPoints_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("s");
        QTest::addColumn<double>("expected");
        const struct {
            const char *window, *t, *s;
            double expected;
        } rows[] = {
            {"frmC1", "50", "0.7", 0.0221705471986},    {"frmC2", "150", "0.9", 0.821889456696},
            {"frmc4", "125", "0.9", 0.493133674018},    {"frmC5", "90", "0,75", 0.0385543754648},
            {"frmc6", "70", "0.6", 0.00561321214429},   {"frmc8", "25", "0.5", 0.022837113779},
            {"frmc9", "200", "0.9", 0.0842893790645},   {"frmc11", "125", "0.6", 0.0379862960492},
            {"frmc12", "0", "0.2", 0.00460404132385},   {"frmc12", "120", "0.9", 0.472989654497},
            {"frmc13", "170", "0.9", 0.214415362524},   {"frmc14", "105", "0.6", 1.12521884095},
            {"frmc15", "80", "0.9", 0.649964427471},    {"frmc17", "150", "0.9", 2.7949235932},
            {"frmc18", "0", "0", 0.00724509071687},     {"frmc19", "100", "0.6", 2.46956668725},
        };
        for (const auto &r : rows)
            QTest::addRow("%s T=%s S=%s", r.window, r.t, r.s) << r.window << r.t << r.s << r.expected;
    }
    void baseRateAtOtherPoints()
    {
        QFETCH(QString, window);
        QFETCH(QString, t);
        QFETCH(QString, s);
        QFETCH(double, expected);
        const WindowCase &c = caseOf(window);
        auto &w = static_cast<CapacitorForm &>(open(c));
        MessageWatcher watcher;
        fillPart(w, c, {{"txtt", t}, {"txts", s}});
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 1);
        QVERIFY2(closeTo(w.baseFailureRate, expected), qPrintable(QString::number(w.baseFailureRate, 'g', 12)));
        QVERIFY(closeTo(readDecimal(label(w, "lblfr")), expected));
    }

    // A temperature above the chosen style's rating: its refusal with the
    // program's title, the focus in txtt, nothing recorded, still armed; the
    // rated temperature itself is recorded.
    void ratedTemperature_data()
    {
        QTest::addColumn<QString>("window");
        for (const HandCase &h : handCases())
            if (h.hot) QTest::newRow(h.window) << QString(h.window);
    }
    void ratedTemperature()
    {
        QFETCH(QString, window);
        const HandCase &h = hand(window);
        const WindowCase &c = caseOf(window);
        PartStressForm &w = open(c);
        MessageWatcher watcher;
        fillPart(w, c, {{"txtt", h.hot}});
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{h.hotRefusal});
        QCOMPARE(watcher.messages().last().title, programName());
        auto *txtt = control<QLineEdit>(&w, "txtt");
        QVERIFY(holdsFocus(txtt));
        QCOMPARE(txtt->text(), h.hotEmptied ? QString() : QString(h.hot));
        QVERIFY(label(w, "lblfr").isEmpty());
        QVERIFY(w.readyToAdd);
        QCOMPARE(rows(), 0);
        const CapacitorRating *rating =
            capacitorRating(static_cast<CapacitorForm &>(w).model(), static_cast<CapacitorForm &>(w).chosenStyle);
        typeInto(txtt, QString::number(rating->limit));
        calculate(w, c);
        QCOMPARE(watcher.texts().size(), 1);
        QCOMPARE(rows(), 1);
    }

    // The check on leaving each box: the shared rows of the count box (and
    // of frmc6's bounded temperature box), then the capacitor boxes.
    void checksOnLeavingABox_data()
    {
        addBoxCheckColumns();
        addCountAndTemperatureRows(windows());
        for (const WindowCase &c : windows()) {
            const QString w = c.window().objectName();
            auto row = [&](const char *box, const QString &text, const QString &message, const QString &after) {
                QTest::addRow("%s %s '%s'", qPrintable(w), box, qPrintable(text))
                    << QString(c.key) << QString(box) << text << message << false << after;
            };
            row("txts", "0.95", "Input value between 0 and 0.9", "");
            row("txts", "x", "enter number", "x");
            row("txts", "0,45", "", "0,45");
            row("txts", "0", "", "0");
            if (w != "frmc6") {
                row("txtt", "-1", "Input value > 0 ", "");
                row("txtt", "x", "enter number", w == "frmC1" ? "x" : "");
                row("txtt", "0", "", "0");
                row("txtt", "500", "", "500"); // "Calculate" tests the rating
            }
            if (!capacitorModel(w)->capacitance) continue;
            const char *cap = w == "frmC1" ? "txtcap" : "txtf";
            const QString below = w == "frmc6" ? "Input value >0" : "Input value > 0";
            row(cap, "-1", below, "");
            row(cap, "0", below, ""); // would record a failure rate of 0
            row(cap, "x", "enter number", w == "frmc6" ? "" : "x");
            row(cap, "0,5", "", "0,5");
        }
    }
    void checksOnLeavingABox() { checkLeavingABoxRow(windows()); }

    // The capacitance factor shows when the box is left with an accepted
    // value (worked by hand: a * C^b); a refused value changes nothing.
    void capacitanceFactorOnLeaving_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("frmC1 1 uF") << "frmC1" << "1" << 1.2;
        QTest::newRow("frmC1 10 uF") << "frmC1" << "10" << 1.49341753413;
        QTest::newRow("frmC2 0,5 uF") << "frmC2" << "0,5" << 1.28826271087;
        QTest::newRow("frmc7 100 pF") << "frmc7" << "100" << 0.857457323083;
        QTest::newRow("frmc8 100 pF") << "frmc8" << "100" << 0.894049765969;
        QTest::newRow("frmc9 100 pF") << "frmc9" << "100" << 1.18138564514;
        QTest::newRow("frmc10 1000 pF") << "frmc10" << "1000" << 0.876564456696;
        QTest::newRow("frmc11 1000 pF") << "frmc11" << "1000" << 1.35161191513;
        QTest::newRow("frmc12 1 uF") << "frmc12" << "1" << 1.0;
        QTest::newRow("frmc13 10 uF") << "frmc13" << "10" << 0.954583344117;
        QTest::newRow("frmc14 1000 uF") << "frmc14" << "1000" << 1.17890529154;
        QTest::newRow("frmc15 100 uF") << "frmc15" << "100" << 0.767626534086;
    }
    void capacitanceFactorOnLeaving()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(double, expected);
        auto &w = static_cast<CapacitorForm &>(open(caseOf(window)));
        const char *box = window == "frmC1" ? "txtcap" : "txtf";
        const char *lbl = window == "frmC1" ? "lblcap" : "lblf";
        QVERIFY(leaveWith(control<QLineEdit>(&w, box), text).messages.isEmpty());
        QVERIFY2(closeTo(w.capacitanceFactor, expected), qPrintable(QString::number(w.capacitanceFactor)));
        QCOMPARE(label(w, lbl), shortText(w.capacitanceFactor));
        control<QWidget>(&w, "cmbq")->setFocus(); // not in the count box, whose check would refuse
        QCOMPARE(leaveWith(control<QLineEdit>(&w, box), "0").messages, QStringList{"Input value > 0"});
        QVERIFY(closeTo(w.capacitanceFactor, expected));
        QCOMPARE(label(w, lbl), shortText(w.capacitanceFactor));
    }

    // The texts each window shows, misspellings and blanks included.
    void windowTexts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("failuresPerMillionHours"); // labels "Failures/mil Hours"
        const QString s = "Ratio of Operating to Rated Voltage (0.1<=S<=0.9)";
        QTest::newRow("frmC1") << "frmC1"
                               << QStringList{"STYLE", "Capacitance C(microF)", "Ambient Temperature", s,
                                              "Number of C", "Environment Factor", "Quality", "Quality Factor",
                                              "Capacitance Factor", "Base Failure Rate"}
                               << 1;
        QTest::newRow("frmC2") << "frmC2"
                               << QStringList{"Characteristics", "Capacitance C (microF)",
                                              "Ratio of Operating to Rating Voltage (0.1<=S<=0.9)"}
                               << 2;
        QTest::newRow("frmc3") << "frmc3" << QStringList{"Style", "Capacitance C(microF)", "Ambient Temperature ", s}
                               << 2;
        QTest::newRow("frmC5") << "frmC5" << QStringList{"Characteristic", "Capacitance C (MicroF)"} << 2;
        QTest::newRow("frmc6") << "frmc6" << QStringList{"Capacitance C (microF)", "Number of C"} << 2;
        QTest::newRow("frmc7") << "frmc7" << QStringList{"Style", "Capacitance C (pF)", "Quality"} << 2;
        QTest::newRow("frmc9") << "frmc9"
                               << QStringList{"Capacitance C(pF)", "Ratio of Operating to Rated Voltage (0.1<=s<=0.9)",
                                              "Failure/mil Hours"}
                               << 1;
        QTest::newRow("frmc10") << "frmc10" << QStringList{"Qualiy", "Capacitance C (pF)"} << 2;
        QTest::newRow("frmc12") << "frmc12"
                                << QStringList{"Circuit Resistance CR(ohms/volt)", "Series Resistance Factor",
                                               "Capacitance C(microF)"}
                                << 2;
        QTest::newRow("frmc13") << "frmc13" << QStringList{"Construction Type", "Construction Factor", "Style"} << 2;
        QTest::newRow("frmc15") << "frmc15" << QStringList{"Capacitance  Factor", "Capacitance C (microF)"} << 1;
        QTest::newRow("frmc16") << "frmc16" << QStringList{"Styles", "Base Failure Rate"} << 2;
        QTest::newRow("frmc17") << "frmc17" << QStringList{"Base Faliure Rate", "Style"} << 2;
        QTest::newRow("frmc18") << "frmc18" << QStringList{"Qualiy Factor", "Filures/mil Hours"} << 1;
        QTest::newRow("frmc19") << "frmc19" << QStringList{"Configuration", "Configuration Factor"} << 2;
    }
    void windowTexts()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, texts);
        QFETCH(int, failuresPerMillionHours);
        const WindowCase &c = caseOf(window);
        PartStressForm &w = open(c);
        QStringList shown;
        for (QLabel *l : w.findChildren<QLabel *>()) shown << l->text();
        for (const QString &t : texts) QVERIFY2(shown.contains(t), qPrintable(t));
        QCOMPARE(shown.count("Failures/mil Hours"), failuresPerMillionHours);
        QCOMPARE(control<QPushButton>(&w, c.calculate)->text(), window == "frmc3" ? "Calculate " : "Calculate");
        QCOMPARE(control<QPushButton>(&w, c.back)->text(), QString("Back"));
    }

    // The capacitance and quality frames (Frame2 "pCV", Frame3 "pQ") lie side
    // by side under Frame1 "fb", "pQ" on the left in the two ceramic windows.
    void framesSideBySide_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("qualityLeft");
        for (const char *w : {"frmC1", "frmc7", "frmc8", "frmc9", "frmc12", "frmc15"}) QTest::newRow(w) << w << false;
        for (const char *w : {"frmc10", "frmc11"}) QTest::newRow(w) << w << true;
    }
    void framesSideBySide()
    {
        QFETCH(QString, window);
        QFETCH(bool, qualityLeft);
        PartStressForm &w = open(caseOf(window));
        auto *frame1 = control<QGroupBox>(&w, "Frame1");
        auto *frame2 = control<QGroupBox>(&w, "Frame2");
        auto *frame3 = control<QGroupBox>(&w, "Frame3");
        QCOMPARE(QStringList({frame1->title(), frame2->title(), frame3->title()}), QStringList({"fb", "pCV", "pQ"}));
        const QPoint fb = frame1->mapTo(&w, QPoint());
        const QPoint cv = frame2->mapTo(&w, QPoint());
        const QPoint q = frame3->mapTo(&w, QPoint());
        QVERIFY(cv.y() > fb.y());
        QCOMPARE(cv.y(), q.y());
        QCOMPARE(q.x() < cv.x(), qualityLeft);
    }

    // 10.7 to 10.11 put T and S on one row of "fb" and the result under the
    // buttons; the other windows one box a row and the result above them.
    void rowsOfTheMainArea_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("micaGlassCeramic");
        for (const char *w : {"frmc7", "frmc8", "frmc9", "frmc10", "frmc11"}) QTest::newRow(w) << w << true;
        for (const char *w : {"frmC1", "frmc6", "frmc12", "frmc19"}) QTest::newRow(w) << w << false;
    }
    void rowsOfTheMainArea()
    {
        QFETCH(QString, window);
        QFETCH(bool, micaGlassCeramic);
        const WindowCase &c = caseOf(window);
        PartStressForm &w = open(c);
        const auto top = [&w](const char *name) { return control<QWidget>(&w, name)->mapTo(&w, QPoint()).y(); };
        QCOMPARE(top("txts") == top("txtt"), micaGlassCeramic);
        QCOMPARE(top(c.result) > top(c.calculate), micaGlassCeramic);
    }

    // 10.1 to 10.6 hold λb in double precision and show it so; the others
    // in single precision.
    void baseRatePrecision_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("single");
        QTest::newRow("frmC1") << "frmC1" << false;
        QTest::newRow("frmc6") << "frmc6" << false;
        QTest::newRow("frmc7") << "frmc7" << true;
        QTest::newRow("frmc14") << "frmc14" << true;
    }
    void baseRatePrecision()
    {
        QFETCH(QString, window);
        QFETCH(bool, single);
        const WindowCase &c = caseOf(window);
        auto &w = static_cast<CapacitorForm &>(open(c));
        MessageWatcher watcher;
        fillPart(w, c, {{"txtt", "47.3"}, {"txts", "0.37"}});
        calculate(w, c);
        QCOMPARE(rows(), 1);
        QCOMPARE(w.baseFailureRate == double(float(w.baseFailureRate)), single);
        QCOMPARE(label(w, "lblfr"), single ? shortText(float(w.baseFailureRate)) : shortText(w.baseFailureRate));
    }

    // The environment factor is read under the menu's key text; the row
    // carries the caption.
    void keyTextAndCaptionDiffer_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmc4") << "frmc4";
        QTest::newRow("frmc6") << "frmc6";
        QTest::newRow("frmc19") << "frmc19";
    }
    void keyTextAndCaptionDiffer()
    {
        QFETCH(QString, window);
        const WindowCase &c = caseOf(window);
        QVERIFY(c.caption != c.key);
        PartStressForm &w = open(c, "AUF");
        const QString pe =
            queryRows("select PE from PSM_CAPACITORS where type = ? and envir = 'AUF'", {QString(c.key)})[0][0];
        QCOMPARE(w.environmentFactor, pe.toFloat());
        MessageWatcher watcher;
        fillPart(w, c);
        calculate(w, c);
        QCOMPARE(queryRows("select wt_caption from work_table")[0][0], c.caption);
    }
};

VOKAR_TEST_MAIN(TestCapacitorWindows)
#include "test_capacitor_windows.moc"
