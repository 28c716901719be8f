// Speed of the report with 30,000 rows, each beside plain Qt doing the same
// work from the same query on the same data source:
// - a field read by name against the same field read by position;
// - the report window's opening against a plain window of the same controls
//   running the same statements;
// - the report window's grid against a plain QTableWidget;
// - the print preview against plain QPainter drawing of the same pages;
// - the PDF of the printed report (under one second);
// - "Calculate" over the grid against a plain sum of the cells' texts;
// - the opening, the grid and "Calculate" together (within 1.15 times).
// The rows repeat 200 captions and sub-types, as a real work table repeats
// the model windows' captions and their sub-type keys.
// Each measurement is the best of several runs, candidate and baseline in
// turn. Prints one line per measurement; exits 1 when a bound is exceeded.
#include "core/platform/datasource.h"
#include "core/report/printedreport.h"
#include "core/report/reportdata.h"
#include "core/report/reportwindow.h"
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"

#include "benchtiming.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int rowCount = 30000;
constexpr int kinds = 200;
constexpr int runs = 11;
using bench::Pair;
using bench::report;
const QString circuit = QStringLiteral("bench");
const QString rowsQuery =
    QStringLiteral("select wt_caption, wt_sub, wt_value from work_table where wt_name = ?");

// The plain baseline's rows of a query through QSqlQuery, each field as Qt
// gives it as text.
QList<QStringList> plainRows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(dbConnection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &value : values) q.addBindValue(value);
    q.exec();
    QList<QStringList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < columns; ++c) row.append(q.value(c).toString());
        rows.append(row);
    }
    return rows;
}

QList<QStringList> plainRows() { return plainRows(rowsQuery, {circuit}); }

// The plain baseline of the report's opening: a window of the same controls
// running the statements of the report's opening, its list filled with the
// circuit names and each caption and sub-type read with its least and
// greatest value, shown in the middle of the screen with its events handled.
[[gnu::noinline]] QWidget *openPlainReport(const QSize &gridMinimum)
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("REPORT"));
    auto *layout = new QVBoxLayout(window);
    auto *heading = new QLabel(QStringLiteral("REPORT"), window);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto *date = new QLabel(shortDate(QDate::currentDate()), window);
    date->setFrameStyle(QFrame::Box | QFrame::Plain);
    date->setAlignment(Qt::AlignCenter);
    layout->addWidget(date);
    auto *names = new QComboBox(window);
    for (const QStringList &row : plainRows(QStringLiteral("select distinct wt_name from work_table")))
        names->addItem(row[0]);
    names->setCurrentIndex(-1);
    layout->addWidget(names);
    plainRows(QStringLiteral("select wt_caption, wt_sub, min(wt_value) as low, max(wt_value) as high "
                             "from work_table group by wt_caption, wt_sub"));
    auto *grid = new QTableWidget(0, 3, window);
    grid->setMinimumSize(gridMinimum);
    QSizePolicy keepPlace = grid->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    grid->setSizePolicy(keepPlace);
    grid->hide();
    layout->addWidget(grid);
    auto *result = new QHBoxLayout;
    result->addWidget(new QPushButton(QStringLiteral("Calculate"), window));
    auto *sum = new QLabel(window);
    sum->setMinimumWidth(120);
    result->addWidget(sum);
    result->addWidget(new QLabel(QStringLiteral("Failures/mil Hours"), window));
    result->addStretch();
    layout->addLayout(result);
    layout->addWidget(new QPushButton(QStringLiteral("Print"), window), 0, Qt::AlignLeft);
    window->adjustSize();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window->move(area.center() - window->rect().center());
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Plain painter drawing of the report's pages: the same page size, margins,
// fonts and places, each text drawn straight into its place.
void plainPages(QPrinter *printer, const QList<QStringList> &rows)
{
    printer->setFullPage(false);
    printer->setPageMargins(QMarginsF(36, 72, 36, 72), QPageLayout::Point);
    QPainter p(printer);
    p.scale(printer->resolution() / 1440.0, printer->resolution() / 1440.0);
    auto font = [](const char *family, double points, bool italic) {
        QFont f{QString::fromLatin1(family)};
        f.setPixelSize(qRound(points * 20));
        f.setBold(true);
        f.setItalic(italic);
        return f;
    };
    const QFont title = font("Times New Roman", 15.75, false), header = font("Times New Roman", 14.25, false),
                detail = font("Times New Roman", 12, true), footer = font("Times New Roman", 14.25, true);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const double bottom = printer->pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
    auto pageHeader = [&](int top) {
        p.setFont(header);
        p.drawText(QRect(45, top, 2265, 345), flags, QStringLiteral("Component Type"));
        p.drawText(QRect(2835, top, 1815, 345), flags, QStringLiteral("Sub Type"));
        p.drawText(QRect(6060, top, 2550, 345), flags, QStringLiteral("Value of failure rate"));
        p.drawLine(0, top + 390, 8760, top + 390);
    };
    p.setFont(title);
    p.drawText(QRect(2250, 0, 5475, 600), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("REPORT - PSM"));
    int top = 1170;
    pageHeader(top);
    top += 435;
    for (const QStringList &row : rows) {
        if (top + 465 > bottom) {
            printer->newPage();
            top = 0;
            pageHeader(top);
            top += 435;
        }
        p.setFont(detail);
        p.drawText(QRect(45, top + 30, 2235, 375), flags, row[0]);
        p.drawText(QRect(2865, top + 15, 1710, 375), flags, row[1]);
        p.drawText(QRect(6015, top + 15, 2700, 375), flags, row[2]);
        top += 465;
    }
    p.setFont(footer);
    p.drawText(QRect(4605, top + 120, 1395, 375), Qt::AlignRight | Qt::AlignTop, QStringLiteral("Total :"));
}

