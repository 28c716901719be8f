#pragma once
// Creates or refreshes the reference tables of the data source from the SQL
// files of the data folder: schema.sql, then every rows/*.sql in name order,
// in one transaction. The schema recreates the reference tables and creates
// work_table only where it is missing, so its rows are never touched.
//
// On a PostgreSQL server the reference tables are shared by the desks and
// the load runs with the checks of the shared server (sharedserver.h).
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QSqlDatabase;

// `notes` receives what the work did besides its own (one line each).
bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error,
                       QStringList *notes = nullptr);

// Runs the statements of the given SQL files, in order, in one transaction.
bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error,
                  QStringList *notes = nullptr);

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
