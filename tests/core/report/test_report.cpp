// The report window, its sum, and the printed report read back from a PDF.
#include "core/platform/datasource.h"
#include "core/report/reportwindow.h"
#include "core/partstress/menu.h"
#include "core/report/printedreport.h"
#include "core/runvalues.h"
#include "tests/support/sqliteconnection.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <sqlite3.h>

namespace {

// Inserts one row into work_table with bound parameters; a null QVariant for sub stores a null
// wt_sub, which the grid shows as an empty cell.
void record(const QString &name, const QString &caption, const QVariant &sub, const QVariant &value)
{
    execSql("insert into work_table (wt_name, wt_caption, wt_sub, wt_value) values (?, ?, ?, ?)",
            {name, caption, sub, value});
}

QString pdfText(const QString &file)
{
    QProcess p;
    // With -layout, pdftotext keeps the columns' horizontal spacing and ends each page with a form
    // feed, which the tests count and split on.
    p.start("pdftotext", {"-layout", file, "-"});
    // A failure or a wait over 30 seconds aborts the whole run through qFatal, since no test could
    // go on without the text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) qFatal("pdftotext failed on %s", qPrintable(file));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The document title that pdfinfo reads from the file.
QString pdfTitle(const QString &file)
{
    QProcess p;
    p.start("pdfinfo", {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) qFatal("pdfinfo failed on %s", qPrintable(file));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Title:")) return line.mid(6).trimmed();
    return QString();
}

// The width that Qt's own view measures for the texts of a column, as its
// "resize to contents" would size it to show them whole.
int contentsWidth(QTableWidget *grid, int column)
{
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView. The call goes
    // through the base pointer and still dispatches to the table's override.
    return static_cast<QAbstractItemView *>(grid)->sizeHintForColumn(column);
}

// The tooltip that the grid shows when the mouse rests on a cell; empty when
// it shows none.
QString tooltipAt(QTableWidget *grid, int row, int column)
{
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    // Sends the ToolTip help event the viewport receives when the mouse rests at the cell's
    // centre, so QToolTip can be read straight after the call.
    QHelpEvent event(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Answers the next page setup dialog as a user who turns the page to
// landscape and presses OK.
void answerPageSetupWithLandscape()
{
    // The page setup dialog runs its own modal loop inside the action's trigger, so the test
    // cannot reach the dialog after the call. This timer fires from within that loop every 20 ms
    // until a visible dialog appears.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QPageSetupDialog *>(t); d && d->isVisible()) {
                // The radio button is found by its object name; if none is found, the dialog is
                // still accepted with its current orientation.
                if (auto *landscape = d->findChild<QRadioButton *>("landscape")) landscape->click();
                d->accept();
                // deleteLater removes the timer once control returns to the event loop, which ends
                // the polling after the first dialog it answers.
                poll->deleteLater();
                return;
            }
    });
    poll->start(20);
}

QPrintPreviewDialog *previewWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QPrintPreviewDialog *>(w); d && d->isVisible()) return d;
    return nullptr;
}

// A fixed print time lets the printed date and time be searched for as known texts.
const QDateTime printedAt(QDate(2024, 3, 7), QTime(14, 5));

