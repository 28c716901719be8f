/*
 * Builds a throwaway ODBC data source named "vokar" for the test programs and gives them helpers
 * to run SQL against it. openTestDataSource writes odbcinst.ini and odbc.ini into one temporary
 * folder per process and points ODBCSYSINI and ODBCINI at them. It then opens the program's
 * connection, clears a PostgreSQL database when asked, loads the schema and joins the windows, so
 * it must run before any helper that uses dbConnection(). execSql and queryRows bind values by
 * position, and any failure ends the process through failTestDataSource. resetRun returns to a
 * clean run between cases, and redeclareTable and recordRows reshape or fill tables.
 */
#include "tests/support/testdatasource.h"

#include "core/administration/dataloader.h"
#include "core/platform/datasource.h"
#include "core/platform/form.h"
#include "core/administration/sqlscript.h"
#include "core/program.h"
#include "core/runvalues.h"
#include "models/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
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
    // The static local gives every call the same folder, and so the same configuration files and
    // database path, for the life of the process.
    static QTemporaryDir dir;
    return dir;
}


void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as a failure like a failed open, and Truncate makes a rewrite replace
    // the earlier content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        failTestDataSource(QStringLiteral("cannot write ") + path);
}

} // namespace

void failTestDataSource(const QString &what)
{
    std::fprintf(stderr, "test data source: %s\n", qPrintable(what));
    // The whole process stops instead of one case failing, so no later case runs without its data.
    std::exit(3);
}


QString testDataDir() { return QStringLiteral(VOKAR_DATA_DIR); }

void redeclareTable(const QString &table, bool nullsAllowed)
{
    QFile file(testDataDir() + QStringLiteral("/schema.sql"));
    if (!file.open(QIODevice::ReadOnly)) failTestDataSource(QStringLiteral("cannot read ") + file.fileName());
    // The pattern is anchored at the statement's start and needs "(" after the escaped name: for
    // table "rates", "create table rates (" matches but "CREATE TABLE rates_old (" does not.
    const QRegularExpression declaration(
        QStringLiteral("^\\s*CREATE\\s+TABLE\\s+%1\\s*\\(").arg(QRegularExpression::escape(table)),
        QRegularExpression::CaseInsensitiveOption);
    for (QString statement : splitSqlStatements(QString::fromUtf8(file.readAll()))) {
        if (!declaration.match(statement).hasMatch()) continue;
        // Every " NOT NULL" of the statement goes, in any case; with nullsAllowed false the
        // declaration runs unchanged, which restores the constraints.
        if (nullsAllowed) statement.replace(QStringLiteral(" NOT NULL"), QString(), Qt::CaseInsensitive);
        // The rename comes first so that the declaration can create the original name. The copy
        // back with "select *" matches columns by position, and both tables come from the same
        // declaration.
        execSql(QStringLiteral("alter table %1 rename to redeclared_rows").arg(table));
        execSql(statement);
        execSql(QStringLiteral("insert into %1 select * from redeclared_rows").arg(table));
        execSql(QStringLiteral("drop table redeclared_rows"));
        return;
    }
    // Reached only when no statement of schema.sql declares the table.
    failTestDataSource(QStringLiteral("schema.sql declares no table ") + table);
}

QString testDatabaseFile() { return folder().filePath(QStringLiteral("vokar.db")); }

namespace {

// The odbc.ini lines of a psqlODBC data source for libpq's "key=value ..."
// form of a server's name.
QByteArray postgresDataSource(const QString &server)
{
    static const QList<std::pair<QString, QString>> keys{
        {QStringLiteral("host"), QStringLiteral("Servername")}, {QStringLiteral("port"), QStringLiteral("Port")},
        {QStringLiteral("dbname"), QStringLiteral("Database")}, {QStringLiteral("user"), QStringLiteral("Username")},
        {QStringLiteral("password"), QStringLiteral("Password")}, {QStringLiteral("sslmode"), QStringLiteral("SSLmode")}};
    QString lines = QStringLiteral("[vokar]\nDriver=PostgreSQL Unicode\n");
    // Pairs are split on spaces, so a value cannot hold one; section takes everything after the
    // first '='. For example, "host=db port=5432" gives "Servername=db" and "Port=5432".
    for (const QString &pair : server.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0).trimmed(), value = pair.section(u'=', 1).trimmed();
        bool known = false;
        for (const auto &[libpq, odbc] : keys)
            if (key == libpq) {
                lines += odbc + u'=' + value + u'\n';
                known = true;
            }
        // Any key outside the table stops the process, not just a misspelt one.
        if (!known) failTestDataSource(QStringLiteral("VOKAR_TEST_PG: unknown key ") + key);
    }
    return lines.toUtf8();
}

} // namespace

bool testsRunOnPostgres() { return qEnvironmentVariableIsSet("VOKAR_TEST_ON_POSTGRESQL"); }

QString testPostgresServer() { return qEnvironmentVariable("VOKAR_TEST_PG").trimmed(); }

