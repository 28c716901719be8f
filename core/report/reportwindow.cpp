#include "core/report/reportwindow.h"

#include "core/platform/datasource.h"
#include "core/partstress/menu.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "core/report/printedreport.h"
#include "core/platform/widgets.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// Column widths of the grid, in twips (15 to a pixel).
constexpr int columnTwips[] = {5000, 1500, 2000};
constexpr int twipsPerPixel = 15;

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

} // namespace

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

    mshg1 = new QTableWidget(0, 3, body);
    mshg1->setObjectName(QStringLiteral("mshg1"));
    mshg1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshg1->verticalHeader()->hide();
    mshg1->setWordWrap(false);
    int gridWidth = 2 * mshg1->frameWidth();
    for (int twips : columnTwips) gridWidth += twips / twipsPerPixel;
    mshg1->setMinimumSize(gridWidth + mshg1->verticalScrollBar()->sizeHint().width(), 200);
    QSizePolicy keepPlace = mshg1->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    mshg1->setSizePolicy(keepPlace);
    mshg1->hide();
    layout->addWidget(mshg1);

    auto *result = new QHBoxLayout;
    QPushButton *cmdcalc = makeButton(body, "cmdcalc", QStringLiteral("Calculate"));
    lbllastres = makeLabel(body, "lbllastres");
    lbllastres->setMinimumWidth(120);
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
}

void Form1::onUnload()
{
    // Olvane leaves the part-stress menu as it is.
    if (edition() == Edition::Tarkesh) form<frmPSM_base>().showForm();
}

void Form1::chooseCircuit(const QString &name)
{
    const std::optional<ReportData> data = circuitRows(name);
    if (!data) return; // reported by the data layer
    showRows(*data);
    mshg1->setHorizontalHeaderLabels(
        {QStringLiteral("Component Type"), QStringLiteral("Sub type"), QStringLiteral("Value of failure rate")});
    for (int column = 0; column < 3; ++column) mshg1->setColumnWidth(column, columnTwips[column] / twipsPerPixel);
    mshg1->show();
    reportTotal = 0;
    lbllastres->clear();
}

void Form1::showRows(const ReportData &data)
{
    mshg1->setUpdatesEnabled(false);
    mshg1->clearContents();
    mshg1->setRowCount(int(data.rows.size()));
    for (int i = 0; i < data.rows.size(); ++i) {
        const ReportRow &row = data.rows[i];
        mshg1->setItem(i, 0, new QTableWidgetItem(row.caption));
        mshg1->setItem(i, 1, new QTableWidgetItem(row.sub));
        mshg1->setItem(i, 2, new QTableWidgetItem(row.value));
    }
    mshg1->setUpdatesEnabled(true);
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
