#include "core/administration/dataloader.h"

#include "core/administration/sharedserver.h"
#include "core/administration/sqlscript.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error, QStringList *notes)
{
    QStringList files{QDir(dataDir).filePath(QStringLiteral("schema.sql"))};
    const QDir rows(QDir(dataDir).filePath(QStringLiteral("rows")));
    // Only plain files, sorted by name; a missing rows folder lists nothing, so schema.sql runs
    // alone.
    for (const QString &name : rows.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << rows.filePath(name);
    return loadSqlFiles(db, files, error, notes);
}

namespace {

bool runInOneTransaction(const QSqlDatabase &constDb, const QList<SqlStatement> &statements, QString *error)
{
    // The transaction calls are not const; the copy drives the caller's same connection.
    QSqlDatabase db = constDb;
    if (!db.transaction()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    for (const SqlStatement &statement : statements)
        if (!runSqlStatement(db, statement, error)) {
            db.rollback();
            return false;
        }
    if (!db.commit()) {
        if (error) *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

} // namespace

bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error, QStringList *notes)
{
    QList<SqlStatement> statements;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        for (const QString &sql : splitSqlStatements(QString::fromUtf8(file.readAll())))
            statements << SqlStatement{path, sql};
    }
    if (db.driver()->dbmsType() == QSqlDriver::PostgreSQL) return loadSharedTables(db, statements, error, notes);
    return runInOneTransaction(db, statements, error);
}
