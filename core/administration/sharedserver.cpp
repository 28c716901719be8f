#include "core/administration/sharedserver.h"

#include "core/administration/catalogue.h"
#include "core/administration/memberships.h"
#include "core/administration/planted.h"
#include "core/administration/refusals.h"
#include "core/administration/rights.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

namespace {

// How long a load waits for tables that other sessions hold open, and how
// often it tries again meanwhile. It asks for its locks without queueing, so
// the desks' own statements never wait behind a load that is still waiting.
constexpr int lockWaitMs = 10000;
constexpr int lockRetryMs = 250;
// How long a work waits for another that runs on the same database. The
// works queue on a lock of their transaction, whose key is "vokar" in ASCII.
constexpr int queueWaitMs = 60000;
constexpr qint64 workLock = 0x766F6B6172;
// PostgreSQL's SQLSTATE of a lock that was not granted (NOWAIT, lock_timeout).
const QString lockNotAvailable = QStringLiteral("55P03");

// A work on the shared schema: its statements; for a desk's setup, the
// desk's login; whether it takes the reference tables first and gives every
// desk its read right at its end (a load); whether it binds the desk.
struct SharedWork {
    QList<SqlStatement> statements{};
    QString desk{};
    bool load = false;
    bool bind = false; // the desk's schema may be bound to the login of its name anew
};

// The other sessions that hold the locks that `held` (a condition on
// pg_locks l) names, as a message lists them; read in a transaction of its
// own, after the work's has ended.
QString sessionsHolding(QSqlDatabase &db, const QString &held, const QVariantList &values)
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
                                            " where l.granted and l.pid <> pg_backend_pid() and l.database ="
                                            " (select oid from pg_database where datname = current_database())"
                                            " and %1) h"
                                            " left join pg_stat_activity a on a.pid = h.pid order by h.pid")
                                 .arg(held)},
                            &ignored, nullptr, values, &rows);
        db.rollback();
    }
    QStringList sessions;
    for (const QSqlRecord &row : rows) {
        QString session =
            QStringLiteral("session %1 of the login \"%2\"").arg(fieldText(row, "pid"), fieldText(row, "login"));
        if (!fieldText(row, "application").isEmpty())
            session += QStringLiteral(" (%1)").arg(fieldText(row, "application"));
        sessions << session;
    }
    return sessions.isEmpty() ? QStringLiteral("no session any more") : sessions.join(QStringLiteral("; "));
}

// One try of the work in its transaction, which the steps below run in turn;
// each sets `state` to the SQLSTATE of a statement that failed.
class Attempt {
public:
    Attempt(QSqlDatabase &db, const SharedWork &work, QString *error, QStringList *said)
        : db_(db), work_(work), error_(error), said_(said)
    {
    }
    Outcome run();

private:
    bool step(const SqlStatement &statement) { return runSqlStatement(db_, statement, error_, &state_); }
    Outcome queue();
    Outcome check();
    bool lockReferenceTables();
    bool markDesks(QList<DeskRole> *desks, QStringList *quotedDesks);
    Outcome stop(Outcome outcome)
    {
        db_.rollback();
        return outcome;
    }
    Outcome failed() { return stop(state_ == lockNotAvailable ? Outcome::Busy : Outcome::Failed); }
    Outcome refuse(const QString &why)
    {
        if (error_) *error_ = why + QStringLiteral(". Nothing was changed.");
        return stop(Outcome::Failed);
    }

    QSqlDatabase &db_;
    const SharedWork &work_;
    QString *error_;
    QStringList *said_;
    QString state_;
    Server server_;
};

// Waits until no other work runs on the database, then holds it off until
// this one ends.
Outcome Attempt::queue()
{
    if (step({serverChecks, QStringLiteral("set local lock_timeout = %1").arg(queueWaitMs)})
        && runSqlStatement(db_, {serverChecks, QStringLiteral("select pg_advisory_xact_lock(?)")}, error_, &state_,
                           {workLock})
        && step({serverChecks, QStringLiteral("set local lock_timeout = %1").arg(lockWaitMs)}))
        return Outcome::Done;
    if (state_ != lockNotAvailable) return stop(Outcome::Failed);
    db_.rollback();
    if (error_)
        *error_ = QStringLiteral("another vokar-load works on this database: %1. After waiting %2 s for it, nothing"
                                 " was changed. Run this again once it has ended.")
                      .arg(sessionsHolding(db_,
                                           QStringLiteral("l.locktype = 'advisory' and l.objsubid = 1"
                                                          " and ((l.classid::int8 << 32) | l.objid::int8) = ?"),
                                           {workLock}),
                           QString::number(queueWaitMs / 1000));
    return Outcome::Failed;
}

