#include "core/report/reportwindow.h"

#include "core/platform/datasource.h"
#include "core/platform/fieldreading.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"
#include "core/platform/screenfit.h"
#include "core/runvalues.h"
#include "core/report/printedreport.h"
#include "core/platform/widgets.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Column widths of the grid, in twips (15 to a pixel): each column is at
// least this wide.
constexpr int columnTwips[] = {5000, 1500, 2000};
constexpr int gridColumns = 3;
constexpr int twipsPerPixel = 15;
// The grid opens with room for this many rows, as a real circuit has, where
// the screen has room for them.
constexpr int openingRows = 20;

// A value cell read as a count; a cell that shows a value that is not finite
// (the short text of infinity or of an undefined number) gives that value.
double cellValue(const QString &text)
{
    const QString word = text.trimmed();
    if (word == QLatin1String("INF")) return HUGE_VAL;
    if (word == QLatin1String("-INF")) return -HUGE_VAL;
    if (word == QLatin1String("NAN")) return std::numeric_limits<double>::quiet_NaN();
    return readCount(text);
}

// Widths of texts in one font, each the sum of the advances of its
// characters, which are measured once. Without kerning the sum is at most a
// pixel or two above the width the text is drawn with; a grid of many rows is
// measured this way in a small part of the time that laying out each text
// would take.
class TextWidths {
public:
    explicit TextWidths(const QFont &font) : metrics_(font)
    {
        for (char16_t code = 0; code < latin_.size(); ++code) latin_[code] = metrics_.horizontalAdvance(QChar(code));
    }

    qreal of(const QString &text)
    {
        qreal width = 0;
        for (const QChar c : text) {
            if (c.isSurrogate()) return metrics_.horizontalAdvance(text); // a pair: the whole text
            const char16_t code = c.unicode();
            if (code < latin_.size()) {
                width += latin_[code];
            } else {
                auto found = others_.constFind(code);
                if (found == others_.constEnd()) found = others_.insert(code, metrics_.horizontalAdvance(c));
                width += *found;
            }
        }
        return width;
    }

    // No character is wider: the font's widest, or a wider one of the
    // first 256 where the font tells too little.
    qreal widestCharacter() const
    {
        return std::max(metrics_.maxWidth(), *std::max_element(latin_.begin(), latin_.end()));
    }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 256> latin_;
    QHash<char16_t, qreal> others_;
};

} // namespace

