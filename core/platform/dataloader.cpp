#include "core/platform/dataloader.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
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

bool loadSqlFiles(const QSqlDatabase &constDb, const QStringList &files, QString *error)
{
    QSqlDatabase db = constDb;

    auto fail = [&](const QString &message) {
        if (db.isOpen()) db.rollback();
        if (error) *error = message;
        return false;
    };

    if (!db.transaction()) return fail(db.lastError().text());
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        const QStringList statements = splitSqlStatements(QString::fromUtf8(file.readAll()));
        for (const QString &statement : statements) {
            QSqlQuery q(db);
            if (!q.exec(statement))
                return fail(QStringLiteral("%1: %2\n%3")
                                .arg(path, q.lastError().text(), statement.left(200)));
        }
    }
    if (!db.commit()) return fail(db.lastError().text());
    return true;
}
