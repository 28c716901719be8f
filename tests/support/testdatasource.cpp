#include "tests/support/testdatasource.h"

#include "core/platform/dataloader.h"
#include "core/platform/datasource.h"
#include "core/platform/form.h"
#include "core/runvalues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "test data source: %s\n", qPrintable(what));
    std::exit(3);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        fail(QStringLiteral("cannot write ") + path);
}

} // namespace

QString testDataDir() { return QStringLiteral(VOKAR_DATA_DIR); }

QString testDatabaseFile() { return folder().filePath(QStringLiteral("vokar.db")); }

void openTestDataSource(bool withShippedRows)
{
    if (!folder().isValid()) fail(QStringLiteral("no temporary folder"));
    const QString dir = folder().path();
    writeFile(dir + QStringLiteral("/odbcinst.ini"),
              "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=libsqlite3odbc.so\n");
    writeFile(dir + QStringLiteral("/odbc.ini"),
              QStringLiteral("[vokar]\nDriver=SQLite3\nDatabase=%1\nNoCreat=1\n")
                  .arg(testDatabaseFile())
                  .toUtf8());
    writeFile(testDatabaseFile(), QByteArray());
    qputenv("ODBCSYSINI", dir.toLocal8Bit());
    qputenv("ODBCINI", (dir + QStringLiteral("/odbc.ini")).toLocal8Bit());

    QString reason;
    if (!openDataSource(&reason)) fail(QStringLiteral("cannot open vokar: ") + reason);
    const bool ok = withShippedRows
                        ? loadDataDirectory(dbConnection(), testDataDir(), &reason)
                        : loadSqlFiles(dbConnection(), {testDataDir() + QStringLiteral("/schema.sql")},
                                       &reason);
    if (!ok) fail(QStringLiteral("cannot load the data: ") + reason);
}

void execSql(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(dbConnection());
    if (!q.prepare(sql)) fail(sql + QStringLiteral(": ") + q.lastError().text());
    for (const QVariant &v : values) q.addBindValue(v);
    if (!q.exec()) fail(sql + QStringLiteral(": ") + q.lastError().text());
}

QList<QStringList> queryRows(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(dbConnection());
    if (!q.prepare(sql)) fail(sql + QStringLiteral(": ") + q.lastError().text());
    for (const QVariant &v : values) q.addBindValue(v);
    if (!q.exec()) fail(sql + QStringLiteral(": ") + q.lastError().text());
    QList<QStringList> rows;
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << row;
    }
    return rows;
}

void resetRun()
{
    // Closing one window may show another (the report shows the menu), so
    // close until none is left loaded.
    for (int round = 0; round < 5; ++round) {
        bool anyLoaded = false;
        for (Form *f : Form::allForms())
            if (f->isLoaded()) {
                anyLoaded = true;
                f->closeForm();
            }
        if (!anyLoaded) break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sharedRecordset().close();
    resetRunValues();
    execSql(QStringLiteral("delete from work_table"));
}
