/*
 * Looks in public and in each desk's schema for objects that the desks' and the administrator's
 * statements could run or use as their own, and turns what it finds into a refusal that gives the
 * statements to clear it. plantedObjects runs one catalogue query over three sources: the objects
 * of schemaObjects filtered by schema and owner, what depends on each desk's work_table, and desk
 * work_tables owned by another login. An empty result leaves why alone. Otherwise plantedMessage
 * builds the text from the rows, whose rank ordering lists the drops in drop order.
 */
#include "core/administration/planted.h"

#include <QStringList>

namespace {

// Every object of the schemas `ns` (public and the desks' schemas, by their
// identities) as x(kind, name, target, owner, catalog, id, ns, work_table,
// rank), the rank being the order of their drops: operators before what
// they run, views before the tables they read.
const char *schemaObjects =
    "select case p.prokind when 'p' then 'procedure' when 'a' then 'aggregate' else 'function' end as kind,"
    " p.oid::regprocedure::text as name, p.oid::regprocedure::text as target, p.proowner as owner,"
    " 'pg_proc'::regclass as catalog, p.oid as id, p.pronamespace as ns, false as work_table, 5 as rank"
    " from pg_proc p"
    " union all select 'operator', o.oid::regoperator::text,"
    " format('%s.%s (%s, %s)', o.oprnamespace::regnamespace, o.oprname, case when o.oprleft = 0 then 'NONE'"
    " else format_type(o.oprleft, null) end, format_type(o.oprright, null)),"
    " o.oprowner, 'pg_operator'::regclass, o.oid, o.oprnamespace, false, 1 from pg_operator o"
    " union all select case c.relkind when 'v' then 'view' when 'm' then 'materialized view'"
    " when 'S' then 'sequence' when 'f' then 'foreign table' else 'table' end,"
    " c.oid::regclass::text, c.oid::regclass::text, c.relowner, 'pg_class'::regclass, c.oid, c.relnamespace,"
    " c.relkind = 'r' and c.relname = 'work_table',"
    " case when c.relkind in ('v', 'm') then 2 when c.relkind = 'S' then 4 else 3 end"
    " from pg_class c where c.relkind in ('r', 'p', 'v', 'm', 'S', 'f')"
    " union all select case t.typtype when 'd' then 'domain' else 'type' end, t.oid::regtype::text,"
    " t.oid::regtype::text, t.typowner, 'pg_type'::regclass, t.oid, t.typnamespace, false, 6 from pg_type t"
    " union all select 'extension', quote_ident(e.extname), quote_ident(e.extname), e.extowner,"
    " 'pg_extension'::regclass, e.oid, e.extnamespace, false, 7 from pg_extension e";

// What hangs on a desk's work_table w (in the schema of ns): what depends on
// it and goes with its drop, but its row type and its storage.
const char *onWorkTable =
    "select pg_describe_object(p.classid, p.objid, 0) as name, case p.classid"
    " when 'pg_trigger'::regclass then (select format('DROP TRIGGER %I ON %s', t.tgname, w.oid::regclass)"
    " from pg_trigger t where t.oid = p.objid)"
    " when 'pg_rewrite'::regclass then (select format('DROP RULE %I ON %s', r.rulename, w.oid::regclass)"
    " from pg_rewrite r where r.oid = p.objid)"
    " when 'pg_policy'::regclass then (select format('DROP POLICY %I ON %s', y.polname, w.oid::regclass)"
    " from pg_policy y where y.oid = p.objid)"
    " when 'pg_class'::regclass then format('DROP INDEX %s', p.objid::regclass)"
    " when 'pg_constraint'::regclass then (select format('ALTER TABLE %s DROP CONSTRAINT %I', w.oid::regclass,"
    " k.conname) from pg_constraint k where k.oid = p.objid)"
    " when 'pg_attrdef'::regclass then (select format('ALTER TABLE %s ALTER COLUMN %I DROP DEFAULT',"
    " w.oid::regclass, a.attname) from pg_attrdef f join pg_attribute a on a.attrelid = f.adrelid"
    " and a.attnum = f.adnum where f.oid = p.objid)"
    " when 'pg_statistic_ext'::regclass then (select format('DROP STATISTICS %I.%I', s.stxnamespace::regnamespace,"
    " s.stxname) from pg_statistic_ext s where s.oid = p.objid) end as statement"
    " from pg_class w join pg_depend p on p.refclassid = 'pg_class'::regclass and p.refobjid = w.oid"
    " and p.deptype = 'a' where w.relnamespace = ns.id and w.relkind = 'r' and w.relname = 'work_table'"
    " group by p.classid, p.objid, w.oid";

// Why the work may not run, from the rows of what was planted.
QString plantedMessage(const SqlRows &rows, const Server &server)
{
    QStringList inPublic, inDesks, drops, given;
    for (const QSqlRecord &row : rows) {
        // Rows of what hangs on a work_table carry no kind or login, so their item is the bare
        // description; others read like: function public.f(integer) (login "clerk").
        const QString kind = fieldText(row, "kind"), login = fieldText(row, "login");
        const QString statement = fieldText(row, "statement");
        QString item = fieldText(row, "name");
        if (!kind.isEmpty()) item = QStringLiteral("%1 %2 (login \"%3\")").arg(kind, item, login);
        (fieldSet(row, "in_public") ? inPublic : inDesks) << item;
        // Ownership transfers go to given. A drop with no statement, for a kind that onWorkTable
        // writes none for, still appears as an SQL comment line naming the object.
        if (fieldSet(row, "given"))
            given << QStringLiteral("    %1;").arg(statement);
        else
            drops << (statement.isEmpty() ? QStringLiteral("    -- %1: dropped as the server's manual says for its kind")
                                                .arg(fieldText(row, "name"))
                                          : QStringLiteral("    %1;").arg(statement));
    }
    QStringList held;
    if (!inPublic.isEmpty())
        held << QStringLiteral("the schema public of the database \"%1\" holds what other logins than its owner"
                               " \"%2\" made there")
                    .arg(server.database, server.owner);
    if (!inDesks.isEmpty()) held << QStringLiteral("the desks' schemas hold more than their own work_table");
    // With both parts present, they are joined by ", and ", followed by every item, public's
    // first.
    QString why = QStringLiteral("%1, which the statements of the desks and of the administrator would run or use"
                                 " as theirs: %2.")
                      .arg(held.join(QStringLiteral(", and ")), (inPublic + inDesks).join(QStringLiteral(", ")));
    // A work_table of another login comes back to the owner first, who may
    // then drop what hangs on it.
    if (!given.isEmpty())
        why += QStringLiteral(" The server's superuser gives the owner, in the database \"%1\", each work_table of"
                              " another login, with its rows:\n%2\n")
                   .arg(server.database, given.join(u'\n'));
    // The drops part starts with a space only when no given part comes before it, since that part
    // already ends in a newline.
    if (!drops.isEmpty())
        why += QStringLiteral("%1The owner drops them, after a look at what they do and hold, in the database"
                              " \"%2\":\n%3\n")
                   .arg(given.isEmpty() ? QStringLiteral(" ") : QString(), server.database, drops.join(u'\n'));
    // Each row went to given or drops, so at least one part ends in a newline and the closing
    // words begin a line.
    return why + QStringLiteral("then runs this again");
}

} // namespace