// The report's grid. Each column is as wide as its widest text (header
// included) and at least its set width; the last column also takes the
// width the grid has to spare. A cell whose text is cut shows it whole in its
// tooltip.
class ReportGrid : public QTableWidget {
public:
    explicit ReportGrid(QWidget *parent) : QTableWidget(0, gridColumns, parent)
    {
        // The scroll bar keeps its place whether the rows fill the grid or
        // not, so that the columns do not jump when it comes and goes.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Rows as low as a line of text and its margins, as a flex grid's
        // are, rather than the taller rows of an item view.
        verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize());
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
            if (column != gridColumns - 1) stretchLastColumn();
        });
    }

    // Room for the header and the opening rows; the window gives the grid
    // less where the screen is lower.
    QSize sizeHint() const override
    {
        return {QTableWidget::sizeHint().width(),
                2 * frameWidth() + horizontalHeader()->sizeHint().height()
                    + openingRows * verticalHeader()->defaultSectionSize()};
    }

    // The width of the grid beside its viewport: its frame and its vertical
    // scroll bar.
    int chromeWidth() const { return 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }

    // Puts the rows into the grid.
    void showRows(const ReportData &data)
    {
        setUpdatesEnabled(false);
        clearContents();
        setRowCount(int(data.rows.size()));
        for (int i = 0; i < data.rows.size(); ++i) {
            const ReportRow &row = data.rows[i];
            setItem(i, 0, new QTableWidgetItem(row.caption));
            setItem(i, 1, new QTableWidgetItem(row.sub));
            setItem(i, 2, new QTableWidgetItem(row.value));
        }
        setUpdatesEnabled(true);
    }

    // Sizes the columns to the rows' texts and the headers, each at least its
    // set width. When they need more than `widest` pixels of viewport, the
    // widest columns are narrowed alike, down to their set widths, until they
    // fit; their longest texts are then cut.
    void sizeColumns(const ReportData &data, int widest)
    {
        const QString ReportRow::*const texts[gridColumns] = {&ReportRow::caption, &ReportRow::sub,
                                                              &ReportRow::value};
        // Around a cell's text: the delegate's margins and the grid line.
        const int cellPadding =
            2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
        const QFontMetrics headerMetrics(horizontalHeader()->font());
        const int headerPadding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
        // A text too short to widen its column even of its widest characters
        // is passed over unmeasured.
        TextWidths widths(font());
        const qreal widestCharacter = widths.widestCharacter();
        int natural[gridColumns];
        for (int column = 0; column < gridColumns; ++column) {
            int needed = minimumWidth(column);
            if (const QTableWidgetItem *header = horizontalHeaderItem(column))
                needed = std::max(needed, headerMetrics.horizontalAdvance(header->text()) + headerPadding);
            int longestRow = -1;
            for (int i = 0; i < data.rows.size(); ++i) {
                const QString &text = data.rows[i].*texts[column];
                if (text.size() * widestCharacter + cellPadding <= needed) continue;
                const int width = qCeil(widths.of(text)) + cellPadding;
                if (width > needed) {
                    needed = width;
                    longestRow = i;
                }
            }
            // The longest text as the grid lays it out.
            if (longestRow >= 0)
                needed = std::max(needed, sizeHintForIndex(model()->index(longestRow, column)).width() +
                                              (showGrid() ? 1 : 0));
            natural[column] = needed;
        }
        // The widest width a column may keep so that all fit: the greatest
        // that does, found by halving.
        auto total = [&](int cap) {
            int sum = 0;
            for (int column = 0; column < gridColumns; ++column)
                sum += std::max(minimumWidth(column), std::min(natural[column], cap));
            return sum;
        };
        int cap = *std::max_element(natural, natural + gridColumns);
        if (total(cap) > widest) {
            int low = 0;
            while (low < cap) {
                const int middle = low + (cap - low + 1) / 2;
                if (total(middle) <= widest)
                    low = middle;
                else
                    cap = middle - 1;
            }
        }
        for (int column = 0; column < gridColumns; ++column)
            setColumnWidth(column, std::max(minimumWidth(column), std::min(natural[column], cap)));
        lastColumnWidth_ = columnWidth(gridColumns - 1);
        stretchLastColumn();
    }

    // The width of the columns as sized to their texts.
    int columnsWidth() const
    {
        int sum = lastColumnWidth_;
        for (int column = 0; column < gridColumns - 1; ++column) sum += columnWidth(column);
        return sum;
    }

    static int minimumWidth(int column) { return columnTwips[column] / twipsPerPixel; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QTableWidget::resizeEvent(event);
        stretchLastColumn();
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QRect cell = visualRect(index);
        if (index.isValid() && sizeHintForIndex(index).width() > cell.width())
            QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }

private:
    void stretchLastColumn()
    {
        int others = 0;
        for (int column = 0; column < gridColumns - 1; ++column) others += columnWidth(column);
        const int width = std::max(lastColumnWidth_, viewport()->width() - others);
        if (columnWidth(gridColumns - 1) != width) setColumnWidth(gridColumns - 1, width);
    }

    int lastColumnWidth_ = minimumWidth(gridColumns - 1);
};

Form1::Form1() : Form(QStringLiteral("Form1"), QStringLiteral("REPORT")) {}

void Form1::buildControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    QLabel *heading = makeLabel(body, "Label1", QStringLiteral("REPORT"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    lblDate = makeLabel(body, "lblDate", QStringLiteral("Date:"));
    lblDate->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblDate->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblDate);

    cmbName = makePickList(body, "cmbName");
    layout->addWidget(cmbName);

    mshg1 = new ReportGrid(body);
    mshg1->setObjectName(QStringLiteral("mshg1"));
    mshg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshg1->verticalHeader()->hide();
    mshg1->setWordWrap(false);
    int gridWidth = mshg1->chromeWidth();
    for (int column = 0; column < gridColumns; ++column) gridWidth += ReportGrid::minimumWidth(column);
    mshg1->setMinimumSize(gridWidth, 200);
    QSizePolicy keepPlace = mshg1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    mshg1->setSizePolicy(keepPlace);
    mshg1->hide();
    layout->addWidget(mshg1);

    auto *result = new QHBoxLayout;
    QPushButton *cmdcalc = makeButton(body, "cmdcalc", QStringLiteral("Calculate"));
    lbllastres = makeLabel(body, "lbllastres");
    lbllastres->setMinimumWidth(120);
    // The sum stands right beside its unit.
    lbllastres->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    result->addWidget(cmdcalc);
    result->addWidget(lbllastres);
    result->addWidget(makeLabel(body, "Label23", QStringLiteral("Failures/mil Hours")));
    result->addStretch();
    layout->addLayout(result);

    connect(cmbName, &PickList::picked, this, [this](const QString &name) { chooseCircuit(name); });
    connect(cmdcalc, &QPushButton::clicked, this, [this] { calculate(); });
    // Olvane has no printed report.
    if (edition() == Edition::Tarkesh) {
        QPushButton *cmdPrint = makeButton(body, "cmdPrint", QStringLiteral("Print"));
        layout->addWidget(cmdPrint, 0, Qt::AlignLeft);
        connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    }
}

