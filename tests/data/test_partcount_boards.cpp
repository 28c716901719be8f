// Boards computed through the part-count chain (environment window, the six
// steps, the summary) on the shipped reference rows, in environments whose
// Appendix A cells the Notice 1 pages print: each step shows the page's
// generic rate and the summary the board's total.
#include "core/environmentwindow.h"
#include "core/partcount/partcountsteps.h"
#include "core/partcount/partcountsummary.h"
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>

namespace {

// The controls of one step.
struct Step {
    FormRef window;
    const char *typeList; // null: the quality choice arms the step
    const char *qualityList;
    const char *countBox;
    const char *calculate;
    const char *rateLabel; // the generic rate read for the choice
    const char *result;
    const char *next;
};
enum StepIndex { Resistors, Capacitors, Transistors, Connectors, Connections, Interconnections, StepCount };
const Step steps[StepCount] = {
    {&formRef<frmVokar1>, "cbPT", "CbQ", "txtNum", "cmdComp", "lblGFR", "lblRate", "cmdNext"},
    {&formRef<frmVokar2>, "CbPTC", "CbQC", "TxtNum", "CmdCompC", "LblGFRC", "LblRateC", "CmdnextC"},
    {&formRef<FrmTR>, "Cbpt", "Cbq", "Txtnum", "Cmdcomp_tr", "Lbgfr", "Lbfr", "Cmdn"},
    {&formRef<FrmVokarconnectors>, nullptr, "CbQFT", "TxtNumT", "CmdcompT", "LbGFRt", "LbRateT", "cmdN"},
    {&formRef<Frmcon>, "Cb_type", "Cb_gr", "txtNumC", "CmdcompC", "Lb_BFR", "Lblrate", "cmdNext"},
    {&formRef<FrmVokar6>, nullptr, "CbQFI", "TxtNumI", "CmdcompI", "LblGFRI", "LblRateI", "cmdnextI"},
};
// The summary's value label of each step, in step order.
const char *const summaryLabels[StepCount] = {"Lblsr", "Lblscapa", "Lblstr", "Lblstor", "Lblscon", "lblsin"};

// One part of a board: its step, its choices and the rate the page prints.
struct Part {
    StepIndex step;
    const char *type; // null where the step has no part-type list
    const char *quality;
    const char *count;
    const char *pageRate;
};
struct Board {
    const char *name;
    const char *environment;
    QList<Part> parts;
    QStringList stepTotals; // shown by each step and the summary, in step order
    const char *total;
};

const QList<Board> &boards()
{
    static const QList<Board> list = {
        // ARW: the high-power HF bipolar row of page A-5 (0.73 where an estimate
        // stood), the RQ line of page A-7 and the air trimmer of page A-8.
        {"ARW board",
         "ARW",
         {{Resistors, "RQ Variable, non-wirewound, precision (MIL-R-39023)", "M", "2", "2.5"},
          {Capacitors, "CT Variable, air trimmer", "M", "1", "6.1"},
          {Transistors, "Transistor, high power, HF, bipolar, all", "JANTX", "1", "0.73"}},
         {"5", "6.1", "0.73", "0", "0", "0"},
         "11.83"},
        // ML: the printed-board connector of page A-9 (0.27), the RVC line of
        // page A-7 under its own key, the feed-through capacitor of page A-8.
        {"ML board",
         "ML",
         {{Resistors, "RVC Variable, non-wirewound, film (MIL-R-23285)", "M", "1", "3.4"},
          {Capacitors, "CZ,CZR Fixed, paper/plastic, feed-through", "M", "1", "0.16"},
          {Transistors, "Transistor, high power, HF, bipolar, all", "JANTX", "1", "1.1"},
          {Connectors, nullptr, "MIL-SPEC", "2", "0.27"}},
         {"3.4", "0.16", "1.1", "0.54", "0", "0"},
         "5.2"},
    };
    return list;
}

template <class T = QWidget>
T *at(Form &window, const char *name)
{
    return control<T>(&window, name);
}

QString labelText(Form &window, const char *name) { return textOf(at<QLabel>(window, name)); }

} // namespace

class TestPartCountBoards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init()
    {
        resetRun();
        setEdition(Edition::Tarkesh);
    }

    void boardGivesThePagesValues_data()
    {
        QTest::addColumn<int>("board");
        for (int i = 0; i < boards().size(); ++i) QTest::newRow(boards()[i].name) << i;
    }
    void boardGivesThePagesValues()
    {
        QFETCH(int, board);
        const Board &b = boards()[board];

        Form &env = form<frmEnv>();
        env.showForm();
        pick(at<PickList>(env, "cbENV"), b.environment);
        typeInto(at<QLineEdit>(env, "txtName"), b.name);
        press(at<QPushButton>(env, "cmdNext"));

        for (int i = 0; i < StepCount; ++i) {
            const Step &s = steps[i];
            Form &w = s.window();
            QVERIFY(w.isVisible());
            for (const Part &p : b.parts) {
                if (p.step != i) continue;
                if (p.type) pick(at<PickList>(w, s.typeList), p.type);
                pick(at<PickList>(w, s.qualityList), p.quality);
                QCOMPARE(labelText(w, s.rateLabel), QString(p.pageRate));
                typeInto(at<QLineEdit>(w, s.countBox), p.count);
                MessageWatcher watcher;
                press(at<QPushButton>(w, s.calculate));
                QCOMPARE(watcher.texts(), QStringList());
            }
            if (b.stepTotals[i] != "0") QCOMPARE(labelText(w, s.result), b.stepTotals[i]);
            MessageWatcher watcher({QMessageBox::No}); // no parts of this class
            press(at<QPushButton>(w, s.next));
        }

        Form &total = form<Frm_total>();
        QVERIFY(total.isVisible());
        for (int i = 0; i < StepCount; ++i) QCOMPARE(labelText(total, summaryLabels[i]), b.stepTotals[i]);
        QCOMPARE(labelText(total, "Lblt"), QString(b.total));
        press(at<QPushButton>(total, "Cmdfinish"));
    }
};

VOKAR_TEST_MAIN(TestPartCountBoards)
#include "test_partcount_boards.moc"
