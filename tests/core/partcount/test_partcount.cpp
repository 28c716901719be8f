// The parts count method: the six step windows and the summary, driven
// through their real controls against small fixture rows.
#include "core/environmentwindow.h"
#include "core/partcount/partcountsteps.h"
#include "core/partcount/partcountsummary.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <QScopeGuard>
#include <cmath>

namespace {

// One step as the user sees it, and a fixture case that adds to its total.
struct Step {
    FormRef window;
    // Expected objectName of the window; it also names the data rows of the per-step tests.
    const char *className;
    // Expected window title, and the title every message box of this step must carry, except where
    // a test expects programName(), "Tarkesh" or "Report".
    const char *caption;
    // With no type list, typeItem is null too, and callers pick qualityItem from qualityList
    // instead.
    const char *typeList;  // null: the quality choice arms the step
    const char *typeItem;
    // Quality list and the fixture item that gives the step its quality factor.
    const char *qualityList;
    const char *qualityItem;
    // Name of the count line edit, and the count typed in the walk; the step's total comes from
    // its factors times this count.
    const char *countBox;
    const char *count;
    // Button that adds to the total, the label that shows it, and the text that label must show;
    // resultText converted to float is also the expected total.
    const char *calculate;
    const char *result;
    const char *resultText;
    // The run's running total for this step, read directly after each calculation.
    const float *total;
    // Said when Calculate is pressed before the arming choice, or again after an addition with no
    // new arming choice.
    const char *notArmed;
    // Said when the count box is empty or not a number; the box is then cleared and keeps focus.
    const char *enterCount;
    // Asked by NEXT only while the step's total is 0: Yes keeps the step open, No moves on.
    const char *question;
    // Button names of NEXT and EXIT in this step.
    const char *next;
    const char *exit;
};

// The chain in its order. The cases give the totals 3, 4, 0.5, 1, 2.5 and 0.
const Step steps[] = {
    {&formRef<frmVokar1>, "frmVokar1", "RESISTORS", "cbPT", "R-A", "CbQ", "Q2", "txtNum", "3",
     "cmdComp", "lblRate", "3", &resistorTotal, "Press next button or choose next resistor",
     " Enter number of resistors", "Do you have resistors?", "cmdNext", "cmdExit"},
    {&formRef<frmVokar2>, "frmVokar2", "CAPASITORS", "CbPTC", "C-A", "CbQC", "CQ", "TxtNum", "4",
     "CmdCompC", "LblRateC", "4", &capacitorTotal, "Press next button or choose next capacitor",
     "Enter number of capacitors", "Do you have capacitors?", "CmdnextC", "CmdExitc"},
    {&formRef<FrmTR>, "FrmTR", "Transistors", "Cbpt", "T-7", "Cbq", "H2", "Txtnum", "0.5",
     "Cmdcomp_tr", "Lbfr", "0.5", &transistorTotal, "Press next button or choose next tranzistor",
     "Enter number of transistors", "Do you have transistors?", "Cmdn", "Cmde"},
    {&formRef<FrmVokarconnectors>, "FrmVokarconnectors", "Connectors", nullptr, nullptr, "CbQFT", "CI",
     "TxtNumT", "1", "CmdcompT", "LbRateT", "1", &connectorTotal,
     "Press next button or choose next connector", "Enter number of connectors",
     "Do you have connectors?", "cmdN", "CmdexitT"},
    {&formRef<Frmcon>, "Frmcon", "Connection", "Cb_type", "B1", "Cb_gr", "G2", "txtNumC", "10",
     "CmdcompC", "Lblrate", "2.5", &connectionTotal, "Press next button or choose next connection",
     "Enter number of connections", "Do you have connections?", "cmdNext", "Cmdexitc"},
    {&formRef<FrmVokar6>, "FrmVokar6", "Interconnection Assemblies with PTH", nullptr, nullptr, "CbQFI",
     "CI", "TxtNumI", "0", "CmdcompI", "LblRateI", "0", &interconnectionTotal,
     "Press next button or choose next interconnection", "Enter number of interconnections",
     "Do you have interconnections?", "cmdnextI", "cmdexitI"},
};
// 6 here; index 6 in the tests means the summary window rather than a step.
constexpr int stepCount = int(std::size(steps));

// Each list of a step that reads a factor, with a row of its table that the
// list offers: the item, and the column, table and key that a message about
// its factor names.
struct ListFactor {
    // Index into steps of the step that owns the list.
    int step;
    // The list, the label showing the factor it reads, and the table and key column where a bad
    // row is inserted and later deleted by its key.
    const char *list, *label, *table, *keyColumn;
    // Filled with UnusableFactor::stored, e.g. "('R-bad', 'GB', %1)" with 1e39 becomes "('R-bad',
    // 'GB', 1e39)".
    const char *values; // of the row; %1 is its factor
    // item is the key picked from the list; source is the text between "The value of " and " is
    // ..." in the expected message.
    const char *item, *source;
};
// Ten lists, giving 30 data rows with the three unusable factors; the connector and
// interconnection steps both use the Con_inter_pq row keyed 'CI-bad', which each row's cleanup
// deletes again.
const ListFactor listFactors[] = {
    {0, "cbPT", "lblGFR", "resistors", "res_pts", "('R-bad', 'GB', %1)", "R-bad",
     "res_rate in table resistors for \"R-bad\", \"GB\""},
    {0, "CbQ", "lblQF", "res_pq", "qual", "('Q-bad', %1)", "Q-bad", "pq in table res_pq for \"Q-bad\""},
    {1, "CbPTC", "LblGFRC", "capacitors", "cap_PTS", "('C-bad', 'GB', %1)", "C-bad",
     "cap_RATE in table capacitors for \"C-bad\", \"GB\""},
    {1, "CbQC", "LblQFC", "Cap_pQ", "quality", "('CQ-bad', %1)", "CQ-bad", "pQ in table Cap_pQ for \"CQ-bad\""},
    {2, "Cbpt", "Lbgfr", "transistors", "part_type", "('T-bad', 'GB', 7, %1)", "T-bad",
     "G_rate in table transistors for \"T-bad\", \"GB\""},
    {2, "Cbq", "Lbqf", "TR_6789", "q_tr", "('H-bad', %1, 'z', 9)", "H-bad", "qf_tr in table TR_6789 for \"H-bad\""},
    {3, "CbQFT", "LbQFT", "Con_inter_pq", "qual", "('CI-bad', %1)", "CI-bad",
     "pQ in table Con_inter_pq for \"CI-bad\""},
    {4, "Cb_type", "Lb_BFR", "con_BFR", "con_type", "('B-bad', %1)", "B-bad", "bfr in table con_BFR for \"B-bad\""},
    {4, "Cb_gr", "Lb_qf", "con_qf", "qgrade", "('G-bad', %1)", "G-bad", "qf in table con_qf for \"G-bad\""},
    {5, "CbQFI", "LblQFI", "Con_inter_pq", "qual", "('CI-bad', %1)", "CI-bad",
     "pQ in table Con_inter_pq for \"CI-bad\""},
};

// A factor that cannot be used, as stored, and the fault a message names.
struct UnusableFactor {
    // name labels the data row, stored is the SQL literal inserted, and fault is the word that
    // ends the message.
    const char *name, *stored, *fault;
};
const UnusableFactor unusableFactors[] = {
    {"text", "'x'", "not a number"}, {"beyond single precision", "1e39", "not a number"}, {"negative", "-2", "negative"}};

// The eight windows that ending a run must leave unloaded: the environment window, the summary and
// the six steps.
QList<Form *> chainWindows()
{
    QList<Form *> windows{&form<frmEnv>(), &form<Frm_total>()};
    for (const Step &s : steps) windows << &s.window();
    return windows;
}

// Looks up a named child control of the window; the default QWidget type serves where only focus
// or presence is checked.
template <class T = QWidget>
T *at(Form &window, const char *name)
{
    return control<T>(&window, name);
}

QString labelText(Form &window, const char *name) { return textOf(at<QLabel>(window, name)); }

void pressIn(Form &window, const char *name) { press(at<QPushButton>(window, name)); }

// Text of the step's result label.
QString result(const Step &s) { return labelText(s.window(), s.result); }

} // namespace