// The checks, on the server's own catalogue only: nothing that a login made
// in another schema takes part in them. Failed with the reason where the
// work may not run. The memberships that it may take are taken here, by the
// login that runs it.
Outcome Attempt::check()
{
    if (!step({serverChecks, QStringLiteral("set local search_path = pg_catalog")})) return failed();
    if (const Outcome queued = queue(); queued != Outcome::Done) return queued;
    if (!readServer(db_, work_.desk, &server_, error_)) return failed();
    if (const QString why = refusal(server_, work_.desk, work_.bind); !why.isEmpty()) return refuse(why);
    QString why;
    if (plantedObjects(db_, server_, &why, error_, &state_) != Outcome::Done) return failed();
    if (!why.isEmpty()) return refuse(why);
    QList<qint64> desks;
    for (const Desk &desk : server_.desks)
        if (bindingOf(desk) == DeskBinding::Own && desk.name != work_.desk) desks << desk.role;
    if (takeMemberships(db_, server_, desks, work_.desk, &why, said_, error_, &state_) != Outcome::Done)
        return failed();
    return why.isEmpty() ? Outcome::Done : refuse(why);
}

// A load takes the reference tables at once, or fails as Busy.
bool Attempt::lockReferenceTables()
{
    SqlRows tables;
    if (!runSqlStatement(db_,
                         {serverChecks, QStringLiteral("select 'public.' || quote_ident(c.relname) as name"
                                                       " from pg_class c"
                                                       " where c.relnamespace = 'public'::regnamespace"
                                                       " and c.relkind = 'r' and c.relname <> 'work_table'"
                                                       " and pg_has_role(c.relowner, 'USAGE') order by c.relname")},
                         error_, &state_, {}, &tables))
        return false;
    QStringList names;
    for (const QSqlRecord &table : tables) names << fieldText(table, "name");
    return names.isEmpty()
           || step({serverChecks, QStringLiteral("lock table %1 in access exclusive mode nowait")
                                      .arg(names.join(QStringLiteral(", ")))});
}

// Each desk's schema names the identity of its login; one that an earlier
// addDeskUser set up is bound, as it is, with its rows, by the first work
// that sees it, and the schema of the desk that the work sets up by this
// one. Gives the schema of every desk of its login, with that login, and
// those desks as a grant names them; a desk that is not its login's stays
// as it is.
bool Attempt::markDesks(QList<DeskRole> *desks, QStringList *quotedDesks)
{
    for (const Desk &desk : server_.desks) {
        if (bindingOf(desk) != DeskBinding::Own) continue;
        if (desk.boundRole == 0)
            *said_ << QStringLiteral("the desk \"%1\", set up by an earlier vokar-load --desk, is taken over as it"
                                     " is, with its rows (its schema is marked as the desk of that login now)")
                          .arg(desk.name);
        if (desk.name == work_.desk) continue;
        *desks << DeskRole{desk.name, desk.role};
        *quotedDesks << desk.quoted;
        if (desk.boundRole == 0
            && !step({QStringLiteral("desk user ") + desk.name,
                      QStringLiteral("comment on schema %1 is '%2'").arg(desk.quoted, deskMark(desk.role))}))
            return false;
    }
    if (work_.desk.isEmpty()) return true;
    *desks << DeskRole{work_.desk, server_.desk.role};
    const QString quoted = db_.driver()->escapeIdentifier(work_.desk, QSqlDriver::TableName);
    return step({QStringLiteral("desk user ") + work_.desk,
                 QStringLiteral("comment on schema %1 is '%2'").arg(quoted, deskMark(server_.desk.role))});
}

