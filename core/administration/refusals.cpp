/*
 * Decides whether a load or a desk's setup may run, reading only the `Server` that the catalogue
 * was read into and querying nothing itself. `refusal` makes its checks in a fixed order: the
 * database, the running login, the desk's login, the owner of public, whether the shared tables
 * are loaded, then the desks' schemas. The first reason found is returned, and each reason ends
 * with the statement or command to run instead. An empty result lets the work go on.
 */
#include "core/administration/refusals.h"

#include <QStringList>

namespace {

// The schemas of a search_path setting, in order, without their quotes.
QStringList schemasOf(const QString &path)
{
    // Starts with one empty entry, so an empty path gives one empty name, and `"$user", public`
    // gives `$user` and `public`.
    QStringList schemas{QString()};
    bool quoted = false;
    for (int i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c == u'"') {
            // Inside quotes a doubled quote is one literal quote: `"a""b"` gives `a"b`.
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
    // With no path set for the login, in the database, or for the login in the database, there is
    // nothing to refuse.
    if (login.searchPath.isEmpty() && !login.pathOfLogin && !login.pathInDatabase) return {};
    // The server's own schemas, searched first or not, hold no work_table.
    QStringList schemas = schemasOf(login.searchPath);
    // These are dropped before the first entry is tested, so `pg_catalog, $user, public` passes as
    // `$user, public` does.
    schemas.removeIf([](const QString &schema) { return schema == u"pg_catalog" || schema == u"pg_temp"; });
    // The path passes only when the desk's own schema comes first, by `$user` or by its name, and
    // public appears somewhere. `public, $user` is refused.
    if (!schemas.isEmpty() && (schemas.first() == u"$user" || schemas.first() == desk)
        && schemas.contains(QStringLiteral("public")))
        return {};
    // The reset goes where the path was set: the login's own setting by default, the database's
    // when the login has none, and the login's setting in this database when it has one there.
    QString reset = QStringLiteral("ALTER ROLE %1 RESET search_path").arg(desk);
    if (!login.pathOfLogin)
        reset = QStringLiteral("ALTER DATABASE %1 RESET search_path").arg(server.quotedDatabase);
    else if (login.pathInDatabase)
        reset = QStringLiteral("ALTER ROLE %1 IN DATABASE %2 RESET search_path").arg(desk, server.quotedDatabase);
    // The subject is the one login or every login of the database, depending on where the path is
    // set.
    return QStringLiteral("%1 the search path \"%2\", with which the programs of \"%3\" do not find its own"
                          " work_table first and the shared tables after it. Reset it (%4;), then run this again")
        .arg(login.pathOfLogin ? QStringLiteral("the login \"%1\" has").arg(desk)
                               : QStringLiteral("every login of the database \"%1\" has").arg(server.database),
             login.searchPath, desk, reset);
}


// Why the login named for a desk is no desk; empty where it may be one.
QString deskLoginRefusal(const Server &server, const QString &desk, bool bind)
{
    const DeskLogin &login = server.desk;
    // The checks run from the plainest fault to the subtlest, and the first that applies is the
    // only one reported.
    if (!login.exists)
        return QStringLiteral("the login \"%1\" does not exist on the server: create it first (createuser)").arg(desk);
    // Neither the running login nor the role it acts as may become a desk.
    if (desk == server.login || desk == server.role)
        return QStringLiteral("\"%1\" is the login that runs this setup, not a desk").arg(desk);
    if (desk == server.owner)
        return QStringLiteral("\"%1\" owns the database \"%2\": it is not a desk").arg(desk, server.database);
    if (login.superuser) return QStringLiteral("\"%1\" is a superuser, not a desk").arg(desk);
    if (login.memberOfOwner)
        return QStringLiteral("\"%1\" is a member of \"%2\", the owner of the database \"%3\", and has its rights"
                              " over every desk's rows and the shared tables: it is not a desk")
            .arg(desk, server.owner, server.database);
    // `createRole` names the role through which the right is held; the clause about membership is
    // left out when that role is the desk itself.
    if (!login.createRole.isEmpty())
        return QStringLiteral("\"%1\" may create roles (CREATEROLE%2), and with that give itself the rights of"
                              " any login that is not a superuser, every desk's among them: it is not a desk")
            .arg(desk, login.createRole == desk ? QString()
                                                : QStringLiteral(", as a member of \"%1\"").arg(login.createRole));
    // An existing schema of that name that is not listed as a desk is never taken over.
    if (login.schema && !login.listed)
        return QStringLiteral("the schema \"%1\" exists and was not made by vokar-load --desk: it stays as it is")
            .arg(desk);
    // Binding needs a desk that was already set up; otherwise the setup itself must run first.
    if (bind && !login.listed)
        return QStringLiteral("there is no desk \"%1\" to bind to its login: vokar-load --desk %1 sets one up")
            .arg(desk);
    // The search path is checked last, only once the login is otherwise fit to be a desk.
    return searchPathRefusal(server, desk);
}

// A desk's schema that is not the desk of the login of its name, as a line
// of a refusal: whose it is, and what keeps its rows.
QString deskLine(const Desk &desk)
{
    const DeskBinding binding = bindingOf(desk);
    QString held;
    // A `boundRole` of 0 means the schema carries no login's mark yet; the count of other holders
    // chooses between the two wordings.
    if (desk.boundRole == 0)
        held = desk.otherHolderCount == 0
                   ? QStringLiteral("was set up by an earlier vokar-load --desk, and no login holds its rights")
                   : QStringLiteral("was set up by an earlier vokar-load --desk, and its rights are held by \"%1\"")
                         .arg(desk.otherHolders);
    else if (desk.boundLogin.isEmpty())
        held = QStringLiteral("is the desk of a login that this server does not have");
    else if (binding == DeskBinding::Renamed)
        held = QStringLiteral("is the desk of the login now named \"%1\"").arg(desk.boundLogin);
    else
        held = QStringLiteral("is marked as the desk of the login \"%1\", which holds none of its rights")
                   .arg(desk.boundLogin);
    QString line = QStringLiteral("    the schema \"%1\" %2").arg(desk.name, held);
    // A nonzero `role` means a login of the schema's name exists, even though the schema is not
    // its desk.
    if (desk.role != 0) line += QStringLiteral(", not of the login \"%1\"").arg(desk.name);
    // For a renamed login, the only options offered are renaming the schema to match it or
    // dropping the schema.
    if (binding == DeskBinding::Renamed)
        return line + QStringLiteral(": rename the schema with its login (ALTER SCHEMA %1 RENAME TO %2;), or remove"
                                     " that desk with its rows (DROP SCHEMA %1 CASCADE;)")
                          .arg(desk.quoted, desk.quotedHolder);
    // Binding is offered to an existing login of that name; otherwise the login must be created
    // again before it can be bound.
    line += (desk.role != 0 ? QStringLiteral(": if the login \"%1\" is the person whose rows it holds (check that"
                                             " first), bind the desk to it with its rows (vokar-load --bind-desk %1)")
                            : QStringLiteral(": to give it back to its person, create the login \"%1\" again"
                                             " (createuser %1), check that it is that person, and bind the desk to"
                                             " it with its rows (vokar-load --bind-desk %1)"))
                .arg(desk.name);
    // Every line other than a rename ends with this alternative: moving the schema aside and
    // clearing its comment, so that it is no longer marked as a desk.
    return line + QStringLiteral("; otherwise set its rows aside, in a schema that is no desk (ALTER SCHEMA %1 RENAME"
                                 " TO %2; COMMENT ON SCHEMA %2 IS NULL;)")
                      .arg(desk.quoted, desk.quotedAside);
}

// Why the desks' schemas stop the work (every desk's for a load, the desk's
// own for its setup): each that is not the desk of the login of its name;
// for a binding of the desk `desk` to its login, its own where another
// login's rows are in it. Empty where none stops it.
QString desksRefusal(const Server &server, const QString &desk, bool bind)
{
    QStringList lines;
    for (const Desk &known : server.desks) {
        // An empty `desk` means a load, which checks every desk; a setup checks only its own.
        if (!desk.isEmpty() && known.name != desk) continue;
        const DeskBinding binding = bindingOf(known);
        // When binding, an unbound schema is allowed through, because the work is about to mark it
        // as this login's desk.
        if (binding == DeskBinding::Own || (bind && binding == DeskBinding::Unbound)) continue;
        lines << deskLine(known);
    }
    // Each desk that stops the work gives one line, and all of them are listed together under a
    // single explanation.
    if (lines.isEmpty()) return {};
    return QStringLiteral("a desk's schema is not bound to the login of its name, so that this login would take"
                          " over the rows and rights of another (a login renamed without its schema, or dropped"
                          " and created again, or a database brought from another server, whose logins have other"
                          " identities). The database's owner \"%1\" runs, for the database \"%2\", what this"
                          " says:\n%3\nthen runs this again")
        .arg(server.owner, server.database, lines.join(u'\n'));
}

} // namespace

QString refusal(const Server &server, const QString &desk, bool bind)
{
    // Without public there is nowhere for the shared tables, so no other check matters.
    if (!server.hasPublic)
        return QStringLiteral("the database \"%1\" has no schema public, where the shared tables are kept")
            .arg(server.database);
    if (!server.actsAsOwner)
        return QStringLiteral("the login \"%1\" may not load the shared tables of the database \"%2\" nor set up"
                              " its desks: its owner \"%3\" does that, or a login that is a member of \"%3\", or a"
                              " superuser")
            .arg(server.login, server.database, server.owner);
    // The desk's login is checked before the owner of public, so a bad desk name is reported
    // first.
    if (!desk.isEmpty())
        if (const QString why = deskLoginRefusal(server, desk, bind); !why.isEmpty()) return why;
    if (!server.ownersPublic)
        return QStringLiteral("the schema public of the database \"%1\" belongs to \"%2\", not to the database's"
                              " owner \"%3\" (as in a database that began before PostgreSQL 15), so that neither"
                              " can \"%3\" create the shared tables there nor keep other logins from creating"
                              " objects there. The server's superuser runs, in the database \"%1\":\n"
                              "    ALTER SCHEMA public OWNER TO %4;\n"
                              "then vokar-load takes the right to create in public from every other login itself")
            .arg(server.database, server.publicOwner, server.owner, server.quotedOwner);
    // Setting up a desk requires a finished load, since the desk's `work_table` is created like
    // `public.work_table`.
    if (!desk.isEmpty() && !server.loaded)
        return QStringLiteral("the database \"%1\" holds no shared tables yet: load them first (vokar-load"
                              " DATA_DIR), then run this again")
            .arg(server.database);
    return desksRefusal(server, desk, bind);
}