void openTestDataSource(bool withShippedRows)
{
    if (!folder().isValid()) failTestDataSource(QStringLiteral("no temporary folder"));
    const QString dir = folder().path();
    const bool postgres = testsRunOnPostgres();
    // Checked before any file is written, so no half-made configuration is left.
    if (postgres && testPostgresServer().isEmpty()) failTestDataSource(QStringLiteral("VOKAR_TEST_PG names no server"));
    writeFile(dir + QStringLiteral("/odbcinst.ini"),
              "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=libsqlite3odbc.so\n"
              "[PostgreSQL Unicode]\nDescription=PostgreSQL ODBC driver\nDriver=psqlodbcw.so\n");
    // The SQLite file commits without waiting for the disk: a test's file
    // outlives no crash, and the suite would mostly wait on its commits.
    writeFile(dir + QStringLiteral("/odbc.ini"),
              postgres ? postgresDataSource(testPostgresServer())
                       : QStringLiteral("[vokar]\nDriver=SQLite3\nDatabase=%1\nNoCreat=1\nSyncPragma=OFF\n")
                             .arg(testDatabaseFile())
                             .toUtf8());
    // Empties the SQLite file, so each open starts without tables and the file exists before the
    // driver opens it.
    writeFile(testDatabaseFile(), QByteArray());
    // Set before openDataSource, because the driver manager reads these variables when it
    // connects.
    qputenv("ODBCSYSINI", dir.toLocal8Bit());
    qputenv("ODBCINI", (dir + QStringLiteral("/odbc.ini")).toLocal8Bit());

    QString reason;
    if (!openDataSource(&reason)) failTestDataSource(QStringLiteral("cannot open vokar: ") + reason);
    // The server's database is the tests' own: it starts without tables, and
    // without the schemas of the test's login but public (the desks' that a
    // test stopped half-way left, with whatever it planted there). The list
    // also names the tables of other schemas, which the unqualified name does
    // not reach.
    if (postgres) {
        // quote_ident keeps a schema name with capitals or odd characters intact in the drop
        // statement.
        for (const QStringList &schema :
             queryRows(QStringLiteral("select quote_ident(nspname) from pg_namespace where nspname <> 'public'"
                                      " and nspowner = (select oid from pg_roles where rolname = current_user)")))
            execSql(QStringLiteral("drop schema %1 cascade").arg(schema[0]));
        // Runs after the schemas are dropped, so only the tables still listed are dropped here.
        for (const QString &table : dbConnection().tables(QSql::Tables))
            execSql(QStringLiteral("drop table if exists \"%1\"").arg(table));
    }
    const bool ok = withShippedRows
                        ? loadDataDirectory(dbConnection(), testDataDir(), &reason)
                        : loadSqlFiles(dbConnection(), {testDataDir() + QStringLiteral("/schema.sql")},
                                       &reason);
    if (!ok) failTestDataSource(QStringLiteral("cannot load the data: ") + reason);
    // Done last, once the schema and rows that the windows read are loaded.
    connectWindows(modelWindows());
}

void execSql(const QString &sql, const QVariantList &values, const QSqlDatabase &db)
{
    // Values bind in order to the "?" placeholders. A failed prepare and a failed exec both end
    // the process with the statement text.
    QSqlQuery q(db);
    if (!q.prepare(sql)) failTestDataSource(sql + QStringLiteral(": ") + q.lastError().text());
    for (const QVariant &v : values) q.addBindValue(v);
    if (!q.exec()) failTestDataSource(sql + QStringLiteral(": ") + q.lastError().text());
}

void recordRows(const QString &circuit, int n, double value, int kinds)
{
    // Binds n, the modulus, the circuit and the value in that order. With n=5 and kinds=2, j runs
    // 1,2,1,2,1; '00000'||1 is "000001", six characters, so substr from 2 gives "00001". With
    // kinds 0, the modulus is n and j equals i.
    execSql(QStringLiteral("with recursive k(i) as (select 1 union all select i + 1 from k where i < ?),"
                           " c(j) as (select (i - 1) % ? + 1 from k)"
                           " insert into work_table (wt_name, wt_caption, wt_sub, wt_value)"
                           " select ?, 'Part ' || substr('00000' || j, length('00000' || j) - 4), 'S' || j, ? from c"),
            {n, kinds > 0 ? kinds : n, circuit, value});
}

QList<QStringList> queryRows(const QString &sql, const QVariantList &values, const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) failTestDataSource(sql + QStringLiteral(": ") + q.lastError().text());
    for (const QVariant &v : values) q.addBindValue(v);
    if (!q.exec()) failTestDataSource(sql + QStringLiteral(": ") + q.lastError().text());
    QList<QStringList> rows;
    while (q.next()) {
        QStringList row;
        // NULL becomes "<null>", so it differs from an empty string.
        for (int i = 0; i < q.record().count(); ++i)
            row << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << row;
    }
    return rows;
}

void resetRun()
{
    // Closing one window may show another (the report shows the menu), so
    // close until none is left loaded. Every window of the program is a
    // top-level widget, shown or not.
    QList<QPointer<Form>> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form *>(w)) forms << f;
    // At most five rounds. Each round closes every loaded form gathered at the start, and the
    // QPointer skips any form already destroyed.
    for (int round = 0; round < 5; ++round) {
        bool anyLoaded = false;
        for (const QPointer<Form> &f : forms)
            if (f && f->isLoaded()) {
                anyLoaded = true;
                f->closeForm();
            }
        if (!anyLoaded) break;
    }
    // Deletes the objects queued by deleteLater now, before the shared recordset closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sharedRecordset().close();
    resetRunValues();
    // Emptied last, after the windows that write to it are closed.
    execSql(QStringLiteral("delete from work_table"));
}
