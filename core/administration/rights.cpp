#include "core/administration/rights.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A right on a schema, a table or a column of a table, as the catalogue
// lists it.
struct Right {
    QString object{};       // "the schema x", "the table x.work_table", "the column c of the table x.work_table"
    QString target{};       // what a REVOKE names: "SCHEMA x", "TABLE x.work_table"
    QString column{};       // quoted, for a column's right
    qint64 grantee = 0;     // 0: PUBLIC
    QString granteeName{};
    QString quotedGrantee{};
    QString privilege{};
    bool grantable = false;
    bool onPublic = false;  // on the schema public itself
    bool workTable = false; // on a work_table or one of its columns
    bool given = false;     // the setup gives it, the grant option aside
};

// The rights that roles other than the owners hold on the schema `schema` and
// on its tables (only work_table where `workTableOnly`) and their columns, as
// the catalogue lists them.
bool queryRights(QSqlDatabase &db, const QString &schema, bool workTableOnly, SqlRows *rows, QString *error,
                 QString *state)
{
    const char *grantee = "a.grantee::int8 as grantee,"
                          " case when a.grantee = 0 then '' else pg_get_userbyid(a.grantee)::text end as grantee_name,"
                          " case when a.grantee = 0 then 'PUBLIC' else quote_ident(pg_get_userbyid(a.grantee)) end"
                          " as quoted_grantee, a.privilege_type::text as privilege, a.is_grantable::int as grantable";
    return runSqlStatement(
        db,
        {serverChecks,
         QStringLiteral(
             "select 'SCHEMA ' || quote_ident(n.nspname) as target, quote_ident(n.nspname) as name,"
             " ''::text as table_name, ''::text as column_name, %1"
             " from pg_namespace n cross join lateral aclexplode(n.nspacl) a"
             " where n.nspname = ? and a.grantee <> n.nspowner and a.grantee <> (select datdba from pg_database"
             " where datname = current_database())"
             " union all select 'TABLE ' || c.oid::regclass::text, c.oid::regclass::text, c.relname::text,"
             " coalesce(quote_ident(t.attname), ''), %1"
             " from pg_class c cross join lateral (select null::name as attname, c.relacl as acl"
             " union all select f.attname, f.attacl from pg_attribute f"
             " where f.attrelid = c.oid and f.attacl is not null) t"
             " cross join lateral aclexplode(t.acl) a"
             " where c.relnamespace = (select oid from pg_namespace where nspname = ?)"
             " and c.relkind in ('r', 'p') and (c.relname = 'work_table' or ? = 0)"
             " and a.grantee <> c.relowner and a.grantee <> (select datdba from pg_database"
             " where datname = current_database())"
             " order by 1, 4, 7, 8")
             .arg(QLatin1String(grantee))},
        error, state, {schema, schema, workTableOnly ? 1 : 0}, rows);
}

// A right as the catalogue row names it, and whether the setup gives it to
// the desk's login `deskRole` (0: none) on the schema `schema`.
Right rightOf(const QSqlRecord &row, const QString &schema, qint64 deskRole)
{
    Right right{.target = fieldText(row, "target"),
                .column = fieldText(row, "column_name"),
                .grantee = fieldNumber(row, "grantee"),
                .granteeName = fieldText(row, "grantee_name"),
                .quotedGrantee = fieldText(row, "quoted_grantee"),
                .privilege = fieldText(row, "privilege"),
                .grantable = fieldSet(row, "grantable")};
    const QString table = fieldText(row, "table_name");
    const QString name = fieldText(row, "name");
    if (table.isEmpty())
        right.object = QStringLiteral("the schema %1").arg(name);
    else if (right.column.isEmpty())
        right.object = QStringLiteral("the table %1").arg(name);
    else
        right.object = QStringLiteral("the column %1 of the table %2").arg(right.column, name);
    right.onPublic = table.isEmpty() && schema == u"public";
    right.workTable = table == u"work_table";
    if (right.onPublic)
        right.given = right.privilege != u"CREATE";
    else if (table.isEmpty())
        right.given = deskRole != 0 && right.grantee == deskRole && right.privilege == u"USAGE";
    else if (!right.workTable)
        right.given = right.privilege == u"SELECT";
    else
        right.given = deskRole != 0 && right.grantee == deskRole && right.column.isEmpty()
                      && (right.privilege == u"SELECT" || right.privilege == u"INSERT" || right.privilege == u"DELETE");
    return right;
}

