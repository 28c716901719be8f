#include "core/report/printedreport.h"

#include "core/platform/messages.h"
#include "core/platform/numbers.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <limits>

QString shortDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QString shortTime(const QTime &time) { return QLocale::system().toString(time, QLocale::ShortFormat); }

namespace {

// The layout of rptVokar, in twips (1440 to an inch, 20 to a point).
constexpr int marginLeftRight = 720;
constexpr int marginTopBottom = 1440;
constexpr int reportHeaderHeight = 1170;
constexpr int pageHeaderHeight = 435;
constexpr int detailHeight = 465;
constexpr int pageFooterHeight = 0; // the page footer is empty
constexpr int reportFooterHeight = 750;
constexpr int ruleTop = 390;
constexpr int ruleLength = 8760;
constexpr int ruleWidth = 15;

// A control of a section: left, top, width and height within the section.
struct Place {
    int left, top, width, height;
    QRect at(int sectionTop) const { return QRect(left, sectionTop + top, width, height); }
};

QFont reportFont(const char *family, double points, bool bold, bool italic)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(qRound(points * 20)); // one pixel is one twip on the page
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A label: its text on one line, aligned in its place.
void drawLabel(QPainter &painter, const QRect &place, const QFont &font, Qt::Alignment align,
               const QString &text)
{
    painter.setFont(font);
    painter.drawText(place, int(align | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), text);
}

// A field bound to a column, in the painter's font (`font`): its text cut to
// the width of its place, so that a long text ends in an ellipsis instead of
// running into the next column. The text is laid out once; only a text too
// wide for its place is laid out again, shortened.
void drawField(QPainter &painter, const QRect &place, const QFont &font, const QString &text)
{
    if (text.isEmpty()) return;
    QTextLayout layout(text, font, painter.device());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    if (line.naturalTextWidth() <= place.width()) {
        layout.draw(&painter, place.topLeft());
        return;
    }
    const QString shown = QFontMetrics(font, painter.device()).elidedText(text, Qt::ElideRight, place.width());
    painter.drawText(place, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), shown);
}

void reportHeader(QPainter &painter, int top, const QDateTime &printedAt)
{
    drawLabel(painter, Place{2250, 0, 5475, 600}.at(top), reportFont("Times New Roman", 15.75, true, false),
              Qt::AlignHCenter, QLatin1String(reportTitle));
    const QFont stamp = reportFont("Arial", 9.75, true, false);
    drawLabel(painter, Place{8880, 0, 1005, 300}.at(top), stamp, Qt::AlignRight, shortDate(printedAt.date()));
    drawLabel(painter, Place{8880, 330, 930, 270}.at(top), stamp, Qt::AlignRight, shortTime(printedAt.time()));
}

void pageHeader(QPainter &painter, int top)
{
    const QFont font = reportFont("Times New Roman", 14.25, true, false);
    drawLabel(painter, Place{45, 0, 2265, 345}.at(top), font, Qt::AlignLeft, QStringLiteral("Component Type"));
    drawLabel(painter, Place{2835, 0, 1815, 345}.at(top), font, Qt::AlignLeft, QStringLiteral("Sub Type"));
    drawLabel(painter, Place{6060, 0, 2550, 345}.at(top), font, Qt::AlignLeft,
              QStringLiteral("Value of failure rate"));
    painter.save();
    painter.setPen(QPen(Qt::black, ruleWidth));
    painter.drawLine(0, top + ruleTop, ruleLength, top + ruleTop);
    painter.restore();
}

// The detail section's fields share one font, made once per report.
void detail(QPainter &painter, int top, const ReportRow &row, const QFont &font)
{
    painter.setFont(font);
    drawField(painter, Place{45, 30, 2235, 375}.at(top), font, row.caption);
    drawField(painter, Place{2865, 15, 1710, 375}.at(top), font, row.sub);
    drawField(painter, Place{6015, 15, 2700, 375}.at(top), font, row.value);
}

void reportFooter(QPainter &painter, int top, double total)
{
    const QFont font = reportFont("Times New Roman", 14.25, true, true);
    drawLabel(painter, Place{4605, 120, 1395, 375}.at(top), font, Qt::AlignRight, QStringLiteral("Total :"));
    drawLabel(painter, Place{6060, 120, 3540, 375}.at(top), font, Qt::AlignLeft,
              valueText(QVariant(total)));
}

void reportPrintFailure(const QPrinter *printer, const QString &what)
{
    const QString where = printer->outputFileName().isEmpty()
                              ? QStringLiteral("the printer \"%1\"").arg(printer->printerName())
                              : QStringLiteral("the file \"%1\"").arg(printer->outputFileName());
    showMessage(nullptr, QStringLiteral("The report cannot be printed: %1 %2.").arg(where, what),
                MsgTitle::Program, MsgIcon::Critical);
}