void Form1::onLoad()
{
    calculateAllowed = true;
    if (sharedRecordset().isOpen()) sharedRecordset().close();
    lblDate->setText(shortDate(QDate::currentDate()));
    if (!openQuery(QStringLiteral("select distinct wt_name from work_table"))) return;
    for (SharedRecordset &set = sharedRecordset(); !set.atEnd(); set.moveNext())
        cmbName->addItem(fieldText(set.field(QStringLiteral("wt_name"))));
    // The window opens as wide as the columns of any of its circuits ask,
    // within the screen, so that a pick does not move it or its buttons. The
    // captions and sub-types are read once each, not row by row, and the
    // value column holds the longest text of a rate.
    const std::optional<ReportData> texts = recordedTexts();
    if (!texts) return; // reported by the data layer
    mshg1->sizeColumns(*texts, widestColumns(screen()->availableGeometry().left()));
    widenToShowColumns();
}

void Form1::onUnload()
{
    // Tarkesh shows the window that opened the report (the part-stress
    // menu); Olvane leaves it as it is.
    if (edition() == Edition::Tarkesh) showOpener();
}

void Form1::chooseCircuit(const QString &name)
{
    const std::optional<ReportData> data = circuitRows(name);
    if (!data) return; // reported by the data layer
    mshg1->showRows(*data);
    mshg1->setHorizontalHeaderLabels(
        {QStringLiteral("Component Type"), QStringLiteral("Sub type"), QStringLiteral("Value of failure rate")});
    // Columns that rows recorded since the window opened widen grow it to
    // the right, up to the screen's edge.
    mshg1->sizeColumns(*data, std::max(mshg1->viewport()->width(), widestColumns(frameGeometry().left())));
    widenToShowColumns();
    mshg1->show();
    reportTotal = 0;
    lbllastres->clear();
}

int Form1::widestColumns(int left) const
{
    const QRect screenArea = screen()->availableGeometry();
    const QMargins frame = frameMargins(this);
    return screenArea.right() + 1 - left - frame.left() - frame.right() - (width() - mshg1->width())
           - mshg1->chromeWidth();
}

void Form1::widenToShowColumns()
{
    if (isMaximized() || isFullScreen()) return;
    const int missing = mshg1->columnsWidth() + mshg1->chromeWidth() - mshg1->width();
    // The left edge, and the buttons with it, keep their place.
    if (missing > 0) resize(width() + missing, height());
}

void Form1::calculate()
{
    if (!calculateAllowed) {
        showMessage(this, QStringLiteral("Calculated"));
        return;
    }
    // Each row's value is read back from the grid's text; the sum is carried
    // in double precision and stored in single precision, row by row. A sum
    // beyond single precision, or a cell that shows a value that is not
    // finite, is refused and leaves reportTotal as it was.
    float sum = reportTotal;
    for (int row = 0; row < mshg1->rowCount() && std::isfinite(sum); ++row) {
        const QTableWidgetItem *cell = mshg1->item(row, 2);
        sum = float(double(sum) + cellValue(cell ? cell->text() : QString()));
    }
    if (!std::isfinite(sum)) {
        showMessage(this, invalidResultMessage);
        return;
    }
    reportTotal = sum;
    lbllastres->setText(shortText(reportTotal));
    calculateAllowed = false;
}

void Form1::print()
{
    const std::optional<ReportData> data = circuitRows(cmbName->text());
    if (!data) return; // reported by the data layer
    // A page whose total is not a number would be filed as a result: the
    // rows stay, the report is refused as "Calculate" refuses its sum.
    if (!std::isfinite(float(data->total))) {
        showMessage(this, invalidResultMessage);
        return;
    }
    showReport(*data);
}