// The rights on the schema `schema` and its tables (only work_table where
// `workTableOnly`) that the setup does not give to the desk's login
// `deskRole`, or whose grant option it does not give.
bool readRights(QSqlDatabase &db, const QString &schema, bool workTableOnly, qint64 deskRole, QList<Right> *rights,
                QString *error, QString *state)
{
    SqlRows rows;
    if (!queryRights(db, schema, workTableOnly, &rows, error, state)) return false;
    static const QRegularExpression keyword(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z]+")));
    for (const QSqlRecord &row : rows) {
        const Right right = rightOf(row, schema, deskRole);
        if (!keyword.match(right.privilege).hasMatch()) {
            if (error) *error = QStringLiteral("the catalog names an unknown right \"%1\"").arg(right.privilege);
            return false;
        }
        if (!right.given || right.grantable) *rights << right;
    }
    return true;
}

// What the work says of a right that it took: the sentence of the role and
// the thing, and the right itself where the sentence lists rights.
std::pair<QString, QString> noteOf(const Right &right, const Server &server)
{
    if (right.onPublic && right.grantee == 0)
        return {QStringLiteral("every login could create objects in the schema public of the database \"%1\", so"
                               " that one desk could make another desk's statements run its code; that right is"
                               " taken away now (REVOKE CREATE ON SCHEMA public FROM PUBLIC)")
                    .arg(server.database),
                {}};
    if (right.onPublic)
        return {QStringLiteral("the login \"%1\" could create objects in the schema public of the database \"%2\","
                               " so that it could make the desks' statements run its code; that right is taken"
                               " away now (REVOKE CREATE ON SCHEMA public FROM %3)")
                    .arg(right.granteeName, server.database, right.quotedGrantee),
                {}};
    return {QStringLiteral("%1 held rights on %2 that vokar-load does not give (")
                .arg(right.grantee == 0 ? QStringLiteral("every login (PUBLIC)")
                                        : QStringLiteral("the login \"%1\"").arg(right.granteeName),
                     right.object),
            right.given ? QStringLiteral("the grant option of ") + right.privilege : right.privilege};
}

} // namespace

Outcome takeRightsNotGiven(QSqlDatabase &db, const Server &server, const QList<DeskRole> &desks, QStringList *said,
                           QString *error, QString *state)
{
    auto notGiven = [&](QList<Right> *rights) {
        if (!readRights(db, QStringLiteral("public"), false, 0, rights, error, state)) return false;
        for (const auto &[schema, role] : desks)
            if (!readRights(db, schema, true, role, rights, error, state)) return false;
        return true;
    };
    QList<Right> rights;
    if (!notGiven(&rights)) return Outcome::Failed;
    // What each role held on each thing, in the catalogue's order.
    QList<std::pair<QString, QStringList>> taken;
    for (const Right &right : rights) {
        const QString statement =
            QStringLiteral("revoke %1%2%3 on %4 from %5 cascade")
                .arg(right.given ? QStringLiteral("grant option for ") : QString(), right.privilege,
                     right.column.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(right.column), right.target,
                     right.quotedGrantee);
        if (!runSqlStatement(db, {QStringLiteral("rights that the setup does not give"), statement}, error, state))
            return Outcome::Failed;
        const auto [note, what] = noteOf(right, server);
        auto held = std::find_if(taken.begin(), taken.end(), [&](const auto &known) { return known.first == note; });
        if (held == taken.end()) held = taken.insert(taken.end(), {note, {}});
        if (!what.isEmpty()) held->second << what;
    }
    QList<Right> stayed;
    if (!notGiven(&stayed)) return Outcome::Failed;
    if (!stayed.isEmpty()) {
        QStringList left;
        for (const Right &right : stayed)
            left << QStringLiteral("    %1%2 on %3 of %4")
                        .arg(right.given ? QStringLiteral("the grant option of ") : QString(), right.privilege,
                             right.object, right.quotedGrantee);
        if (error)
            *error = QStringLiteral("these rights, which vokar-load does not give, stay after the owner \"%1\" took"
                                    " them away; whoever granted them takes them away:\n%2\nNothing was changed.")
                         .arg(server.owner, left.join(u'\n'));
        return Outcome::Failed;
    }
    for (const auto &[note, privileges] : taken)
        *said << (privileges.isEmpty() ? note
                                       : note + privileges.join(QStringLiteral(", "))
                                             + QStringLiteral("); they are taken away now"));
    return Outcome::Done;
}
