/*
 * Wraps the program's one named ODBC connection and one shared QSqlQuery behind SharedRecordset.
 * openQuery closes any open set, runs a prepared statement with positional values and leaves the
 * set on its first row. field reads the current row by column, moveNext advances and close
 * releases the query. The lookups build a select, open it through openQuery, read the first or
 * every row, close the set and report a missing row or a failed statement with a critical message.
 * Writes to work_table run on a query of their own through execDirect.
 */
#include "core/platform/datasource.h"

#include "core/platform/fieldreading.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <cmath>
#include <limits>
#include <sqlext.h>

namespace {

// Every helper fetches the connection under this registered name, so opening and querying meet on
// the same connection.
const QString connectionName = QStringLiteral("vokar");

QSqlQuery *query = nullptr;

// Created on first use against the connection as it then stands. openQuery, field and moveNext all
// use this one object, so only one result set is live at a time.
QSqlQuery &sharedQuery()
{
    if (!query) {
        query = new QSqlQuery(dbConnection());
        // Freed with the application, before the connection closes at exit.
        qAddPostRoutine([] {
            delete query;
            query = nullptr;
        });
    }
    return *query;
}

// The login of the connection: as the server names it, or where the server
// knows it no more (dropped while the program runs) the user name that the
// connection was opened with; empty where neither tells it.
QString currentLogin()
{
    QSqlQuery q(dbConnection());
    // First choice: the login as the server reports it for this session.
    if (q.exec(QStringLiteral("select session_user")) && q.next()) return q.value(0).toString();
    const QVariant handle = dbConnection().driver()->handle();
    // Fallback: ODBC's SQL_USER_NAME on the driver's native handle. A handle of another type, or a
    // null one, gives an empty login.
    if (handle.metaType() != QMetaType::fromType<void *>() || !handle.value<void *>()) return {};
    SQLCHAR name[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(handle.value<void *>(), SQL_USER_NAME, name, sizeof name, &length))) return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(name));
}

// The message of a failed statement: the driver's reason, or, for a refusal
// for want of rights, the login's missing access, which the administrator
// gives, or the desk's own settings take.
QString failureMessage(const QSqlQuery &statement)
{
    const QString reason = statement.lastError().text().trimmed();
    // Any other SQLSTATE gets the plain message with the driver's reason.
    if (failureState(statement) != QLatin1String("42501"))
        return QStringLiteral("The data source \"%1\" failed:\n%2").arg(QLatin1String(dataSourceName), reason);
    const QString login = currentLogin();
    const QString source = QLatin1String(dataSourceName);
    const QString ownSettings = QStringLiteral(
        "Where it has it already, this desk's own settings keep it from its tables: a search path or a role set"
        " in its odbc.ini (ConnSettings) or in PGOPTIONS.\n\n");
    // Without a login name the message still says how access is given, but names no login.
    if (login.isEmpty())
        return QStringLiteral("The login of this program has no access to the tables of the data source \"%1\", and"
                              " its name could not be learnt. The administrator gives it with vokar-load --desk and"
                              " the login's name.\n\n%2%3")
            .arg(source, ownSettings, reason);
    return QStringLiteral("The login \"%1\" has no access to the tables of the data source \"%2\". The administrator"
                          " gives it with:\n\n    vokar-load --desk %1\n\n%3%4")
        .arg(login, source, ownSettings, reason);
}

void reportFailure(const QString &message)
{
    showMessage(nullptr, message, MsgTitle::Program, MsgIcon::Critical);
}

void reportNoRow(const QString &table, const QString &key)
{
    showMessage(nullptr,
                QStringLiteral("Table %1 has no row for \"%2\".").arg(table, key),
                MsgTitle::Program, MsgIcon::Critical);
}

// The busy cursor while a statement runs: on a data source that another user
// holds locked, the driver waits out its busy timeout before it answers.
class BusyCursor {
public:
    // Only a GUI application sets the wait cursor; a console run skips it, and the destructor
    // restores only what was set.
    BusyCursor()
        : shown_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (shown_) QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool shown_;
};

// Runs a statement outside the shared result set.
bool execDirect(const QString &sql, const QVariantList &values)
{
    QSqlQuery statement(dbConnection());
    bool ran = false;
    {
        // The cursor's scope ends before reportFailure, so the normal cursor is back when the
        // message box shows.
        BusyCursor busy;
        if (statement.prepare(sql)) {
            for (const QVariant &v : values) statement.addBindValue(v);
            ran = statement.exec();
        }
    }
    if (!ran) reportFailure(failureMessage(statement));
    return ran;
}

