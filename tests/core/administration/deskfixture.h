#pragma once
// The team server's tests' fixture: a shared "vokar" on the PostgreSQL server
// that VOKAR_TEST_PG names, its desks' logins, vokar-load run as the
// administrator runs it, and the desks' programs.
//
// The server's login must own the test database and may create roles
// (CREATEROLE), and the database's schema public is as PostgreSQL 15 and
// later create it (owned by the database's owner); the roles that the
// fixture creates log in with a password, from the same host. They are
// vokar_test_desk_1, vokar_test_desk_2 (each with a schema of its name),
// vokar_test_nodesk, vokar_test_admin_2 (a member of the test's login: a
// second administrator), vokar_test_other (with a schema that is not a
// desk's), vokar_test_earlier_desk and vokar_test_look_alike (set up for a
// case as an earlier vokar-load --desk did, or as a desk of a case),
// vokar_test_schema_owner (which owns public for a while, as the bootstrap
// superuser does in a database that began before PostgreSQL 15),
// vokar_test_planter (which plants code in such a public), vokar_test_cat and
// vokar_test_cath (a desk's login renamed, and a new login of the old name),
// vokar_test_setup (which may create roles), vokar_test_setup_member (a
// member of it) and vokar_test_group (a role without login, through which
// logins may be members of others); the fixture removes them before it
// starts, after a run that stopped half-way, and again at its end, and gives
// public back to the database's owner as it was. A superuser of the same
// server runs where VOKAR_TEST_PG_SUPERUSER names one ("user=NAME
// password=SECRET"); without it those cases are skipped.
#include "core/partstress/menu.h"
#include "tests/support/uidriver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

inline const QString desk1 = QStringLiteral("vokar_test_desk_1");
inline const QString desk2 = QStringLiteral("vokar_test_desk_2");
inline const QString noDesk = QStringLiteral("vokar_test_nodesk");
inline const QString admin2 = QStringLiteral("vokar_test_admin_2");
inline const QString other = QStringLiteral("vokar_test_other");
inline const QString schemaOwner = QStringLiteral("vokar_test_schema_owner");
inline const QString earlierDesk = QStringLiteral("vokar_test_earlier_desk");
inline const QString lookAlike = QStringLiteral("vokar_test_look_alike");
inline const QString planter = QStringLiteral("vokar_test_planter");
inline const QString renamed = QStringLiteral("vokar_test_cat");
inline const QString renamedTo = QStringLiteral("vokar_test_cath");
inline const QString setupLogin = QStringLiteral("vokar_test_setup");
inline const QString setupMember = QStringLiteral("vokar_test_setup_member");
inline const QString group = QStringLiteral("vokar_test_group");

// The administrator's own connection, beside the program's.
QSqlDatabase admin();

// A statement through the program's connection, the desk's login; its error
// or an empty text when the server ran it.
QString refusalOf(const QString &sql);

// What a run of vokar-load left.
struct LoaderRun {
    int exitCode = -1;
    QString out;
    QString err;
    qint64 ms = 0;
};

// Starts vokar-load, as the login that the test's odbc.ini names.
void startLoader(QProcess &loader, const QStringList &arguments);
LoaderRun finishLoader(QProcess &loader, const QElapsedTimer &started);
LoaderRun runLoader(const QStringList &arguments);

#define SKIP_ON_SQLITE()                                                                           \
    do {                                                                                           \
        if (!testsRunOnPostgres()) QSKIP("desk users are set up on PostgreSQL");                   \
    } while (false)

class DeskServerFixture : public QObject {
protected:
    frmPSM_base &menu = form<frmPSM_base>();
    const QString password;

    DeskServerFixture();

    // The test's data source, and on PostgreSQL the server's roles of the
    // fixture and the desks vokar_test_desk_1 and vokar_test_desk_2, anew
    // (initTestCase; skipped where the twin has no server); each case's
    // start and end; the roles taken away again (cleanupTestCase).
    void setUpServer();
    void startCase();
    void endCase();
    void tearDownServer();

    // The test's own login, which owns the database.
    QString testLogin();

    // The loader's login from now on: `role` (empty: the test's own; the
    // superuser with its own password); the program's connection stays.
    void loaderLogin(const QString &role);

    // Whether every login may create in public.
    bool publicOpen();

    // The identity of a shared table: a load creates it anew.
    QString tableId(const QString &table);

    // Gives public back to the database's owner as it was, closed to other
    // logins, without what a desk made there.
    void restorePublic();

    // Gives public to `role`, as the superuser's ALTER SCHEMA does (the
    // test's login, a member of the owner for a moment, may run it here).
    void givePublicTo(const QString &role);

    // Runs `sql` as the server's superuser does it: the test's login, a
    // member of `role` for a moment, runs it.
    void runAsMemberOf(const QString &role, const QString &sql);

    // Creates the login `role`, which logs in with the fixture's password.
    void createLogin(const QString &role);

    // Takes the schema of `role` away, with the grants and default
    // privileges that a desk's setup gave it; with `dropRole`, the role too.
    void removeDesk(const QString &role, bool dropRole = false);

    // Takes every role of the test and its schema away.
    void removeRoles();

    // Sets `role` up as the earlier vokar-load --desk did, run by the
    // database's owner (without the mark of a desk's schema), and gives it
    // one row.
    void setUpAsEarlier(const QString &role);

    // Whether the schema of `role` carries the mark of a desk's.
    bool marked(const QString &role);

    // The desk's program logs in as `role` (empty: the test's own login); its
    // windows stay as they are.
    void useLogin(const QString &role);

    // One fixed composition resistor of the circuit, picked in the menu and
    // calculated in its window, which "Back" closes again.
    void recordThroughTheMenu(const QString &circuit);

    // What the program showed at its start and at its first step into the
    // part stress method, for the circuit; `meanwhile` runs once it has
    // started. The program's windows stay as they are.
    struct FirstStep {
        QList<SeenMessage> messages;
        bool menuOpened = false;
    };
    FirstStep stepIntoPartStress(const QString &circuit, const std::function<void()> &meanwhile = {});
    // The same as `login`; then the program's connection is the
    // administrator's again, every window closed.
    FirstStep enterPartStress(const QString &login, const QString &circuit);

    // Whether the step stopped at one message, the one that tells `login`
    // that it has no access, what the administrator runs, and that the
    // desk's own settings may keep it from its tables.
    static bool toldToAskForADesk(const QString &login, const FirstStep &step);

    int count(const QString &sql, const QString &value);

    QList<QStringList> rowsOf(const QString &schema);
};