// The turn of the work, the checks, the reference tables taken (a load), the
// statements, the mark of each desk that its login's identity binds, the
// desks' read right, the rights that the setup does not give taken; Busy
// when a table is held by another session.
Outcome Attempt::run()
{
    if (!db_.transaction()) {
        if (error_) *error_ = db_.lastError().text();
        return Outcome::Failed;
    }
    if (const Outcome checked = check(); checked != Outcome::Done) return checked;
    // The rest runs as the owner, whichever login may act as it, so that
    // what it creates is the owner's.
    if (!step({serverChecks, QStringLiteral("set local role ") + server_.quotedOwner})) return failed();
    if (work_.load && !lockReferenceTables()) return failed();
    if (!step({serverChecks, QStringLiteral("set local search_path = public")})) return failed();
    for (const SqlStatement &statement : work_.statements)
        if (!step(statement)) return failed();
    QList<DeskRole> desks;
    QStringList quotedDesks;
    if (!markDesks(&desks, &quotedDesks)) return failed();
    if (work_.load && !quotedDesks.isEmpty()) {
        const QString granted = quotedDesks.join(QStringLiteral(", "));
        const QString origin = QStringLiteral("read right of the desks");
        if (!step({origin, QStringLiteral("grant select on all tables in schema public to ") + granted})
            || !step({origin, QStringLiteral("revoke all on public.work_table from ") + granted}))
            return failed();
    }
    if (takeRightsNotGiven(db_, server_, desks, said_, error_, &state_) != Outcome::Done) return failed();
    if (!db_.commit()) {
        if (error_) *error_ = db_.lastError().text();
        return stop(Outcome::Failed);
    }
    return Outcome::Done;
}

bool runSharedWork(const QSqlDatabase &constDb, const SharedWork &work, QString *error, QStringList *notes)
{
    QSqlDatabase db = constDb;
    QElapsedTimer waiting;
    waiting.start();
    for (;;) {
        QStringList said;
        switch (Attempt(db, work, error, &said).run()) {
        case Outcome::Done:
            if (notes) *notes << said;
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::Busy:
            break;
        }
        if (waiting.elapsed() >= lockWaitMs) {
            if (error)
                *error = QStringLiteral("other sessions hold tables of the schema public open; after waiting %1 s for"
                                        " them, nothing was changed. Holding them: %2. Run this again once they have"
                                        " ended their transactions.")
                             .arg(QString::number(lockWaitMs / 1000),
                                  sessionsHolding(db,
                                                  QStringLiteral("l.relation in (select c.oid from pg_class c where"
                                                                 " c.relnamespace = 'public'::regnamespace)"),
                                                  {}));
            return false;
        }
        QThread::msleep(lockRetryMs);
    }
}

// The work that gives the login `user` a desk of its own, with `bind` also
// where its schema is to be bound to it anew.
bool runDeskWork(const QSqlDatabase &db, const QString &user, bool bind, QString *error, QStringList *notes)
{
    // Only a plain name is taken: quoted or not it names the same user, as
    // createuser and psql write it, and it is quoted all the same. "public"
    // in a grant means every role, and the server keeps the names beginning
    // with "pg_" for its own schemas.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-z_][a-z0-9_]{0,62}")));
    if (!plain.match(user).hasMatch() || user == u"public" || user.startsWith(u"pg_")) {
        if (error)
            *error = QStringLiteral("\"%1\" is not a plain user name: lower-case letters, digits and \"_\", at most"
                                    " 63, not starting with a digit, not \"public\" nor \"pg_...\". A login of"
                                    " another name cannot be a desk: create it again under a plain name (dropuser,"
                                    " then createuser with that name) and run this with that name")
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
    SharedWork work{.desk = user, .bind = bind};
    for (const QString &sql : {QStringLiteral("create schema if not exists %1"),
                               QStringLiteral("grant usage on schema %1 to %1"),
                               QStringLiteral("create table if not exists %1.work_table (like public.work_table)"),
                               QStringLiteral("grant select, insert, delete on %1.work_table to %1"),
                               QStringLiteral("grant select on all tables in schema public to %1"),
                               QStringLiteral("revoke all on public.work_table from %1")})
        work.statements << SqlStatement{origin, QString(sql).arg(name)};
    return runSharedWork(db, work, error, notes);
}

} // namespace

bool loadSharedTables(const QSqlDatabase &db, const QList<SqlStatement> &statements, QString *error, QStringList *notes)
{
    return runSharedWork(db, SharedWork{.statements = statements, .load = true}, error, notes);
}

bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes)
{
    return runDeskWork(db, user, false, error, notes);
}

bool bindDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes)
{
    return runDeskWork(db, user, true, error, notes);
}