class TestPartCount : public QObject {
    Q_OBJECT

    // Opens a step on its own, as if the earlier ones had gone by.
    Form &open(const Step &s, const QString &environment = "GB")
    {
        environmentCode = environment;
        circuitName = "board";
        s.window().showForm();
        activate(&s.window());
        return s.window();
    }

    // The environment window's way into the chain.
    void startChain()
    {
        // Goes through the environment window with "GB" and the name "walk", so the chain starts
        // as a user would; NEXT must show the resistor step.
        Form &env = form<frmEnv>();
        env.showForm();
        pick(at<PickList>(env, "cbENV"), "GB");
        typeInto(at<QLineEdit>(env, "txtName"), "walk");
        pressIn(env, "cmdNext");
        QVERIFY(form<frmVokar1>().isVisible());
    }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(false);
        // "NS" has rows only in resistors among the rate tables, so the load-time lookups of steps
        // 3 to 5 find nothing for it.
        execSql("insert into envir (envir_c) values ('GB'), ('NS')");
        // R-A in GB has rate 0.5 and Q2 factor 2, so the walk's count 3 gives 3 x 0.5 x 2 = 3; R-A
        // in NS is never listed under GB.
        execSql("insert into resistors values ('R-B', 'GB', 0.25), ('R-A', 'GB', 0.5), ('R-A', 'NS', 9)");
        execSql("insert into res_pq values ('Q2', 2), ('Q1', 1)");
        // 4 x 0.5 x 2 = 4 in the walk.
        execSql("insert into capacitors values ('C-A', 'GB', 0.5)");
        execSql("insert into Cap_pQ values ('CQ', 2)");
        // The third value is the key that decides which quality list a transistor type offers: 7
        // gives H2 and H5, 4 gives L1 and L3; walk: 0.5 x 2 (H2) x 0.5 = 0.5.
        execSql("insert into transistors values ('T-7', 'GB', 7, 0.5), ('T-4', 'GB', 4, 0.25),"
                " ('T-2', 'GB', 2, 1)");
        // Texts in number columns: SQLite stores them, PostgreSQL refuses them.
        if (!testsRunOnPostgres()) {
            // Key 'x' makes picking T-x report that the key is not a number.
            execSql("insert into transistors values ('T-x', 'GB', 'x', 2)");
            // Each text begins with a number but is not one; used by
            // factorTextThatOnlyBeginsWithANumberIsRefused.
            execSql("insert into res_pq values ('Q-comma', '1,5'), ('Q-abc', '1.5abc'), ('Q-x', '5x')");
        }
        // Quality table offered for transistor key 4.
        execSql("insert into tr_345 values ('L1', 1), ('L3', 3)");
        // Quality table offered for key 7; its rows carry two further columns, matched by the 'z',
        // 9 in listFactors.
        execSql("insert into TR_6789 values ('H2', 2, 'x', 9), ('H5', 5, 'y', 9)");
        // Connectors: 0.5 x CI 2 x count 1 = 1 in the walk.
        execSql("insert into connectors values ('GB', 0.5)");
        // Count 0 in the walk gives 0; the rate label must show "2.5E-05".
        execSql("insert into interconnection values ('GB', 2.5e-05)");
        execSql("insert into Con_inter_pq values ('CI', 2)");
        // Connections: 0.5 x G2 2 x B1 0.25 x count 10 = 2.5 in the walk.
        execSql("insert into con_envirF values ('GB', 0.5)");
        execSql("insert into con_qf values ('G2', 2)");
        execSql("insert into con_BFR values ('B1', 0.25)");
        // Environment "HX": rates so large that a count of 1e38 gives a
        // product beyond single precision in every step.
        execSql("insert into resistors values ('R-A', 'HX', 1e30)");
        execSql("insert into capacitors values ('C-A', 'HX', 1e30)");
        execSql("insert into transistors values ('T-7', 'HX', 7, 1e30)");
        execSql("insert into connectors values ('HX', 1e30)");
        execSql("insert into interconnection values ('HX', 1e30)");
        // Quality tables are not keyed by environment, so the fixture quality rows serve "HX" as
        // well.
        execSql("insert into con_envirF values ('HX', 1e30)");
    }
    void init()
    {
        // Each test starts from a fresh run in the Tarkesh edition; leavingAnyWindowEndsTheRun
        // sets its own edition per row.
        resetRun();
        setEdition(Edition::Tarkesh);
    }

    // Every step in turn from the environment window to the summary: its
    // refusals, one addition per arming choice, and NEXT.
    void walkTheChainToTheSummary()
    {
        // Each step is reached through the previous step's NEXT; the loop ends at the summary.
        startChain();
        for (const Step &s : steps) {
            Form &w = s.window();
            QVERIFY(w.isVisible());
            QCOMPARE(w.objectName(), QString(s.className));
            QCOMPARE(w.windowTitle(), QString(s.caption));
            CONTROL(count, QLineEdit, &w, s.countBox);
            {
                // Calculate before any arming choice is refused, titled with the step's caption.
                MessageWatcher watcher;
                pressIn(w, s.calculate);
                QCOMPARE(watcher.texts(), QStringList{s.notArmed});
                QCOMPARE(watcher.messages()[0].title, QString(s.caption));
            }
            // A count typed before arming shows whether the arming pick clears it.
            typeInto(count, "9");
            pick(at<PickList>(w, s.typeList ? s.typeList : s.qualityList),
                 s.typeList ? s.typeItem : s.qualityItem);
            QVERIFY(holdsFocus(count));
            // Arming empties the count box, but for the transistors.
            QCOMPARE(count->text(), QString(w.objectName() == "FrmTR" ? "9" : ""));
            // Both an empty box and a non-number are refused the same way, leaving the box empty
            // and focused.
            for (const char *typed : {"", "abc"}) {
                typeInto(count, typed);
                MessageWatcher watcher;
                pressIn(w, s.calculate);
                QCOMPARE(watcher.texts(), QStringList{s.enterCount});
                QCOMPARE(watcher.messages()[0].title, QString(s.caption));
                QVERIFY(count->text().isEmpty());
                QVERIFY(holdsFocus(count));
            }
            // From here the valid count stays in the box for the calculations below.
            typeInto(count, s.count);
            // A type alone arms, but Calculate then asks for the quality and moves focus to its
            // list; steps without a type list were armed by the quality pick already.
            if (s.typeList) {
                MessageWatcher watcher;
                pressIn(w, s.calculate);
                QCOMPARE(watcher.texts(), QStringList{"Choise QF"});
                QVERIFY(holdsFocus(at(w, s.qualityList)));
                pick(at<PickList>(w, s.qualityList), s.qualityItem);
            }
            {
                // First press adds silently; the second, with no new arming choice, is refused and
                // leaves the total unchanged, so each arming allows one addition.
                MessageWatcher watcher;
                pressIn(w, s.calculate);
                QVERIFY(watcher.messages().isEmpty());
                QCOMPARE(result(s), QString(s.resultText));
                QCOMPARE(*s.total, QString(s.resultText).toFloat());
                pressIn(w, s.calculate);
                QCOMPARE(watcher.texts(), QStringList{s.notArmed});
                QCOMPARE(*s.total, QString(s.resultText).toFloat());
            }
            // Only the interconnection step ends the walk with total 0 and so is asked its
            // question; answering No moves on, hiding the step but leaving it loaded until the run
            // ends.
            MessageWatcher watcher({QMessageBox::No});
            pressIn(w, s.next);
            QCOMPARE(watcher.texts(), *s.total == 0 ? QStringList{s.question} : QStringList{});
            QVERIFY(w.isLoaded());
            QVERIFY(!w.isVisible());
        }
        // What each step read and showed on the way.
        QCOMPARE(labelText(form<frmVokar1>(), "lblGFR"), QString("0.5"));
        QCOMPARE(labelText(form<frmVokar1>(), "lblQF"), QString("2"));
        QCOMPARE(labelText(form<Frmcon>(), "Lb_envir"), QString("0.5"));
        QCOMPARE(labelText(form<Frmcon>(), "Lb_BFR"), QString("0.25"));
        QCOMPARE(labelText(form<FrmVokarconnectors>(), "LbGFRt"), QString("0.5"));
        // The load-time rate shows the field's own text, not the short form "2.5E-05".
        QCOMPARE(labelText(form<FrmVokar6>(), "LblGFRI"), QString("2.5E-05"));

        Form &total = form<Frm_total>();
        QVERIFY(total.isVisible());
        // 3 + 4 + 0.5 + 1 + 2.5 + 0 = 11.
        QCOMPARE(labelText(total, "Lblt"), QString("11"));
        QCOMPARE(boardTotal, 11.0f);
        // EXIT on the summary must hide and unload all eight chain windows.
        pressIn(total, "Cmdfinish");
        QVERIFY(noWindowVisible());
        for (Form *f : chainWindows()) QVERIFY2(!f->isLoaded(), qPrintable(f->objectName()));
    }

    void resistorRowsHoldTheRunningTotal()
    {
        Form &w = open(steps[0]);
        // Only GB rows are listed, R-A before R-B; the NS row of R-A is left out.
        QCOMPARE(itemsOf(at<PickList>(w, "cbPT")), (QStringList{"R-A", "R-B"})); // this environment, sorted
        MessageWatcher watcher;
        pick(at<PickList>(w, "CbQ"), "Q2"); // a quality before any part type does not arm
        QCOMPARE(labelText(w, "lblQF"), QString("2"));
        // Count and quality without a part type: Calculate is refused as not armed.
        typeInto(at<QLineEdit>(w, "txtNum"), "3");
        pressIn(w, "cmdComp");
        QCOMPARE(watcher.texts(), QStringList{"Press next button or choose next resistor"});

        const struct {
            const char *type, *quality, *count, *total;
        } additions[] = {{"R-A", "Q2", "3", "3"}, {"R-B", "Q1", "4", "4"}, {"R-B", "Q1", "-1.5", "3.625"}};
        QList<QStringList> rows;
        for (const auto &a : additions) {
            pick(at<PickList>(w, "cbPT"), a.type);
            pick(at<PickList>(w, "CbQ"), a.quality);
            typeInto(at<QLineEdit>(w, "txtNum"), a.count);
            pressIn(w, "cmdComp");
            QCOMPARE(labelText(w, "lblRate"), QString(a.total));
            // The count box keeps its text after a calculation.
            QCOMPARE(textOf(at<QLineEdit>(w, "txtNum")), QString(a.count));
            // Each addition appends a row holding the running total, not the amount added, with
            // wt_sub null.
            rows << QStringList{"board", "RESISTORS", "<null>", a.total};
            QCOMPARE(queryRows("select wt_name, wt_caption, wt_sub, wt_value from work_table"), rows);
        }
        // Only the unarmed refusal was said; the three additions raise no message.
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(resistorTotal, 3.625f);
    }

    void enterAndEscapeInTheResistorStepOnly()
    {
        // Return in the resistor count box acts as Calculate and Escape unloads the window; in the
        // capacitor step neither key has an effect.
        for (int i : {0, 1}) {
            Form &w = open(steps[i]);
            MessageWatcher watcher;
            QTest::keyClick(at(w, steps[i].countBox), Qt::Key_Return);
            QCOMPARE(watcher.texts(), i == 0 ? QStringList{steps[0].notArmed} : QStringList{});
            QTest::keyClick(at(w, steps[i].countBox), Qt::Key_Escape);
            QCOMPARE(w.isLoaded(), i != 0);
        }
    }

    // One row per step with a type list; the rows differ in table shape and message wording.
    void partTypeWithoutRateChangesNothing_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("rateLabel");
        QTest::addColumn<QString>("message");
        QTest::newRow("resistors") << 0 << "resistors" << "res_pts" << "'gone', 'GB', 1" << "lblGFR" << " NO rates for this resistor";
        QTest::newRow("capacitors") << 1 << "capacitors" << "cap_PTS" << "'gone', 'GB', 1" << "LblGFRC" << "No rates for this capacitors";
        QTest::newRow("transistors") << 2 << "transistors" << "part_type" << "'gone', 'GB', 7, 1" << "Lbgfr" << " NO rates for this transistors";
    }
    void partTypeWithoutRateChangesNothing()
    {
        QFETCH(int, step);
        QFETCH(QString, table);
        QFETCH(QString, keyColumn);
        QFETCH(QString, row);
        QFETCH(QString, rateLabel);
        QFETCH(QString, message);
        const Step &s = steps[step];
        // The row is there when the list fills and gone when it is picked.
        execSql(QString("insert into %1 values (%2)").arg(table, row));
        Form &w = open(s);
        execSql(QString("delete from %1 where %2 = 'gone'").arg(table, keyColumn));
        {
            // No type before it: the list shows none.
            MessageWatcher first;
            // With no earlier type, the failed pick leaves the list blank.
            pick(at<PickList>(w, s.typeList), "gone");
            QCOMPARE(first.texts(), QStringList{message});
            QVERIFY(at<PickList>(w, s.typeList)->text().isEmpty());
        }

        // Arms the step with fixture rate 0.5 and factor 2 before the failed pick.
        pick(at<PickList>(w, s.typeList), s.typeItem);
        pick(at<PickList>(w, s.qualityList), s.qualityItem);
        const QStringList qualities = itemsOf(at<PickList>(w, s.qualityList));
        typeInto(at<QLineEdit>(w, s.countBox), "1");
        MessageWatcher watcher;
        pick(at<PickList>(w, s.typeList), "gone");
        QCOMPARE(watcher.texts(), QStringList{message});
        // This refusal is titled with programName(), not the step caption.
        QCOMPARE(watcher.messages()[0].title, programName());
        QCOMPARE(labelText(w, qPrintable(rateLabel)), QString("0.5"));
        // The list shows again the type whose rate the step holds.
        QCOMPARE(at<PickList>(w, s.typeList)->text(), QString(s.typeItem));
        QCOMPARE(itemsOf(at<PickList>(w, s.qualityList)), qualities);
        QCOMPARE(textOf(at<QLineEdit>(w, s.countBox)), QString("1"));
        // 1 x 0.5 x 2 = 1 in each of the three steps, so the earlier rate was kept.
        pressIn(w, s.calculate); // still armed, with the earlier rate
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(result(s), QString("1"));
    }

    void transistorKeysChooseTheQualityTable()
    {
        const Step &s = steps[2];
        Form &w = open(s);
        CONTROL(type, PickList, &w, "Cbpt");
        CONTROL(quality, PickList, &w, "Cbq");
        CONTROL(count, QLineEdit, &w, "Txtnum");
        const bool keyText = !testsRunOnPostgres();
        // T-x exists only when text keys could be stored, on SQLite.
        QCOMPARE(itemsOf(type), keyText ? (QStringList{"T-7", "T-4", "T-2", "T-x"}) : (QStringList{"T-7", "T-4", "T-2"}));
        // No quality is offered until a part type is picked.
        QCOMPARE(quality->count(), 0);
        MessageWatcher watcher;
        // Presses Calculate and returns the latest message, or an empty string when none was said.
        auto calculate = [&] {
            pressIn(w, "Cmdcomp_tr");
            return watcher.texts().value(watcher.texts().size() - 1);
        };

        typeInto(count, "2");
        pick(type, "T-7");
        QCOMPARE(itemsOf(quality), (QStringList{"H2", "H5"}));
        // Unlike the other steps, picking a transistor type leaves the count in place.
        QCOMPARE(count->text(), QString("2")); // the count stays
        QVERIFY(holdsFocus(count));
        // Another key: the rate is read, the list stays, a quality reads nothing.
        pick(type, "T-2");
        QCOMPARE(labelText(w, "Lbgfr"), QString("1"));
        QCOMPARE(itemsOf(quality), (QStringList{"H2", "H5"}));
        pick(quality, "H5");
        QVERIFY(labelText(w, "Lbqf").isEmpty());
        QCOMPARE(calculate(), QString("Choise QF"));
        // Only on SQLite, where T-x exists.
        if (keyText) {
            // A key that is not a number is the data's fault: said, naming the
            // table and the part type; nothing read is left to add.
            MessageWatcher keyWatcher;
            pick(type, "T-x");
            QCOMPARE(keyWatcher.texts(),
                     QStringList{"The value of key in table transistors for \"T-x\", \"GB\" is not a number."});
            QCOMPARE(keyWatcher.messages()[0].title, QString("Tarkesh"));
            QVERIFY(labelText(w, "Lbgfr").isEmpty());
            QVERIFY(type->text().isEmpty());
            QCOMPARE(itemsOf(quality), (QStringList{"H2", "H5"}));
            // The bad key disarmed the step, so Calculate is refused as not armed.
            pressIn(w, "Cmdcomp_tr");
            QCOMPARE(keyWatcher.texts().last(), QString("Press next button or choose next tranzistor"));
        }
        pick(type, "T-7");
        pick(quality, "H5");
        QCOMPARE(labelText(w, "Lbqf"), QString("5"));
        // Key 4 brings the L1, L3 list and drops the H5 factor; Calculate then asks for the
        // quality again.
        pick(type, "T-4"); // another table: its qualities, and no factor of the old one
        QCOMPARE(itemsOf(quality), (QStringList{"L1", "L3"}));
        QVERIFY(quality->text().isEmpty());
        QVERIFY(labelText(w, "Lbqf").isEmpty());
        QCOMPARE(calculate(), QString("Choise QF"));
        pick(quality, "L3");
        // T-2 keeps the L3 list and its factor 3.
        pick(type, "T-2"); // another key keeps the factor
        QCOMPARE(labelText(w, "Lbqf"), QString("3"));
        QCOMPARE(watcher.texts(), QStringList(2, "Choise QF"));
        pressIn(w, "Cmdcomp_tr");
        QCOMPARE(watcher.messages().size(), 2);
        QCOMPARE(result(s), QString("6")); // 1 x 3 x 2
    }

    // A product beyond single precision is refused in every step: nothing is
    // shown, added or recorded, and the step stays armed.
    void nonFiniteResultIsRefused_data()
    {
        QTest::addColumn<int>("step");
        // One data row per step.
        for (int i = 0; i < stepCount; ++i) QTest::newRow(steps[i].className) << i;
    }
    void nonFiniteResultIsRefused()
    {
        QFETCH(int, step);
        const Step &s = steps[step];
        // Rates of 1e30 with count 1e38 give at least 1e30 x 1e38 = 1e68, beyond single precision.
        Form &w = open(s, "HX");
        MessageWatcher watcher;
        if (s.typeList) pick(at<PickList>(w, s.typeList), s.typeItem);
        pick(at<PickList>(w, s.qualityList), s.qualityItem);
        CONTROL(count, QLineEdit, &w, s.countBox);
        typeInto(count, "1e38");
        pressIn(w, s.calculate);
        QCOMPARE(watcher.texts(), QStringList{"Result is not valid: check the chosen factors and the typed values"});
        QCOMPARE(watcher.messages()[0].title, QString(s.caption));
        // Nothing added, nothing shown, nothing recorded.
        QCOMPARE(*s.total, 0.0f);
        QVERIFY(result(s).isEmpty());
        QVERIFY(queryRows("select * from work_table").isEmpty());
        // Still armed: a count that fits adds.
        typeInto(count, "1");
        pressIn(w, s.calculate);
        QCOMPARE(watcher.messages().size(), 1);
        QVERIFY(std::isfinite(*s.total) && *s.total > 0);
        // The label shows the total in the program's short number form.
        QCOMPARE(result(s), shortText(*s.total));
        // Only the resistor step writes to work_table.
        QCOMPARE(queryRows("select * from work_table").size(), s.window == &formRef<frmVokar1> ? 1 : 0);
    }

    void summaryRefusesABoardTotalBeyondSinglePrecision()
    {
        // Each total fits a float, but 3e38 + 3e38 = 6e38 is above the float maximum of about
        // 3.4e38.
        resistorTotal = 3e38f;
        capacitorTotal = 3e38f;
        MessageWatcher watcher;
        Form &w = form<Frm_total>();
        w.showForm();
        QCOMPARE(watcher.texts(), QStringList{"Result is not valid: check the chosen factors and the typed values"});
        QCOMPARE(watcher.messages()[0].title, QString("Report"));
        // The resistor row still shows its own total; only the board total is refused and left at
        // 0.
        QCOMPARE(labelText(w, "Lblsr"), QString("3E+38"));
        QVERIFY(labelText(w, "Lblt").isEmpty());
        QCOMPARE(boardTotal, 0.0f);
    }

    // A quality factor stored as a text that only begins with a number is
    // not a number: said, factor 0, label empty, nothing recorded.
    void factorTextThatOnlyBeginsWithANumberIsRefused_data()
    {
        QTest::addColumn<QString>("quality");
        for (const char *q : {"Q-comma", "Q-abc", "Q-x"}) QTest::newRow(q) << QString(q);
    }
    void factorTextThatOnlyBeginsWithANumberIsRefused()
    {
        QFETCH(QString, quality);
        if (testsRunOnPostgres()) QSKIP("PostgreSQL stores no text in a number column");
        Form &w = open(steps[0]);
        MessageWatcher watcher;
        pick(at<PickList>(w, "cbPT"), "R-A");
        // A readable quality first, so there is a factor label for the bad pick to clear.
        pick(at<PickList>(w, "CbQ"), "Q2");
        pick(at<PickList>(w, "CbQ"), quality);
        QCOMPARE(watcher.texts(),
                 QStringList{QString("The value of pq in table res_pq for \"%1\" is not a number.").arg(quality)});
        QVERIFY(labelText(w, "lblQF").isEmpty());
        typeInto(at<QLineEdit>(w, "txtNum"), "3");
        pressIn(w, "cmdComp");
        // Type is still chosen, so the step is armed but lacks a quality factor.
        QCOMPARE(watcher.texts().last(), QString("Choise QF"));
        QCOMPARE(resistorTotal, 0.0f);
        QVERIFY(queryRows("select * from work_table").isEmpty());
    }

    // A factor below 0 is in no handbook table: the type's rate, the quality
    // factor and the environment factor that a step reads when it opens are
    // each reported as negative, show nothing and count for nothing; no step
    // arms on them or records.
    void negativeFactorsAreNeverUsed()
    {
        execSql("insert into resistors values ('R-N', 'GB', -0.5)");
        execSql("insert into res_pq values ('Q-N', -2)");
        execSql("insert into con_envirF values ('NG', -0.5)");
        // The guard removes the negative rows when the test leaves, also when a failed check
        // returns early, so later tests see the plain fixture.
        const auto cleanup = qScopeGuard([] {
            execSql("delete from resistors where res_pts = 'R-N'");
            execSql("delete from res_pq where qual = 'Q-N'");
            execSql("delete from con_envirF where con_envir = 'NG'");
        });
        MessageWatcher watcher;
        Form &resistor = open(steps[0]);
        pick(at<PickList>(resistor, "cbPT"), "R-N");
        QVERIFY(labelText(resistor, "lblGFR").isEmpty());
        pick(at<PickList>(resistor, "CbQ"), "Q-N");
        QVERIFY(labelText(resistor, "lblQF").isEmpty());
        typeInto(at<QLineEdit>(resistor, "txtNum"), "3");
        // R-N was refused, so there is no part type and Calculate is refused as not armed.
        pressIn(resistor, "cmdComp");
        // R-A arms the step, but Q-N left no quality factor, so Calculate asks for it.
        pick(at<PickList>(resistor, "cbPT"), "R-A");
        typeInto(at<QLineEdit>(resistor, "txtNum"), "3");
        pressIn(resistor, "cmdComp");
        QCOMPARE(watcher.texts(), (QStringList{"The value of res_rate in table resistors for \"R-N\", \"GB\" is negative.",
                                               "The value of pq in table res_pq for \"Q-N\" is negative.",
                                               "Press next button or choose next resistor", "Choise QF"}));

        // The environment factor is read when the step opens, so the refusal comes before any
        // pick.
        Form &connection = open(steps[4], "NG");
        QCOMPARE(watcher.texts().mid(4),
                 QStringList{"The value of con_envirF in table con_envirF for \"NG\" is negative."});
        QVERIFY(labelText(connection, "Lb_envir").isEmpty());
        // All picks and the count are valid, yet the step stays unarmed without its environment
        // factor.
        pick(at<PickList>(connection, "Cb_gr"), "G2");
        pick(at<PickList>(connection, "Cb_type"), "B1");
        typeInto(at<QLineEdit>(connection, "txtNumC"), "10");
        pressIn(connection, "CmdcompC");
        QCOMPARE(watcher.texts().mid(5), QStringList{"Press next button or choose next connection"});
        QCOMPARE(resistorTotal, 0.0f);
        QCOMPARE(connectionTotal, 0.0f);
        QVERIFY(queryRows("select * from work_table").isEmpty());
    }

    // In every list of every step, a pick whose factor cannot be read (a
    // text, beyond single precision, below 0) is said and leaves the list
    // with no choice, after an earlier pick that was one: the list shows
    // nothing, its label no factor, and "Calculate" asks for that choice
    // (a part type disarms the step; a quality leaves no quality factor).
    void unreadablePickLeavesNoChoice_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("kind");
        for (int l = 0; l < int(std::size(listFactors)); ++l)
            for (int k = 0; k < int(std::size(unusableFactors)); ++k)
                QTest::addRow("%s %s %s", steps[listFactors[l].step].className, listFactors[l].list,
                              unusableFactors[k].name)
                    << l << k;
    }
    void unreadablePickLeavesNoChoice()
    {
        QFETCH(int, list);
        QFETCH(int, kind);
        const ListFactor &l = listFactors[list];
        const UnusableFactor &k = unusableFactors[kind];
        // Text kinds need a text in a number column, which PostgreSQL refuses.
        if (k.stored[0] == '\'' && testsRunOnPostgres()) QSKIP("PostgreSQL stores no text in a number column");
        const Step &s = steps[l.step];
        // E.g. list cbPT with "negative" inserts ('R-bad', 'GB', -2) into resistors.
        execSql(QString("insert into %1 values %2").arg(l.table, QString(l.values).arg(k.stored)));
        // Deletes by the key bound as a parameter, so the next data row can insert the same key
        // again.
        const auto cleanup = qScopeGuard([&] {
            execSql(QString("delete from %1 where %2 = ?").arg(l.table, l.keyColumn), {QString(l.item)});
        });
        Form &w = open(s);
        // True when the list under test is the step's part type list rather than its quality list.
        const bool typeList = s.typeList && qstrcmp(l.list, s.typeList) == 0;
        // A quality list under test needs the type chosen first so its pick is read.
        if (s.typeList && !typeList) pick(at<PickList>(w, s.typeList), s.typeItem);
        CONTROL(picks, PickList, &w, l.list);
        // A readable pick first, so the bad pick has a choice to undo.
        pick(picks, typeList ? s.typeItem : s.qualityItem);
        QVERIFY(!labelText(w, l.label).isEmpty());

        MessageWatcher watcher;
        pick(picks, l.item);
        QCOMPARE(watcher.texts(), QStringList{QString("The value of %1 is %2.").arg(l.source, k.fault)});
        QVERIFY(picks->text().isEmpty());
        QVERIFY(labelText(w, l.label).isEmpty());
        typeInto(at<QLineEdit>(w, s.countBox), "1");
        pressIn(w, s.calculate);
        // A failed type pick disarms the step; a failed quality pick leaves it armed but without a
        // quality factor.
        QCOMPARE(watcher.texts().last(), typeList ? QString(s.notArmed) : QString("Choise QF"));
        QCOMPARE(*s.total, 0.0f);
        QVERIFY(queryRows("select * from work_table").isEmpty());
    }

    void nextAsksWhileTheTotalIsZero()
    {
        for (int i = 0; i < stepCount; ++i) {
            const Step &s = steps[i];
            Form &w = open(s);
            // The list that arms the step; Yes must return focus to it.
            const char *arming = s.typeList ? s.typeList : s.qualityList;
            {
                MessageWatcher watcher({QMessageBox::Yes});
                pressIn(w, s.next);
                QCOMPARE(watcher.texts(), QStringList{s.question});
                QCOMPARE(watcher.messages()[0].title, QString(s.caption));
                QCOMPARE(watcher.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
                QVERIFY(w.isVisible());
                QVERIFY(holdsFocus(at(w, arming)));
            }
            // No leaves the step and shows the next window, the summary after the last step.
            MessageWatcher watcher({QMessageBox::No});
            pressIn(w, s.next);
            QVERIFY(!w.isVisible());
            Form &next = i + 1 < stepCount ? steps[i + 1].window() : form<Frm_total>();
            QVERIFY(next.isVisible());
            // Hidden again so that only the step opened in the next pass is shown.
            next.hideForm();
        }
        // Every total 0: the summary shows 0 in every row.
        for (const char *value : {"Lblsr", "Lblscapa", "Lblstr", "lblsin", "Lblscon", "Lblstor", "Lblt"})
            QCOMPARE(labelText(form<Frm_total>(), value), QString("0"));
    }

    void unreadableLoadFactorKeepsTheStepUnarmed_data()
    {
        // Only steps that read a factor when they open; "NS" has no row for any of them.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::newRow("connectors") << 3 << "LbGFRt" << "Table connectors has no row for \"NS\".";
        QTest::newRow("connections") << 4 << "Lb_envir" << "Table con_envirF has no row for \"NS\".";
        QTest::newRow("interconnections") << 5 << "LblGFRI" << "Table interconnection has no row for \"NS\".";
    }
    void unreadableLoadFactorKeepsTheStepUnarmed()
    {
        QFETCH(int, step);
        QFETCH(QString, label);
        QFETCH(QString, message);
        const Step &s = steps[step];
        MessageWatcher watcher;
        Form &w = open(s, "NS");
        QCOMPARE(watcher.texts(), QStringList{message});
        QVERIFY(labelText(w, qPrintable(label)).isEmpty());
        if (s.typeList) pick(at<PickList>(w, s.typeList), s.typeItem);
        pick(at<PickList>(w, s.qualityList), s.qualityItem);
        typeInto(at<QLineEdit>(w, s.countBox), "1");
        pressIn(w, s.calculate);
        // Picks and count do not arm a step whose load-time factor is missing.
        QCOMPARE(watcher.texts(), (QStringList{message, s.notArmed}));
        QCOMPARE(*s.total, 0.0f);
    }

    void summaryAddsTheSixTotals()
    {
        // These six totals add to 11.
        resistorTotal = 3;
        capacitorTotal = 4;
        transistorTotal = 0.5;
        interconnectionTotal = 0;
        connectionTotal = 2.5;
        connectorTotal = 1;
        Form &w = form<Frm_total>();
        w.showForm();
        QCOMPARE(w.windowTitle(), QString("Report"));
        // A dialog with neither minimise nor maximise button.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.windowType(), Qt::Dialog);
        const struct {
            const char *name, *text, *value, *shown;
        } rows[] = {{"Lb_R", "RESISTORS", "Lblsr", "3"},
                    {"Lb_C", "CAPACITORS", "Lblscapa", "4"},
                    {"Lb_tr", "TRANSISTORS", "Lblstr", "0.5"},
                    {"Lb_In", "INTERCONNECTIONS", "lblsin", "0"},
                    {"Lb_Conn", "CONNECTIONS", "Lblscon", "2.5"},
                    {"Lb_tor", "CONNECTORS", "Lblstor", "1"},
                    {"Lbltotal", "Failure rate for PCB is:", "Lblt", "11"}};
        // Starts below any y position, so the first label always passes.
        int top = -1;
        for (const auto &r : rows) {
            CONTROL(name, QLabel, &w, r.name);
            QCOMPARE(name->text(), QString(r.text));
            QVERIFY2(name->y() > top, r.name); // top to bottom in this order
            top = name->y();
            QCOMPARE(labelText(w, r.value), QString(r.shown));
            CONTROL(value, QLabel, &w, r.value);
            QVERIFY(value->alignment() & Qt::AlignRight);
        }
        QCOMPARE(boardTotal, 11.0f);
        QCOMPARE(textOf(at<QPushButton>(w, "Cmdfinish")), QString("EXIT"));
    }

    // EXIT or the close box of any window of the chain ends the run, in both
    // programs (Olvane keeps the environment window hidden until then).
    // Each step window, calculated: its labels show their whole texts and
    // hold the longest number they can show; it has the size its controls ask
    // for, and maximised, no control moves or grows.
    void stepKeepsItsShape_data()
    {
        QTest::addColumn<int>("step");
        for (int i = 0; i < stepCount; ++i) QTest::newRow(steps[i].className) << i;
    }
    void stepKeepsItsShape()
    {
        QFETCH(int, step);
        const Step &s = steps[step];
        Form &w = open(s);
        if (s.typeList) pick(at<PickList>(w, s.typeList), s.typeItem);
        pick(at<PickList>(w, s.qualityList), s.qualityItem);
        typeInto(at<QLineEdit>(w, s.countBox), s.count);
        MessageWatcher watcher;
        pressIn(w, s.calculate);
        QCOMPARE(result(s), QString(s.resultText));
        QApplication::processEvents();
        // Both calls return descriptions of faulty labels; any entry fails the test and is joined
        // into its message.
        const QStringList cut = cutLabels(&w) + narrowValueLabels(&w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // Controls whose geometry differs after maximising, as descriptions.
        const QStringList changed = changedByMaximising(&w);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
        w.closeForm();
    }

    void leavingAnyWindowEndsTheRun_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("window"); // 0..5 the steps, 6 the summary
        QTest::addColumn<bool>("closeBox");
        // 2 editions x 7 windows x 2 ways of leaving = 28 rows.
        for (Edition e : {Edition::Tarkesh, Edition::Olvane})
            for (int i = 0; i <= stepCount; ++i)
                for (bool box : {false, true})
                    QTest::addRow("%s %d %s", e == Edition::Olvane ? "Olvane" : "Tarkesh", i,
                                  box ? "close box" : "EXIT")
                        << int(e) << i << box;
    }
    void leavingAnyWindowEndsTheRun()
    {
        QFETCH(int, edition);
        QFETCH(int, window);
        QFETCH(bool, closeBox);
        setEdition(Edition(edition));
        startChain();
        // After NEXT, Tarkesh unloads the environment window while Olvane keeps it loaded.
        QCOMPARE(form<frmEnv>().isLoaded(), Edition(edition) == Edition::Olvane);
        MessageWatcher watcher; // every question answered No
        // No step has been calculated, so each NEXT asks its question, the watcher answers No, and
        // the chain moves to the target window.
        for (int i = 0; i < window; ++i) pressIn(steps[i].window(), steps[i].next);
        Form &w = window < stepCount ? steps[window].window() : form<Frm_total>();
        QVERIFY(w.isVisible());
        // close() goes through the window's close box path rather than its EXIT button.
        if (closeBox)
            w.close();
        else
            pressIn(w, window < stepCount ? steps[window].exit : "Cmdfinish");
        QVERIFY(noWindowVisible());
        // The run ends the same way from every window: all eight windows unloaded.
        for (Form *f : chainWindows()) QVERIFY2(!f->isLoaded(), qPrintable(f->objectName()));
    }
};

VOKAR_TEST_MAIN(TestPartCount)
#include "test_partcount.moc"
