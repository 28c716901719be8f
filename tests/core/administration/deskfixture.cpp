/*
 * Runs the loader program as a child process and gives PostgreSQL test cases a server fixture.
 * setUpServer opens an ODBC administrator connection, clears roles left from earlier runs, then
 * creates logins, nologin roles and two desks. Each case starts with startCase and ends with
 * endCase, which undoes what cases change: desks, role and database settings, ownership of the
 * public schema and desk table rows. tearDownServer removes every role and checks that none is
 * left. The remaining members switch the program's login, drive its windows into the part-stress
 * menu and check the one message a login without a desk is shown.
 */
#include "deskfixture.h"

#include "core/administration/dataloader.h"
#include "core/administration/sharedserver.h"
#include "core/environmentwindow.h"
#include "core/platform/datasource.h"
#include "core/program.h"
#include "core/runvalues.h"
#include "models/resistors/frmr1.h"
#include "tests/support/postgreslogin.h"
#include "tests/support/testdatasource.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString adminConnection = QStringLiteral("vokar-admin");

} // namespace

// Looked up without opening; setUpServer opens it, and tearDownServer checks isOpen before using
// it.
QSqlDatabase admin() { return QSqlDatabase::database(adminConnection, false); }

QString refusalOf(const QString &sql)
{
    QSqlQuery q(dbConnection());
    // An empty string means the statement ran on the program's connection; otherwise it is the
    // driver's error text.
    return q.exec(sql) ? QString() : q.lastError().text();
}

void startLoader(QProcess &loader, const QStringList &arguments)
{
    loader.start(QStringLiteral(VOKAR_LOAD_PROGRAM), arguments);
    // QVERIFY2 returns only from this function, so the caller carries on after a failed start.
    QVERIFY2(loader.waitForStarted(), qPrintable(loader.errorString()));
}

LoaderRun finishLoader(QProcess &loader, const QElapsedTimer &started)
{
    LoaderRun run;
    // After 90 seconds without finishing, the run is returned as it was default-constructed.
    if (!loader.waitForFinished(90000)) return run;
    // A crashed loader reports -1 instead of its exit code.
    run.exitCode = loader.exitStatus() == QProcess::NormalExit ? loader.exitCode() : -1;
    run.out = QString::fromLocal8Bit(loader.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(loader.readAllStandardError());
    // Measured from before start(), so starting the process counts toward the time.
    run.ms = started.elapsed();
    return run;
}

LoaderRun runLoader(const QStringList &arguments)
{
    QProcess loader;
    QElapsedTimer started;
    started.start();
    startLoader(loader, arguments);
    return finishLoader(loader, started);
}

// One random 64-bit number in hex is the password of every login created here and the one
// loaderLogin hands out.
DeskServerFixture::DeskServerFixture() : password(QString::number(QRandomGenerator::system()->generate64(), 16)) {}

void DeskServerFixture::setUpServer()
{
    SKIP_IF_NO_POSTGRES();
    openTestDataSource(testsRunOnPostgres());
    // The data source is opened on either backend; the roles are set up only on PostgreSQL.
    if (!testsRunOnPostgres()) return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), adminConnection);
    db.setDatabaseName(QLatin1String(dataSourceName));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    // Roles from an earlier run are removed first, otherwise create role would fail on existing
    // names.
    removeRoles();
    for (const QString &role : {desk1, desk2, noDesk, admin2, other, earlierDesk, lookAlike, planter, setupMember})
        createLogin(role);
    execSql(QStringLiteral("create role %1 login createrole password '%2'").arg(setupLogin, password), {}, admin());
    for (const QString &role : {schemaOwner, group}) execSql(QStringLiteral("create role %1 nologin").arg(role), {}, admin());
    // admin2 is made a member of the login the administrator connection uses.
    execSql(QStringLiteral("grant %1 to %2").arg(testLogin(), admin2), {}, admin());
    execSql(QStringLiteral("grant %1 to %2").arg(setupLogin, setupMember), {}, admin());
    QString error;
    for (const QString &role : {desk1, desk2}) QVERIFY2(addDeskUser(admin(), role, &error), qPrintable(error));
}

// Every case starts with one row of the administrator's own in the shared
// work_table, which no desk may reach.
void DeskServerFixture::startCase()
{
    if (testsRunOnPostgres())
        execSql("insert into public.work_table (wt_name, wt_caption, wt_value) values ('shared', 'x', 1)", {}, admin());
}

void DeskServerFixture::endCase()
{
    if (!testsRunOnPostgres()) return;
    setTestDataSourceOption("ConnSettings", {});
    useLogin({});
    for (const QString &role : {earlierDesk, lookAlike}) removeDesk(role);
    execSql(QStringLiteral("alter role %1 reset all").arg(earlierDesk), {}, admin());
    // alter database needs the name, so the current database is read first.
    execSql(QStringLiteral("alter database %1 reset search_path")
                .arg(queryRows("select current_database()", {}, admin())[0][0]),
            {}, admin());
    // Only these two roles are dropped here; earlierDesk and lookAlike keep their roles for later
    // cases.
    for (const QString &role : {renamed, renamedTo}) removeDesk(role, true);
    restorePublic();
    resetRun();
    for (const QString &role : {desk1, desk2})
        execSql(QStringLiteral("delete from %1.work_table").arg(role), {}, admin());
}

