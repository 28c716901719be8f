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

// The comment that marks a schema made by addDeskUser, and its statement
// (a constant text) for the schema %1.
const QString deskMark = QStringLiteral("work_table of the desk login of this name (vokar-load --desk)");
const QString markDeskSql = QStringLiteral("comment on schema %1 is '") + deskMark + u'\'';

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

// A login with a desk's schema: marked, or as an earlier addDeskUser left it.
struct Desk {
    QString name;
    QString quoted; // as the server quotes it
    bool marked = false;
};

// What the server's catalog says at the start of the work, in its transaction.
struct Server {
    QString login;       // the login of the session
    QString role;        // the role it acts as
    QString database;
    QString owner;       // the database's owner
    QString quotedOwner; // as the server quotes it
    bool actsAsOwner = false;    // the owner, a member of it, or a superuser
    bool hasPublic = false;
    bool publicOpen = false;     // every login may create in public
    bool mayClosePublic = false; // the role has the privileges of public's owner
    QList<Desk> desks;
    // The login named for a desk of its own.
    bool deskExists = false;
    bool deskSuperuser = false;
    bool deskSchema = false;
    bool deskListed = false; // its schema is among the desks'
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

// Whether every login may create in public: PUBLIC's entry of the schema's
// rights (by default the owner's only).
const char *publicOpenSql = "select coalesce((select bool_or(a.grantee = 0 and a.privilege_type = 'CREATE')"
                            " from aclexplode(coalesce(n.nspacl, acldefault('n', n.nspowner))) a), false)"
                            " from pg_namespace n where n.nspname = 'public'";

// A field of a catalog row, read by its column's name.
QString text(const QSqlRecord &row, const char *column) { return row.value(QLatin1String(column)).toString(); }
// A truth value of the catalog, which the queries give as 1 or 0 (the
// driver may give a boolean as a character).
bool isSet(const QSqlRecord &row, const char *column) { return row.value(QLatin1String(column)).toInt() == 1; }

bool readServer(QSqlDatabase &db, const QString &desk, Server *server, QString *error)
{
    SqlRows rows;
    if (!runSqlStatement(db,
                      {serverChecks,
                       QStringLiteral(
                           "select session_user::text as login, current_user::text as acting,"
                           " d.datname::text as database, pg_get_userbyid(d.datdba)::text as owner,"
                           " quote_ident(pg_get_userbyid(d.datdba)) as quoted_owner,"
                           " pg_has_role(session_user, d.datdba, 'MEMBER')::int as acts_as_owner,"
                           " (n.oid is not null)::int as has_public,"
                           " coalesce(pg_has_role(current_user, n.nspowner, 'USAGE'), false)::int as may_close_public,"
                           " (%1)::int as public_open"
                           " from pg_database d left join pg_namespace n on n.nspname = 'public'"
                           " where d.datname = current_database()")
                           .arg(QLatin1String(publicOpenSql))},
                      error, nullptr, {}, &rows)
        || rows.size() != 1)
        return false;
    const QSqlRecord &row = rows[0];
    server->login = text(row, "login");
    server->role = text(row, "acting");
    server->database = text(row, "database");
    server->owner = text(row, "owner");
    server->quotedOwner = text(row, "quoted_owner");
    server->actsAsOwner = isSet(row, "acts_as_owner");
    server->hasPublic = isSet(row, "has_public");
    server->mayClosePublic = isSet(row, "may_close_public");
    server->publicOpen = isSet(row, "public_open");

    rows.clear();
    if (!runSqlStatement(db,
                      {serverChecks,
                       QStringLiteral("select n.nspname::text as name, quote_ident(n.nspname) as quoted, m.marked::int as marked"
                                      " from pg_namespace n"
                                      " join pg_roles r on r.rolname = n.nspname"
                                      " join pg_database d on d.datname = current_database()"
                                      " cross join lateral (select coalesce(obj_description(n.oid, 'pg_namespace')"
                                      " = ?, false) as marked) m"
                                      " where m.marked or (%1)"
                                      " order by n.nspname")
                           .arg(QLatin1String(earlierDeskSql))},
                      error, nullptr, {deskMark}, &rows))
        return false;
    for (const QSqlRecord &row : rows)
        server->desks << Desk{text(row, "name"), text(row, "quoted"), isSet(row, "marked")};

    if (desk.isEmpty()) return true;
    rows.clear();
    if (!runSqlStatement(db,
                      {serverChecks, QStringLiteral("select r.rolsuper::int as superuser, (n.oid is not null)::int as has_schema"
                                                    " from pg_roles r left join pg_namespace n on n.nspname = r.rolname"
                                                    " where r.rolname = ?")},
                      error, nullptr, {desk}, &rows))
        return false;
    server->deskExists = !rows.isEmpty();
    if (server->deskExists) {
        server->deskSuperuser = isSet(rows[0], "superuser");
        server->deskSchema = isSet(rows[0], "has_schema");
        server->deskListed = std::any_of(server->desks.cbegin(), server->desks.cend(),
                                         [&](const Desk &known) { return known.name == desk; });
    }
    return true;
}

QString closedPublicStatement() { return QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"); }

// Why the work may not run; empty when it may.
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
        if (!server.deskExists)
            return QStringLiteral("the login \"%1\" does not exist on the server: create it first (createuser)")
                .arg(desk);
        if (desk == server.login || desk == server.role)
            return QStringLiteral("\"%1\" is the login that runs this setup, not a desk").arg(desk);
        if (desk == server.owner)
            return QStringLiteral("\"%1\" owns the database \"%2\": it is not a desk").arg(desk, server.database);
        if (server.deskSuperuser) return QStringLiteral("\"%1\" is a superuser, not a desk").arg(desk);
        if (server.deskSchema && !server.deskListed)
            return QStringLiteral("the schema \"%1\" exists and was not made by vokar-load --desk: it stays as it is")
                .arg(desk);
    }
    if (server.publicOpen && !server.mayClosePublic)
        return QStringLiteral("every login may create objects in the schema public of the database \"%1\", so that"
                              " one desk could make another desk's statements run its code, and the login \"%2\""
                              " may not take that right away. The server's superuser runs, in the database \"%1\":\n"
                              "    ALTER SCHEMA public OWNER TO %3;\n"
                              "then vokar-load takes the right away itself")
            .arg(server.database, server.login, server.quotedOwner);
    return {};
}