// SQLite's word on each row a statement hands out, counted.
int countRow(unsigned type, void *rows, void *, void *)
{
    // Registered through sqlite3_trace_v2 with SQLITE_TRACE_ROW, SQLite calls this once for each
    // row a statement yields. The context pointer is the test's int counter, and the return value
    // must be 0.
    if (type == SQLITE_TRACE_ROW) ++*static_cast<int *>(rows);
    return 0;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
    Form1 &w = form<Form1>();
    // Every PDF written by the tests goes into this directory, which is removed with the test
    // object.
    QTemporaryDir dir;

    // Each test starts from a reset run, a closed menu and the chosen edition. There are two
    // circuits: alpha, whose three rows sum to 0.5 + 0.25 + 0.25 = 1, and beta, with one row worth
    // 2.
    void open(Edition e = Edition::Tarkesh)
    {
        resetRun();
        form<frmPSM_base>().closeForm();
        setEdition(e);
        record("alpha", "Fixed Film", "RL", 0.5);
        record("alpha", "Fixed Mica", QVariant(), 0.25);
        record("beta", "Fixed Glass", "CYR", 2.0);
        record("alpha", "Fixed Film Power", "RD", 0.25);
        w.setOpener(&form<frmPSM_base>()); // as the menu's "REPORT" opens it
        w.showForm();
        activate(&w);
    }
    // A fresh window showing a circuit of n rows, each worth `value`.
    void showCircuitOf(const QString &name, int n, double value)
    {
        // A fresh run, n rows recorded and the circuit picked. The row count check confirms every
        // row reached the grid before the caller goes on.
        resetRun();
        recordRows(name, n, value);
        w.showForm();
        pick(cmbName(), name);
        CONTROL(g, QTableWidget, &w, "mshg1");
        QCOMPARE(g->rowCount(), n);
    }
    PickList *cmbName() { return control<PickList>(&w, "cmbName"); }
    QTableWidget *grid() { return control<QTableWidget>(&w, "mshg1"); }
    QString sumLabel() { return textOf(control<QLabel>(&w, "lbllastres")); }
    QStringList calculate()
    {
        // Collects the message boxes shown while Calculate runs; an empty list means the sum was
        // computed with no message.
        MessageWatcher watcher;
        press(control<QPushButton>(&w, "cmdcalc"));
        return watcher.texts();
    }
    QList<QStringList> gridRows()
    {
        QList<QStringList> rows;
        const QTableWidget *g = grid();
        if (!g) return rows;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < 3; ++c) row << g->item(r, c)->text();
            rows << row;
        }
        return rows;
    }
    QString printToPdf(const ReportData &data, const QString &name)
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(dir.filePath(name));
        MessageWatcher watcher;
        // printReport reports its failures through message boxes, so their texts are joined into
        // the fatal message that ends the run.
        if (!printReport(&printer, data, printedAt)) qFatal("printing failed: %s", qPrintable(watcher.texts().join(";")));
        return pdfText(dir.filePath(name));
    }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(false);
    }
    void init() { open(); }
    // Closes any preview left open and sets the edition back, so a test that changed either leaves
    // the next one unaffected.
    void cleanup()
    {
        if (QPrintPreviewDialog *d = previewWindow()) d->close();
        setEdition(Edition::Tarkesh);
    }

    void loadShowsTheDateTheNamesAndNoGrid()
    {
        CONTROL(g, QTableWidget, &w, "mshg1");
        QCOMPARE(w.objectName(), QString("Form1"));
        QCOMPARE(w.windowTitle(), QString("REPORT"));
        CONTROL(Label1, QLabel, &w, "Label1");
        QCOMPARE(Label1->text(), QString("REPORT"));
        CONTROL(lblDate, QLabel, &w, "lblDate");
        QCOMPARE(lblDate->text(), shortDate(QDate::currentDate()));
        CONTROL(Label23, QLabel, &w, "Label23");
        QCOMPARE(Label23->text(), QString("Failures/mil Hours"));
        CONTROL(cmdcalc, QPushButton, &w, "cmdcalc");
        QCOMPARE(cmdcalc->text(), QString("Calculate"));
        CONTROL(cmdPrint, QPushButton, &w, "cmdPrint");
        QCOMPARE(cmdPrint->text(), QString("Print"));
        QCOMPARE(itemsOf(cmbName()), (QStringList{"alpha", "beta"}));
        QVERIFY(textOf(cmbName()).isEmpty());
        QVERIFY(!g->isVisible());
        QVERIFY(w.calculateAllowed);
    }

    void pickingACircuitFillsTheGrid()
    {
        CONTROL(g, QTableWidget, &w, "mshg1");
        // A total of 9 set before the pick shows that picking a circuit clears the total to 0.
        reportTotal = 9;
        pick(cmbName(), "alpha");
        QVERIFY(g->isVisible());
        QCOMPARE(g->columnCount(), 3);
        QStringList headers;
        for (int c = 0; c < 3; ++c) headers << g->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Component Type", "Sub type", "Value of failure rate"}));
        // The set widths are in twips, 15 to a pixel at 96 DPI: 5000/15 = 333, 1500/15 = 100 and
        // 2000/15 = 133 pixels.
        QCOMPARE(g->columnWidth(0), 5000 / 15);
        QCOMPARE(g->columnWidth(1), 1500 / 15);
        QCOMPARE(g->columnWidth(2), 2000 / 15);
        // A null wt_sub is an empty cell.
        QCOMPARE(gridRows(), (QList<QStringList>{{"Fixed Film", "RL", "0.5"},
                                                 {"Fixed Mica", "", "0.25"},
                                                 {"Fixed Film Power", "RD", "0.25"}}));
        QCOMPARE(reportTotal, 0.0f);
        QVERIFY(sumLabel().isEmpty());
    }

    // A text longer than its column's set width widens the column to show
    // it whole, and the window opens wide enough to show every column.
    void columnsWidenToTheirTexts()
    {
        resetRun();
        record("wide", "Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays", "RLR,RL - MIL-R-39017",
               1.25e-5);
        record("wide", "Fixed Film", QVariant(), 0.5);
        w.showForm();
        // Taken before the pick, to confirm that widening the columns neither moves nor resizes
        // the window.
        const QRect opened = w.geometry();
        pick(cmbName(), "wide");
        CONTROL(g, QTableWidget, &w, "mshg1");
        QVERIFY2(g->columnWidth(0) > 5000 / 15, qPrintable(QString::number(g->columnWidth(0))));
        QVERIFY2(g->columnWidth(1) > 1500 / 15, qPrintable(QString::number(g->columnWidth(1))));
        QCOMPARE(g->columnWidth(2), 2000 / 15); // the short values keep the set width
        for (int c = 0; c < 3; ++c)
            QVERIFY2(g->columnWidth(c) >= contentsWidth(g, c),
                     qPrintable(QString("column %1: %2 < %3").arg(c).arg(g->columnWidth(c)).arg(contentsWidth(g, c))));
        QCOMPARE(w.geometry(), opened);
        // The viewport is exactly the three columns wide, and a scroll bar maximum of 0 confirms
        // that nothing scrolls sideways.
        QCOMPARE(g->viewport()->width(), g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2));
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    }

    // The window opens at the size that the columns of its circuits ask, in
    // the middle of the screen as the menu beside it, and comes back there;
    // a pick keeps its place and its buttons' places, the chosen circuit's
    // columns whole. Rows recorded meanwhile that need wider columns widen
    // the window to the right.
    void keepsItsPlaceWhileTheUserPicks()
    {
        resetRun();
        record("short", "Fixed Film", "RL", 0.5);
        record("long", "Fixed Film", "RLR,RL - MIL-R-39017", 0.25);
        frmPSM_base &menu = form<frmPSM_base>();
        environmentCode = "GF";
        MessageWatcher watcher;
        menu.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const auto placeOf = [this](const char *name) {
            QWidget *c = control<QWidget>(&w, name);
            return c ? QRect(c->mapToGlobal(QPoint(0, 0)), c->size()) : QRect();
        };
        QRect opened;
        // The window is opened twice: the first opening records its frame, and the second must
        // match it exactly.
        for (int opening = 0; opening < 2; ++opening) {
            w.closeForm();
            w.showForm();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            if (opening == 0) opened = w.frameGeometry();
            QCOMPARE(w.frameGeometry(), opened);
        }
        const QPoint offset = opened.center() - w.screen()->geometry().center();
        // Three pixels of slack allow for halving an odd difference between the window and screen
        // sizes.
        QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3, qPrintable(placeText(opened)));
        // The buttons' places on the screen are recorded once, so each pick of a short or long
        // circuit can be checked against them.
        const QRect calculateButton = placeOf("cmdcalc"), printButton = placeOf("cmdPrint");
        for (const char *circuit : {"short", "long", "short"}) {
            pick(cmbName(), circuit);
            QCOMPARE(w.frameGeometry(), opened);
            QCOMPARE(placeOf("cmdcalc"), calculateButton);
            QCOMPARE(placeOf("cmdPrint"), printButton);
            CONTROL(g, QTableWidget, &w, "mshg1");
            for (int c = 0; c < 3; ++c) QVERIFY(g->columnWidth(c) >= contentsWidth(g, c));
        }
        // A model window beside the report records a wider row.
        record("short", QString("x").repeated(60), QVariant(), 0.5);
        activate(&w);
        const QRect before = w.frameGeometry();
        const QRect buttonBefore = placeOf("cmdcalc");
        pick(cmbName(), "short");
        // The top-left corner stays while the width grows, so the window widens to the right only.
        QCOMPARE(w.frameGeometry().topLeft(), before.topLeft());
        QVERIFY(w.frameGeometry().width() > before.width());
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
        QCOMPARE(placeOf("cmdcalc"), buttonBefore);
        menu.closeForm();
    }

    // However many rows the other circuits hold, the data source hands the
    // opening the same few rows, and a pick still keeps the window's place
    // and size with the picked circuit's texts whole.
    void openingReadsTheSameFewRowsWhateverTheTableHolds()
    {
        if (testsRunOnPostgres()) QSKIP("the rows are counted by SQLite's own trace");
        // The raw SQLite handle of the program's own connection, on which the row trace is hooked.
        sqlite3 *program = reopenProgramConnection();
        QVERIFY(program);
        QList<int> handedOut;
        // The same opening is measured beside 30000 and then 100000 rows of another circuit.
        for (const int others : {30000, 100000}) {
            resetRun();
            record("board", "Fixed Film", "RLR,RL - MIL-R-39017", 0.5);
            record("board", "Fixed Mica", QVariant(), 0.25);
            // A rate kept in double precision, whose text is the widest.
            record("board", "Variable Wirewound", "RR", -1.23456789012345e-05);
            recordRows("kept", others, 0.25, 200);
            int rows = 0;
            // Tracing runs only around showForm, so only the rows read for the opening are
            // counted. Clearing it before the next loop keeps the callback from writing to a
            // counter that has gone out of scope.
            sqlite3_trace_v2(program, SQLITE_TRACE_ROW, &countRow, &rows);
            w.showForm();
            sqlite3_trace_v2(program, 0, nullptr, nullptr);
            handedOut << rows;
            QCOMPARE(itemsOf(cmbName()), (QStringList{"board", "kept"}));
            const QRect opened = w.frameGeometry();
            pick(cmbName(), "board");
            QCOMPARE(w.frameGeometry(), opened);
            CONTROL(g, QTableWidget, &w, "mshg1");
            for (int c = 0; c < 3; ++c) QVERIFY(g->columnWidth(c) >= contentsWidth(g, c));
        }
        // Equal counts under different table sizes, and fewer than 1000 beside 30000 other rows,
        // show the opening reads no row per stored row.
        QCOMPARE(handedOut[1], handedOut[0]);
        QVERIFY2(handedOut[0] < 1000, qPrintable(QString("%1 rows").arg(handedOut[0])));
    }

    // A text too long for the screen: the window takes the screen's width,
    // the other columns stay whole, and the cut text shows whole in its
    // tooltip.
    void textTooLongForTheScreenIsCutAndWholeInItsTooltip()
    {
        resetRun();
        // 250 characters: within wt_caption's 255, far wider than the screen.
        const QString caption = QString("Transistors, Low frequency, Bipolar -NPN and PNP; ").repeated(5);
        record("huge", caption, "RL", 0.5);
        w.showForm();
        pick(cmbName(), "huge");
        CONTROL(g, QTableWidget, &w, "mshg1");
        const QRect screenArea = w.screen()->availableGeometry();
        // The window takes exactly the available width. Column 0 gives up what is missing, so
        // columns 1 and 2 keep their set widths and nothing scrolls.
        QCOMPARE(w.frameGeometry().width(), screenArea.width());
        QVERIFY(screenArea.contains(w.frameGeometry()));
        QVERIFY(g->columnWidth(0) < contentsWidth(g, 0));
        QCOMPARE(g->columnWidth(1), 1500 / 15);
        QCOMPARE(g->columnWidth(2), 2000 / 15);
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(tooltipAt(g, 0, 1), QString()); // a whole text has none
        QCOMPARE(tooltipAt(g, 0, 0), caption);
        QToolTip::hideText();
    }

    // A real circuit: the window opens with twenty rows in sight, and the
    // sum stands right beside its unit.
    void opensWithRoomForARealCircuit()
    {
        showCircuitOf("board", 70, 0.25);
        CONTROL(g, QTableWidget, &w, "mshg1");
        int whole = 0;
        for (int row = 0; row < g->rowCount(); ++row)
            if (g->viewport()->rect().contains(g->visualRect(g->model()->index(row, 0)))) ++whole;
        QVERIFY2(whole >= 20, qPrintable(QString("%1 rows in sight").arg(whole)));
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));

        QCOMPARE(calculate(), QStringList());
        CONTROL(sum, QLabel, &w, "lbllastres");
        CONTROL(unit, QLabel, &w, "Label23");
        // Seventy rows of 0.25 sum to 17.5.
        QCOMPARE(sum->text(), QString("17.5"));
        // A right-aligned sum ends at the label's right edge; otherwise its text ends at the
        // label's left edge plus the text's advance.
        const int textEnd = sum->alignment() & Qt::AlignRight
                                ? sum->geometry().right()
                                : sum->x() + sum->fontMetrics().horizontalAdvance(sum->text());
        QVERIFY2(unit->x() - textEnd <= 12, qPrintable(QString("%1 px").arg(unit->x() - textEnd)));
        QVERIFY(unit->x() > textEnd);
    }

    // Resized, the window gives its spare room to the grid: the width to the
    // last column, the height to the rows; every other control keeps its
    // height and no gap opens between them.
    void resizingGivesTheSpareRoomToTheGrid()
    {
        pick(cmbName(), "alpha");
        CONTROL(g, QTableWidget, &w, "mshg1");
        CONTROL(calculate, QPushButton, &w, "cmdcalc");
        auto heights = [&] {
            QList<int> h;
            for (const char *name : {"Label1", "lblDate", "cmbName", "cmdcalc", "lbllastres", "Label23", "cmdPrint"}) {
                const QWidget *c = control<QWidget>(&w, name);
                // A missing control gives −1, so its loss changes the list and fails the
                // comparison.
                h << (c ? c->height() : -1);
            }
            return h;
        };
        const QList<int> before = heights();
        const QSize size = w.size();
        const int gridHeight = g->height();
        const int gridTop = g->y();
        // The gap between the grid's bottom and Calculate's top, which must not grow when the
        // window does.
        const int belowGrid = calculate->y() - g->geometry().bottom();

        w.resize(size + QSize(300, 200));
        // QTRY_COMPARE waits for the layout to apply the resize. All 300 extra pixels go to the
        // last column: 133 + 300 = 433.
        QTRY_COMPARE(g->columnWidth(2), 2000 / 15 + 300);
        QCOMPARE(g->columnWidth(0), 5000 / 15);
        QCOMPARE(g->columnWidth(1), 1500 / 15);
        QCOMPARE(heights(), before);
        QCOMPARE(g->y(), gridTop);
        QCOMPARE(g->height(), gridHeight + 200);
        QCOMPARE(calculate->y() - g->geometry().bottom(), belowGrid);

        w.resize(size);
        QTRY_COMPARE(g->columnWidth(2), 2000 / 15);
        QCOMPARE(g->height(), gridHeight);
    }

    void valuesAreShownInTheirOwnPrecisionWithAPoint()
    {
        resetRun();
        // double(0.1f) is 0.100000001490116…, which shows as "0.1" only when kept in single
        // precision; the double row keeps its fifteen digits.
        record("p", "single", QVariant(), double(0.1f));
        record("p", "double", QVariant(), 0.0123456789012345);
        record("p", "whole", QVariant(), 3);
        record("p", "large", QVariant(), 1.5e20);
        w.showForm();
        pick(cmbName(), "p");
        QStringList values;
        for (const QStringList &row : gridRows()) values << row[2];
        QCOMPARE(values, (QStringList{"0.1", "0.0123456789012345", "3", "1.5E+20"}));
        calculate();
        // In single precision, the small values vanish beside 1.5e20, so the total is exactly
        // 1.5e20f.
        QCOMPARE(reportTotal, 1.5e20f); // each cell read back, the large one included
    }

    void calculateSumsOncePerOpening()
    {
        pick(cmbName(), "alpha");
        QCOMPARE(calculate(), QStringList{});
        // Alpha's rows, 0.5 + 0.25 + 0.25, sum to 1.
        QCOMPARE(sumLabel(), QString("1"));
        QCOMPARE(reportTotal, 1.0f);
        QVERIFY(!w.calculateAllowed);

        {
            MessageWatcher watcher;
            press(control<QPushButton>(&w, "cmdcalc"));
            // A second Calculate in the same opening is refused with "Calculated" and leaves the
            // total and label as they were.
            QCOMPARE(watcher.texts(), QStringList{"Calculated"});
            QCOMPARE(watcher.messages()[0].title, QString("REPORT"));
        }
        QCOMPARE(reportTotal, 1.0f);
        QCOMPARE(sumLabel(), QString("1"));

        // Another circuit resets the sum, and Calculate still refuses.
        pick(cmbName(), "beta");
        QCOMPARE(gridRows(), (QList<QStringList>{{"Fixed Glass", "CYR", "2"}}));
        QCOMPARE(reportTotal, 0.0f);
        QVERIFY(sumLabel().isEmpty());
        // Picking another circuit does not allow Calculate again, so beta's 2 is never summed.
        QCOMPARE(calculate(), QStringList{"Calculated"});
        QCOMPARE(reportTotal, 0.0f);
        QVERIFY(sumLabel().isEmpty());
    }

    void halfAndQuarterSumToThreeQuarters()
    {
        resetRun();
        record("q", "a", QVariant(), 0.5);
        record("q", "b", QVariant(), 0.25);
        w.showForm();
        pick(cmbName(), "q");
        calculate();
        QCOMPARE(sumLabel(), QString("0.75"));
        QCOMPARE(reportTotal, 0.75f);
    }

    void circuitWithoutRowsShowsTheHeaderAlone()
    {
        CONTROL(g, QTableWidget, &w, "mshg1");
        // The row is deleted after the window loaded its names, so beta is still listed while its
        // query finds no rows.
        execSql("delete from work_table where wt_name = 'beta'"); // gone since the window loaded
        reportTotal = 4;
        pick(cmbName(), "beta");
        QVERIFY(g->isVisible());
        QCOMPARE(g->rowCount(), 0);
        QCOMPARE(g->horizontalHeaderItem(2)->text(), QString("Value of failure rate"));
        calculate();
        // An empty circuit sums to 0, clearing the total of 4 set before.
        QCOMPARE(sumLabel(), QString("0"));
        QCOMPARE(reportTotal, 0.0f);
    }

    void reopeningKeepsTheTotal()
    {
        CONTROL(g, QTableWidget, &w, "mshg1");
        pick(cmbName(), "alpha");
        calculate();
        w.close();
        w.showForm();
        QVERIFY(!g->isVisible());
        // Closing and reopening allows Calculate again but keeps the total of 1.
        QVERIFY(w.calculateAllowed);
        QCOMPARE(reportTotal, 1.0f);
        QCOMPARE(calculate(), QStringList{}); // nothing to add before a circuit choice
        QCOMPARE(sumLabel(), QString("1"));
        QCOMPARE(reportTotal, 1.0f);
    }

    void cellsAreReadAsCounts()
    {
        CONTROL(g, QTableWidget, &w, "mshg1");
        pick(cmbName(), "alpha");
        // Texts the data cannot hold, put into the grid directly.
        g->item(0, 2)->setText("x0.5");  // not a number at its start: 0
        g->item(1, 2)->setText("2,5");   // a comma ends the number: 2
        g->item(2, 2)->setText(" 1E1x"); // blanks passed over, the rest ignored: 10
        calculate();
        // The cells read as 0, 2 and 10, which sum to 12.
        QCOMPARE(sumLabel(), QString("12"));
    }

    // A sum beyond single precision, or a row stored as a text that reads as
    // infinite, is refused instead of shown as "INF".
    void sumThatIsNotFiniteIsRefused_data()
    {
        QTest::addColumn<QVariantList>("values");
        // 3e38 + 3e38 exceeds the float maximum of about 3.4 × 10^38, so the sum overflows.
        QTest::newRow("rows that overflow") << QVariantList{0.5, 3e38, 3e38};
        // A number column of SQLite stores the text; PostgreSQL refuses it.
        if (!testsRunOnPostgres()) QTest::newRow("stored infinite text") << QVariantList{0.5, QString("1e999")};
    }
    void sumThatIsNotFiniteIsRefused()
    {
        QFETCH(QVariantList, values);
        resetRun();
        for (const QVariant &v : values) record("over", "Fixed Film", QVariant(), v);
        w.showForm();
        pick(cmbName(), "over");
        {
            MessageWatcher watcher;
            press(control<QPushButton>(&w, "cmdcalc"));
            QCOMPARE(watcher.texts(), QStringList{"Result is not valid: check the chosen factors and the typed values"});
            QCOMPARE(watcher.messages()[0].title, QString("REPORT"));
        }
        // A refused sum leaves the total at 0 and the label empty.
        QCOMPARE(reportTotal, 0.0f);
        QVERIFY(sumLabel().isEmpty());
        // Nor is a page printed with such a total.
        {
            MessageWatcher watcher;
            press(control<QPushButton>(&w, "cmdPrint"));
            QCOMPARE(watcher.texts(), QStringList{"Result is not valid: check the chosen factors and the typed values"});
        }
        // The refused Print opens no preview.
        QVERIFY(!previewWindow());
    }

    void rowCounterIsNotLimitedTo16Bits()
    {
        // Forty thousand rows exceed both 32767 and 65535; at 0.5 each they sum to 20000.
        showCircuitOf("big", 40000, 0.5);
        calculate();
        QCOMPARE(sumLabel(), QString("20000"));
    }

    void closingShowsTheMenuInTarkeshOnly_data()
    {
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<bool>("menuShown");
        QTest::newRow("Tarkesh") << Edition::Tarkesh << true;
        QTest::newRow("Olvane") << Edition::Olvane << false;
    }
    void closingShowsTheMenuInTarkeshOnly()
    {
        QFETCH(Edition, edition);
        QFETCH(bool, menuShown);
        open(edition);
        // The Print button exists in the Tarkesh edition only.
        QCOMPARE(w.findChild<QPushButton *>("cmdPrint") != nullptr, edition == Edition::Tarkesh);
        frmPSM_base &menu = form<frmPSM_base>();
        // open() closed the menu before showing the report, so only the report's closing can show
        // it.
        QVERIFY(!menu.isLoaded());
        w.close();
        QVERIFY(!w.isLoaded());
        QCOMPARE(menu.isVisible(), menuShown);
        menu.closeForm();
    }

    void printShowsThePreviewInItsOwnWindow()
    {
        pick(cmbName(), "alpha");
        press(control<QPushButton>(&w, "cmdPrint"));
        QPrintPreviewDialog *preview = previewWindow();
        QVERIFY(preview);
        QCOMPARE(preview->objectName(), QString("rptVokar"));
        QVERIFY(preview->isWindow());
        QVERIFY(!preview->parentWidget());
        // A parentless, non-modal top-level preview leaves the report window usable beside it.
        QVERIFY(!preview->isModal());
        QVERIFY(w.isVisible());
        // A second Print reuses the window.
        press(control<QPushButton>(&w, "cmdPrint"));
        int previews = 0;
        for (QWidget *t : QApplication::topLevelWidgets())
            previews += qobject_cast<QPrintPreviewDialog *>(t) && t->isVisible();
        QCOMPARE(previews, 1);
    }

    // The preview opens on most of the screen with the page as wide as the
    // window, and fits the page's width again when the page setup turns it.
    void previewOpensLargeAndFittedToThePageWidth()
    {
        pick(cmbName(), "alpha");
        press(control<QPushButton>(&w, "cmdPrint"));
        QPrintPreviewDialog *preview = previewWindow();
        QVERIFY(preview);
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QAction *fitWidth = preview->findChild<QAction *>("fitWidthAction");
        const QRect screenArea = preview->screen()->availableGeometry();
        // The preview must take at least 85% of the available width and height.
        QVERIFY2(preview->width() >= screenArea.width() * 0.85 && preview->height() >= screenArea.height() * 0.85,
                 qPrintable(QString("%1x%2").arg(preview->width()).arg(preview->height())));
        QVERIFY(screenArea.contains(preview->frameGeometry()));
        QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QVERIFY(fitWidth->isChecked());

        // Zoomed in by the user, then turned to landscape in the page setup.
        pages->zoomIn();
        QCOMPARE(pages->zoomMode(), QPrintPreviewWidget::CustomZoom);
        QAction *pageSetup = nullptr;
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text() == "Page setup") pageSetup = a;
        QVERIFY(pageSetup);
        // The poller must start before trigger, which blocks in the dialog's modal loop until the
        // poller accepts it.
        answerPageSetupWithLandscape();
        pageSetup->trigger();
        QCOMPARE(pages->orientation(), QPageLayout::Landscape);
        QTRY_COMPARE(pages->zoomMode(), QPrintPreviewWidget::FitToWidth);
        QVERIFY(fitWidth->isChecked());
    }

    // The PDF that the preview's printer writes carries the report's title.
    void printedPdfCarriesTheReportTitle()
    {
        pick(cmbName(), "alpha");
        press(control<QPushButton>(&w, "cmdPrint"));
        QPrintPreviewDialog *preview = previewWindow();
        QVERIFY(preview);
        const QString file = dir.filePath("printed.pdf");
        // The preview's own printer is sent to a PDF file, so printing writes a file the test can
        // read back.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(file);
        preview->findChild<QPrintPreviewWidget *>()->print();
        QCOMPARE(pdfTitle(file), QString("REPORT - PSM"));
        QVERIFY(pdfText(file).contains("Fixed Film Power"));
    }

    void printedReportShowsTheRowsAndTheTotal()
    {
        std::optional<ReportData> data = circuitRows("alpha");
        QVERIFY(data);
        const QString text = printToPdf(*data, "alpha.pdf");
        // pdftotext ends each page with one form feed, so a single form feed means a single page.
        QCOMPARE(text.count('\f'), 1); // one page
        for (const QString &expected :
             {QString("REPORT - PSM"), shortDate(printedAt.date()), shortTime(printedAt.time())})
            QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
        const QStringList lines = text.split('\n');
        auto line = [&](const QStringList &words) {
            // Words are separated by any whitespace and anchored at both ends of a line, so each
            // expected row must fill a whole line of the laid-out text.
            return QRegularExpression("^\\s*" + words.join("\\s+") + "\\s*$");
        };
        for (const QStringList &words : QList<QStringList>{
                 {"Component", "Type", "Sub", "Type", "Value", "of", "failure", "rate"},
                 {"Fixed", "Film", "RL", "0\\.5"},
                 {"Fixed", "Mica", "0\\.25"},
                 {"Fixed", "Film", "Power", "RD", "0\\.25"},
                 {"Total", ":", "1"}})
            QVERIFY2(!lines.filter(line(words)).isEmpty(), qPrintable(words.join(" ") + " missing in:\n" + text));
    }

    // A field too long for its place ends in an ellipsis; the others are
    // printed whole.
    void longFieldIsShortenedToItsPlace()
    {
        resetRun();
        record("long text", "Variable Nonwirewound Film and Precision Extra Long Caption End", "RQ", 0.5);
        const QString text = printToPdf(*circuitRows("long text"), "elided.pdf");
        // U+2026 is the ellipsis that ends the cut caption, while RQ and 0.5 follow whole.
        QVERIFY2(text.contains(QRegularExpression("Variable \\S+\u2026\\s+RQ\\s+0\\.5")),
                 qPrintable(text));
        QVERIFY(!text.contains("Caption End"));
    }

    void manyRowsRunAcrossPagesWithTheHeaderOnEach()
    {
        resetRun();
        recordRows("long", 120, 0.25);
        std::optional<ReportData> data = circuitRows("long");
        QVERIFY(data);
        // SkipEmptyParts drops the empty piece after the last page's form feed.
        const QStringList pages = printToPdf(*data, "long.pdf").split('\f', Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
        int rows = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const QString &page = pages[p];
            QVERIFY2(page.contains(QRegularExpression("Component Type\\s+Sub Type\\s+Value of failure rate")),
                     qPrintable(QString("page %1").arg(p + 1)));
            // The title is printed on the first page only, the total on the last only.
            QCOMPARE(page.contains("REPORT - PSM"), p == 0);
            QCOMPARE(page.contains("Total :"), p == pages.size() - 1);
            rows += int(page.count(QRegularExpression("Part \\d{5}\\s+S\\d+\\s+0\\.25")));
        }
        QCOMPARE(rows, 120);
        QVERIFY(pages.first().contains(QRegularExpression("Part 00001\\s+S1\\s+0\\.25")));
        QVERIFY(pages.last().contains(QRegularExpression("Part 00120\\s+S120\\s+0\\.25")));
        // 120 rows of 0.25 total 30.
        QVERIFY(pages.last().contains(QRegularExpression("Total :\\s+30\\s*\\n")));
    }

    void printWithNoCircuitGivesHeadersAndNoRows()
    {
        QVERIFY(textOf(cmbName()).isEmpty());
        // An empty circuit name still yields report data, with no rows.
        std::optional<ReportData> data = circuitRows(textOf(cmbName()));
        QVERIFY(data);
        QVERIFY(data->rows.isEmpty());
        const QString text = printToPdf(*data, "empty.pdf");
        QVERIFY(text.contains(QRegularExpression("Component Type\\s+Sub Type\\s+Value of failure rate")));
        QVERIFY(text.contains(QRegularExpression("Total :\\s+0\\s*\\n")));
        QVERIFY(!text.contains("Fixed"));
    }

    void printingToAnUnwritableFileShowsAMessage()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist inside the temporary directory, so the PDF cannot be written.
        printer.setOutputFileName(dir.filePath("missing/folder/report.pdf"));
        MessageWatcher watcher;
        QVERIFY(!printReport(&printer, *circuitRows("alpha"), printedAt));
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(watcher.messages()[0].icon, QMessageBox::Critical);
        QVERIFY2(watcher.texts()[0].startsWith("The report cannot be printed: the file \""),
                 qPrintable(watcher.texts()[0]));
    }

    void failedQueryShowsTheMessageAndStops()
    {
        pick(cmbName(), "alpha");
        // Renaming the table makes every query on work_table fail until the name is set back.
        execSql("alter table work_table rename to work_table_away");
        {
            MessageWatcher watcher;
            pick(cmbName(), "beta");
            press(control<QPushButton>(&w, "cmdPrint"));
            // One message comes from the pick and one from Print.
            QCOMPARE(watcher.messages().size(), 2);
            for (const QString &text : watcher.texts())
                QVERIFY2(text.startsWith("The data source \"vokar\" failed:"), qPrintable(text));
        }
        execSql("alter table work_table_away rename to work_table");
        // The failed pick leaves the grid with alpha's three rows.
        QCOMPARE(gridRows().size(), 3); // still alpha's rows
        QVERIFY(!previewWindow());
    }
};

VOKAR_TEST_MAIN(TestReport)
#include "test_report.moc"