ReportData &previewData()
{
    static ReportData data;
    return data;
}

// The print engines build every page in a buffer that grows while the page is
// drawn and is freed after it. With the C library's default thresholds each
// such buffer is mapped afresh and the heap is handed back to the system page
// after page, which costs more than the drawing itself: the freed memory is
// kept for the next page instead.
void keepPageBuffersForReuse()
{
#ifdef __GLIBC__
    static const bool kept = [] {
        constexpr int limit = 64 << 20;
        return mallopt(M_MMAP_THRESHOLD, limit) == 1 && mallopt(M_TRIM_THRESHOLD, 2 * limit) == 1;
    }();
    (void)kept;
#endif
}

// The share of the screen's width and height that the print preview opens
// with.
constexpr qreal previewShareOfScreen = 0.9;

// Zooms the preview to the width of its pages through the window's own "Fit
// width" button, which shows the mode then.
void fitPageWidth(QPrintPreviewDialog *window)
{
    if (auto *fitWidth = window->findChild<QAction *>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else if (auto *preview = window->findChild<QPrintPreviewWidget *>())
        preview->fitToWidth();
}

} // namespace

bool printReport(QPrinter *printer, const ReportData &data, const QDateTime &printedAt)
{
    keepPageBuffersForReuse();
    // A PDF carries it as its title, a print queue lists the job by it.
    printer->setDocName(QLatin1String(reportTitle));
    printer->setFullPage(false);
    printer->setPageMargins(QMarginsF(marginLeftRight, marginTopBottom, marginLeftRight, marginTopBottom) / 20.0,
                            QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(printer)) {
        reportPrintFailure(printer, QStringLiteral("cannot be opened"));
        return false;
    }
    // Twips from the top left corner of the printable area.
    painter.scale(printer->resolution() / 1440.0, printer->resolution() / 1440.0);
    painter.setFont(reportFont("Arial", 8.25, false, false));
    const double pageBottom = printer->pageLayout().paintRect(QPageLayout::Point).height() * 20.0 - pageFooterHeight;

    int top = 0;
    bool contentOnPage = false; // something below the page header
    // Starts a new page when a section of the height does not fit below `top`.
    auto makeRoom = [&](int height) {
        if (!contentOnPage || top + height <= pageBottom) return true;
        if (!printer->newPage()) return false;
        top = 0;
        pageHeader(painter, top);
        top += pageHeaderHeight;
        contentOnPage = false;
        return true;
    };

    const QFont detailFont = reportFont("Times New Roman", 12, true, true);
    reportHeader(painter, top, printedAt);
    top += reportHeaderHeight;
    pageHeader(painter, top);
    top += pageHeaderHeight;
    bool pagesStarted = true;
    for (const ReportRow &row : data.rows) {
        if (!(pagesStarted = makeRoom(detailHeight))) break;
        detail(painter, top, row, detailFont);
        top += detailHeight;
        contentOnPage = true;
    }
    if (pagesStarted && (pagesStarted = makeRoom(reportFooterHeight))) reportFooter(painter, top, data.total);
    const bool written = painter.end();
    if (!pagesStarted) {
        reportPrintFailure(printer, QStringLiteral("cannot start a new page"));
        return false;
    }
    if (!written) {
        reportPrintFailure(printer, QStringLiteral("cannot be written"));
        return false;
    }
    return true;
}

void showReport(const ReportData &data)
{
    static QPointer<QPrintPreviewDialog> window;
    previewData() = data;
    if (window) {
        if (auto *preview = window->findChild<QPrintPreviewWidget *>()) preview->updatePreview();
    } else {
        window = new QPrintPreviewDialog;
        window->setObjectName(QStringLiteral("rptVokar"));
        window->setWindowTitle(QLatin1String(reportTitle));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowModality(Qt::NonModal);
        // Drawn again with another page size or orientation (the page setup,
        // the orientation buttons), the pages are fitted to the width anew.
        QObject::connect(window, &QPrintPreviewDialog::paintRequested, window,
                         [target = window.data(), drawnOn = QPageLayout()](QPrinter *printer) mutable {
                             printReport(printer, previewData());
                             const QPageLayout layout = printer->pageLayout();
                             if (drawnOn.isValid() && !layout.isEquivalentTo(drawnOn))
                                 QTimer::singleShot(0, target, [target] { fitPageWidth(target); });
                             drawnOn = layout;
                         });
        // Most of the screen, the page as wide as the window.
        const QWidget *from = QApplication::activeWindow();
        const QRect area = (from ? from->screen() : QGuiApplication::primaryScreen())->availableGeometry();
        window->resize(area.size() * previewShareOfScreen);
        window->move(area.center() - window->rect().center());
        fitPageWidth(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
