#pragma once
// Creates or refreshes the reference tables of the data source from the SQL
// files of the data folder: schema.sql, then every rows/*.sql in name order,
// in one transaction. The schema recreates the reference tables and creates
// work_table only where it is missing, so its rows are never touched.
//
// On a PostgreSQL server the reference tables are shared by the desks (see
// addDeskUser) and live in the schema public. There a load, and the setting
// up of a desk, first read the server's catalog and refuse before they change
// anything: a login that is neither the database's owner, nor a member of
// that role, nor a superuser; a server where every login may create in public
// and this login may not take that right (the message names the statement of
// the server's superuser). Where every login may create in public and this
// login may take the right, it is taken in the same transaction, and the
// notes say so. The work then runs as the database's owner with public alone
// on its search path, whatever the login and its own search path, so the
// tables always belong to the owner and land in public. A load takes its
// tables at once or waits for sessions that hold them open, 10 s at most,
// without ever making the desks wait behind it; then it gives up, naming
// those sessions, having changed nothing. Every desk reads every reference
// table after each load, whichever login ran it.
#include <QString>
#include <QStringList>

class QSqlDatabase;

// `notes` receives what the work did besides its own (one line each).
bool loadDataDirectory(const QSqlDatabase &db, const QString &dataDir, QString *error,
                       QStringList *notes = nullptr);

// Runs the statements of the given SQL files, in order, in one transaction.
bool loadSqlFiles(const QSqlDatabase &db, const QStringList &files, QString *error,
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
bool addDeskUser(const QSqlDatabase &db, const QString &user, QString *error,
                 QStringList *notes = nullptr);

// Splits an SQL script into its statements: ";" ends a statement outside
// quoted texts, "--" starts a comment that runs to the end of the line.
QStringList splitSqlStatements(const QString &script);
