/*
 * Reads from the server's catalogue what a work on the shared "vokar" needs before it acts: the
 * session and who owns the database, every desk schema, and, for a setup, the login it names.
 * readServer is the entry point and calls the helpers in order: readDatabase fills the Server's
 * own fields, readDesks appends one Desk per qualifying schema, and only when a desk name is given
 * does readDeskLogin fill server->desk. Each query runs through runSqlStatement with serverChecks
 * as its source. The first failure makes readServer return false and leaves what was already read
 * in Server. bindingOf judges a Desk from the fields readDesks gave it.
 */
#include "core/administration/catalogue.h"

#include <QSqlDatabase>

#include <algorithm>

const QString serverChecks = QStringLiteral("checks of the server");

QString fieldText(const QSqlRecord &row, const char *column) { return row.value(QLatin1String(column)).toString(); }
qint64 fieldNumber(const QSqlRecord &row, const char *column)
{
    return row.value(QLatin1String(column)).toLongLong();
}
// Only an exact 1 counts as set, so a null value or a 0 reads as false; this is why the queries
// cast their truth values to int before they get here.
bool fieldSet(const QSqlRecord &row, const char *column) { return row.value(QLatin1String(column)).toInt() == 1; }

// For role 16384 the text reads "work_table of the desk login with the identity 16384 (vokar-load
// --desk)", which deskMarkPattern matches in full, giving 16384 back to readDesks.
QString deskMark(qint64 role)
{
    return QStringLiteral("work_table of the desk login with the identity %1 (vokar-load --desk)").arg(role);
}

// A mark that names an identity decides alone: the rows are the login of the schema's name only
// when that identity is this login. Without such a mark, the login of its name holding USAGE is
// enough. Otherwise quotedHolder chooses Renamed over Unbound.
DeskBinding bindingOf(const Desk &desk)
{
    // Mark names 16384 and the login of the name is 16384: Own. Mark names 16384 and that login is
    // 16390 or absent (0): Renamed if quotedHolder is "clerk", Unbound if it is empty.
    if (desk.boundRole != 0 ? desk.boundRole == desk.role : desk.roleHoldsUsage) return DeskBinding::Own;
    return desk.quotedHolder.isEmpty() ? DeskBinding::Unbound : DeskBinding::Renamed;
}

