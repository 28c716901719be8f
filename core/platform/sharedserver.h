#pragma once
// The shared "vokar" on a PostgreSQL server: the reference tables in the
// schema public, owned by the database's owner and read by every desk, and
// each desk login's own work_table in a schema of its name.
//
// A load, and the setting up of a desk, first read the server's catalog and
// refuse before they change anything: a login that is neither the database's
// owner, nor a member of that role, nor a superuser; a server where every
// login may create in public and this login may not take that right (the
// message names the statement of the server's superuser). Where every login
// may create in public and this login may take the right, it is taken in the
// same transaction, and the notes say so. The work then runs as the
// database's owner with public alone on its search path, whatever the login
// and its own search path, so the tables always belong to the owner and land
// in public. A load takes its tables at once or waits for sessions that hold
// them open, 10 s at most, without ever making the desks wait behind it; then
// it gives up, naming those sessions, having changed nothing. Every desk reads
// every reference table after each load, whichever login ran it.
#include "core/platform/dataloader.h"

// Runs the statements of a load on the PostgreSQL server of `db`, in one
// transaction, with the checks above.
bool loadSharedTables(const QSqlDatabase &db, const QList<SqlStatement> &statements, QString *error,
                      QStringList *notes = nullptr);

// Gives the PostgreSQL login `user` a work_table of its own, in a schema of
// the user's name (owned by the database's owner and marked as a desk's),
// which the server's default search path ("$user", public) finds before the
// shared tables: the programs' unqualified statements then record and delete
// that user's rows only. The user may read every table in public and may not
// change any of them; the shared public.work_table stays closed to it, so a
// login without a schema of its own fails at once instead of writing there.
// Runs in one transaction on `db`, after a first load, with the checks of a
// load (above); running it again keeps the user's rows. Refuses a name that
// is not a plain lower-case identifier, a login that does not exist, the
// login that runs it, the database's owner, a superuser, and a name whose
// schema exists but is not a desk's.
bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error, QStringList *notes = nullptr);
