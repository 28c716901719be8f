#pragma once
// SQL scripts and single statements on a database: the splitter of the data
// folder's scripts and the runner of one statement, which the plain load and
// the shared server's administration both use.
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlDatabase;

// Splits an SQL script into its statements: ";" ends a statement outside
// quoted texts, "--" starts a comment that runs to the end of the line.
QStringList splitSqlStatements(const QString &script);

// One statement and where it comes from, for the message of its failure.
struct SqlStatement {
    QString origin;
    QString sql;
};

// The rows that a statement returns; a field is read by its column's name.
using SqlRows = QList<QSqlRecord>;

// Runs one statement on `db`, its values bound; with `rows`, collects what
// it returns. A failure sets *error (where the statement comes from, the
// driver's text, the statement's beginning) and *state (its SQLSTATE).
bool runSqlStatement(const QSqlDatabase &db, const SqlStatement &statement, QString *error,
                     QString *state = nullptr, const QVariantList &values = {}, SqlRows *rows = nullptr);
