#include "core/administration/planted.h"

#include <QStringList>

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
        made << QStringLiteral("%1 %2 (login \"%3\")").arg(fieldText(row, "kind"), fieldText(row, "name"), fieldText(row, "login"));
        drops << QStringLiteral("    DROP %1 %2;").arg(fieldText(row, "kind").toUpper(), fieldText(row, "target"));
    }
    *why = QStringLiteral("the schema public of the database \"%1\" holds what other logins than its owner \"%2\""
                          " made there, which the statements of the desks and of the administrator would run or"
                          " use as theirs: %3. The owner drops them, after a look at what they do and hold, in"
                          " the database \"%1\":\n%4\nthen runs this again")
               .arg(server.database, server.owner, made.join(QStringLiteral(", ")), drops.join(u'\n'));
    return Outcome::Done;
}
