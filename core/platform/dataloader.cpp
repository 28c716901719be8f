/*
 * Loads the reference tables from SQL files. The script splitter cuts each file into statements,
 * keeping quoted texts whole and dropping "--" comments. Every statement is tagged with its file
 * for error messages, and the statements are run either in one local transaction or, on a
 * PostgreSQL server, through the shared-server loader. runSqlStatement is the single runner and
 * reports where a statement came from and its SQLSTATE.
 */
#include "core/platform/dataloader.h"

#include "core/platform/datasource.h"
#include "core/platform/sharedserver.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

QStringList splitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    QChar quote;
    const int n = int(script.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        // Inside a quote every character is kept; a doubled quote such as 'it''s' is an escaped
        // quote and does not end the text.
        if (!quote.isNull()) {
            current += c;
            if (c == quote) {
                if (i + 1 < n && script[i + 1] == quote) {
                    current += script[++i];
                } else {
                    quote = QChar();
                }
            }
            continue;
        }
        // The comment is skipped up to its newline, and a newline is kept so the words on either
        // side of it do not run together.
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n') ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current += c;
            continue;
        }
        // A ";" outside quotes ends the statement. Blank pieces, as from ";;" or a file ending in
        // ";", are dropped.
        if (c == u';') {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // A last statement without a closing ";" is still kept.
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

bool runSqlStatement(const QSqlDatabase &db, const SqlStatement &statement, QString *error, QString *state,
                     const QVariantList &values, SqlRows *rows)
{
    QSqlQuery q(db);
    bool ran = false;
    // Without values the text is executed as it stands; with values it is prepared and each value
    // bound in order to the next "?".
    if (values.isEmpty()) {
        ran = q.exec(statement.sql);
    } else if (q.prepare(statement.sql)) {
        for (const QVariant &v : values) q.addBindValue(v);
        ran = q.exec();
    }
    // A failed prepare also lands here, since ran stays false.
    if (!ran) {
        if (error)
            *error = QStringLiteral("%1: %2\n%3")
                         .arg(statement.origin, q.lastError().text().trimmed(), statement.sql.left(200));
        if (state) *state = failureState(q);
        return false;
    }
    while (rows && q.next()) *rows << q.record();
    return true;
}

bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error, QStringList *notes)
{
    // schema.sql always comes first, so the rows files run against tables it has just recreated.
    QStringList files{QDir(dataDir).filePath(QStringLiteral("schema.sql"))};
    const QDir rows(QDir(dataDir).filePath(QStringLiteral("rows")));
    // QDir::Name sorts the row files by name, which fixes the order in which they are loaded.
    for (const QString &name : rows.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << rows.filePath(name);
    return loadSqlFiles(db, files, error, notes);
}

namespace {

bool runInOneTransaction(const QSqlDatabase &constDb, const QList<SqlStatement> &statements, QString *error)
{
    // A copy is taken because transaction() and commit() need a non-const handle; it refers to the
    // same connection.
    QSqlDatabase db = constDb;
    if (!db.transaction()) {
        if (error) *error = db.lastError().text();
        return false;
    }
    for (const SqlStatement &statement : statements)
        if (!runSqlStatement(db, statement, error)) {
            // The first failing statement undoes every statement run before it in this load.
            db.rollback();
            return false;
        }
    if (!db.commit()) {
        if (error) *error = db.lastError().text();
        // A refused commit is also rolled back, so the tables keep their state from before the
        // load.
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
        // One unreadable file stops the load before any statement runs.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        for (const QString &sql : splitSqlStatements(QString::fromUtf8(file.readAll())))
            statements << SqlStatement{path, sql};
    }
    // On PostgreSQL the statements go to the shared-server loader instead of this local
    // transaction.
    if (db.driver()->dbmsType() == QSqlDriver::PostgreSQL) return loadSharedTables(db, statements, error, notes);
    return runInOneTransaction(db, statements, error);
}