namespace {

// Used by substring(... from ?) in readDesks, where the capturing group becomes the bound
// identity; because it is anchored at both ends, any other text or more than ten digits yields
// null and binds nothing.
const QString deskMarkPattern =
    QStringLiteral("^work_table of the desk login with the identity ([0-9]{1,10}) \\(vokar-load --desk\\)$");
// The mark that the earlier vokar-load --desk wrote: the login by its name.
const QString earlierDeskMark = QStringLiteral("work_table of the desk login of this name (vokar-load --desk)");

// A schema that an earlier addDeskUser left without the mark, as it left it
// (n the schema, r the login of its name, d the database): owned by the
// database's owner, the login's USAGE granted by name, and its table
// work_table the one thing in it. Whatever a schema holds depends on it (as
// its drop sees it), an index on its table only through the table.
const char *earlierDeskSql = "r.rolcanlogin and not r.rolsuper and r.oid <> d.datdba and n.nspowner = d.datdba"
                             " and exists (select 1 from aclexplode(n.nspacl) a"
                             " where a.grantee = r.oid and a.privilege_type = 'USAGE')"
                             " and (select count(*) from pg_class c where c.relnamespace = n.oid) = 1"
                             " and exists (select 1 from pg_class c where c.relnamespace = n.oid"
                             " and c.relname = 'work_table' and c.relkind = 'r')"
                             " and (select count(*) from pg_depend p where p.refclassid = 'pg_namespace'::regclass"
                             " and p.refobjid = n.oid) = 1";

// The session, the database, its owner and its schema public.
bool readDatabase(QSqlDatabase &db, Server *server, QString *error)
{
    SqlRows rows;
    // The database's row is found by current_database(), and the left join to the one schema named
    // public keeps that row when public is missing, with false flags and an empty owner. A result
    // of any other size also returns false.
    if (!runSqlStatement(db,
                         {serverChecks,
                          QStringLiteral(
                              "select session_user::text as login, current_user::text as acting,"
                              " d.datname::text as database, quote_ident(d.datname) as quoted_database,"
                              " pg_get_userbyid(d.datdba)::text as owner,"
                              " quote_ident(pg_get_userbyid(d.datdba)) as quoted_owner,"
                              " pg_has_role(session_user, d.datdba, 'MEMBER')::int as acts_as_owner,"
                              " (n.oid is not null)::int as has_public,"
                              " coalesce(pg_get_userbyid(n.nspowner)::text, '') as public_owner,"
                              " coalesce(n.nspowner in (d.datdba, 'pg_database_owner'::regrole), false)::int"
                              " as owners_public,"
                              " (to_regclass('public.work_table') is not null)::int as loaded"
                              " from pg_database d left join pg_namespace n on n.nspname = 'public'"
                              " where d.datname = current_database()")},
                         error, nullptr, {}, &rows)
        || rows.size() != 1)
        return false;
    const QSqlRecord &row = rows[0];
    server->login = fieldText(row, "login");
    // session_user is the login that connected; current_user differs from it after a SET ROLE.
    server->role = fieldText(row, "acting");
    server->database = fieldText(row, "database");
    server->quotedDatabase = fieldText(row, "quoted_database");
    server->owner = fieldText(row, "owner");
    server->quotedOwner = fieldText(row, "quoted_owner");
    server->actsAsOwner = fieldSet(row, "acts_as_owner");
    server->hasPublic = fieldSet(row, "has_public");
    server->publicOwner = fieldText(row, "public_owner");
    server->ownersPublic = fieldSet(row, "owners_public");
    server->loaded = fieldSet(row, "loaded");
    return true;
}

// Every desk: each schema of the owner that carries a desk's mark, and each
// that an earlier addDeskUser left unmarked; the logins that may use it.
bool readDesks(QSqlDatabase &db, QList<Desk> *desks, QString *error)
{
    // Other holders are USAGE grantees other than PUBLIC (grantee 0), the schema's owner and the
    // login of its name, joined by '", "' so a message can quote them. bound_role keeps the mark's
    // identity even when no role has it now, leaving only boundLogin empty. The name-keyed earlier
    // mark gives 0. quoted_holder is the bound login only while it holds USAGE, or, with no
    // identity in the mark, the other holder when there is exactly one.
    SqlRows rows;
    // Keeps the owner's schemas whose comment is the earlier mark (second parameter), yields an
    // identity through deskMarkPattern (first parameter), or, with a login of their name, matches
    // earlierDeskSql, which is spliced in as %1 over the aliases n, r and d. quoted_aside takes
    // the first free name among the name cut to 54 characters plus "_kept", then "_kept2" and so
    // on up to "_kept100": "ledger" gives "ledger_kept" unless that name is taken, and when all
    // are taken the result reads empty.
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "select n.oid::int8 as id, n.nspname::text as name, quote_ident(n.nspname) as quoted,"
                 " (select quote_ident(a.name) from generate_series(1, 100) g cross join lateral"
                 " (select left(n.nspname, 54) || '_kept' || case when g > 1 then g::text else '' end as name) a"
                 " where not exists (select 1 from pg_namespace o where o.nspname = a.name) order by g limit 1)"
                 " as quoted_aside,"
                 " coalesce(r.oid::int8, 0) as role, coalesce(b.oid::int8, m.bound, 0) as bound_role,"
                 " coalesce(b.rolname::text, '') as bound_login,"
                 " exists (select 1 from aclexplode(n.nspacl) a where a.grantee = r.oid"
                 " and a.privilege_type = 'USAGE')::int as role_holds_usage,"
                 " coalesce(h.names, '') as other_holders, h.count as other_holder_count,"
                 " coalesce(case when m.bound is null then case when h.count = 1 then quote_ident(h.first) end"
                 " when exists (select 1 from aclexplode(n.nspacl) a where a.grantee = b.oid"
                 " and a.privilege_type = 'USAGE') then quote_ident(b.rolname) end, '') as quoted_holder"
                 " from pg_namespace n join pg_database d on d.datname = current_database()"
                 " left join pg_roles r on r.rolname = n.nspname"
                 " cross join lateral (select obj_description(n.oid, 'pg_namespace') as mark) k"
                 " cross join lateral (select substring(k.mark from ?)::int8 as bound) m"
                 " left join pg_roles b on b.oid::int8 = m.bound"
                 " cross join lateral (select string_agg(g.name, '\", \"' order by g.name) as names,"
                 " count(*)::int as count, min(g.name) as first"
                 " from (select distinct pg_get_userbyid(a.grantee)::text as name from aclexplode(n.nspacl) a"
                 " where a.privilege_type = 'USAGE' and a.grantee <> 0 and a.grantee <> n.nspowner"
                 " and a.grantee is distinct from r.oid) g) h"
                 " where n.nspowner = d.datdba and (k.mark = ? or m.bound is not null"
                 " or (r.oid is not null and %1))"
                 " order by n.nspname")
                 .arg(QLatin1String(earlierDeskSql))},
            error, nullptr, {deskMarkPattern, earlierDeskMark}, &rows))
        return false;
    // Appends to what desks already held, in schema-name order.
    for (const QSqlRecord &row : rows)
        *desks << Desk{.id = fieldNumber(row, "id"),
                       .name = fieldText(row, "name"),
                       .quoted = fieldText(row, "quoted"),
                       .quotedAside = fieldText(row, "quoted_aside"),
                       .role = fieldNumber(row, "role"),
                       .boundRole = fieldNumber(row, "bound_role"),
                       .boundLogin = fieldText(row, "bound_login"),
                       .roleHoldsUsage = fieldSet(row, "role_holds_usage"),
                       .otherHolders = fieldText(row, "other_holders"),
                       .otherHolderCount = int(fieldNumber(row, "other_holder_count")),
                       .quotedHolder = fieldText(row, "quoted_holder")};
    return true;
}

