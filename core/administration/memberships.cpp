#include "core/administration/memberships.h"

#include <QStringList>

#include <algorithm>

namespace {

// A membership of `member` in `role` through which logins reach what they
// may not: a desk's login (`ofDesk`), whose rows the logins `holders` then
// have; or the owner or a superuser `reached`, whose rights over every
// desk's rows the desk's login `member` then has.
struct Membership {
    QString role{};
    QString member{};
    QString quotedRole{};
    QString quotedMember{};
    bool ofDesk = false;
    QString holders{};
    QString reached{};
    bool takeable = false;     // the login that runs the work may take it
    bool ofSetUpLogin = false; // it makes the login that a setup names a member of another desk
};

// The memberships that the server's catalogue holds for the desks'
// logins `desks` (comma-separated identities) and the login `setUp` (0:
// none) that a setup makes a desk. A grant that lets its member neither
// act as the role nor use its rights (from PostgreSQL 16 on, that of a
// login that created the role) counts for nothing.
bool readMemberships(QSqlDatabase &db, const QString &desks, qint64 setUp, QList<Membership> *found, QString *error,
                     QString *state)
{
    SqlRows rows;
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "with recursive edge as (select m.roleid, m.member from pg_auth_members m"
                 " where coalesce((to_jsonb(m) ->> 'set_option')::bool, true)"
                 " or coalesce((to_jsonb(m) ->> 'inherit_option')::bool, true)),"
                 " reach(holder, target, first_role, last_member) as (select member, roleid, roleid, member"
                 " from edge union select r.holder, e.roleid, r.first_role, e.member"
                 " from reach r join edge e on e.member = r.target),"
                 " desk(id) as (select unnest(string_to_array(?, ',')::oid[])),"
                 " above(id) as (select datdba from pg_database where datname = current_database()"
                 " union select oid from pg_roles where rolsuper),"
                 " found(role, member, of_desk, holder, reached) as ("
                 " select r.target, r.last_member, true, r.holder, 0::oid from reach r join desk d on d.id = r.target"
                 " join pg_roles h on h.oid = r.holder where h.rolcanlogin and not h.rolsuper and h.oid <> r.target"
                 " union select r.first_role, r.holder, false, r.holder, r.target"
                 " from reach r join desk d on d.id = r.holder join above a on a.id = r.target)"
                 " select pg_get_userbyid(f.role)::text as role, pg_get_userbyid(f.member)::text as member,"
                 " quote_ident(pg_get_userbyid(f.role)) as quoted_role,"
                 " quote_ident(pg_get_userbyid(f.member)) as quoted_member, f.of_desk::int as of_desk,"
                 " coalesce(string_agg(distinct pg_get_userbyid(f.holder)::text, '\", \"'), '') as holders,"
                 " coalesce(string_agg(distinct pg_get_userbyid(f.reached)::text, '\", \"')"
                 " filter (where f.reached <> 0), '') as reached,"
                 " bool_or(f.of_desk and f.holder::int8 = ?::int8 and f.role::int8 <> ?::int8)::int as of_set_up_login,"
                 " (coalesce((select s.rolsuper or (s.rolcreaterole and not t.rolsuper"
                 " and current_setting('server_version_num')::int < 160000)"
                 " from pg_roles s, pg_roles t where s.rolname = session_user and t.oid = f.role), false)"
                 " or pg_has_role(session_user, f.role, 'MEMBER WITH ADMIN OPTION'))::int as takeable"
                 " from found f group by f.role, f.member, f.of_desk order by 1, 2, 5")},
            error, state, {desks, setUp, setUp}, &rows))
        return false;
    for (const QSqlRecord &row : rows)
        *found << Membership{.role = fieldText(row, "role"),
                             .member = fieldText(row, "member"),
                             .quotedRole = fieldText(row, "quoted_role"),
                             .quotedMember = fieldText(row, "quoted_member"),
                             .ofDesk = fieldSet(row, "of_desk"),
                             .holders = fieldText(row, "holders"),
                             .reached = fieldText(row, "reached"),
                             .takeable = fieldSet(row, "takeable"),
                             .ofSetUpLogin = fieldSet(row, "of_set_up_login")};
    return true;
}

