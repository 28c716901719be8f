#pragma once
// The one connection to the ODBC data source "vokar", the one shared result
// set and the query operations that every window uses. Table and column names
// are always the code's own constants; every value a query carries (a picked
// text, the environment, the circuit name) is bound as a parameter.
//
// A failure of the data source shows a message with the driver's reason and
// is returned to the caller, which stops its handler: nothing is recorded
// and no state changes. A statement that the data source refuses for want
// of rights (SQLSTATE 42501) is reported as the login's missing access to
// the data source's tables, naming the command of the administrator that
// gives it, with the driver's text below: a login of a shared server that
// was never set up as a desk learns it at the start, one that reads the
// shared tables but has no work_table of its own (its desk removed, its
// login renamed, its search path changed) at its first statement on
// work_table.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

// Name of the ODBC data source the program opens.
inline constexpr const char *dataSourceName = "vokar";

// Opens the connection on "DSN=vokar;" with an empty user and password. On
// failure returns false with the driver's reason in *reason.
bool openDataSource(QString *reason);
// The connection opened by openDataSource.
QSqlDatabase dbConnection();

// The SQLSTATE of a statement that failed, as its ODBC driver gives it
// (psqlODBC passes PostgreSQL's own codes); empty when it gives none.
QString failureState(const QSqlQuery &statement);


// The one result set of the program.
class SharedRecordset {
public:
    bool isOpen() const { return open_; }
    // True when no current row is left (or the set is closed).
    bool atEnd() const { return !open_ || atEnd_; }
    void moveNext();
    void close();
    // A field of the current row by column name, in any case; null when the
    // set is at its end or has no such column. The names are resolved once
    // per query, so a read by name costs what a read by position does. A
    // number column gives a double when its stored text is wholly a number
    // (infinity included), else that text as the data source holds it.
    QVariant field(const QString &column) const;
    // The position of a column of the open query, in any case; -1 when none.
    int columnIndex(const QString &column) const;
    // A field of the current row by position (see field).
    QVariant field(int index) const;

private:
    friend bool openQuery(const QString &, const QVariantList &);
    bool open_ = false;
    bool atEnd_ = true;
    // The open query's columns: names, and whether the driver types them as
    // floating-point numbers (read as text, see field).
    QStringList columns_;
    QList<bool> floating_;
};
SharedRecordset &sharedRecordset();

// Closes the shared set, then opens it on a read query with its values bound,
// positioned on the first row (or at the end). False after a failure, which
// has been reported.
bool openQuery(const QString &sql, const QVariantList &values = {});

// A table that maps a key text in its key column to a factor.
struct FactorTable {
    QString table;
    QString keyColumn;
    QString factorColumn;
};

// A filter "column = value" of a list fill or read.
struct KeyFilter {
    QString column;
    QVariant value;
};

// The key of every selected row, as text, for the caller to add to the end
// of its list. With an ordering column the rows come in its ascending order,
// else in the data source's order. The result set stays open. No value after
// a failure (reported).
std::optional<QStringList> fillKeyList(const QString &table, const QString &keyColumn,
                                       const std::optional<KeyFilter> &filter = std::nullopt,
                                       const QString &orderColumn = QString());

// The factor of the first row whose key column equals the key text, in single
// precision; the result set is closed. A missing row, or a field that cannot
// be used as a factor (see readFactor), is reported (naming the table and the
// key) and gives no value.
std::optional<float> factorLookup(const QString &table, const QString &factorColumn,
                                  const QString &keyColumn, const QString &key);

// The first row of `table` whose columns equal the given values, read as a
// factor of `factorColumn` (see factorLookup); the part-count type lookups
// that match on two columns use it. A caller that answers a missing row with
// its own message passes reportMissingRow = false and learns of the missing
// row through *missingRow (set true only then; every other failure has been
// reported).
std::optional<float> factorLookupWhere(const QString &table, const QString &factorColumn,
                                       const QList<KeyFilter> &keys, bool reportMissingRow = true,
                                       bool *missingRow = nullptr);

// A factor read from the data source and the text that its label shows: the
// field's own text (a read by environment alone), else the factor's short
// text.
struct FieldFactor {
    float value = 0;   // single precision
    QString text;
};

// What a walk through the rows of an environment found: the factor of the
// last row, or none where no row matched. `failed` after a failure of the data
// source or a field that cannot be used as a factor (reported).
struct LastRowFactor {
    std::optional<FieldFactor> last;
    bool failed = false;
};

// Environment factor by type and environment: every row whose type column
// equals `typeText` and whose envir equals `environment`, the last row
// winning. The result set stays open.
LastRowFactor environmentFactorQuery(const QString &table, const QString &typeColumn,
                                     const QString &factorColumn, const QString &typeText,
                                     const QString &environment);

// The first row of a table keyed by environment alone; no value where it has
// no row or the field cannot be used as a factor (both reported).
std::optional<FieldFactor> environmentFactorLookup(const QString &table, const QString &envColumn,
                                                   const QString &factorColumn, const QString &environment);

// The environment factor of every row of the environment, the last one
// winning. The result set is closed. A table with no row of the environment
// gives no factor and no message (see LastRowFactor), or, where the caller
// expects the row (`rowExpected`), fails as a missing row of
// environmentFactorLookup does (reported, naming the table and the
// environment).
LastRowFactor environmentFactorLastRow(const QString &table, const QString &envColumn, const QString &factorColumn,
                                       const QString &environment, bool rowExpected = false);

// Appends one row to work_table. `sub` without a value leaves wt_sub null.
// True only when the row was stored; a failure has been reported.
bool appendPartRecord(const QString &caption, double failureRate,
                      const std::optional<QString> &sub, const QString &name);

// Whether work_table holds a row of the circuit; no value after a failure.
std::optional<bool> circuitHasRows(const QString &name);
// Deletes every row of the circuit / of every circuit.
bool deleteCircuitRows(const QString &name);
bool clearWorkTable();
