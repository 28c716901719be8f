// The microcircuit windows through their real widgets on the shipped
// reference data: "Back" and the handbook rate of each of the eight windows
// of the menu's microcircuit list, then what only some of them do: the pin
// count of each package, the bounded learning factor, the refused cycles,
// feature size, die area and pin count, and the hybrid window with the
// report's sum. The checks that every model window shares run over the
// microcircuit case table (microcircuitcases.cpp) in test_model_windows.
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/report/reportwindow.h"
#include "core/runvalues.h"
#include "models/microcircuits/diepackagewindows.h"
#include "models/microcircuits/eepromwindows.h"
#include "models/microcircuits/frmhyb.h"
#include "models/microcircuits/frmvlsi.h"
#include "models/microcircuits/microcircuitformulas.h"
#include "tests/models/microcircuits/microcircuitcases.h"
#include "tests/support/approx.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <QScopeGuard>
#include <cmath>

namespace {

using namespace windowcases;

// The temperature factor as the die-and-package windows keep it.
float pt(double ea, double tj, double tref) { return float(temperatureFactor(ea, tj, tref)); }
float c2(const char *package, double np) { return packageFailureRate(*findPackageType(package), np); }

const QList<WindowCase> &windows() { return microcircuitWindows(); }

// The hybrid window as the menu's button opens it, and a part from a report
// sum of 0.5 in GF. It records nothing, so it is in no table of the shared
// checks.
const WindowCase &hybridCase()
{
    static const WindowFamily hybrids{"cmdHYBRIDS", nullptr, "PE_HYB", nullptr, "pe"};
    static const WindowCase c = inFamily(
        hybrids, {{.key = "HYBRIDS",
                   .window = &windowOf<frmHYB>,
                   .caption = "HYBRIDS",
                   .controls = {.calculate = "cmdcalch", .back = "cmdbH", .result = "lblres", .count = "txty"},
                   .arm = {{"cmbq", "Class B"}, {"txty", "0.5"}, {"cmbFF", "Power"}},
                   .rate = [] { return double(hybridRate(2, 0.5f, 21, 1, learningFactor(0.5))); }}})[0];
    return c;
}

// The same parts worked by hand from the handbook (5.1 to 5.4, 5.8 to 5.10)
// in GF: C1 πT + C2 πE (+ λcyc), times πQ, πL and N.
const QHash<QString, double> &handWorked()
{
    static const QHash<QString, double> rates = {
        {m1Key, 0.0936947227743582},
        {"PLA and PAL", 0.260394826543946},
        {"Microprocessors", 0.221827431474206},
        {"ROM, PROM, UVEPROM, SRAM and DRAM", 1.46501289884008},
        {"GaAs MMIC and Digital Devices", 0.0246550242692996},
        {flotoxKey, 0.138415126947064},
        {texturedKey, 3.0059319798099},
        {vlsiKey, 0.926904223249578},
    };
    return rates;
}

} // namespace

class TestMicrocircuitWindows : public QObject {
    Q_OBJECT

    static void addRows() { addWindowRows(windows()); }

    // A part filled as the case's, with some answers replaced; "Calculate"
    // pressed; the messages it showed.
    static QStringList calculateWith(PartStressForm &w, const WindowCase &c, const QHash<QString, QString> &replaced,
                                     QStringList *titles = nullptr)
    {
        MessageWatcher watcher;
        fillPart(w, c, replaced);
        calculate(w, c);
        if (titles)
            for (const SeenMessage &m : watcher.messages()) *titles << m.title;
        return watcher.texts();
    }

    static double recordedValue()
    {
        return queryRows("select wt_value from work_table")[0][0].toDouble();
    }

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init() { resetRun(); }

    // "Back" shows the menu and closes the window.
    void backToTheMenu_data() { addRows(); }
    void backToTheMenu()
    {
        QFETCH(QString, key);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        press(control<QPushButton>(&w, c.controls.back));
        QVERIFY(!w.isLoaded());
        QVERIFY(form<frmPSM_base>().isVisible());
    }

