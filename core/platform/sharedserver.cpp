#include "core/platform/sharedserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <algorithm>

namespace {

// How long a load waits for tables that other sessions hold open, and how
// often it tries again meanwhile. It asks for its locks without queueing, so
// the desks' own statements never wait behind a load that is still waiting.
constexpr int lockWaitMs = 10000;
constexpr int lockRetryMs = 250;
// PostgreSQL's SQLSTATE of a lock that was not granted (NOWAIT, lock_timeout).
const QString lockNotAvailable = QStringLiteral("55P03");

// The comment that marks a desk's schema: it names the identity (the role's
// OID) of the desk's login, which a rename of the login keeps. Only the
// schema's owner, the database's owner, may write it.
QString deskMark(qint64 role)
{
    return QStringLiteral("work_table of the desk login with the identity %1 (vokar-load --desk)").arg(role);
}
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

const QString serverChecks = QStringLiteral("checks of the server");

// A field of a catalog row, read by its column's name.
QVariant field(const QSqlRecord &row, const char *column) { return row.value(QLatin1String(column)); }
QString text(const QSqlRecord &row, const char *column) { return field(row, column).toString(); }
qint64 number(const QSqlRecord &row, const char *column) { return field(row, column).toLongLong(); }
// A truth value of the catalog, which the queries give as 1 or 0 (the
// driver may give a boolean as a character).
bool isSet(const QSqlRecord &row, const char *column) { return field(row, column).toInt() == 1; }

// A desk's schema: marked, or as an earlier addDeskUser left it; owned by
// the database's owner.
struct Desk {
    QString name;
    QString quoted;      // as the server quotes it
    qint64 role = 0;     // the login of its name; 0 where there is none
    qint64 boundRole = 0; // the identity that its mark names; 0 where the mark names none yet
    QString boundLogin;  // the name of that identity's login now; empty where it exists no more
    bool roleHoldsUsage = false; // the login of its name may use the schema
    QString otherHolders;        // the other logins that may use it, as a message lists them
    int otherHolderCount = 0;
    // As a statement names it: the bound login, else the one other login
    // that may use the schema; empty where there is none or several.
    QString quotedHolder;
};

// The login named for a desk of its own.
struct DeskLogin {
    bool exists = false;
    qint64 role = 0;
    bool superuser = false;
    QString createRole; // the role with CREATEROLE that it is or may act as; empty where none
    bool memberOfOwner = false;
    bool schema = false;
    bool listed = false; // its schema is among the desks'
    // The search path set for it, and where: the login in this database, the
    // login, or every login of this database; empty where none is set.
    QString searchPath;
    bool pathOfLogin = false;
    bool pathInDatabase = false;
};

// What the server's catalog says at the start of the work, in its transaction.
struct Server {
    QString login;       // the login of the session
    QString role;        // the role it acts as
    QString database;
    QString quotedDatabase;
    QString owner;       // the database's owner
    QString quotedOwner; // as the server quotes it
    bool actsAsOwner = false; // the owner, a member of it, or a superuser
    bool hasPublic = false;
    QString publicOwner;
    bool ownersPublic = false; // public belongs to the owner (or to pg_database_owner, as from 15 on)
    bool loaded = false;       // public holds the shared work_table: a load ran
    QList<Desk> desks;
    DeskLogin desk;
};

// A work on the shared schema: its statements; for a desk's setup, the
// desk's login; whether it takes the reference tables first and gives every
// desk its read right at its end (a load).
struct SharedWork {
    QList<SqlStatement> statements;
    QString desk;
    bool load = false;
};

enum class Outcome { Done, Failed, Busy };

bool readServer(QSqlDatabase &db, const QString &desk, Server *server, QString *error)
{
    SqlRows rows;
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
    server->login = text(row, "login");
    server->role = text(row, "acting");
    server->database = text(row, "database");
    server->quotedDatabase = text(row, "quoted_database");
    server->owner = text(row, "owner");
    server->quotedOwner = text(row, "quoted_owner");
    server->actsAsOwner = isSet(row, "acts_as_owner");
    server->hasPublic = isSet(row, "has_public");
    server->publicOwner = text(row, "public_owner");
    server->ownersPublic = isSet(row, "owners_public");
    server->loaded = isSet(row, "loaded");

    // Every desk: each schema of the owner that carries a desk's mark, and
    // each that an earlier addDeskUser left unmarked; the logins that may
    // use it.
    rows.clear();
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "select n.nspname::text as name, quote_ident(n.nspname) as quoted,"
                 " coalesce(r.oid::int8, 0) as role, coalesce(b.oid::int8, m.bound, 0) as bound_role,"
                 " coalesce(b.rolname::text, '') as bound_login,"
                 " exists (select 1 from aclexplode(n.nspacl) a where a.grantee = r.oid"
                 " and a.privilege_type = 'USAGE')::int as role_holds_usage,"
                 " coalesce(h.names, '') as other_holders, h.count as other_holder_count,"
                 " coalesce(quote_ident(b.rolname), case when h.count = 1 then quote_ident(h.first) end, '')"
                 " as quoted_holder"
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
    for (const QSqlRecord &row : rows) {
        server->desks << Desk{text(row, "name"),
                              text(row, "quoted"),
                              number(row, "role"),
                              number(row, "bound_role"),
                              text(row, "bound_login"),
                              isSet(row, "role_holds_usage"),
                              text(row, "other_holders"),
                              int(number(row, "other_holder_count")),
                              text(row, "quoted_holder")};
    }

    if (desk.isEmpty()) return true;
    rows.clear();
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
    DeskLogin &login = server->desk;
    login.exists = !rows.isEmpty();
    if (!login.exists) return true;
    login.role = number(rows[0], "role");
    login.superuser = isSet(rows[0], "superuser");
    login.createRole = text(rows[0], "create_role");
    login.memberOfOwner = isSet(rows[0], "member_of_owner");
    login.schema = isSet(rows[0], "has_schema");
    login.searchPath = text(rows[0], "search_path");
    login.pathOfLogin = isSet(rows[0], "path_of_login");
    login.pathInDatabase = isSet(rows[0], "path_in_database");
    login.listed = std::any_of(server->desks.cbegin(), server->desks.cend(),
                               [&](const Desk &known) { return known.name == desk; });
    return true;
}

// The schemas of a search_path setting, in order, without their quotes.
QStringList schemasOf(const QString &path)
{
    QStringList schemas{QString()};
    bool quoted = false;
    for (int i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c == u'"') {
            if (quoted && i + 1 < path.size() && path[i + 1] == u'"') {
                schemas.last() += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            schemas << QString();
        } else if (quoted || !c.isSpace()) {
            schemas.last() += c;
        }
    }
    return schemas;
}

// Why the search path set for the desk's login keeps its programs from its
// own work_table; empty where none is set or it finds that table first and
// the shared tables after it.
QString searchPathRefusal(const Server &server, const QString &desk)
{
    const DeskLogin &login = server.desk;
    if (login.searchPath.isEmpty() && !login.pathOfLogin && !login.pathInDatabase) return {};
    // The server's own schemas, searched first or not, hold no work_table.
    QStringList schemas = schemasOf(login.searchPath);
    schemas.removeIf([](const QString &schema) { return schema == u"pg_catalog" || schema == u"pg_temp"; });
    if (!schemas.isEmpty() && (schemas.first() == u"$user" || schemas.first() == desk)
        && schemas.contains(QStringLiteral("public")))
        return {};
    QString reset = QStringLiteral("ALTER ROLE %1 RESET search_path").arg(desk);
    if (!login.pathOfLogin)
        reset = QStringLiteral("ALTER DATABASE %1 RESET search_path").arg(server.quotedDatabase);
    else if (login.pathInDatabase)
        reset = QStringLiteral("ALTER ROLE %1 IN DATABASE %2 RESET search_path").arg(desk, server.quotedDatabase);
    return QStringLiteral("%1 the search path \"%2\", with which the programs of \"%3\" do not find its own"
                          " work_table first and the shared tables after it. Reset it (%4;), then run this again")
        .arg(login.pathOfLogin ? QStringLiteral("the login \"%1\" has").arg(desk)
                               : QStringLiteral("every login of the database \"%1\" has").arg(server.database),
             login.searchPath, desk, reset);
}

// Why the work may not run, from what the server's catalog says; empty when
// it may.
QString refusal(const Server &server, const QString &desk)
{
    if (!server.hasPublic)
        return QStringLiteral("the database \"%1\" has no schema public, where the shared tables are kept")
            .arg(server.database);
    if (!server.actsAsOwner)
        return QStringLiteral("the login \"%1\" may not load the shared tables of the database \"%2\" nor set up"
                              " its desks: its owner \"%3\" does that, or a login that is a member of \"%3\", or a"
                              " superuser")
            .arg(server.login, server.database, server.owner);
    if (!desk.isEmpty()) {
        const DeskLogin &login = server.desk;
        if (!login.exists)
            return QStringLiteral("the login \"%1\" does not exist on the server: create it first (createuser)")
                .arg(desk);
        if (desk == server.login || desk == server.role)
            return QStringLiteral("\"%1\" is the login that runs this setup, not a desk").arg(desk);
        if (desk == server.owner)
            return QStringLiteral("\"%1\" owns the database \"%2\": it is not a desk").arg(desk, server.database);
        if (login.superuser) return QStringLiteral("\"%1\" is a superuser, not a desk").arg(desk);
        if (login.memberOfOwner)
            return QStringLiteral("\"%1\" is a member of \"%2\", the owner of the database \"%3\", and has its rights"
                                  " over every desk's rows and the shared tables: it is not a desk")
                .arg(desk, server.owner, server.database);
        if (!login.createRole.isEmpty())
            return QStringLiteral("\"%1\" may create roles (CREATEROLE%2), and with that give itself the rights of"
                                  " any login that is not a superuser, every desk's among them: it is not a desk")
                .arg(desk, login.createRole == desk ? QString()
                                                    : QStringLiteral(", as a member of \"%1\"").arg(login.createRole));
        if (login.schema && !login.listed)
            return QStringLiteral("the schema \"%1\" exists and was not made by vokar-load --desk: it stays as it is")
                .arg(desk);
        if (const QString path = searchPathRefusal(server, desk); !path.isEmpty()) return path;
    }
    if (!server.ownersPublic)
        return QStringLiteral("the schema public of the database \"%1\" belongs to \"%2\", not to the database's"
                              " owner \"%3\" (as in a database that began before PostgreSQL 15), so that neither"
                              " can \"%3\" create the shared tables there nor keep other logins from creating"
                              " objects there. The server's superuser runs, in the database \"%1\":\n"
                              "    ALTER SCHEMA public OWNER TO %4;\n"
                              "then vokar-load takes the right to create in public from every other login itself")
            .arg(server.database, server.publicOwner, server.owner, server.quotedOwner);
    if (!desk.isEmpty() && !server.loaded)
        return QStringLiteral("the database \"%1\" holds no shared tables yet: load them first (vokar-load"
                              " DATA_DIR), then run this again")
            .arg(server.database);
    QStringList desks;
    for (const Desk &known : server.desks) {
        QString held;
        if (known.boundRole != 0) {
            if (known.role == known.boundRole) continue;
            held = known.boundLogin.isEmpty()
                       ? QStringLiteral("is the desk of a login that no longer exists")
                       : QStringLiteral("is the desk of the login now named \"%1\"").arg(known.boundLogin);
        } else {
            if (known.roleHoldsUsage) continue;
            held = known.otherHolderCount == 0
                       ? QStringLiteral("was set up by an earlier vokar-load --desk, and no login holds its rights")
                       : QStringLiteral("was set up by an earlier vokar-load --desk, and its rights are held by"
                                        " \"%1\"")
                             .arg(known.otherHolders);
        }
        QString what = QStringLiteral("    the schema \"%1\" %2").arg(known.name, held);
        if (known.role != 0)
            what += QStringLiteral(", not of the login \"%1\"").arg(known.name);
        what += QStringLiteral(": ");
        if (!known.quotedHolder.isEmpty())
            what += QStringLiteral("rename the schema with its login (ALTER SCHEMA %1 RENAME TO %2;), or ")
                        .arg(known.quoted, known.quotedHolder);
        what += QStringLiteral("remove that desk with its rows (DROP SCHEMA %1 CASCADE;)").arg(known.quoted);
        desks << what;
    }
    if (!desks.isEmpty())
        return QStringLiteral("a desk's schema is bound to another login than the one of its name, so that the"
                              " login of that name would take over the rows and rights of another. The database's"
                              " owner \"%1\" runs, in the database \"%2\", what this says:\n%3\nthen runs this again")
            .arg(server.owner, server.database, desks.join(u'\n'));
    return {};
}

// Why the work may not run while public holds what another login made
// there: functions, operators, types, tables, views and sequences that
// neither the database's owner nor a superuser owns (what goes with such an
// object, as a table's row type, goes with its drop). The statements of the
// desks and of the administrator would run them, as the login that runs
// them. Empty where public holds none.
Outcome foreignObjects(QSqlDatabase &db, const Server &server, QString *why, QString *error, QString *state)
{
    SqlRows rows;
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "select x.kind, x.name, x.target, pg_get_userbyid(x.owner)::text as login from ("
                 "select case p.prokind when 'p' then 'procedure' when 'a' then 'aggregate' else 'function' end"
                 " as kind, p.oid::regprocedure::text as name, p.oid::regprocedure::text as target,"
                 " p.proowner as owner, 'pg_proc'::regclass as catalog, p.oid as id, 5 as rank"
                 " from pg_proc p where p.pronamespace = 'public'::regnamespace"
                 " union all select 'operator', o.oid::regoperator::text,"
                 " format('public.%s (%s, %s)', o.oprname, case when o.oprleft = 0 then 'NONE'"
                 " else format_type(o.oprleft, null) end, format_type(o.oprright, null)),"
                 " o.oprowner, 'pg_operator'::regclass, o.oid, 1"
                 " from pg_operator o where o.oprnamespace = 'public'::regnamespace"
                 " union all select case c.relkind when 'v' then 'view' when 'm' then 'materialized view'"
                 " when 'S' then 'sequence' when 'f' then 'foreign table' else 'table' end,"
                 " c.oid::regclass::text, c.oid::regclass::text, c.relowner, 'pg_class'::regclass, c.oid,"
                 " case when c.relkind in ('v', 'm') then 2 when c.relkind = 'S' then 4 else 3 end"
                 " from pg_class c where c.relnamespace = 'public'::regnamespace"
                 " and c.relkind in ('r', 'p', 'v', 'm', 'S', 'f')"
                 " union all select case t.typtype when 'd' then 'domain' else 'type' end,"
                 " t.oid::regtype::text, t.oid::regtype::text, t.typowner, 'pg_type'::regclass, t.oid, 6"
                 " from pg_type t where t.typnamespace = 'public'::regnamespace) x"
                 " join pg_roles r on r.oid = x.owner"
                 " where not r.rolsuper and x.owner <> (select datdba from pg_database"
                 " where datname = current_database())"
                 " and not exists (select 1 from pg_depend p where p.classid = x.catalog and p.objid = x.id"
                 " and p.deptype in ('i', 'a', 'e'))"
                 " order by x.rank, x.name")},
            error, state, {}, &rows))
        return Outcome::Failed;
    if (rows.isEmpty()) return Outcome::Done;
    QStringList made, drops;
    for (const QSqlRecord &row : rows) {
        made << QStringLiteral("%1 %2 (login \"%3\")").arg(text(row, "kind"), text(row, "name"), text(row, "login"));
        drops << QStringLiteral("    DROP %1 %2;").arg(text(row, "kind").toUpper(), text(row, "target"));
    }
    *why = QStringLiteral("the schema public of the database \"%1\" holds what other logins than its owner \"%2\""
                          " made there, which the statements of the desks and of the administrator would run or"
                          " use as theirs: %3. The owner drops them, after a look at what they do and hold, in"
                          " the database \"%1\":\n%4\nthen runs this again")
               .arg(server.database, server.owner, made.join(QStringLiteral(", ")), drops.join(u'\n'));
    return Outcome::Done;
}

