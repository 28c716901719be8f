#pragma once
// The shared "vokar" on a PostgreSQL server: the reference tables in the
// schema public, owned by the database's owner and read by every desk, and
// each desk login's own work_table in a schema of its name.
//
// Each work (a load, the setting up or binding of a desk) runs in one
// transaction, one at a time on a database: a work that finds another
// running waits for it, 60 s at most, then does its own; or it stops,
// naming the session that runs the other, having changed nothing.
//
// It first reads the server's catalogue and refuses before it changes
// anything (the message says why and what to run): a login that is neither
// the database's owner, nor a member of that role, nor a superuser; a schema
// public that is not the owner's (as in a database that began before
// PostgreSQL 15: the message names the superuser's ALTER SCHEMA, whoever
// runs the work); what other logins made in public, and whatever a desk's
// schema holds besides its work_table (planted.h); a desk's schema that is
// not bound to the login of its name (a login renamed: the message names the
// renaming of the schema; a login that this server does not have, or one
// that holds none of the schema's rights, as after a move to another server
// or a login dropped and created again: the binding of the desk to the login
// of its name, or the setting aside of its rows; never a removal alone); a
// role membership that gives one desk's rows to another login, where the
// login that runs the work may not take it (memberships.h).
//
// The work then runs as the database's owner with public alone on its
// search path, whatever the login and its own search path, so the tables
// always belong to the owner and land in public. In the same transaction it
// takes every right that the setup does not give, and says so: the right to
// create in public of every role but the owner (PUBLIC or by name), rights on
// a desk's schema or work_table other than its login's, on the shared
// public.work_table, and rights beyond reading on the shared reference
// tables; it refuses where one stays. A load takes its tables at once or
// waits for sessions that hold them open, 10 s at most, without ever making
// the desks wait behind it; then it gives up, naming those sessions, having
// changed nothing. Every desk reads every reference table after each load,
// whichever login ran it.
#include "core/administration/sqlscript.h"

// Runs the statements of a load on the PostgreSQL server of `db`, in one
// transaction, with the checks above.
bool loadSharedTables(const QSqlDatabase &db, const QList<SqlStatement> &statements, QString *error,
                      QStringList *notes = nullptr);

// Gives the PostgreSQL login `user` a work_table of its own, in a schema of
// the user's name (owned by the database's owner and marked as the desk of
// that login's identity, its OID, which a rename keeps), which the server's
// default search path ("$user", public) finds before the shared tables: the
// programs' unqualified statements then record and delete that user's rows
// only. The user may read every table in public and may not change any of
// them; the shared public.work_table stays closed to it, so a login without a
// schema of its own fails at once instead of writing there. Runs in one
// transaction on `db`, after a first load, with the checks of a load
// (above); running it again keeps the user's rows. Refuses a name that is
// not a plain lower-case identifier, a login that does not exist, the login
// that runs it, the database's owner, a superuser, a member of the owner or
// of another desk's login, a login that may create roles (CREATEROLE, or a
// member of a role that may), a name whose schema exists but is not a
// desk's, and a login whose search path, set on the server for it or for the
// database, does not find its own schema first and public after it.
bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes = nullptr);

// The same for a desk whose schema exists and whose mark names no login of
// this server that holds its rights (a login dropped and created again, a
// database brought from another server): binds it to the login `user` of
// its name, with its rows. Only the administrator knows that it is the same
// person. Refuses where there is no such desk, and where the schema is the
// desk of another login of this server (a login renamed).
bool bindDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes = nullptr);