QPrintPreviewWidget *previewOf(QWidget *window) { return window->findChild<QPrintPreviewWidget *>(); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::quietRaise();
    openTestDataSource(false);
    recordRows(circuit, rowCount, 0.125, kinds);
    std::printf("report of %d rows; best of %d runs each\n", rowCount, runs);

    // A field by name and by position, over every row of the query.
    {
        double sink = 0;
        auto walk = [&](bool byName) {
            return [&, byName] {
                openQuery(rowsQuery, {circuit});
                SharedRecordset &set = sharedRecordset();
                const int caption = set.columnIndex(QStringLiteral("wt_caption"));
                const int value = set.columnIndex(QStringLiteral("wt_value"));
                for (; !set.atEnd(); set.moveNext()) {
                    const QVariant a = byName ? set.field(QStringLiteral("wt_caption")) : set.field(caption);
                    const QVariant b = byName ? set.field(QStringLiteral("wt_value")) : set.field(value);
                    sink += a.toString().size() + b.toDouble();
                }
            };
        };
        const Pair t = bench::bestOf(runs, walk(true), walk(false));
        report("field by name vs by position", t.candidate, t.baseline, 1.10);
        if (sink < 0) std::printf("%f\n", sink);
    }

    // The report window's opening against the plain window of its controls;
    // closing is not timed.
    Form1 &window = form<Form1>();
    Pair whole;
    {
        window.showForm();
        const QSize gridMinimum = window.findChild<QTableWidget *>(QStringLiteral("mshg1"))->minimumSize();
        std::unique_ptr<QWidget> plain;
        const Pair t = bench::bestOf(runs, [&] { window.showForm(); }, [&] { plain.reset(openPlainReport(gridMinimum)); },
                                     [&] { window.closeForm(); }, [&] { plain.reset(); });
        report("report opening vs plain window", t.candidate, t.baseline, 0);
        whole = t;
    }
    window.showForm();

    // The report window's grid, through its circuit list, against a plain
    // table widget of the same size filled from the same query.
    auto *names = window.findChild<PickList *>(QStringLiteral("cmbName"));
    const int item = names->findText(circuit);
    {
        auto *grid = window.findChild<QTableWidget *>(QStringLiteral("mshg1"));
        QTableWidget plain(0, 3);
        plain.setMinimumSize(grid->minimumSize());
        plain.show();
        const Pair t = bench::bestOf(runs, [&] { emit names->activated(item); },
                              [&] {
                                  const QList<QStringList> rows = plainRows();
                                  plain.setUpdatesEnabled(false);
                                  plain.setRowCount(int(rows.size()));
                                  for (int r = 0; r < rows.size(); ++r)
                                      for (int c = 0; c < 3; ++c)
                                          plain.setItem(r, c, new QTableWidgetItem(rows[r][c]));
                                  plain.setUpdatesEnabled(true);
                              },
                              // Both start from an empty grid, as a fresh report window does.
                              [&] { grid->setRowCount(0); }, [&] { plain.setRowCount(0); });
        report("report grid vs QTableWidget", t.candidate, t.baseline, 1.15);
        whole.candidate += t.candidate;
        whole.baseline += t.baseline;
    }

    // "Calculate" over the grid against a plain sum of the cells' texts.
    {
        auto *calculate = window.findChild<QPushButton *>(QStringLiteral("cmdcalc"));
        auto *grid = window.findChild<QTableWidget *>(QStringLiteral("mshg1"));
        double plainTotal = 0;
        const Pair t = bench::bestOf(runs, [&] { calculate->click(); },
                              [&] {
                                  for (int r = 0; r < grid->rowCount(); ++r)
                                      plainTotal += grid->item(r, 2)->text().toDouble();
                              },
                              [&] {
                                  reportTotal = 0;
                                  window.calculateAllowed = true;
                              },
                              [&] { plainTotal = 0; });
        report("Calculate vs plain sum of cells", t.candidate, t.baseline, 0);
        if (reportTotal != 3750.0f || plainTotal != 3750.0) {
            std::printf("wrong sums: %g %g\n", double(reportTotal), plainTotal);
            return 1;
        }
        whole.candidate += t.candidate;
        whole.baseline += t.baseline;
    }
    report("opening, grid and Calculate", whole.candidate, whole.baseline, 1.15);

    // The print preview: the report's own window against a preview widget
    // whose pages are drawn by plain painter calls.
    const std::optional<ReportData> data = circuitRows(circuit);
    {
        showReport(*data);
        QPrintPreviewWidget *preview = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("rptVokar")) preview = previewOf(w);
        if (!preview) {
            std::printf("no print preview\n");
            return 1;
        }
        const QList<QStringList> rows = plainRows();
        QPrintPreviewWidget plain;
        QObject::connect(&plain, &QPrintPreviewWidget::paintRequested,
                         [&](QPrinter *printer) { plainPages(printer, rows); });
        plain.resize(preview->size());
        plain.show();
        const Pair t = bench::bestOf(runs, [&] { preview->updatePreview(); }, [&] { plain.updatePreview(); });
        report("print preview vs plain painter", t.candidate, t.baseline, 1.5);
        std::printf("  pages: report %d, plain %d\n", preview->pageCount(), plain.pageCount());
    }

    // The PDF of the printed report, against plain drawing of the same pages.
    {
        QTemporaryDir dir;
        auto pdf = [&](const QString &name) {
            auto printer = std::make_shared<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(name));
            return printer;
        };
        const QList<QStringList> rows = plainRows();
        const Pair t = bench::bestOf(runs, [&] { printReport(pdf("report.pdf").get(), *data); },
                              [&] { plainPages(pdf("plain.pdf").get(), rows); });
        report("PDF vs plain painter", t.candidate, t.baseline, 0);
        const double candidate = t.candidate;
        const bool fast = candidate < 1000;
        bench::noteBound(fast);
        std::printf("  PDF of %d rows in %.0f ms (bound 1000 ms) %s\n", rowCount, candidate,
                    fast ? "ok" : "EXCEEDED");
    }
    return bench::allWithinBounds() ? 0 : 1;
}
