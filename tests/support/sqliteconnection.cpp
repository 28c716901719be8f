/*
 * Reopens the program's connection while an SQLite auto-extension records each connection opened,
 * and returns the last one seen.
 */
#include "tests/support/sqliteconnection.h"

#include "core/platform/datasource.h"

#include <QSqlDatabase>
#include <sqlite3.h>

namespace {

sqlite3 *opened = nullptr;

// Called by SQLite for every connection opened while it is registered.
int catchConnection(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    opened = db;
    return SQLITE_OK;
}

} // namespace

sqlite3 *reopenProgramConnection()
{
    sharedRecordset().close();
    dbConnection().close();
    opened = nullptr;
    // Registered only around openDataSource, so connections opened at other times are not caught;
    // opened is cleared first so nothing from an earlier call comes back.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&catchConnection));
    const bool reopened = openDataSource(nullptr);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&catchConnection));
    return reopened ? opened : nullptr;
}
