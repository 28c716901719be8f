#pragma once
// A data source of the test's own: a fresh SQLite file in a temporary folder,
// reached through ODBC under the name "vokar" by an ODBC configuration that
// the test writes itself, so a user's data is never touched. Its commits do
// not wait for the disk.
#include "core/platform/datasource.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// A test program registered to run on PostgreSQL (vokar_add_test's
// POSTGRESQL twin, environment VOKAR_TEST_ON_POSTGRESQL) opens "vokar" on the
// server that VOKAR_TEST_PG names in libpq's form ("host=127.0.0.1 port=5432
// dbname=vokar_test user=tester"), through the psqlODBC driver, and drops
// every table of that database first. Without VOKAR_TEST_PG such a program
// skips its cases (SKIP_IF_NO_POSTGRES).
bool testsRunOnPostgres();
QString testPostgresServer();
#define SKIP_IF_NO_POSTGRES()                                                                      \
    do {                                                                                           \
        if (testsRunOnPostgres() && testPostgresServer().isEmpty())                                \
            QSKIP("no PostgreSQL server: VOKAR_TEST_PG names none");                               \
    } while (false)

// Points ODBC at the test's own configuration (ODBCSYSINI and ODBCINI, before
// the first connection of the process), opens the program's connection and
// creates the schema; with `withShippedRows` it also loads the shipped
// reference rows; then joins the windows as the program's start does (the
// menu's table of model windows, the environment window's two methods).
// Fails the process on any error.
void openTestDataSource(bool withShippedRows);

// Stops the test program with the reason why its data source cannot be made
// or reached (exit status 3).
[[noreturn]] void failTestDataSource(const QString &what);

// The source tree's data folder.
QString testDataDir();
// The SQLite file behind the test's data source.
QString testDatabaseFile();

// Runs one statement on the program's connection, or on `db` (fixtures);
// fails the process on error.
void execSql(const QString &sql, const QVariantList &values = {}, const QSqlDatabase &db = dbConnection());
// Recreates a reference table as schema.sql declares it, with the rows it
// holds: without its NOT NULL constraints where `nullsAllowed`, for a test
// that stores NULL in a factor, and as declared again afterwards.
void redeclareTable(const QString &table, bool nullsAllowed);
// Records n rows of one circuit in work_table by one statement: captions
// "Part 00001" onwards, sub-types "S1" onwards, each row worth `value`. With
// `kinds`, captions and sub-types come round again every `kinds` rows, as a
// real circuit's rows repeat the captions of the model windows and their
// sub-type keys.
void recordRows(const QString &circuit, int n, double value, int kinds = 0);

// The rows of a query as lists of texts (nulls as "<null>"), on the
// program's connection or on `db`.
QList<QStringList> queryRows(const QString &sql, const QVariantList &values = {},
                             const QSqlDatabase &db = dbConnection());

// Back to the start of a run: every window closed, the run's values reset,
// work_table emptied.
void resetRun();
