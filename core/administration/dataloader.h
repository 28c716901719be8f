#pragma once
// Creates or refreshes the reference tables of the data source from the SQL
// files of the data folder: schema.sql, then every rows/*.sql in name order,
// in one transaction. The schema recreates the reference tables and creates
// work_table only where it is missing, so its rows are never touched.
//
// On a PostgreSQL server the reference tables are shared by the desks and
// the load runs with the checks of the shared server (sharedserver.h).
#include <QString>
#include <QStringList>

class QSqlDatabase;

// `notes` receives what the work did besides its own (one line each).
bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error,
                       QStringList *notes = nullptr);

// Runs the statements of the given SQL files, in order, in one transaction.
bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error,
                  QStringList *notes = nullptr);
