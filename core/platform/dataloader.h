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

// Gives the PostgreSQL login `user` a work_table of its own, in a schema of
// the user's name, which the server's default search path ("$user", public)
// finds before the shared tables: the programs' unqualified statements then
// record and delete that user's rows only. The user may read every table in
// public, also those that later loads by the same login recreate, and may not
// change any of them; the shared public.work_table stays closed to it, so a
// login without a schema of its own fails at once instead of writing there.
// Runs in one transaction on `db`, a connection of the login that loads the
// shared tables (after a first load); running it again keeps the user's rows.
// Refuses a name that is not a plain lower-case identifier.
bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error);

// Splits an SQL script into its statements: ";" ends a statement outside
// quoted texts, "--" starts a comment that runs to the end of the line.
QStringList splitSqlStatements(const QString &script);
