#pragma once
// The report of one circuit's recorded failure rates: its rows and their sum,
// read once, then drawn by the report window's grid and by the printed report.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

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

// wt_value as text, with a point as decimal separator: a value that is exactly
// a single-precision number in the short form of a single (%.7G), any other
// number in the short form of a double (%.15G), a field that is not a number
// as the data source gives it, null as the empty text.
QString valueText(const QVariant &field);

// The rows of work_table whose wt_name equals the circuit, in the data
// source's order, and their sum. No value after a failed query (reported).
std::optional<ReportData> circuitRows(const QString &circuit);
// The texts that the report's columns may have to show, of every circuit:
// each pair of wt_caption and wt_sub that work_table holds, once, and the
// longest texts of a single-precision rate, and of a double-precision one
// where the table keeps such a rate (as its least or greatest of a pair). As
// many rows as the model windows' captions and their sub-types allow,
// however many rows the table holds. No value after a failed query
// (reported).
std::optional<ReportData> recordedTexts();
