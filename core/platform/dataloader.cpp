#include "core/platform/dataloader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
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
        if (c == u';') {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error)
{
    QStringList files{QDir(dataDir).filePath(QStringLiteral("schema.sql"))};
    const QDir rows(QDir(dataDir).filePath(QStringLiteral("rows")));
    for (const QString &name : rows.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << rows.filePath(name);
    return loadSqlFiles(db, files, error);
}

namespace {

// One statement and where it comes from, for the message of its failure.
struct Statement {
    QString origin;
    QString sql;
};

bool runInOneTransaction(const QSqlDatabase &constDb, const QList<Statement> &statements,
                         QString *error)
{
    QSqlDatabase db = constDb;

    auto fail = [&](const QString &message) {
        if (db.isOpen()) db.rollback();
        if (error) *error = message;
        return false;
    };

    if (!db.transaction()) return fail(db.lastError().text());
    for (const Statement &statement : statements) {
        QSqlQuery q(db);
        if (!q.exec(statement.sql))
            return fail(QStringLiteral("%1: %2\n%3")
                            .arg(statement.origin, q.lastError().text(), statement.sql.left(200)));
    }
    if (!db.commit()) return fail(db.lastError().text());
    return true;
}

} // namespace

bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error)
{
    QList<Statement> statements;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return false;
        }
        for (const QString &sql : splitSqlStatements(QString::fromUtf8(file.readAll())))
            statements << Statement{path, sql};
    }
    return runInOneTransaction(db, statements, error);
}

bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error)
{
    // Only a plain name is taken: quoted or not it names the same user, as
    // createuser and psql write it, and it is quoted all the same. "public"
    // in a grant means every role, and the server keeps the names beginning
    // with "pg_" for its own schemas.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z_][a-z0-9_]{0,62}")));
    if (!plain.match(user).hasMatch() || user == u"public" || user.startsWith(u"pg_")) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a plain user name: lower-case letters, digits and"
                                    " \"_\", at most 63, not starting with a digit, not \"public\" nor"
                                    " \"pg_...\"")
                         .arg(user);
        return false;
    }
    if (db.driver()->dbmsType() != QSqlDriver::PostgreSQL) {
        if (error) *error = QStringLiteral("desk users need the data source on a PostgreSQL server");
        return false;
    }
    const QString name = db.driver()->escapeIdentifier(user, QSqlDriver::TableName);
    const QString origin = QStringLiteral("desk user ") + user;
    QList<Statement> statements;
    for (const char *sql : {"create schema if not exists %1",
                            "grant usage on schema %1 to %1",
                            "create table if not exists %1.work_table (like public.work_table)",
                            "grant select, insert, delete on %1.work_table to %1",
                            "grant select on all tables in schema public to %1",
                            "revoke all on public.work_table from %1",
                            "alter default privileges in schema public grant select on tables to %1"})
        statements << Statement{origin, QString::fromLatin1(sql).arg(name)};
    return runInOneTransaction(db, statements, error);
}
