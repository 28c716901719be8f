/*
 * Splits a script into its statements by scanning it one character at a time, tracking quoted text
 * and line comments, and runs one statement through QSqlQuery. The statement runs directly when it
 * has no values and is prepared with bound values when it has some. A failure fills the caller's
 * error with the statement's origin.
 */
#include "core/administration/sqlscript.h"

#include "core/platform/datasource.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QStringList splitSqlStatements(const QString &script)
{
    QStringList statements;
    QString current;
    // Holds the quote character of the open quoted text, and is null outside one.
    QChar quote;
    const int n = int(script.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote) {
                // A doubled quote inside quoted text stands for one quote: both are kept and the
                // text stays open, so 'it''s' stays one text.
                if (i + 1 < n && script[i + 1] == quote) {
                    current += script[++i];
                } else {
                    quote = QChar();
                }
            }
            continue;
        }
        // The comment is skipped up to its newline, and one newline takes its place, so the words
        // on either side of the comment never join.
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
            // Empty statements, as between ";;", are dropped.
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // A last statement without a closing ";" still counts.
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

bool runSqlStatement(const QSqlDatabase &db, const SqlStatement &statement, QString *error, QString *state,
                     const QVariantList &values, SqlRows *rows)
{
    QSqlQuery q(db);
    bool ran = false;
    // A failed prepare leaves ran false, so its error is reported like a failed run.
    if (values.isEmpty()) {
        ran = q.exec(statement.sql);
    } else if (q.prepare(statement.sql)) {
        for (const QVariant &v : values) q.addBindValue(v);
        ran = q.exec();
    }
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
