#pragma once
// The report of one circuit's recorded failure rates: its rows and their sum,
// read once, then drawn by the report window's grid and by the printed report
// rptVokar.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class QPrinter;
class QWidget;

// One partRecord of the report, as the grid and the printed report show it.
struct ReportRow {
    QString caption; // wt_caption
    QString sub;     // wt_sub; empty when the row has none
    QString value;   // wt_value as text (see valueText)
    double number = 0; // wt_value as a number; 0 when it is not one
};

struct ReportData {
    QList<ReportRow> rows;
    double total = 0; // the sum of wt_value over the rows
};

// The title of the printed report.
inline constexpr const char *reportTitle = "REPORT - PSM";

// wt_value as text, with a point as decimal separator: a value that is exactly
// a single-precision number in the short form of a single (%.7G), any other
// number in the short form of a double (%.15G), a field that is not a number
// as the data source gives it, null as the empty text.
QString valueText(const QVariant &field);

// The rows of work_table whose wt_name equals the circuit, in the data
// source's order, and their sum. No value after a failed query (reported).
std::optional<ReportData> circuitRows(const QString &circuit);

// The system's short forms of a date and of a time.
QString shortDate(const QDate &date);
QString shortTime(const QTime &time);

// Draws the report on the printer, page after page: the report header with the
// title and the date and time of `printedAt`, the column headers on every
// page, one detail line per row, and "Total :" with the sum. When the printer
// or its file cannot be opened, or a page cannot be started, shows a message
// and returns false.
bool printReport(QPrinter *printer, const ReportData &data,
                 const QDateTime &printedAt = QDateTime::currentDateTime());

// Shows the report in its own print-preview window (rptVokar, not modal),
// from which the user prints it or saves it as PDF. A preview that is already
// open shows the new data and comes to the front.
void showReport(const ReportData &data);