// Takes from every login the right to create in public, and says so, naming
// the functions and operators that other logins made there meanwhile.
Outcome closePublic(QSqlDatabase &db, const Server &server, QString *error, QStringList *said)
{
    SqlRows rows;
    if (!runSqlStatement(db, {serverChecks, closedPublicStatement()}, error)
        || !runSqlStatement(db, {serverChecks, QStringLiteral("select (%1)::int as public_open").arg(QLatin1String(publicOpenSql))},
                         error, nullptr, {}, &rows))
        return Outcome::Failed;
    if (rows.isEmpty() || isSet(rows[0], "public_open")) {
        // A grant of another role than the schema's owner stays.
        Server asIfBarred = server;
        asIfBarred.mayClosePublic = false;
        if (error) *error = refusal(asIfBarred, {});
        return Outcome::Failed;
    }
    *said << QStringLiteral("every login could create objects in the schema public of the database \"%1\", so that"
                            " one desk could make another desk's statements run its code; that right is taken"
                            " away now (%2)")
                 .arg(server.database, closedPublicStatement());
    rows.clear();
    if (!runSqlStatement(db,
                      {serverChecks,
                       QStringLiteral("select x.name, pg_get_userbyid(x.owner)::text as login from ("
                                      "select p.oid::regprocedure::text as name, p.proowner as owner from pg_proc p"
                                      " where p.pronamespace = 'public'::regnamespace"
                                      " union all select o.oid::regoperator::text, o.oprowner from pg_operator o"
                                      " where o.oprnamespace = 'public'::regnamespace) x"
                                      " join pg_roles r on r.oid = x.owner"
                                      " where not r.rolsuper and x.owner <> (select datdba from pg_database"
                                      " where datname = current_database())"
                                      " order by 2, 1")},
                      error, nullptr, {}, &rows))
        return Outcome::Failed;
    QStringList foreign;
    for (const QSqlRecord &row : rows)
        foreign << QStringLiteral("%1 (login \"%2\")").arg(text(row, "name"), text(row, "login"));
    if (!foreign.isEmpty())
        *said << QStringLiteral("other logins made functions or operators in public before, which a desk's"
                                " statements may still run; drop those that are not yours: %1")
                     .arg(foreign.join(QStringLiteral(", ")));
    return Outcome::Done;
}

