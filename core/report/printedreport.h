#pragma once
// The printed report rptVokar: draws the rows and the sum of one circuit,
// read once by circuitRows, page after page on a printer or in its
// print-preview window.
#include "core/report/reportdata.h"

#include <QDateTime>

class QPrinter;
class QWidget;

// The title of the printed report.
inline constexpr const char *reportTitle = "REPORT - PSM";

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