    // The recorded part against the value worked by hand from the handbook.
    void recordsTheHandbookRate_data() { addRows(); }
    void recordsTheHandbookRate()
    {
        QFETCH(QString, key);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {}), QStringList());
        QVERIFY_CLOSE(recordedValue(), handWorked().value(key));
    }

    // The pin count is refused below 1 and above the package's largest count
    // with the package's message (program's title), focus on the box; the
    // window stays armed and records once the count is corrected.
    void pinCountOfEachPackage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("accepted");
        const QString dp = " must be between 0 and 224", ee = " number of functional pins must be between 0 and 224";
        QTest::newRow("M1 hermetic 225") << m1Key << hermetic << "225" << dp << "224";
        QTest::newRow("M1 nonhermetic 225") << m1Key << nonhermetic << "225" << dp.mid(1) << "224";
        QTest::newRow("M1 glass 65") << m1Key << glass << "65" << "must be between 0 and 64" << "64";
        QTest::newRow("M1 flatpack 25") << m1Key << flatpack << "25" << "must be between 0 and 24" << "24";
        QTest::newRow("M1 cans 17") << m1Key << cans << "17" << "must be between 0 and 16" << "16";
        QTest::newRow("M1 cans 0") << m1Key << cans << "0" << "must be between 0 and 16" << "1";
        QTest::newRow("M1 hermetic -1") << m1Key << hermetic << "-1" << dp << "14";
        QTest::newRow("ROM hermetic 0") << "ROM, PROM, UVEPROM, SRAM and DRAM" << hermetic << "0" << dp << "14";
        QTest::newRow("GaAs nonhermetic 225") << "GaAs MMIC and Digital Devices" << nonhermetic << "225"
                                              << dp.mid(1) << "224";
        QTest::newRow("FLOTOX hermetic 225") << flotoxKey << hermetic << "225" << ee << "224";
        QTest::newRow("FLOTOX cans 17") << flotoxKey << cans << "17"
                                        << "number of functional pins must be between 0 and 16" << "16";
        QTest::newRow("FLOTOX hermetic 0") << flotoxKey << hermetic << "0" << ee << "3";
        QTest::newRow("textured hermetic 0") << texturedKey << hermetic << "0" << ee << "3";
    }
    void pinCountOfEachPackage()
    {
        QFETCH(QString, key);
        QFETCH(QString, package);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, accepted);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QStringList titles;
        QCOMPARE(calculateWith(w, c, {{"cmbC2", package}, {"txtnpin", refused}}, &titles), QStringList{message});
        QCOMPARE(titles, QStringList{"Tarkesh"});
        QVERIFY(holdsFocus(control<QWidget>(&w, "txtnpin")));
        CONTROL(txtnpin, QLineEdit, &w, "txtnpin");
        QCOMPARE(txtnpin->text(), refused);
        QVERIFY(w.readyToAdd);
        QCOMPARE(rows(), 0);
        QCOMPARE(label(w, c.controls.result), QString());

        MessageWatcher watcher;
        typeInto(control<QLineEdit>(&w, "txtnpin"), accepted);
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 1);
        QCOMPARE(label(w, "lblC2"), shortText(c2(qPrintable(package), accepted.toDouble())));
    }

    // The learning factor keeps to the handbook table: 2 up to 0.1 year, 1
    // from 2 years (unbounded it would be 0.064 at ten years).
    void learningFactorBoundedByTheTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("years");
        QTest::addColumn<float>("factor");
        QTest::newRow("M1 10 years") << m1Key << "10" << 1.0f;
        QTest::newRow("M1 0 years") << m1Key << "0" << 2.0f;
        QTest::newRow("M1 1,5 years") << m1Key << "1,5" << float(0.01 * std::exp(5.35 - 0.35 * 1.5));
        QTest::newRow("GaAs 30 years") << "GaAs MMIC and Digital Devices" << "30" << 1.0f;
        QTest::newRow("FLOTOX 10 years") << flotoxKey << "10" << 1.0f;
        QTest::newRow("textured 0.05 year") << texturedKey << "0.05" << 2.0f;
    }
    void learningFactorBoundedByTheTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, years);
        QFETCH(float, factor);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {{"txty", years}}), QStringList());
        QCOMPARE(label(w, "lbllf"), shortText(factor));
        QCOMPARE(static_cast<DiePackageForm &>(w).learningFactor, factor);
    }

    // The M1 part at ten years records the handbook's rate with πL = 1.
    void matureGateArrayAtTheHandbookRate()
    {
        const WindowCase &c = find(windows(), m1Key);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {{"txty", "10"}}), QStringList());
        QVERIFY_CLOSE(recordedValue(), 0.0936947227743582);
    }

    // Values that the boxes accept on leaving but the model cannot take are
    // refused at "Calculate", after the window's own checks, with the
    // program's title and the focus on the box; nothing is recorded.
    void refusedAtCalculate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("FLOTOX cycles -1") << flotoxKey << "txtC" << "-1" << "Input value >= 0";
        QTest::newRow("VLSI feature size 0") << vlsiKey << "txtXs" << "0" << "Input value > 0";
        QTest::newRow("VLSI feature size -0,5") << vlsiKey << "txtXs" << "-0,5" << "Input value > 0";
        QTest::newRow("VLSI feature size x") << vlsiKey << "txtXs" << "x" << "enter number";
        QTest::newRow("VLSI die area -1") << vlsiKey << "txtcm" << "-1" << "Input value > 0";
        QTest::newRow("VLSI pins -3") << vlsiKey << "txtpins" << "-3" << "Input value > 0";
        // A negative memory size has no root in B1: not a failure rate.
        QTest::newRow("FLOTOX memory size -16000") << flotoxKey << "txtB" << "-16000" << invalidResultMessage;
        QTest::newRow("textured memory size -1") << texturedKey << "txtB" << "-1" << invalidResultMessage;
        // πT beyond the single-precision range (30 eV at 60 C).
        QTest::newRow("M1 activation energy 30") << m1Key << "txteff" << "30" << invalidResultMessage;
        QTest::newRow("M2 activation energy 30") << "PLA and PAL" << "txteff" << "30" << invalidResultMessage;
        QTest::newRow("M3 activation energy 30") << "Microprocessors" << "txteff" << "30" << invalidResultMessage;
        QTest::newRow("ROM activation energy 30") << "ROM, PROM, UVEPROM, SRAM and DRAM" << "txteff" << "30"
                                                  << invalidResultMessage;
        QTest::newRow("FLOTOX activation energy 30") << flotoxKey << "txteff" << "30" << invalidResultMessage;
        QTest::newRow("VLSI activation energy 30") << vlsiKey << "txteff" << "30" << invalidResultMessage;
        QTest::newRow("FLOTOX memory size 1e300") << flotoxKey << "txtB" << "1e300" << invalidResultMessage;
        QTest::newRow("FLOTOX cycles 1e300") << flotoxKey << "txtC" << "1e300" << invalidResultMessage;
        QTest::newRow("textured memory size 1e300") << texturedKey << "txtB" << "1e300" << invalidResultMessage;
        QTest::newRow("VLSI pins 1e300") << vlsiKey << "txtpins" << "1e300" << invalidResultMessage;
        QTest::newRow("VLSI die area 1e300") << vlsiKey << "txtcm" << "1e300" << invalidResultMessage;
        // A box with no check on leaving: a text with no number at its start
        // is refused where "Calculate" asks for the box.
        const QString number = "enter number";
        QTest::newRow("FLOTOX memory size abc") << flotoxKey << "txtB" << "abc" << number;
        QTest::newRow("FLOTOX memory size nan") << flotoxKey << "txtB" << "nan" << number;
        QTest::newRow("FLOTOX memory size fullwidth 12") << flotoxKey << "txtB" << "\uFF11\uFF12" << number;
        QTest::newRow("FLOTOX memory size #12") << flotoxKey << "txtB" << "#12" << number;
        QTest::newRow("FLOTOX cycles inf") << flotoxKey << "txtC" << "inf" << number;
        QTest::newRow("FLOTOX cycles -") << flotoxKey << "txtC" << "-" << number;
        QTest::newRow("textured memory size inf") << texturedKey << "txtB" << "inf" << number;
        QTest::newRow("VLSI die area abc") << vlsiKey << "txtcm" << "abc" << number;
        QTest::newRow("VLSI pins abc") << vlsiKey << "txtpins" << "abc" << number;
        QTest::newRow("M1 pins x") << m1Key << "txtnpin" << "x" << number;
        // A number beyond the double range reads as infinity: not used.
        const QString huge = "12e99999999999999999999";
        QTest::newRow("VLSI feature size huge") << vlsiKey << "txtXs" << huge << invalidResultMessage;
        QTest::newRow("VLSI die area huge") << vlsiKey << "txtcm" << huge << invalidResultMessage;
        QTest::newRow("VLSI pins -huge") << vlsiKey << "txtpins" << "-" + huge << invalidResultMessage;
        QTest::newRow("FLOTOX memory size huge") << flotoxKey << "txtB" << huge << invalidResultMessage;
        QTest::newRow("FLOTOX cycles huge") << flotoxKey << "txtC" << huge << invalidResultMessage;
        QTest::newRow("GaAs pins huge") << "GaAs MMIC and Digital Devices" << "txtnpin" << huge
                                        << invalidResultMessage;
    }
    void refusedAtCalculate()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QStringList titles;
        QCOMPARE(calculateWith(w, c, {{box, text}}, &titles), QStringList{message});
        // The contract's refusal of a result carries the caption.
        const bool ownCheck = message != invalidResultMessage;
        QCOMPARE(titles, QStringList{ownCheck ? QString("Tarkesh") : c.caption});
        if (ownCheck) QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(box))));
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
        QCOMPARE(label(w, c.controls.result), QString());
        checkNoLabelShowsANonFiniteNumber(w);
    }

    // A text that is not a number, and one that reads as infinity, are
    // refused in the place of the box's own check, focus on the box.
    void refusedInTheBoxPlace_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("FLOTOX size before cycles") << flotoxKey << QStringList{"txtB=abc", "txtC="} << "enter number"
                                                   << "txtB";
        QTest::newRow("FLOTOX pins before cycles") << flotoxKey << QStringList{"txtnpin=", "txtC=inf"}
                                                   << "Input value for number of pins" << "txtnpin";
        QTest::newRow("VLSI feature size before area") << vlsiKey << QStringList{"txtXs=abc", "txtcm="}
                                                       << "enter number" << "txtXs";
        QTest::newRow("VLSI area before pins") << vlsiKey << QStringList{"txtcm=1e999", "txtpins=x"}
                                               << invalidResultMessage << "txtcm";
    }
    void refusedInTheBoxPlace()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QHash<QString, QString> replaced;
        for (const QString &t : typed) replaced.insert(t.section('=', 0, 0), t.section('=', 1));
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, replaced), QStringList{message});
        QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(focus))));
        QCOMPARE(rows(), 0);
    }

    // A factor that cannot be read (a text that is not a number, or NULL)
    // leaves the list with no pick: "Calculate" asks for the list's choice
    // with its own message, caption title and focus, and records nothing.
    void unreadableFactorLeavesNoChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table"); // table, key column, factor column
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("FLOTOX ECC text") << flotoxKey << "cmbECC" << "ECC_EEPROM ecc pECC" << "'abc'"
                                         << " Choise error correction code";
        QTest::newRow("FLOTOX ECC null") << flotoxKey << "cmbECC" << "ECC_EEPROM ecc pECC" << "null"
                                         << " Choise error correction code";
        QTest::newRow("GaAs application") << "GaAs MMIC and Digital Devices" << "cmbpa" << "Ga_pa appl pa" << "'x'"
                                          << " Choise Application";
        QTest::newRow("VLSI process") << vlsiKey << "cmbMFG" << "M6_MFG mpro mfg" << "'abc'"
                                      << " Choise Manufacturing Process";
        QTest::newRow("VLSI package") << vlsiKey << "cmbPT" << "M6_PT packt pt" << "null" << " Choise Package Type";
        QTest::newRow("VLSI Vth") << vlsiKey << "cmbVth" << "M6_EOS Vth eos" << "'abc'" << " Choise Vth";
        QTest::newRow("textured A1") << texturedKey << "cmbA1" << "A1_EEPROM_P text hcyc" << "null"
                                     << " Choise memory size";
        QTest::newRow("M1 quality") << m1Key << "cmbq" << "Qmicro quality pq" << "'abc'" << " Choise QF";
    }
    void unreadableFactorLeavesNoChoice()
    {
        QFETCH(QString, key);
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        const QStringList t = table.split(' ');
        // The shipped table takes no NULL factor: a copy that does, for the test.
        execSql(QString("alter table %1 rename to kept").arg(t[0]));
        const auto restore = qScopeGuard([&] {
            execSql(QString("drop table %1").arg(t[0]));
            execSql(QString("alter table kept rename to %1").arg(t[0]));
        });
        execSql(QString("create table %1 (%2 varchar(255), %3 double precision)").arg(t[0], t[1], t[2]));
        execSql(QString("insert into %1 select * from kept").arg(t[0]));
        execSql(QString("insert into %1 (%2, %3) values ('unreadable', %4)").arg(t[0], t[1], t[2], stored));
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QStringList titles;
        const QStringList seen = calculateWith(w, c, {{list, "unreadable"}}, &titles);
        QCOMPARE(seen, (QStringList{QString("The value of %1 in table %2 for \"unreadable\" is not a number.")
                                        .arg(t[2], t[0]),
                                    message}));
        QCOMPARE(titles[1], c.caption);
        QVERIFY(holdsFocus(control<QWidget>(&w, qPrintable(list))));
        CONTROL(listControl, PickList, &w, qPrintable(list));
        QCOMPARE(listControl->text(), QString());
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
    }

    // A factor of 0 read from the data is a choice: "C <= 300K" has A2 = 0.
    void factorOfZeroIsAChoice()
    {
        const WindowCase &c = find(windows(), texturedKey);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {{"cmbA2", "C <= 300K"}}), QStringList());
        QCOMPARE(label(w, "lblA2"), QString("0"));
        QCOMPARE(rows(), 1);
    }

    // A factor below 0 is a damaged row, however plausible the rate it would
    // give: the C1 of -0.01 opened from the menu is reported and no choice,
    // so the window stays unarmed and records nothing.
    void negativeFactorIsNoChoice()
    {
        const QString item = "MOS Digital 1,001-3,000 gates";
        const QString kept = queryRows("select c1 from C1_1 where t = ?", {item})[0][0];
        execSql("update C1_1 set c1 = -0.01 where t = ?", {item});
        const auto restore = qScopeGuard([&] { execSql("update C1_1 set c1 = ? where t = ?", {kept.toDouble(), item}); });
        const WindowCase &c = find(windows(), m1Key);
        PartStressForm &w = openFromTheMenu(c);
        QCOMPARE(calculateWith(w, c, {}),
                 (QStringList{"The value of c1 in table C1_1 for \"" + item + "\" is negative.",
                              "Press back button or choose next microcircuit"}));
        CONTROL(cmbc1, PickList, &w, "cmbc1");
        QCOMPARE(cmbc1->text(), QString());
        QCOMPARE(form<frmM1>().dieComplexityFailureRate, 0.0f);
        QCOMPARE(rows(), 0);
    }

    // The cycles and area limits accept their bounds.
    void boundsAcceptedAtCalculate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("FLOTOX no cycles") << flotoxKey << "txtC" << "0";
        QTest::newRow("VLSI die area 0") << vlsiKey << "txtcm" << "0";
        QTest::newRow("VLSI no pins") << vlsiKey << "txtpins" << "0";
        // No upper bound: a large but finite number of cycles records.
        QTest::newRow("FLOTOX 1e39 cycles") << flotoxKey << "txtC" << "1e39";
    }
    void boundsAcceptedAtCalculate()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, text);
        const WindowCase &c = find(windows(), key);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {{box, text}}), QStringList());
        QCOMPARE(rows(), 1);
    }

    // With no cycles the FLOTOX part is the die-and-package part; the
    // cycling factors show in their labels.
    void flotoxWithoutCycles()
    {
        const WindowCase &c = find(windows(), flotoxKey);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {{"txtC", "0"}}), QStringList());
        QCOMPARE(label(w, "lblC"), QString("0"));
        QCOMPARE(label(w, "lblB1"), shortText(flotoxB1(64000, 70)));
        QCOMPARE(label(w, "lblcyc"), QString("0"));
        QCOMPARE(float(w.lastRate), dieAndPackageRate(pt(0.6, 70, 298), 0.0017f, c2(hermetic, 28), 2, 1,
                                                      learningFactor(3), 1));
    }

    // B1 = B2 = 1 at 64000 bits and 30 C: λcyc = (A1 + A2 / πQ) πECC.
    void texturedCyclingLabels()
    {
        const WindowCase &c = find(windows(), texturedKey);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {}), QStringList());
        QCOMPARE(label(w, "lblA1"), QString("0.3"));
        QCOMPARE(label(w, "lblA2"), QString("1.1"));
        QCOMPARE(label(w, "lblB1"), QString("1"));
        QCOMPARE(label(w, "lblB2"), QString("1"));
        QCOMPARE(label(w, "lblcyc"), shortText(texturedCyclingRate(0.3f, 1, 1.1f, 1, 0.25f, 0.68f)));
    }

    // The VHSIC/VLSI factors computed at "Calculate" are shown in double
    // precision.
    void vlsiFactorsInDoublePrecision()
    {
        const WindowCase &c = find(windows(), vlsiKey);
        PartStressForm &w = open(c);
        QCOMPARE(calculateWith(w, c, {}), QStringList());
        QCOMPARE(label(w, "lblCD"), shortText(dieComplexityCorrectionFactor(0.5, 0.8)));
        QCOMPARE(label(w, "lblBP"), QString("0.00392"));
        QCOMPARE(label(w, "lblpt"), shortText(temperatureFactor(0.35, 85, 298)));
        QVERIFY(label(w, "lblpt").size() > 10);
    }

    // Label texts that differ between the windows, blanks included.
    void labelTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("M1 gates") << m1Key << "Number of Gates";
        QTest::newRow("M1 energy") << m1Key << "Effective Activation Energy(eV)";
        QTest::newRow("M2 energy") << "PLA and PAL" << "Effective Activation Energy (eV)";
        QTest::newRow("M2 years") << "PLA and PAL" << "Years In Production ";
        QTest::newRow("M2 pins") << "PLA and PAL" << "Number of Functional Pins";
        QTest::newRow("M2 count") << "PLA and PAL" << "Number of PLA and PAL";
        QTest::newRow("M3 count") << "Microprocessors" << "Number of Microprocessors";
        QTest::newRow("ROM size") << "ROM, PROM, UVEPROM, SRAM and DRAM" << "Memory Size, Bits";
        QTest::newRow("GaAs C1") << "GaAs MMIC and Digital Devices" << "Type and Complexity";
        QTest::newRow("GaAs count") << "GaAs MMIC and Digital Devices" << "Number of MMIC or Digital Devices";
        QTest::newRow("FLOTOX cycles") << flotoxKey << "Total Number of Programming Cycles Over EEPROM Life, C ";
        QTest::newRow("FLOTOX size") << flotoxKey << "Memory Size,B";
        QTest::newRow("FLOTOX rate") << flotoxKey << "Read/White Cycling Induced Failure Rate";
        QTest::newRow("textured A2") << texturedKey << "Total Number of Programming Cycles Over EEPROM Life, C";
        QTest::newRow("VLSI Vth") << vlsiKey << "Vth (ESD Susceptibility (Volts))";
        QTest::newRow("VLSI unit") << vlsiKey << "Microns";
    }
    void labelTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        PartStressForm &w = open(find(windows(), key));
        bool found = false;
        for (const QLabel *l : w.findChildren<QLabel *>()) found = found || l->text() == text;
        QVERIFY2(found, qPrintable(text));
        if (key == "GaAs MMIC and Digital Devices")
            QCOMPARE(label(w, "E"), QString("Environment Factor"));
    }

    // The controls of the cycling frame "hCYC", top to bottom, as each
    // window shows them.
    void cyclingFrameRows_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("FLOTOX") << flotoxKey
                                << QStringList{"txtC", "lblC", "txtB", "lblB1", "lblcyc", "cmbECC", "lblecc"};
        QTest::newRow("textured") << texturedKey
                                  << QStringList{"cmbA1", "lblA1", "cmbA2", "lblA2", "cmbECC", "lblecc",
                                                 "txtB", "lblcyc", "lblB1", "lblB2"};
    }
    void cyclingFrameRows()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, names);
        PartStressForm &w = open(find(windows(), key));
        CONTROL(frame, QWidget, &w, "hCYC");
        QList<QWidget *> shown;
        for (QWidget *child : frame->findChildren<QWidget *>())
            if (names.contains(child->objectName())) shown << child;
        std::stable_sort(shown.begin(), shown.end(), [frame](QWidget *a, QWidget *b) {
            return a->mapTo(frame, QPoint(0, 0)).y() < b->mapTo(frame, QPoint(0, 0)).y();
        });
        QStringList order;
        for (QWidget *child : shown) order << child->objectName();
        QCOMPARE(order, names);
    }

    // The hybrid window opens from the menu's button with πE of PE_HYB.
    void hybridOpensFromItsButton()
    {
        environmentCode = "GF";
        circuitName = "board";
        frmPSM_base &menu = form<frmPSM_base>();
        menu.showForm();
        activate(&menu);
        press(control<QPushButton>(&menu, "cmdHYBRIDS"));
        frmHYB &w = form<frmHYB>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QString("HYBRIDS"));
        QCOMPARE(w.environmentFactor, 2.0f);
        QCOMPARE(label(w, "lblenv"), queryRows("select pe from PE_HYB where envir = 'GF'")[0][0]);
        CONTROL(cmdcalch, QPushButton, &w, "cmdcalch");
        QCOMPARE(cmdcalch->text(), QString("CALCULATE"));
        CONTROL(cmdbH, QPushButton, &w, "cmdbH");
        QCOMPARE(cmdbH->text(), QString("BACK"));
        QVERIFY(holdsFocus(control<QWidget>(&w, "cmbFF")));
        press(control<QPushButton>(&w, "cmdbH"));
        QVERIFY(!w.isLoaded());
        QVERIFY(menu.isVisible());
    }

    // "CALCULATE" shows the report's sum first, then checks the quality, the
    // years and the circuit type in this order.
    void hybridChecks()
    {
        environmentCode = "GF";
        reportTotal = 0.5f;
        frmHYB &w = form<frmHYB>();
        w.showForm();
        activate(&w);
        CONTROL(calculateButton, QPushButton, &w, "cmdcalch");
        const struct {
            const char *message;
            bool captionTitle;
            const char *focus;
            Act answer;
        } steps[] = {
            {" Choise QF", true, "cmbq", {"cmbq", "Class B"}},
            {"Input value for years for production", false, "txty", {"txty", "0.5"}},
            {" Choise number of gates", true, "cmbFF", {"cmbFF", "Power"}},
        };
        MessageWatcher watcher;
        for (const auto &s : steps) {
            press(calculateButton);
            QCOMPARE(watcher.texts().last(), QString(s.message));
            QCOMPARE(watcher.messages().last().title, s.captionTitle ? QString("HYBRIDS") : QString("Tarkesh"));
            QVERIFY2(holdsFocus(control<QWidget>(&w, s.focus)), s.focus);
            QCOMPARE(label(w, "lblsuma"), QString("0.5"));
            QCOMPARE(label(w, "lblres"), QString());
            act(w, s.answer);
        }
        const int seen = watcher.messages().size();
        press(calculateButton);
        press(calculateButton);
        QCOMPARE(watcher.messages().size(), seen);
        // (1 + 0.2 * 2) * 0.5 * 21 * 1 * 0.01 exp(5.35 - 0.35 * 0.5)
        const float expected = hybridRate(2, 0.5f, 21, 1, learningFactor(0.5));
        QVERIFY_CLOSE(expected, 25.9891022986356);
        QCOMPARE(label(w, "lblres"), shortText(expected));
        QCOMPARE(label(w, "lbllf"), shortText(learningFactor(0.5)));
        QCOMPARE(float(w.lastRate), expected);
        QCOMPARE(rows(), 0);
    }

    // Its environment factor stored as a text, as NULL or below 0: reported
    // when the window opens from the menu, and every "CALCULATE" of the
    // visit refused, in both programs; repaired, the next visit shows the
    // part's rate.
    void hybridUnusableEnvironmentFactor_data() { addUnusableEnvironmentRows({hybridCase()}); }
    void hybridUnusableEnvironmentFactor()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fault);
        QFETCH(int, edition);
        reportTotal = 0.5f;
        checkUnusableEnvironmentFactor(hybridCase(), stored, fault, edition);
    }

    // A circuit type whose factor cannot be read is no choice: "CALCULATE"
    // asks for it and shows no result.
    void hybridWithAnUnreadableCircuitType()
    {
        environmentCode = "GF";
        reportTotal = 0.5f;
        execSql("insert into CFF (ct, pf) values ('unreadable', 'abc')");
        const auto restore = qScopeGuard([] { execSql("delete from CFF where ct = 'unreadable'"); });
        frmHYB &w = form<frmHYB>();
        w.showForm();
        activate(&w);
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "Class B");
        typeInto(control<QLineEdit>(&w, "txty"), "0.5");
        pick(control<PickList>(&w, "cmbFF"), "unreadable");
        press(control<QPushButton>(&w, "cmdcalch"));
        QCOMPARE(watcher.texts(), (QStringList{"The value of pf in table CFF for \"unreadable\" is not a number.",
                                               " Choise number of gates"}));
        QCOMPARE(watcher.messages().last().title, QString("HYBRIDS"));
        QVERIFY(holdsFocus(control<QWidget>(&w, "cmbFF")));
        QCOMPARE(label(w, "lblFF"), QString());
        QCOMPARE(label(w, "lblres"), QString());
    }

    // Calculated from a sum with every digit of a single, the hybrid's
    // labels show their whole texts.
    void hybridLabelsWholeAfterCalculate()
    {
        environmentCode = "GF";
        reportTotal = 1.234567E-05f;
        frmHYB &w = form<frmHYB>();
        w.showForm();
        activate(&w);
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "Class B");
        typeInto(control<QLineEdit>(&w, "txty"), "0.7");
        pick(control<PickList>(&w, "cmbFF"), "Linear, f < 10 MHz");
        press(control<QPushButton>(&w, "cmdcalch"));
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(w, "lblsuma"), QString("1.234567E-05"));
        QVERIFY(!label(w, "lblres").isEmpty());
        QApplication::processEvents();
        const QStringList cut = cutLabels(&w) + narrowValueLabels(&w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // The years box of the hybrid, and the learning factor it gives.
    void hybridYears_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after");
        QTest::addColumn<float>("factor");
        QTest::newRow("-1") << "-1" << "Input value > 0" << "" << 0.0f;
        QTest::newRow("letters") << "abc" << "enter number" << "abc" << 0.0f;
        QTest::newRow("0") << "0" << "" << "0" << 2.0f;
        QTest::newRow("1,5") << "1,5" << "" << "1,5" << float(0.01 * std::exp(5.35 - 0.35 * 1.5));
        QTest::newRow("10") << "10" << "" << "10" << 1.0f;
    }
    void hybridYears()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, after);
        QFETCH(float, factor);
        environmentCode = "GF";
        frmHYB &w = form<frmHYB>();
        w.showForm();
        activate(&w);
        const LeaveOutcome seen = leaveWith(control<QLineEdit>(&w, "txty"), text);
        QCOMPARE(seen.messages, message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) QCOMPARE(seen.titles[0], QString("Tarkesh"));
        QCOMPARE(seen.text, after);
        if (factor == 0) return;
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "Class B");
        pick(control<PickList>(&w, "cmbFF"), "Digital");
        press(control<QPushButton>(&w, "cmdcalch"));
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(w, "lbllf"), shortText(factor));
    }

    // With no report summed in the run the components' sum is 0: the window
    // shows 0 and records nothing. After the report sums a circuit's
    // recorded parts, the hybrid computes from that sum.
    void hybridFromTheReportSum()
    {
        environmentCode = "GF";
        circuitName = "board";
        frmHYB &hybrid = form<frmHYB>();
        hybrid.showForm();
        activate(&hybrid);
        MessageWatcher watcher;
        pick(control<PickList>(&hybrid, "cmbq"), "Class B");
        typeInto(control<QLineEdit>(&hybrid, "txty"), "2");
        pick(control<PickList>(&hybrid, "cmbFF"), "Linear, f < 10 MHz");
        press(control<QPushButton>(&hybrid, "cmdcalch"));
        QCOMPARE(label(hybrid, "lblsuma"), QString("0"));
        QCOMPARE(label(hybrid, "lblres"), QString("0"));
        QCOMPARE(rows(), 0);

        // Two parts recorded by the gate array window, summed in the report.
        const WindowCase &c = find(windows(), m1Key);
        PartStressForm &m1 = open(c);
        fillPart(m1, c);
        calculate(m1, c);
        act(m1, {"cmbc1", "MOS Digital 1,001-3,000 gates"});
        calculate(m1, c);
        QCOMPARE(rows(), 2);
        Form1 &report = form<Form1>();
        report.showForm();
        activate(&report);
        pick(control<PickList>(&report, "cmbName"), "board");
        press(control<QPushButton>(&report, "cmdcalc"));
        const float sum = float(double(float(m1.lastRate)) + double(float(m1.lastRate)));
        QCOMPARE(reportTotal, sum);

        activate(&hybrid);
        press(control<QPushButton>(&hybrid, "cmdcalch"));
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(label(hybrid, "lblsuma"), shortText(sum));
        // (1 + 0.2 * 2) * sum * 5.8 * 1 * 1
        QCOMPARE(label(hybrid, "lblres"), shortText(hybridRate(2, sum, 5.8f, 1, 1)));
        QCOMPARE(rows(), 2);
    }
};

VOKAR_TEST_MAIN(TestMicrocircuitWindows)
#include "test_microcircuit_windows.moc"