// Builds the terms in key order and appends each value in the same order. For example, keys (type,
// "A") and (envir, "GB") give "type = ? and envir = ?" with values ["A", "GB"].
QString whereClause(const QList<KeyFilter> &keys, QVariantList &values)
{
    QStringList terms;
    for (const KeyFilter &k : keys) {
        terms << k.column + QStringLiteral(" = ?");
        values << k.value;
    }
    return terms.join(QStringLiteral(" and "));
}

// Joins the key values for messages; reportNoRow wraps the result in quotes, so "A" and "GB" show
// as "A", "GB".
QString keysText(const QList<KeyFilter> &keys)
{
    QStringList parts;
    for (const KeyFilter &k : keys) parts << k.value.toString();
    return parts.join(QStringLiteral("\", \""));
}

} // namespace

bool openDataSource(QString *reason)
{
    // An existing registration is reused without opening it; otherwise the QODBC driver is
    // registered under the name.
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    if (!db.isValid()) {
        if (reason) *reason = QStringLiteral("The Qt ODBC driver is not available.");
        return false;
    }
    // Qt's ODBC driver turns a plain name into the connection string "DSN=vokar".
    db.setDatabaseName(QLatin1String(dataSourceName));
    // No user name or password is passed, so the connection opens with what the data source itself
    // supplies.
    db.setUserName(QString());
    db.setPassword(QString());
    if (!db.open()) {
        if (reason) *reason = db.lastError().text().trimmed();
        return false;
    }
    return true;
}

// The false argument returns the registered connection without trying to open it.
QSqlDatabase dbConnection() { return QSqlDatabase::database(connectionName, false); }

QString failureState(const QSqlQuery &statement)
{
    // The driver keeps the diagnostics of a failed statement on its handle
    // until the handle's next use.
    const QSqlResult *result = statement.result();
    const QVariant handle = result ? result->handle() : QVariant();
    // Only a void* handle is taken as an ODBC statement handle; any other kind gives an empty
    // state.
    if (handle.metaType() != QMetaType::fromType<void *>()) return {};
    SQLHANDLE stmt = handle.value<void *>();
    if (!stmt) return {};
    SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Only the first diagnostic record is read, and only its state: no buffer is given for the
    // message text.
    if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, stmt, 1, state, &native, nullptr, 0, &length)))
        return {};
    return QString::fromLatin1(reinterpret_cast<const char *>(state));
}

SharedRecordset &sharedRecordset()
{
    // A function-local static: one set for the program, built on the first call.
    static SharedRecordset set;
    return set;
}

void SharedRecordset::moveNext()
{
    // On a closed or exhausted set this does nothing, so a loop may call it one time too many.
    if (!open_ || atEnd_) return;
    atEnd_ = !sharedQuery().next();
}

void SharedRecordset::close()
{
    // The query may not exist yet. finish releases its result and clear resets it for the next
    // prepare.
    if (query) {
        query->finish();
        query->clear();
    }
    open_ = false;
    atEnd_ = true;
    columns_.clear();
    // openQuery appends to these lists, so they must be emptied here or the columns of two queries
    // would mix.
    floating_.clear();
}