// One try of the work in one transaction: the checks, the reference tables
// taken (a load), the statements, the mark of a desk that an earlier
// addDeskUser set up, the desks' read right; Busy when a table is held by
// another session.
Outcome attemptSharedWork(QSqlDatabase &db, const SharedWork &work, QString *error, QStringList *said)
{
    QString state;
    auto stop = [&](Outcome outcome) {
        db.rollback();
        return outcome;
    };
    auto run = [&](const SqlStatement &statement) { return runSqlStatement(db, statement, error, &state); };
    auto failed = [&] { return stop(state == lockNotAvailable ? Outcome::Busy : Outcome::Failed); };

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
    if (const QString why = refusal(server, work.desk); !why.isEmpty()) {
        if (error) *error = why + QStringLiteral(". Nothing was changed.");
        return stop(Outcome::Failed);
    }
    if (server.publicOpen)
        if (const Outcome closed = closePublic(db, server, error, said); closed != Outcome::Done)
            return stop(closed);
    // The rest runs as the owner, whichever login may act as it, so that
    // what it creates is the owner's.
    if (!run({serverChecks, QStringLiteral("set local role ") + server.quotedOwner})) return failed();
    if (work.load) {
        SqlRows tables;
        if (!runSqlStatement(db,
                          {serverChecks, QStringLiteral("select 'public.' || quote_ident(c.relname) as name from pg_class c"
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
    // A desk that an earlier addDeskUser set up is marked as it is, with
    // its rows, by the first work that sees it.
    for (const Desk &desk : server.desks) {
        if (desk.marked) continue;
        if (!run({QStringLiteral("desk user ") + desk.name, QString(markDeskSql).arg(desk.quoted)}))
            return failed();
        *said << QStringLiteral("the desk \"%1\", set up by an earlier vokar-load --desk, is taken over as it is,"
                                " with its rows (its schema is marked as a desk's now)")
                     .arg(desk.name);
    }
    QStringList quotedDesks;
    for (const Desk &desk : server.desks) quotedDesks << desk.quoted;
    if (work.load && !quotedDesks.isEmpty()) {
        const QString desks = quotedDesks.join(QStringLiteral(", "));
        const QString origin = QStringLiteral("read right of the desks");
        if (!run({origin, QStringLiteral("grant select on all tables in schema public to ") + desks})
            || !run({origin, QStringLiteral("revoke all on public.work_table from ") + desks}))
            return failed();
    }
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
    SharedWork work{{}, user, false};
    for (const QString &sql : {QStringLiteral("create schema if not exists %1"), markDeskSql,
                               QStringLiteral("grant usage on schema %1 to %1"),
                               QStringLiteral("create table if not exists %1.work_table (like public.work_table)"),
                               QStringLiteral("grant select, insert, delete on %1.work_table to %1"),
                               QStringLiteral("grant select on all tables in schema public to %1"),
                               QStringLiteral("revoke all on public.work_table from %1")})
        work.statements << SqlStatement{origin, QString(sql).arg(name)};
    return runSharedWork(db, work, error, notes);
}
