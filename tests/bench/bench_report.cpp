// Speed of the report with 30,000 rows, each beside plain Qt doing the same
// work from the same query on the same data source:
// - a field read by name against the same field read by position;
// - the report window's grid against a plain QTableWidget;
// - the print preview against plain QPainter drawing of the same pages;
// - the PDF of the printed report (under one second);
// - "Calculate" over the grid against a plain sum of the cells' texts.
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
#include <QHeaderView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int rowCount = 30000;
constexpr int runs = 11;
using bench::Pair;
using bench::report;
const QString circuit = QStringLiteral("bench");
const QString rowsQuery =
    QStringLiteral("select wt_caption, wt_sub, wt_value from work_table where wt_name = ?");

// The plain baseline's rows: the query through QSqlQuery, each field as Qt
// gives it as text.
QList<QStringList> plainRows()
{
    QSqlQuery q(dbConnection());
    q.setForwardOnly(true);
    q.prepare(rowsQuery);
    q.addBindValue(circuit);
    q.exec();
    QList<QStringList> rows;
    while (q.next()) rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return rows;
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
    openTestDataSource(false);
    recordRows(circuit, rowCount, 0.125);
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

    // The report window's grid, through its circuit list, against a plain
    // table widget of the same size filled from the same query.
    Form1 &window = form<Form1>();
    window.showForm();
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
    }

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
