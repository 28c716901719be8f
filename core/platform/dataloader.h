#pragma once
// Creates or refreshes the reference tables of the data source from the SQL
// files of the data folder: schema.sql, then every rows/*.sql in name order,
// in one transaction. The schema recreates the reference tables and creates
// work_table only where it is missing, so its rows are never touched.
#include <QString>
#include <QStringList>

class QSqlDatabase;

bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error);

// Runs the statements of the given SQL files, in order, in one transaction.
bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error);

// Splits an SQL script into its statements: ";" ends a statement outside
// quoted texts, "--" starts a comment that runs to the end of the line.
QStringList splitSqlStatements(const QString &script);