// A right on a schema, a table or a column of a table, as the catalog
// lists it.
struct Right {
    QString object;     // "the schema x", "the table x.work_table", "the column c of the table x.work_table"
    QString target;     // what a REVOKE names: "SCHEMA x", "TABLE x.work_table"
    QString column;     // quoted, for a column's right
    qint64 grantee = 0; // 0: PUBLIC
    QString granteeName;
    QString quotedGrantee;
    QString privilege;
    bool grantable = false;
    bool onPublic = false;  // on the schema public itself
    bool workTable = false; // on a work_table or one of its columns
    bool given = false;     // the setup gives it, the grant option aside
};

// The rights that roles other than the owners hold on the schema `schema`
// and on its tables (only work_table where `workTableOnly`) and their
// columns, each as the setup gives it or not to the desk's login
// `deskRole` (0: none). What the setup gives: on public, every right but
// CREATE stays as it is; a desk's login uses its schema and selects,
// inserts and deletes in its work_table; every role may select in the
// shared tables; no other right on a desk's schema or on a work_table.
bool readRights(QSqlDatabase &db, const QString &schema, bool workTableOnly, qint64 deskRole, QList<Right> *rights,
                QString *error, QString *state)
{
    SqlRows rows;
    const char *grantee = "a.grantee::int8 as grantee,"
                          " case when a.grantee = 0 then '' else pg_get_userbyid(a.grantee)::text end as grantee_name,"
                          " case when a.grantee = 0 then 'PUBLIC' else quote_ident(pg_get_userbyid(a.grantee)) end"
                          " as quoted_grantee, a.privilege_type::text as privilege, a.is_grantable::int as grantable";
    if (!runSqlStatement(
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
            error, state, {schema, schema, workTableOnly ? 1 : 0}, &rows))
        return false;
    static const QRegularExpression keyword(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z]+")));
    for (const QSqlRecord &row : rows) {
        Right right;
        right.target = text(row, "target");
        right.column = text(row, "column_name");
        const QString table = text(row, "table_name");
        const QString name = text(row, "name");
        if (table.isEmpty())
            right.object = QStringLiteral("the schema %1").arg(name);
        else if (right.column.isEmpty())
            right.object = QStringLiteral("the table %1").arg(name);
        else
            right.object = QStringLiteral("the column %1 of the table %2").arg(right.column, name);
        right.grantee = number(row, "grantee");
        right.granteeName = text(row, "grantee_name");
        right.quotedGrantee = text(row, "quoted_grantee");
        right.privilege = text(row, "privilege");
        right.grantable = isSet(row, "grantable");
        right.onPublic = table.isEmpty() && schema == u"public";
        right.workTable = table == u"work_table";
        if (!keyword.match(right.privilege).hasMatch()) {
            if (error) *error = QStringLiteral("the catalog names an unknown right \"%1\"").arg(right.privilege);
            return false;
        }
        if (right.onPublic)
            right.given = right.privilege != u"CREATE";
        else if (table.isEmpty())
            right.given = deskRole != 0 && right.grantee == deskRole && right.privilege == u"USAGE";
        else if (!right.workTable)
            right.given = right.privilege == u"SELECT";
        else
            right.given = deskRole != 0 && right.grantee == deskRole && right.column.isEmpty()
                          && (right.privilege == u"SELECT" || right.privilege == u"INSERT"
                              || right.privilege == u"DELETE");
        if (!right.given || right.grantable) *rights << right;
    }
    return true;
}

