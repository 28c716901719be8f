#pragma once
// What the server's catalogue says at the start of a work on the shared
// "vokar" (a load, or the setting up of a desk), read in the work's own
// transaction, and what the steps of that work share.
#include "core/administration/sqlscript.h"

#include <QList>
#include <QString>

class QSqlDatabase;

// How a step of the work ended: Busy where another session holds a table
// that it needs.
enum class Outcome { Done, Failed, Busy };

// Where the work's own statements come from, for the message of a failure.
extern const QString serverChecks;

// A field of a catalogue row, read by its column's name. The queries give a
// truth value as 1 or 0 (the driver may give a boolean as a character).
QString fieldText(const QSqlRecord &row, const char *column);
qint64 fieldNumber(const QSqlRecord &row, const char *column);
bool fieldSet(const QSqlRecord &row, const char *column);

// The comment that marks a desk's schema: it names the identity (the role's
// OID) of the desk's login, which a rename of the login keeps. Only the
// schema's owner, the database's owner, may write it.
QString deskMark(qint64 role);

// A desk's schema: marked, or as an earlier addDeskUser left it; owned by
// the database's owner.
struct Desk {
    qint64 id = 0; // the schema's own identity
    QString name{};
    QString quoted{};            // as the server quotes it
    QString quotedAside{};       // a name of no schema yet, to set its rows aside under, quoted
    qint64 role = 0;             // the login of its name; 0 where there is none
    qint64 boundRole = 0;        // the identity that its mark names; 0 where the mark names none yet
    QString boundLogin{};        // the name of that identity's login now; empty where this server has none
    bool roleHoldsUsage = false; // the login of its name may use the schema
    QString otherHolders{};      // the other logins that may use it, as a message lists them
    int otherHolderCount = 0;
    // As a statement names it, the login other than the one of its name
    // whose rows it holds by its mark and its rights both: the bound login
    // where it may use the schema, or for a desk that its mark does not bind
    // yet the one other login that may; empty where there is none.
    QString quotedHolder{};
};

// Whose rows a desk's schema holds: the login of its name's; another
// login's, which a rename of the schema gives them back to; or no login's
// that the catalogue can tell (its mark names a login that this server
// does not have, or one that holds none of its rights), which only the
// administrator can bind.
enum class DeskBinding { Own, Renamed, Unbound };
DeskBinding bindingOf(const Desk &desk);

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

// What the server's catalogue says at the start of the work.
struct Server {
    QString login;       // the login of the session
    QString role;        // the role it acts as
    QString database;
    QString quotedDatabase;
    QString owner;       // the database's owner
    QString quotedOwner; // as the server quotes it
    bool actsAsOwner = false;  // the owner, a member of it, or a superuser
    bool hasPublic = false;
    QString publicOwner;
    bool ownersPublic = false; // public belongs to the owner (or to pg_database_owner, as from 15 on)
    bool loaded = false;       // public holds the shared work_table: a load ran
    QList<Desk> desks;
    DeskLogin desk;
};

// Reads the catalogue, and for a desk's setup the login `desk` (empty: a
// load), into `server`.
bool readServer(QSqlDatabase &db, const QString &desk, Server *server, QString *error);