// The login named for a desk: its kind, its schema, its search path.
bool readDeskLogin(QSqlDatabase &db, const QString &desk, DeskLogin *login, QString *error)
{
    SqlRows rows;
    // create_role is the alphabetically first role with CREATEROLE that the login is a member of,
    // counting itself. Of the search_path entries for the login in this database, for the login
    // everywhere, and for every login of this database, the ordering takes the first in that
    // order, because false sorts before true. substring from 13 drops the 12 characters of
    // "search_path=", so "search_path=ledger, public" gives "ledger, public".
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "select r.oid::int8 as role, r.rolsuper::int as superuser,"
                 " coalesce((select min(s.rolname::text) from pg_roles s where s.rolcreaterole"
                 " and pg_has_role(r.oid, s.oid, 'MEMBER')), '') as create_role,"
                 " pg_has_role(r.oid, d.datdba, 'MEMBER')::int as member_of_owner,"
                 " (n.oid is not null)::int as has_schema,"
                 " coalesce(p.setting, '') as search_path, coalesce(p.of_login, 0) as path_of_login,"
                 " coalesce(p.in_database, 0) as path_in_database"
                 " from pg_roles r join pg_database d on d.datname = current_database()"
                 " left join pg_namespace n on n.nspname = r.rolname"
                 " left join lateral (select substring(c.setting from 13) as setting,"
                 " (s.setrole <> 0)::int as of_login, (s.setdatabase <> 0)::int as in_database"
                 " from pg_db_role_setting s cross join lateral unnest(s.setconfig) c(setting)"
                 " where c.setting like 'search\\_path=%' and ((s.setrole = r.oid and s.setdatabase in (0, d.oid))"
                 " or (s.setrole = 0 and s.setdatabase = d.oid))"
                 " order by s.setrole = 0, s.setdatabase = 0 limit 1) p on true"
                 " where r.rolname = ?")},
            error, nullptr, {desk}, &rows))
        return false;
    // No row means no role with exactly that name; the work goes on with exists false and every
    // other field at its default.
    login->exists = !rows.isEmpty();
    if (!login->exists) return true;
    const QSqlRecord &row = rows[0];
    login->role = fieldNumber(row, "role");
    login->superuser = fieldSet(row, "superuser");
    login->createRole = fieldText(row, "create_role");
    login->memberOfOwner = fieldSet(row, "member_of_owner");
    login->schema = fieldSet(row, "has_schema");
    login->searchPath = fieldText(row, "search_path");
    login->pathOfLogin = fieldSet(row, "path_of_login");
    login->pathInDatabase = fieldSet(row, "path_in_database");
    return true;
}

} // namespace

bool readServer(QSqlDatabase &db, const QString &desk, Server *server, QString *error)
{
    if (!readDatabase(db, server, error) || !readDesks(db, &server->desks, error)) return false;
    if (desk.isEmpty()) return true;
    if (!readDeskLogin(db, desk, &server->desk, error)) return false;
    // True only when one of the qualifying schemas has exactly the login's name, so a schema of
    // that name without a mark or the earlier layout leaves it false.
    server->desk.listed = std::any_of(server->desks.cbegin(), server->desks.cend(),
                                      [&](const Desk &known) { return known.name == desk; });
    return true;
}