void DeskServerFixture::tearDownServer()
{
    // Without an open administrator connection setUpServer failed early, and there is nothing to
    // remove.
    if (!testsRunOnPostgres() || !admin().isOpen()) return;
    useLogin({});
    resetRun();
    removeRoles();
    // The backslashes make each underscore literal in like; an unescaped one would match any
    // character.
    QCOMPARE(count("select count(*) from pg_roles where rolname like ?", "vokar\\_test\\_%"), 0);
    QCOMPARE(count("select count(*) from pg_namespace where nspname like ?", "vokar\\_test\\_%"), 0);
}

QString DeskServerFixture::testLogin() { return queryRows("select session_user", {}, admin())[0][0]; }

void DeskServerFixture::loaderLogin(const QString &role)
{
    const auto superuser = testPostgresSuperuser();
    // The superuser keeps its own password; every other role gets the fixture's password.
    setTestLogin(role, superuser && role == superuser->first ? superuser->second : password);
}

bool DeskServerFixture::publicOpen()
{
    // Cast to int so the privilege comes back as the text "1" or "0".
    return queryRows("select has_schema_privilege('public', 'public', 'CREATE')::int", {}, admin())[0][0] == "1";
}

QString DeskServerFixture::tableId(const QString &table)
{
    return queryRows("select ?::regclass::oid", {"public." + table}, admin())[0][0];
}

void DeskServerFixture::restorePublic()
{
    const QString login = testLogin();
    if (!queryRows("select 1 from pg_roles where rolname = ?", {schemaOwner}, admin()).isEmpty()) {
        const QString owner =
            queryRows("select pg_get_userbyid(nspowner) from pg_namespace where nspname = 'public'", {}, admin())[0][0];
        // Changing the owner needs membership in the owning role, so the statement runs with
        // schemaOwner granted.
        if (owner == schemaOwner || owner == login)
            runAsMemberOf(schemaOwner, "alter schema public owner to pg_database_owner");
    }
    execSql("revoke create on schema public from public", {}, admin());
    execSql("drop operator if exists public.= (varchar, varchar)", {}, admin());
    execSql("drop function if exists public.vokar_test_eq(varchar, varchar)", {}, admin());
    execSql(QStringLiteral("drop schema if exists %1 cascade").arg(login), {}, admin());
    // A work_table that another login planted in public gives way to the
    // owner's.
    if (queryRows("select 1 from pg_tables where schemaname = 'public' and tablename = 'work_table'"
                  " and tableowner = ?",
                  {login}, admin())
            .isEmpty()) {
        execSql("drop table if exists public.work_table", {}, admin());
        QString error;
        if (!loadDataDirectory(admin(), testDataDir(), &error)) failTestDataSource(error);
    }
}

void DeskServerFixture::givePublicTo(const QString &role)
{
    runAsMemberOf(schemaOwner, QStringLiteral("alter schema public owner to %1").arg(role));
}

void DeskServerFixture::runAsMemberOf(const QString &role, const QString &sql)
{
    // The role is granted only around the one statement and then revoked again.
    execSql(QStringLiteral("grant %1 to %2").arg(role, testLogin()), {}, admin());
    execSql(sql, {}, admin());
    execSql(QStringLiteral("revoke %1 from %2").arg(role, testLogin()), {}, admin());
}

void DeskServerFixture::createLogin(const QString &role)
{
    execSql(QStringLiteral("create role %1 login password '%2'").arg(role, password), {}, admin());
}

void DeskServerFixture::removeDesk(const QString &role, bool dropRole)
{
    execSql(QStringLiteral("drop schema if exists %1 cascade").arg(role), {}, admin());
    // A role that does not exist has no privileges to revoke, and revoke would fail on it.
    if (queryRows(QStringLiteral("select 1 from pg_roles where rolname = ?"), {role}, admin()).isEmpty()) return;
    for (const char *sql : {"revoke all on all tables in schema public from %1",
                            "alter default privileges in schema public revoke all on tables from %1"})
        execSql(QString::fromLatin1(sql).arg(role), {}, admin());
    // PostgreSQL refuses to drop a role that still holds privileges, hence the revokes before drop
    // role.
    if (dropRole) execSql(QStringLiteral("drop role %1").arg(role), {}, admin());
}

void DeskServerFixture::removeRoles()
{
    // restorePublic runs first because schemaOwner may own the public schema, which would block
    // its drop.
    restorePublic();
    for (const QString &role : {desk1, desk2, noDesk, admin2, other, schemaOwner, earlierDesk, lookAlike, planter,
                                renamed, renamedTo, setupMember, setupLogin, group})
        removeDesk(role, true);
}