int SharedRecordset::columnIndex(const QString &column) const
{
    // Most reads name the column as the query does: the plain comparison
    // first, then the one without regard to case.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i] == column) return i;
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant SharedRecordset::field(const QString &column) const { return field(columnIndex(column)); }

QVariant SharedRecordset::field(int index) const
{
    // An index out of range, or a read past the last row, gives an invalid QVariant.
    if (atEnd() || index < 0 || index >= columns_.size()) return {};
    const QVariant value = sharedQuery().value(index);
    // Only columns flagged as floating and delivered as text take the whole-text read; every other
    // value passes through as the driver gives it.
    if (!floating_[index] || value.typeId() != QMetaType::QString) return value;
    // The driver's own conversion reads only the number a text begins with
    // ("1.5abc" as 1.5): the stored text is read whole instead.
    const QString text = value.toString();
    // "2.5" gives 2.5, while "1.5abc" fails here and, matching no word below, comes back as its
    // text.
    if (const std::optional<double> number = readWholeNumber(text)) return *number;
    const QString word = text.trimmed();
    // Words are matched after trimming and without case: " INF " gives +infinity, "-Infinity"
    // gives -infinity and "NaN" gives a quiet NaN.
    for (const auto &[name, number] :
         {std::pair{"inf", HUGE_VAL}, {"+inf", HUGE_VAL}, {"infinity", HUGE_VAL}, {"-inf", -HUGE_VAL},
          {"-infinity", -HUGE_VAL}, {"nan", std::numeric_limits<double>::quiet_NaN()}})
        if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return number;
    return text;
}

bool openQuery(const QString &sql, const QVariantList &values)
{
    SharedRecordset &set = sharedRecordset();
    // Opening a new set closes the previous one, so a caller still walking an older set loses it.
    if (set.isOpen()) set.close();
    QSqlQuery &q = sharedQuery();
    // Forward-only: rows are read once, in order, through moveNext.
    q.setForwardOnly(true);
    // Floating-point fields come as the stored text (see field).
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    bool ran = false, atEnd = true;
    {
        BusyCursor busy;
        if (q.prepare(sql)) {
            for (const QVariant &v : values) q.addBindValue(v);
            ran = q.exec();
            // The set is placed on the first row; an empty result makes it at its end at once.
            if (ran) atEnd = !q.next();
        }
    }
    if (!ran) {
        // The message is taken before clear, which would drop the error and the statement handle
        // it reads.
        const QString message = failureMessage(q);
        q.clear();
        reportFailure(message);
        return false;
    }
    const QSqlRecord record = q.record();
    // Column names and floating flags are rebuilt from this query's record; only Double and Float
    // columns are flagged.
    for (int i = 0; i < record.count(); ++i) {
        set.columns_ << record.fieldName(i);
        const int type = record.field(i).metaType().id();
        set.floating_ << (type == QMetaType::Double || type == QMetaType::Float);
    }
    // The set is marked open only after a successful run, so a failure leaves it closed.
    set.open_ = true;
    set.atEnd_ = atEnd;
    return true;
}

std::optional<QStringList> fillKeyList(const QString &table, const QString &keyColumn,
                                       const std::optional<KeyFilter> &filter, const QString &orderColumn)
{
    QString sql = QStringLiteral("select %1 from %2").arg(keyColumn, table);
    QVariantList values;
    if (filter) sql += QStringLiteral(" where ") + whereClause({*filter}, values);
    // Without an order column the rows come in whatever order the database returns.
    if (!orderColumn.isEmpty()) sql += QStringLiteral(" order by ") + orderColumn;
    // No value means the query failed (already reported); an empty table gives an empty list
    // instead.
    if (!openQuery(sql, values)) return std::nullopt;
    SharedRecordset &set = sharedRecordset();
    const int key = set.columnIndex(keyColumn);
    QStringList keys;
    while (!set.atEnd()) {
        keys << fieldText(set.field(key));
        set.moveNext();
    }
    return keys;
}

std::optional<float> factorLookupWhere(const QString &table, const QString &factorColumn,
                                       const QList<KeyFilter> &keys, bool reportMissingRow,
                                       bool *missingRow)
{
    // Cleared first, so a failed statement or unreadable field leaves missingRow false and only a
    // true empty result sets it.
    if (missingRow) *missingRow = false;
    QVariantList values;
    const QString sql = QStringLiteral("select %1 from %2 where %3")
                            .arg(factorColumn, table, whereClause(keys, values));
    if (!openQuery(sql, values)) return std::nullopt;
    SharedRecordset &set = sharedRecordset();
    // An empty result is always closed and flagged; the message shows only where reportMissingRow
    // asks for it.
    if (set.atEnd()) {
        set.close();
        if (missingRow) *missingRow = true;
        if (reportMissingRow) reportNoRow(table, keysText(keys));
        return std::nullopt;
    }
    // Only the first row's field is read; any further matching rows are ignored.
    const QVariant field = set.field(factorColumn);
    set.close();
    // Turning the field into a factor is left to readFactor, which receives the table, column and
    // keys for its own message.
    return readFactor(field, table, factorColumn, keysText(keys));
}

std::optional<float> factorLookup(const QString &table, const QString &factorColumn,
                                  const QString &keyColumn, const QString &key)
{
    // A single equality key on one column.
    return factorLookupWhere(table, factorColumn, {{keyColumn, key}});
}

namespace {

// Walks the rows of an open query, the last row's factor winning; a field
// that cannot be used as a factor stops the walk (reported, naming the row's
// keys).
LastRowFactor lastRowOf(const QString &table, const QString &factorColumn, const QString &keys)
{
    SharedRecordset &set = sharedRecordset();
    LastRowFactor read;
    // An empty result leaves last without a value and failed false, so the caller tells "no row"
    // from "failed".
    while (!set.atEnd()) {
        const QVariant field = set.field(factorColumn);
        const std::optional<float> value = readFactor(field, table, factorColumn, keys);
        if (!value) {
            set.close();
            // The walk stops at the first unusable row, and any earlier rows' factor is discarded.
            return {std::nullopt, true};
        }
        // Each row overwrites the last, so rows 1.0 and then 2.5 give 2.5, shown by its short
        // text.
        read.last = FieldFactor{*value, shortText(*value)};
        set.moveNext();
    }
    return read;
}

// Opens the rows of the environment in the shared result set.
bool openEnvironmentRows(const QString &table, const QString &envColumn, const QString &factorColumn,
                         const QString &environment)
{
    const QString sql = QStringLiteral("select %1 from %2 where %3 = ?")
                            .arg(factorColumn, table, envColumn);
    return openQuery(sql, {environment});
}

} // namespace

LastRowFactor environmentFactorQuery(const QString &table, const QString &typeColumn,
                                     const QString &factorColumn, const QString &typeText,
                                     const QString &environment)
{
    // The environment column is fixed as envir here, unlike the environment lookups, which take
    // its name.
    const QString sql = QStringLiteral("select %1 from %2 where %3 = ? and envir = ?")
                            .arg(factorColumn, table, typeColumn);
    // A statement that could not run has been reported, and comes back as failed.
    if (!openQuery(sql, {typeText, environment})) return {std::nullopt, true};
    // The keys for messages join the type and the environment: "X" and "GB" give X", "GB, which
    // the message quotes.
    return lastRowOf(table, factorColumn, typeText + QStringLiteral("\", \"") + environment);
}

std::optional<FieldFactor> environmentFactorLookup(const QString &table, const QString &envColumn,
                                                   const QString &factorColumn, const QString &environment)
{
    // Unlike lastRowOf, only the first row counts, and the label text is the field's own text
    // rather than its short text.
    if (!openEnvironmentRows(table, envColumn, factorColumn, environment)) return std::nullopt;
    SharedRecordset &set = sharedRecordset();
    if (set.atEnd()) {
        set.close();
        reportNoRow(table, environment);
        return std::nullopt;
    }
    const QVariant field = set.field(factorColumn);
    set.close();
    const std::optional<float> value = readFactor(field, table, factorColumn, environment);
    if (!value) return std::nullopt;
    return FieldFactor{*value, fieldText(field)};
}

LastRowFactor environmentFactorLastRow(const QString &table, const QString &envColumn, const QString &factorColumn,
                                       const QString &environment, bool rowExpected)
{
    if (!openEnvironmentRows(table, envColumn, factorColumn, environment)) return {std::nullopt, true};
    const LastRowFactor read = lastRowOf(table, factorColumn, environment);
    // Closed here as well, since lastRowOf closes the set only when a row fails.
    sharedRecordset().close();
    // With rowExpected an empty result is reported and counts as a failure; without it, it returns
    // no value and is not failed.
    if (rowExpected && !read.failed && !read.last) {
        reportNoRow(table, environment);
        return {std::nullopt, true};
    }
    return read;
}

bool appendPartRecord(const QString &caption, double failureRate,
                      const std::optional<QString> &sub, const QString &name)
{
    SharedRecordset &set = sharedRecordset();
    // An open shared set is closed before the write.
    if (set.isOpen()) set.close();
    // The wt_sub column is written only when a sub-type is given; otherwise the row takes that
    // column's default.
    if (sub)
        return execDirect(QStringLiteral("insert into work_table (wt_caption, wt_value, wt_sub, wt_name)"
                                         " values (?, ?, ?, ?)"),
                          {caption, failureRate, *sub, name});
    return execDirect(QStringLiteral("insert into work_table (wt_caption, wt_value, wt_name)"
                                     " values (?, ?, ?)"),
                      {caption, failureRate, name});
}

std::optional<bool> circuitHasRows(const QString &name)
{
    if (!openQuery(QStringLiteral("select wt_name from work_table where wt_name = ?"), {name}))
        return std::nullopt;
    // The set is left open on the first match; the next openQuery closes it.
    return !sharedRecordset().atEnd();
}

bool deleteCircuitRows(const QString &name)
{
    // Removes every row recorded under this circuit name, whatever its caption.
    return execDirect(QStringLiteral("delete from work_table where wt_name = ?"), {name});
}

// Removes every row of every circuit in work_table.
bool clearWorkTable() { return execDirect(QStringLiteral("delete from work_table"), {}); }