// Done with why set stops the work; Done with why untouched means nothing was planted; Failed
// means only that the query failed. why is never cleared here.
Outcome plantedObjects(QSqlDatabase &db, const Server &server, QString *why, QString *error, QString *state)
{
    // Desk schema identities, joined by commas into the query's single parameter.
    QStringList desks;
    for (const Desk &desk : server.desks) desks << QString::number(desk.id);
    // All three sources share one column list. Hangers-on of a work_table get rank 0 so their
    // drops come first; a desk work_table owned by another login than the database's owner gets
    // rank 8, given 1 and an ALTER TABLE ... OWNER TO the owner. Rows sort by rank, then name.
    SqlRows rows;
    // ns holds public plus each desk schema; with no desks the empty list adds none. In public an
    // object counts unless a superuser or the owner owns it; in a desk's schema, anything but its
    // work_table counts. Internal, automatic and extension dependents are left out because they go
    // with what they depend on. A materialized view public.v gives "DROP MATERIALIZED VIEW
    // public.v".
    if (!runSqlStatement(
            db,
            {serverChecks,
             QStringLiteral(
                 "with ns(id, public) as (select 'public'::regnamespace::oid, true"
                 " union all select unnest(string_to_array(?, ',')::oid[]), false),"
                 " d(owner) as (select datdba from pg_database where datname = current_database())"
                 " select x.kind, x.name, 'DROP ' || upper(x.kind) || ' ' || x.target as statement,"
                 " pg_get_userbyid(x.owner)::text as login, ns.public::int as in_public, x.rank, 0 as given"
                 " from (%1) x join ns on ns.id = x.ns join pg_roles r on r.oid = x.owner cross join d"
                 " where (case when ns.public then not r.rolsuper and x.owner <> d.owner else not x.work_table end)"
                 " and not exists (select 1 from pg_depend p where p.classid = x.catalog and p.objid = x.id"
                 " and p.deptype in ('i', 'a', 'e'))"
                 " union all select '', o.name, coalesce(o.statement, ''), '', 0, 0, 0"
                 " from ns cross join lateral (%2) o where not ns.public"
                 " union all select 'table', c.oid::regclass::text, format('ALTER TABLE %s OWNER TO %I',"
                 " c.oid::regclass, pg_get_userbyid(d.owner)), pg_get_userbyid(c.relowner)::text, 0, 8, 1"
                 " from ns join pg_class c on c.relnamespace = ns.id cross join d where not ns.public"
                 " and c.relkind = 'r' and c.relname = 'work_table' and c.relowner <> d.owner"
                 " order by 6, 2")
                 .arg(QLatin1String(schemaObjects), QLatin1String(onWorkTable))},
            error, state, {desks.join(u',')}, &rows))
        return Outcome::Failed;
    if (!rows.isEmpty()) *why = plantedMessage(rows, server);
    return Outcome::Done;
}