void DeskServerFixture::setUpAsEarlier(const QString &role)
{
    // Builds a desk by hand: its own schema and work_table, select on public tables except
    // work_table, and one row named 'earlier'. It leaves no schema comment, so marked stays false
    // for it.
    for (const char *sql : {"create schema if not exists %1", "grant usage on schema %1 to %1",
                            "create table if not exists %1.work_table (like public.work_table)",
                            "grant select, insert, delete on %1.work_table to %1",
                            "grant select on all tables in schema public to %1",
                            "revoke all on public.work_table from %1",
                            "alter default privileges in schema public grant select on tables to %1",
                            "insert into %1.work_table (wt_name, wt_caption, wt_value) values ('earlier', 'y', 2)"})
        execSql(QString::fromLatin1(sql).arg(role), {}, admin());
}

bool DeskServerFixture::marked(const QString &role)
{
    // A schema counts as marked when its comment ends with the loader's desk flag.
    return count("select count(*) from pg_namespace where nspname = ?"
                 " and obj_description(oid, 'pg_namespace') like '%(vokar-load --desk)'",
                 role)
           == 1;
}

void DeskServerFixture::useLogin(const QString &role)
{
    // An empty role reopens the data source as the default login with no password.
    reopenTestDataSourceAs(role, role.isEmpty() ? QString() : password);
}

void DeskServerFixture::recordThroughTheMenu(const QString &circuit)
{
    environmentCode = "GF";
    // The menu's lists are filled for the environment and circuit set here, so they are set before
    // showForm.
    circuitName = circuit;
    menu.showForm();
    activate(&menu);
    pick(control<QComboBox>(&menu, "cmbres"), "Fixed Composition");
    frmR1 *window = &form<frmR1>(); // the window of that key
    QVERIFY(window->isVisible());
    pick(control<QComboBox>(window, "cmbq"), "M");
    pick(control<QComboBox>(window, "cmbpr"), "R < 0.1 M");
    typeInto(control<QLineEdit>(window, "txtnR1"), "1");
    typeInto(control<QLineEdit>(window, "txtt"), "25");
    typeInto(control<QLineEdit>(window, "txts"), "0.5");
    press(control<QPushButton>(window, "cmdcalcR1"));
    press(control<QPushButton>(window, "cmdbR1"));
    // The window's last button press is expected to bring the menu back into view.
    QVERIFY(menu.isVisible());
}

DeskServerFixture::FirstStep DeskServerFixture::stepIntoPartStress(const QString &circuit,
                                                                  const std::function<void()> &meanwhile)
{
    FirstStep step;
    {
        // The watcher lives only inside this block, so it records just the messages of starting
        // the program and entering the menu.
        MessageWatcher watcher;
        if (startProgram(Edition::Tarkesh)) {
            // meanwhile runs after the program starts and before the environment window is used.
            if (meanwhile) meanwhile();
            frmEnv *environment = &form<frmEnv>();
            pick(control<QComboBox>(environment, "cbENV"), "GF");
            typeInto(control<QLineEdit>(environment, "txtName"), circuit);
            press(control<QPushButton>(environment, "CmdPSM"));
        }
        step.messages = watcher.messages();
    }
    // Read after the watcher is gone; when startProgram fails, no control is touched and this
    // reports the menu's state as it is.
    step.menuOpened = menu.isVisible();
    return step;
}

DeskServerFixture::FirstStep DeskServerFixture::enterPartStress(const QString &login, const QString &circuit)
{
    useLogin(login);
    const FirstStep step = stepIntoPartStress(circuit);
    // Returns to the default login and resets the run, so the next step starts fresh.
    useLogin({});
    resetRun();
    return step;
}

bool DeskServerFixture::toldToAskForADesk(const QString &login, const FirstStep &step)
{
    const QString start = QStringLiteral("The login \"%1\" has no access to the tables of the data source"
                                         " \"vokar\". The administrator gives it with:\n\n"
                                         "    vokar-load --desk %1\n\n")
                              .arg(login);
    // Exactly one message and no open menu are required; anything else is logged and rejected.
    if (step.messages.size() != 1 || step.menuOpened) {
        qWarning() << "messages:" << step.messages.size() << "menu opened:" << step.menuOpened;
        return false;
    }
    const SeenMessage &m = step.messages[0];
    if (m.title == u"Tarkesh" && m.icon == QMessageBox::Critical && m.text.startsWith(start)
        && m.text.contains(u"this desk's own settings keep it from its tables: a search path or a role set in its"
                           " odbc.ini (ConnSettings) or in PGOPTIONS")
        && m.text.contains(u"permission denied"))
        return true;
    qWarning() << m.title << m.text;
    return false;
}

int DeskServerFixture::count(const QString &sql, const QString &value)
{
    // Takes the first field of the first row, with one bound value, as an integer.
    return queryRows(sql, {value}, admin())[0][0].toInt();
}

QList<QStringList> DeskServerFixture::rowsOf(const QString &schema)
{
    // Ordered by wt_name so comparisons don't depend on the order rows come back in.
    return queryRows(QStringLiteral("select wt_name, wt_caption from %1.work_table order by wt_name").arg(schema), {},
                     admin());
}