// Takes every right on public, on its tables and on the desks' schemas and
// work_tables (`desks`: each desk's schema and login) that the setup does not
// give (a right, or the grant option of a right that it gives), and says
// so; fails where one stays.
Outcome takeRightsNotGiven(QSqlDatabase &db, const Server &server, const QList<std::pair<QString, qint64>> &desks,
                           QStringList *said, QString *error, QString *state)
{
    auto notGiven = [&](QList<Right> *rights) {
        if (!readRights(db, QStringLiteral("public"), false, 0, rights, error, state)) return false;
        for (const auto &[schema, role] : desks)
            if (!readRights(db, schema, true, role, rights, error, state)) return false;
        return true;
    };
    QList<Right> rights;
    if (!notGiven(&rights)) return Outcome::Failed;
    // What each role held on each thing, in the catalog's order.
    QList<std::pair<QString, QStringList>> taken;
    for (const Right &right : rights) {
        const QString statement =
            QStringLiteral("revoke %1%2%3 on %4 from %5 cascade")
                .arg(right.given ? QStringLiteral("grant option for ") : QString(), right.privilege,
                     right.column.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(right.column), right.target,
                     right.quotedGrantee);
        if (!runSqlStatement(db, {QStringLiteral("rights that the setup does not give"), statement}, error, state))
            return Outcome::Failed;
        QString note;
        if (right.onPublic && right.grantee == 0)
            note = QStringLiteral("every login could create objects in the schema public of the database \"%1\", so"
                                  " that one desk could make another desk's statements run its code; that right is"
                                  " taken away now (REVOKE CREATE ON SCHEMA public FROM PUBLIC)")
                       .arg(server.database);
        else if (right.onPublic)
            note = QStringLiteral("the login \"%1\" could create objects in the schema public of the database \"%2\","
                                  " so that it could make the desks' statements run its code; that right is taken"
                                  " away now (REVOKE CREATE ON SCHEMA public FROM %3)")
                       .arg(right.granteeName, server.database, right.quotedGrantee);
        else
            note = QStringLiteral("%1 held rights on %2 that vokar-load does not give (")
                       .arg(right.grantee == 0 ? QStringLiteral("every login (PUBLIC)")
                                               : QStringLiteral("the login \"%1\"").arg(right.granteeName),
                            right.object);
        const QString what = right.onPublic ? QString()
                             : right.given ? QStringLiteral("the grant option of ") + right.privilege
                                           : right.privilege;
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

// One try of the work in one transaction: the checks, the reference tables
// taken (a load), the statements, the mark of each desk that its login's
// identity binds, the desks' read right, the rights that the setup does not
// give taken; Busy when a table is held by another session.
Outcome attemptSharedWork(QSqlDatabase &db, const SharedWork &work, QString *error, QStringList *said)
{
    QString state;
    auto stop = [&](Outcome outcome) {
        db.rollback();
        return outcome;
    };
    auto run = [&](const SqlStatement &statement) { return runSqlStatement(db, statement, error, &state); };
    auto failed = [&] { return stop(state == lockNotAvailable ? Outcome::Busy : Outcome::Failed); };
    auto refuse = [&](const QString &why) {
        if (error) *error = why + QStringLiteral(". Nothing was changed.");
        return stop(Outcome::Failed);
    };

    if (!db.transaction()) {
        if (error) *error = db.lastError().text();
        return Outcome::Failed;
    }
    // The checks see the server's own catalog only: nothing that a login
    // made in another schema takes part in them.
    Server server;
    if (!run({serverChecks, QStringLiteral("set local search_path = pg_catalog")})
        || !run({serverChecks, QStringLiteral("set local lock_timeout = %1").arg(lockWaitMs)})
        || !readServer(db, work.desk, &server, error))
        return failed();
    if (const QString why = refusal(server, work.desk); !why.isEmpty()) return refuse(why);
    QString foreign;
    if (foreignObjects(db, server, &foreign, error, &state) != Outcome::Done) return failed();
    if (!foreign.isEmpty()) return refuse(foreign);

    // The rest runs as the owner, whichever login may act as it, so that
    // what it creates is the owner's.
    if (!run({serverChecks, QStringLiteral("set local role ") + server.quotedOwner})) return failed();
    if (work.load) {
        SqlRows tables;
        if (!runSqlStatement(db,
                             {serverChecks, QStringLiteral("select 'public.' || quote_ident(c.relname) as name"
                                                           " from pg_class c"
                                                           " where c.relnamespace = 'public'::regnamespace"
                                                           " and c.relkind = 'r' and c.relname <> 'work_table'"
                                                           " and pg_has_role(c.relowner, 'USAGE') order by c.relname")},
                             error, &state, {}, &tables))
            return failed();
        QStringList names;
        for (const QSqlRecord &table : tables) names << text(table, "name");
        if (!names.isEmpty()
            && !run({serverChecks, QStringLiteral("lock table %1 in access exclusive mode nowait")
                                       .arg(names.join(QStringLiteral(", ")))}))
            return failed();
    }
    if (!run({serverChecks, QStringLiteral("set local search_path = public")})) return failed();
    for (const SqlStatement &statement : work.statements)
        if (!run(statement)) return failed();
    // Each desk's schema names the identity of its login; one that an earlier
    // addDeskUser set up is bound, as it is, with its rows, by the first work
    // that sees it.
    QList<std::pair<QString, qint64>> desks;
    QStringList quotedDesks;
    for (const Desk &desk : server.desks) {
        desks << std::pair{desk.name, desk.role};
        quotedDesks << desk.quoted;
        if (desk.boundRole != 0) continue;
        if (!run({QStringLiteral("desk user ") + desk.name,
                  QStringLiteral("comment on schema %1 is '%2'").arg(desk.quoted, deskMark(desk.role))}))
            return failed();
        *said << QStringLiteral("the desk \"%1\", set up by an earlier vokar-load --desk, is taken over as it is,"
                                " with its rows (its schema is marked as the desk of that login now)")
                     .arg(desk.name);
    }
    if (!work.desk.isEmpty()) {
        if (!server.desk.listed) desks << std::pair{work.desk, server.desk.role};
        const QString quoted = db.driver()->escapeIdentifier(work.desk, QSqlDriver::TableName);
        if (!run({QStringLiteral("desk user ") + work.desk,
                  QStringLiteral("comment on schema %1 is '%2'").arg(quoted, deskMark(server.desk.role))}))
            return failed();
    }
    if (work.load && !quotedDesks.isEmpty()) {
        const QString granted = quotedDesks.join(QStringLiteral(", "));
        const QString origin = QStringLiteral("read right of the desks");
        if (!run({origin, QStringLiteral("grant select on all tables in schema public to ") + granted})
            || !run({origin, QStringLiteral("revoke all on public.work_table from ") + granted}))
            return failed();
    }
    if (takeRightsNotGiven(db, server, desks, said, error, &state) != Outcome::Done) return failed();
    if (!db.commit()) {
        if (error) *error = db.lastError().text();
        return stop(Outcome::Failed);
    }
    return Outcome::Done;
}

// The sessions that hold tables of public open, as a message.
QString busyMessage(QSqlDatabase &db)
{
    SqlRows rows;
    QString ignored;
    if (db.transaction()) {
        if (runSqlStatement(db, {serverChecks, QStringLiteral("set local search_path = pg_catalog")}, &ignored))
            runSqlStatement(db,
                            {serverChecks,
                             QStringLiteral("select h.pid::text as pid, coalesce(a.usename::text, '') as login,"
                                            " coalesce(a.application_name, '') as application"
                                            " from (select distinct l.pid from pg_locks l"
                                            " join pg_class c on c.oid = l.relation"
                                            " where l.granted and l.pid <> pg_backend_pid()"
                                            " and c.relnamespace = 'public'::regnamespace"
                                            " and l.database = (select oid from pg_database"
                                            " where datname = current_database())) h"
                                            " left join pg_stat_activity a on a.pid = h.pid order by h.pid")},
                            &ignored, nullptr, {}, &rows);
        db.rollback();
    }
    QStringList sessions;
    for (const QSqlRecord &row : rows) {
        QString session = QStringLiteral("session %1 of the login \"%2\"").arg(text(row, "pid"), text(row, "login"));
        if (!text(row, "application").isEmpty()) session += QStringLiteral(" (%1)").arg(text(row, "application"));
        sessions << session;
    }
    return QStringLiteral("other sessions hold tables of the schema public open; after waiting %1 s for them,"
                          " nothing was changed. Holding them: %2. Run this again once they have ended their"
                          " transactions.")
        .arg(lockWaitMs / 1000)
        .arg(sessions.isEmpty() ? QStringLiteral("no session any more") : sessions.join(QStringLiteral("; ")));
}

bool runSharedWork(const QSqlDatabase &constDb, const SharedWork &work, QString *error, QStringList *notes)
{
    QSqlDatabase db = constDb;
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        QStringList said;
        switch (attemptSharedWork(db, work, error, &said)) {
        case Outcome::Done:
            if (notes) *notes << said;
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::Busy:
            break;
        }
        if (waiting.elapsed() >= lockWaitMs) {
            if (error) *error = busyMessage(db);
            return false;
        }
        QThread::msleep(lockRetryMs);
    }
}

} // namespace

bool loadSharedTables(const QSqlDatabase &db, const QList<SqlStatement> &statements, QString *error, QStringList *notes)
{
    return runSharedWork(db, SharedWork{statements, {}, true}, error, notes);
}

bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes)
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
    // The mark that binds the schema to the login follows these, in the
    // work's transaction, where the login's identity is read.
    SharedWork work{{}, user, false};
    for (const QString &sql : {QStringLiteral("create schema if not exists %1"),
                               QStringLiteral("grant usage on schema %1 to %1"),
                               QStringLiteral("create table if not exists %1.work_table (like public.work_table)"),
                               QStringLiteral("grant select, insert, delete on %1.work_table to %1"),
                               QStringLiteral("grant select on all tables in schema public to %1"),
                               QStringLiteral("revoke all on public.work_table from %1")})
        work.statements << SqlStatement{origin, QString(sql).arg(name)};
    return runSharedWork(db, work, error, notes);
}