// A membership, and what it gives to whom, as a message says them.
QString membershipOf(const Membership &membership)
{
    return membership.ofDesk ? QStringLiteral("the membership of \"%1\" in the desk's login \"%2\"")
                                   .arg(membership.member, membership.role)
                             : QStringLiteral("the membership of the desk's login \"%1\" in \"%2\"")
                                   .arg(membership.member, membership.role);
}
QString giftOf(const Membership &membership)
{
    return membership.ofDesk ? QStringLiteral("\"%1\" the rows of that desk").arg(membership.holders)
                             : QStringLiteral("it the rights of \"%1\" over every desk's rows").arg(membership.reached);
}
QString gives(const Membership &membership)
{
    return membershipOf(membership) + QStringLiteral(" gives ") + giftOf(membership);
}

QString revoke(const Membership &membership)
{
    return QStringLiteral("REVOKE %1 FROM %2").arg(membership.quotedRole, membership.quotedMember);
}

// Why the memberships stop the work: the setup's login is another desk's
// member, or one cannot be taken by the login that runs it.
QString refusalOf(const QList<Membership> &found, const Server &server, const QString &desk)
{
    QStringList lines, statements;
    for (const Membership &membership : found) {
        if (membership.ofSetUpLogin)
            return QStringLiteral("\"%1\" has the rows of another desk (%2): it is not a desk while that membership"
                                  " stays. A login that may create roles, or the server's superuser, runs in any"
                                  " database of the server:\n    %3;\nthen runs this again")
                .arg(desk, gives(membership), revoke(membership));
        lines << QStringLiteral("    ") + gives(membership);
        statements << QStringLiteral("    ") + revoke(membership) + u';';
    }
    return QStringLiteral("role memberships would give one desk's rows to another login:\n%1\nThe login \"%2\" that"
                          " runs this may not take them away; a login that may create roles, or the server's"
                          " superuser, runs in any database of the server:\n%3\nthen runs this again")
        .arg(lines.join(u'\n'), server.login, statements.join(u'\n'));
}

} // namespace

Outcome takeMemberships(QSqlDatabase &db, const Server &server, const QList<qint64> &desks, const QString &desk,
                        QString *why, QStringList *said, QString *error, QString *state)
{
    QStringList ids;
    for (qint64 id : desks) ids << QString::number(id);
    const qint64 setUp = desk.isEmpty() ? 0 : server.desk.role;
    if (setUp != 0) ids << QString::number(setUp);
    QList<Membership> found;
    if (!readMemberships(db, ids.join(u','), setUp, &found, error, state)) return Outcome::Failed;
    const bool refused = std::any_of(found.cbegin(), found.cend(), [](const Membership &membership) {
        return membership.ofSetUpLogin || !membership.takeable;
    });
    if (refused) {
        *why = refusalOf(found, server, desk);
        return Outcome::Done;
    }
    for (const Membership &membership : found) {
        if (!runSqlStatement(db, {QStringLiteral("memberships that give a desk's rows"), revoke(membership)}, error,
                             state))
            return Outcome::Failed;
        *said << QStringLiteral("%1, which gave %2, is taken away now (%3)")
                     .arg(membershipOf(membership), giftOf(membership), revoke(membership));
    }
    QList<Membership> stayed;
    if (!readMemberships(db, ids.join(u','), setUp, &stayed, error, state)) return Outcome::Failed;
    if (stayed.isEmpty()) return Outcome::Done;
    QStringList left;
    for (const Membership &membership : stayed) left << QStringLiteral("    ") + gives(membership);
    if (error)
        *error = QStringLiteral("these role memberships stay after \"%1\" took them away; whoever granted them takes"
                                " them away:\n%2\nNothing was changed.")
                     .arg(server.login, left.join(u'\n'));
    return Outcome::Failed;
}
