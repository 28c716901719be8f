// The capacitor windows through their real widgets, opened as the
// menu opens them, on the shipped reference data: what only some windows do.
// The checks that every model window shares run over the capacitor case
// table (capacitorcases.cpp) in test_model_windows.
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
#include "tests/models/capacitors/capacitorcases.h"
#include "tests/support/approx.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace windowcases;

const QList<WindowCase> &windows() { return capacitorWindows(); }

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

// A capacitor window whose class name names no model.
class frmNoModel : public CapacitorForm {
public:
    frmNoModel()
        : CapacitorForm({.window = "frmNoModel", .caption = "No model", .qualityTable = "CPQ_1",
                         .armedByQuality = true, .count = "txtn", .calculate = "cmdcalc", .result = "lblres"})
    {
    }
};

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

    // A window whose class name has no model stops the program as it is
    // made, naming it, in every build. It is made in a child process of
    // this program (argument --without-model).
    void windowWithoutModelStopsTheProgram()
    {
        const ChildRun child = runThisProgram({"--without-model"});
        QVERIFY(child.finished);
        const QString &said = child.output;
        QVERIFY2(child.status == QProcess::CrashExit, qPrintable(said));
        QVERIFY2(said.contains("The capacitor window frmNoModel has no model: capacitorModels() has no row of that name."),
                 qPrintable(said));
        QVERIFY2(!said.contains("made"), qPrintable(said));
    }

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
        CONTROL(txtt, QLineEdit, &w, "txtt");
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
        CONTROL(cmbq, QWidget, &w, "cmbq");
        cmbq->setFocus(); // not in the count box, whose check would refuse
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
        CONTROL(calculateButton, QPushButton, &w, c.controls.calculate);
        QCOMPARE(calculateButton->text(), window == "frmc3" ? "Calculate " : "Calculate");
        CONTROL(backButton, QPushButton, &w, c.controls.back);
        QCOMPARE(backButton->text(), QString("Back"));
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
        CONTROL(frame1, QGroupBox, &w, "Frame1");
        CONTROL(frame2, QGroupBox, &w, "Frame2");
        CONTROL(frame3, QGroupBox, &w, "Frame3");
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
        CONTROL(txts, QWidget, &w, "txts");
        CONTROL(txtt, QWidget, &w, "txtt");
        CONTROL(result, QWidget, &w, c.controls.result);
        CONTROL(calculateButton, QWidget, &w, c.controls.calculate);
        const auto top = [&w](const QWidget *control) { return control->mapTo(&w, QPoint()).y(); };
        QCOMPARE(top(txts) == top(txtt), micaGlassCeramic);
        QCOMPARE(top(result) > top(calculateButton), micaGlassCeramic);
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

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--without-model") == 0) {
        useOffscreenPlatform();
        QApplication app(argc, argv);
        frmNoModel window;
        std::puts("made");
        return 0;
    }
    return runWindowTest<TestCapacitorWindows>(argc, argv);
}
#include "test_capacitor_windows.moc"
