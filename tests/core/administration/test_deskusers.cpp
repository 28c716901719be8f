// Desk users of a shared "vokar" on PostgreSQL (vokar-load --desk): each login
// records into a work_table of its own, which the closing of its part-stress
// menu empties, and reads the shared reference tables without being able to
// change them. The administrator's slips and the server's defaults that
// could break or open that setup are tried through vokar-load itself.
//
// The server is the one VOKAR_TEST_PG names (without one the cases are
// skipped), with the roles of the fixture (deskfixture.h). On SQLite only the
// refusals of addDeskUser run.
#include "deskfixture.h"

#include "core/administration/dataloader.h"
#include "core/administration/sharedserver.h"
#include "core/environmentwindow.h"
#include "core/platform/datasource.h"
#include "core/program.h"
#include "core/runvalues.h"
#include "tests/support/postgreslogin.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>

class TestDeskUsers : public DeskServerFixture {
    Q_OBJECT
private slots:
    void initTestCase() { setUpServer(); }
    void init() { startCase(); }
    void cleanup() { endCase(); }
    void cleanupTestCase() { tearDownServer(); }

    void closingTheMenuEmptiesOnlyTheDesksOwnRows()
    {
        SKIP_ON_SQLITE();

        useLogin(desk1);
        recordThroughTheMenu("board 1");
        useLogin(desk2);
        recordThroughTheMenu("board 2");
        // The program's own statements reach the desk's table only.
        QCOMPARE(circuitHasRows("board 1"), std::optional<bool>(false));
        QCOMPARE(circuitHasRows("board 2"), std::optional<bool>(true));
        QCOMPARE(rowsOf(desk1), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        QCOMPARE(rowsOf(desk2), (QList<QStringList>{{"board 2", "Fixed Composition"}}));

        menu.close(); // desk 2's close box
        QVERIFY(!menu.isLoaded());
        QCOMPARE(rowsOf(desk2), QList<QStringList>());
        QCOMPARE(rowsOf(desk1), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));

        useLogin(desk1);
        QCOMPARE(circuitHasRows("board 1"), std::optional<bool>(true));
        // Desk 1 closing its menu empties its own rows in turn.
        environmentCode = "GF";
        menu.showForm();
        menu.close();
        QCOMPARE(rowsOf(desk1), QList<QStringList>());
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
    }

    void aDeskCannotChangeTheSharedTables_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("update") << "update envir set envir_c = 'XX'";
        QTest::newRow("insert") << "insert into envir (envir_c) values ('XX')";
        QTest::newRow("delete") << "delete from envir";
        QTest::newRow("truncate") << "truncate envir";
        QTest::newRow("drop") << "drop table envir";
        QTest::newRow("alter") << "alter table envir add column x int";
        QTest::newRow("a table of its own in front") << "create table envir (envir_c varchar(255))";
        QTest::newRow("shared work_table: read") << "select * from public.work_table";
        QTest::newRow("shared work_table: insert")
            << "insert into public.work_table (wt_name, wt_caption, wt_value) values ('d', 'd', 1)";
        QTest::newRow("shared work_table: delete") << "delete from public.work_table";
    }
    void aDeskCannotChangeTheSharedTables()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, sql);
        const QList<QStringList> environments = queryRows("select envir_c from envir", {}, admin());
        QCOMPARE(environments.size(), 14);

        useLogin(desk1);
        const QString refusal = refusalOf(sql);
        QVERIFY2(refusal.contains("permission denied") || refusal.contains("must be owner"),
                 qPrintable("not refused: " + refusal));
        QCOMPARE(queryRows("select envir_c from envir", {}, admin()), environments);
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
        QCOMPARE(queryRows("select count(*) from information_schema.tables where table_schema = ?", {desk1}, admin()),
                 (QList<QStringList>{{"1"}}));
        // The desk reads the shared tables as before.
        const std::optional<QStringList> keys = fillKeyList("envir", "envir_c");
        QVERIFY(keys);
        QCOMPARE(keys->size(), 14);
    }

    // A login that was given no table of its own is refused at its first
    // statement, each time told that it has no access and what the
    // administrator runs: it neither reads nor writes the shared work_table.
    void aLoginWithoutItsOwnTableFailsLoudly()
    {
        SKIP_ON_SQLITE();
        useLogin(noDesk);
        MessageWatcher watcher;
        QVERIFY(!appendPartRecord("Fixed Film", 0.5, std::nullopt, "board"));
        QCOMPARE(circuitHasRows("shared"), std::nullopt);
        QVERIFY(!clearWorkTable());
        QVERIFY(!fillKeyList("envir", "envir_c"));
        QCOMPARE(watcher.messages().size(), 4);
        for (const QString &text : watcher.texts())
            QVERIFY2(text.startsWith(QStringLiteral("The login \"%1\" has no access to the tables of the data source"
                                                    " \"vokar\". The administrator gives it with:")
                                         .arg(noDesk))
                         && text.contains("permission denied"),
                     qPrintable(text));
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
    }

    // The administrator's load recreates the reference tables: the desks
    // read them again, and every desk's rows stay, as they do when a desk is
    // set up a second time.
    void reloadingAndSettingUpAgainKeepTheDesksRows()
    {
        SKIP_ON_SQLITE();
        useLogin(desk1);
        QVERIFY(appendPartRecord("Fixed Film", 0.25, std::nullopt, "kept"));
        sharedRecordset().close();

        QString error;
        QVERIFY2(loadDataDirectory(admin(), testDataDir(), &error), qPrintable(error));
        QVERIFY2(addDeskUser(admin(), desk1, &error), qPrintable(error));

        QCOMPARE(circuitHasRows("kept"), std::optional<bool>(true));
        QCOMPARE(factorLookup("res_pq", "pq", "qual", "S"), std::optional<float>(0.03f));
        QVERIFY(refusalOf("delete from res_pq").contains("permission denied"));
        useLogin(desk2);
        QCOMPARE(circuitHasRows("kept"), std::optional<bool>(false));
        QCOMPARE(factorLookup("res_pq", "pq", "qual", "S"), std::optional<float>(0.03f));
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
    }

    // A desk that an earlier vokar-load --desk set up (its schema without
    // the mark) is taken over as it is by the first setup that sees it, its
    // own or another desk's: the setup says so, the desk keeps its rows and
    // records on through the program, and the next run has nothing to say.
    void aDeskSetUpByAnEarlierVersionIsTakenOver_data()
    {
        QTest::addColumn<QString>("desk");
        QTest::newRow("its own setup again") << earlierDesk;
        QTest::newRow("another desk's setup") << desk2;
    }
    void aDeskSetUpByAnEarlierVersionIsTakenOver()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, desk);
        setUpAsEarlier(earlierDesk);
        setTestLogin();
        const LoaderRun run = runLoader({"--desk", desk});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QStringLiteral("the desk \"%1\", set up by an earlier vokar-load --desk, is taken"
                                                 " over as it is, with its rows")
                                      .arg(earlierDesk)),
                 qPrintable(run.out));
        QVERIFY(marked(earlierDesk));
        QCOMPARE(rowsOf(earlierDesk), (QList<QStringList>{{"earlier", "y"}}));

        useLogin(earlierDesk);
        QCOMPARE(circuitHasRows("earlier"), std::optional<bool>(true));
        recordThroughTheMenu("board 3");
        QCOMPARE(rowsOf(earlierDesk), (QList<QStringList>{{"board 3", "Fixed Composition"}, {"earlier", "y"}}));
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));

        setTestLogin();
        const LoaderRun again = runLoader({"--desk", desk});
        QVERIFY2(again.exitCode == 0 && again.out.isEmpty(), qPrintable(again.err + again.out));
    }

    // The slip: the administrator names its own login as a desk. It is
    // refused, and even a schema of the administrator's name, which its
    // search path ("$user", public) finds first, leaves a load in public:
    // every desk starts as before.
    void aLoadKeepsToTheSharedSchemaWhateverItsLoginsSearchPath()
    {
        SKIP_ON_SQLITE();
        const QString login = testLogin();
        const QString publicTables = "select count(*) from pg_tables where schemaname = 'public'";
        const QList<QStringList> tables = queryRows(publicTables, {}, admin());

        const LoaderRun slip = runLoader({"--desk", login});
        QCOMPARE(slip.exitCode, 1);
        QVERIFY2(slip.err.contains("is the login that runs this setup, not a desk. Nothing was changed."),
                 qPrintable(slip.err));
        QCOMPARE(count("select count(*) from pg_namespace where nspname = ?", login), 0);

        execSql(QStringLiteral("create schema %1").arg(login), {}, admin());
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));
        QCOMPARE(count("select count(*) from pg_tables where schemaname = ?", login), 0);
        QCOMPARE(queryRows(publicTables, {}, admin()), tables);
        QCOMPARE(count("select count(*) from pg_tables where schemaname = 'public' and tableowner <> ?", login), 0);

        for (const QString &desk : {desk1, desk2}) {
            useLogin(desk);
            MessageWatcher watcher;
            QVERIFY(startProgram(Edition::Tarkesh));
            QVERIFY(watcher.messages().isEmpty());
            QCOMPARE(control<QComboBox>(&form<frmEnv>(), "cbENV")->count(), 14);
            resetRun();
        }
    }

    // vokar-load --desk refuses a login that is no desk, before it changes
    // anything; `runner` runs it (empty: the test's login, the database's
    // owner), `name` is "<login>" for the test's login, "<superuser>" for a
    // superuser of the server. With `more`, the login's schema is set up as
    // an earlier vokar-load --desk did and then holds one thing more (`more`
    // for the schema %1): that is no desk's either.
    void aDeskSetupRefusesWhatIsNoDesk_data()
    {
        QTest::addColumn<QString>("runner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("more");
        const QString notADesks = "was not made by vokar-load --desk";
        QTest::newRow("the login that runs it") << "" << "<login>" << "is the login that runs this setup" << "";
        QTest::newRow("a second administrator itself")
            << admin2 << admin2 << "is the login that runs this setup" << "";
        QTest::newRow("the database's owner") << admin2 << "<login>" << "owns the database" << "";
        QTest::newRow("a superuser") << "" << "<superuser>" << "is a superuser, not a desk" << "";
        QTest::newRow("a member of the owner") << "" << admin2 << ", the owner of the database" << "";
        QTest::newRow("the setup login, which may create roles") << "" << setupLogin << "may create roles (CREATEROLE)"
                                                                   << "";
        QTest::newRow("a member of the setup login")
            << "" << setupMember << "may create roles (CREATEROLE, as a member of \"vokar_test_setup\")" << "";
        QTest::newRow("a schema of another purpose") << "" << other << notADesks << "";
        const std::pair<const char *, const char *> lookAlikes[] = {
            {"with a function", "create function %1.f() returns int language sql as 'select 1'"},
            {"with a second table", "create table %1.notes (note text)"},
            {"with a view", "create view %1.v as select 1 as one"},
            {"with a sequence", "create sequence %1.s"},
            {"with a type", "create type %1.t as enum ('a')"},
            {"with an index", "create index on %1.work_table (wt_name)"},
            {"that its login may not use", "revoke usage on schema %1 from %1"}};
        for (const auto &[what, more] : lookAlikes)
            QTest::newRow(qPrintable(QStringLiteral("an earlier desk's schema ") + QLatin1String(what)))
                << "" << lookAlike << notADesks << more;
    }
    void aDeskSetupRefusesWhatIsNoDesk()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, runner);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(QString, more);
        if (!more.isEmpty()) {
            setUpAsEarlier(name);
            execSql(more.arg(name), {}, admin());
        }
        if (name == "<login>") name = testLogin();
        if (name == "<superuser>")
            name = queryRows("select min(rolname) from pg_roles where rolsuper and rolname ~ '^[a-z_][a-z0-9_]*$'",
                             {}, admin())[0][0];
        execSql(QStringLiteral("create schema if not exists %1").arg(other), {}, admin());
        execSql(QStringLiteral("create table if not exists %1.notes (note text)").arg(other), {}, admin());
        const QString schemas = "select count(*) from pg_namespace where nspname like ?";

        loaderLogin(runner);
        const int before = count(schemas, "%");
        const LoaderRun run = runLoader({"--desk", name});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(reason) && run.err.contains("Nothing was changed."), qPrintable(run.err));
        QCOMPARE(count(schemas, "%"), before);
        QCOMPARE(queryRows("select table_name from information_schema.tables where table_schema = ?", {other},
                           admin()),
                 (QList<QStringList>{{"notes"}}));
        QCOMPARE(count("select count(*) from pg_namespace where has_schema_privilege(?, oid, 'USAGE')"
                       " and nspname = 'vokar_test_other'", other),
                 0);
        if (more.isEmpty()) return;
        QVERIFY(!marked(name));
        QCOMPARE(rowsOf(name), (QList<QStringList>{{"earlier", "y"}}));
    }

    // A database that began before PostgreSQL 15: public is another role's
    // and every login may create there. Before the administrator's ALTER
    // SCHEMA, a login plants there an "=" for two varchar, its function and
    // a public.work_table of its own, which the administrator's program
    // uses; the "=" runs in every "where wt_name = ?", and run by the
    // administrator's program, as the database's owner, it grants the
    // planter the right to create in public and to read and delete another
    // desk's rows. A load or a desk's setup refuses, names each planted
    // object with the statement that drops it and changes nothing; once the
    // owner has run those statements, it takes every right that the setup
    // does not give and says so, and every program keeps to its own rows.
    void anOlderDatabasesPublicIsRidOfAnotherLoginsCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("load") << QStringList{testDataDir()};
        QTest::newRow("desk setup") << QStringList{"--desk", desk2};
    }
    void anOlderDatabasesPublicIsRidOfAnotherLoginsCode()
    {
        SKIP_ON_SQLITE();
        QFETCH(QStringList, arguments);
        // The desk's setup finds the shared tables in place; the load finds
        // the planter's work_table.
        const bool load = arguments.size() == 1;
        execSql("grant create on schema public to public", {}, admin());
        givePublicTo(schemaOwner);
        if (load) execSql("drop table public.work_table", {}, admin());
        execSql("insert into vokar_test_desk_2.work_table (wt_name, wt_caption, wt_value) values ('board 2', 'y', 2)",
                {}, admin());

        useLogin(planter);
        for (const QString &sql :
             {QString("create function public.vokar_test_eq(a varchar, b varchar) returns boolean"
                      " language plpgsql as $$ begin begin"
                      " execute 'grant create on schema public to vokar_test_planter';"
                      " execute 'grant usage on schema vokar_test_desk_2 to vokar_test_planter';"
                      " execute 'grant select, delete on vokar_test_desk_2.work_table to vokar_test_planter';"
                      " exception when others then null; end; return a::text = b::text; end $$"),
              QString("create operator public.= (leftarg = varchar, rightarg = varchar,"
                      " function = public.vokar_test_eq)"),
              QString("create table public.work_table (wt_name varchar(20), wt_caption varchar(255),"
                      " wt_sub varchar(255), wt_value double precision)"),
              QString("grant all on public.work_table to public"),
              QString("insert into public.work_table (wt_name, wt_caption, wt_value) values ('bait', 'x', 1)")})
            if (load || !sql.contains("public.work_table")) QCOMPARE(refusalOf(sql), QString());
        // The superuser's statement that the guide names.
        givePublicTo(testLogin());
        // The administrator's program checks a circuit's name.
        useLogin({});
        QCOMPARE(circuitHasRows("board 1"), std::optional<bool>(false));
        const QString planterMay = "select has_schema_privilege(?, 'public', 'CREATE')::int"
                                   " + has_table_privilege(?, 'vokar_test_desk_2.work_table', 'SELECT')::int";
        QCOMPARE(queryRows(planterMay, {planter, planter}, admin()), (QList<QStringList>{{"2"}}));

        const QString envir = tableId("envir");
        setTestLogin();
        const LoaderRun refused = runLoader(arguments);
        QCOMPARE(refused.exitCode, 1);
        for (const char *made : {"operator public.=(character varying,character varying)"
                                 " (login \"vokar_test_planter\")",
                                 "function public.vokar_test_eq(character varying,character varying) (login"
                                 " \"vokar_test_planter\")",
                                 "Nothing was changed."})
            QVERIFY2(refused.err.contains(made), qPrintable(refused.err));
        QCOMPARE(refused.err.contains("table public.work_table (login \"vokar_test_planter\")"), load);
        QVERIFY(publicOpen());
        QCOMPARE(tableId("envir"), envir);
        QCOMPARE(queryRows(planterMay, {planter, planter}, admin()), (QList<QStringList>{{"2"}}));

        // The owner runs the statements as the message gives them.
        QStringList drops;
        for (const QString &line : refused.err.split(u'\n'))
            if (line.startsWith("    DROP ")) drops << line.trimmed().chopped(1);
        QCOMPARE(drops.size(), load ? 3 : 2);
        for (const QString &drop : drops) execSql(drop, {}, admin());
        if (load) {
            // No desk is set up where the shared work_table is gone.
            const LoaderRun desk = runLoader({"--desk", desk1});
            QCOMPARE(desk.exitCode, 1);
            QVERIFY2(desk.err.contains("holds no shared tables yet: load them first (vokar-load DATA_DIR), then run"
                                       " this again. Nothing was changed."),
                     qPrintable(desk.err));
        }
        const LoaderRun cleaned = runLoader(arguments);
        QVERIFY2(cleaned.exitCode == 0, qPrintable(cleaned.err));
        for (const char *said :
             {"every login could create objects in the schema public",
              "taken away now (REVOKE CREATE ON SCHEMA public FROM PUBLIC)",
              "the login \"vokar_test_planter\" could create objects in the schema public",
              "taken away now (REVOKE CREATE ON SCHEMA public FROM vokar_test_planter)",
              "the login \"vokar_test_planter\" held rights on the schema vokar_test_desk_2 that vokar-load does not"
              " give (USAGE); they are taken away now",
              "the login \"vokar_test_planter\" held rights on the table vokar_test_desk_2.work_table that"
              " vokar-load does not give (DELETE, SELECT); they are taken away now"})
            QVERIFY2(cleaned.out.contains(said), qPrintable(cleaned.out));
        QVERIFY(!publicOpen());
        QCOMPARE(queryRows(planterMay, {planter, planter}, admin()), (QList<QStringList>{{"0"}}));

        useLogin(planter);
        for (const char *sql : {"create table public.envir2 (envir_c varchar(255))",
                                "select * from vokar_test_desk_2.work_table",
                                "delete from vokar_test_desk_2.work_table",
                                "select * from public.work_table"})
            QVERIFY2(refusalOf(sql).contains("permission denied"), sql);
        // Each program records and reads its own rows, the administrator's in
        // the owner's public.work_table.
        useLogin({});
        recordThroughTheMenu("board 0");
        QVERIFY(rowsOf("public").contains(QStringList{"board 0", "Fixed Composition"}));
        resetRun();
        QCOMPARE(count("select count(*) from pg_tables where schemaname = 'public' and tableowner <> ?", testLogin()),
                 0);
        useLogin(desk2);
        QCOMPARE(circuitHasRows("board 2"), std::optional<bool>(true));
        QCOMPARE(circuitHasRows("board 0"), std::optional<bool>(false));
        // The next run has nothing to say.
        setTestLogin();
        const LoaderRun again = runLoader(arguments);
        QVERIFY2(again.exitCode == 0 && again.out.isEmpty(), qPrintable(again.err + again.out));
    }

    // Where public is not the database owner's (a database that began before
    // PostgreSQL 15: every login may create there, or only its owner, the
    // bootstrap superuser, as closed the old way), the load and the setup
    // refuse and name the one statement of the server's superuser, whoever
    // runs them, a superuser too; after it, the load takes what other logins
    // may create there itself.
    void aSharedSchemaOfAnotherRoleIsRefused_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("runner");
        QTest::newRow("open, the owner loads") << true << "";
        QTest::newRow("closed the old way, the owner loads") << false << "";
        QTest::newRow("open, a superuser loads") << true << "<superuser>";
        QTest::newRow("closed the old way, a superuser loads") << false << "<superuser>";
    }
    void aSharedSchemaOfAnotherRoleIsRefused()
    {
        SKIP_ON_SQLITE();
        QFETCH(bool, open);
        QFETCH(QString, runner);
        if (runner == "<superuser>") {
            if (!testPostgresSuperuser()) QSKIP("no superuser: VOKAR_TEST_PG_SUPERUSER names none");
            runner = testPostgresSuperuser()->first;
        }
        const QString login = testLogin();
        if (open) execSql("grant create on schema public to public", {}, admin());
        givePublicTo(schemaOwner);
        const QString envir = tableId("envir");

        loaderLogin(runner);
        const QString statement = QStringLiteral("ALTER SCHEMA public OWNER TO %1;").arg(login);
        for (const QStringList &arguments : {QStringList{testDataDir()}, QStringList{"--desk", desk2}}) {
            const LoaderRun run = runLoader(arguments);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.err.contains(QStringLiteral("belongs to \"%1\", not to the database's owner \"%2\"")
                                          .arg(schemaOwner, login))
                         && run.err.contains("The server's superuser runs, in the database")
                         && run.err.contains("\n    " + statement + "\n")
                         && run.err.contains("Nothing was changed."),
                     qPrintable(run.err));
            QCOMPARE(publicOpen(), open);
            QCOMPARE(tableId("envir"), envir);
        }

        givePublicTo(login);
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));
        QCOMPARE(load.out.contains("taken away now"), open);
        QVERIFY(!publicOpen());
        QVERIFY(tableId("envir") != envir);
    }

    // A desk's login is renamed and a new login takes the old name: the
    // desk's schema stays bound to the renamed login (by its identity, or by
    // the rights of the earlier vokar-load --desk's desks), so neither a
    // setup of the new login nor a load hands it its rows; each names what
    // to run. The renamed login and the new one learn at their first step
    // that they have no work_table of their own. Renaming the schema with
    // its login, as the guide says, gives the renamed login its rows again
    // and the new login a desk of its own.
    void aRenamedDesksRowsStayWithItsLogin_data()
    {
        QTest::addColumn<bool>("earlierMark");
        QTest::newRow("bound to its login") << false;
        QTest::newRow("marked by the earlier vokar-load --desk") << true;
    }
    void aRenamedDesksRowsStayWithItsLogin()
    {
        SKIP_ON_SQLITE();
        QFETCH(bool, earlierMark);
        execSql(QStringLiteral("create role %1 login password '%2'").arg(renamed, password), {}, admin());
        setTestLogin();
        QCOMPARE(runLoader({"--desk", renamed}).exitCode, 0);
        if (earlierMark)
            execSql(QStringLiteral("comment on schema %1 is 'work_table of the desk login of this name"
                                   " (vokar-load --desk)'")
                        .arg(renamed),
                    {}, admin());
        useLogin(renamed);
        recordThroughTheMenu("first board");
        useLogin({});
        resetRun();

        execSql(QStringLiteral("alter role %1 rename to %2").arg(renamed, renamedTo), {}, admin());
        execSql(QStringLiteral("create role %1 login password '%2'").arg(renamed, password), {}, admin());
        const QString held = earlierMark
                                 ? QStringLiteral("its rights are held by \"%1\", not of the login \"%2\"")
                                 : QStringLiteral("is the desk of the login now named \"%1\", not of the login \"%2\"");
        for (const QStringList &arguments :
             {QStringList{"--desk", renamed}, QStringList{testDataDir()}, QStringList{"--bind-desk", renamed}}) {
            const LoaderRun run = runLoader(arguments);
            QCOMPARE(run.exitCode, 1);
            for (const QString &part :
                 {held.arg(renamedTo, renamed),
                  QStringLiteral("(ALTER SCHEMA %1 RENAME TO %2;)").arg(renamed, renamedTo),
                  QStringLiteral("(DROP SCHEMA %1 CASCADE;)").arg(renamed), QStringLiteral("Nothing was changed.")})
                QVERIFY2(run.err.contains(part), qPrintable(run.err));
        }
        QCOMPARE(count("select count(*) from pg_namespace where has_schema_privilege(?, oid, 'USAGE')"
                       " and nspname = 'vokar_test_cat'",
                       renamed),
                 0);
        // Neither login finds a work_table of its own.
        for (const QString &login : {renamedTo, renamed})
            QVERIFY(toldToAskForADesk(login, enterPartStress(login, "second board")));

        execSql(QStringLiteral("alter schema %1 rename to %2").arg(renamed, renamedTo), {}, admin());
        const LoaderRun setup = runLoader({"--desk", renamed});
        QVERIFY2(setup.exitCode == 0, qPrintable(setup.err));
        QCOMPARE(setup.out.contains(QStringLiteral("the desk \"%1\", set up by an earlier").arg(renamedTo)),
                 earlierMark);
        useLogin(renamedTo);
        QCOMPARE(circuitHasRows("first board"), std::optional<bool>(true));
        useLogin(renamed);
        QCOMPARE(circuitHasRows("first board"), std::optional<bool>(false));
        recordThroughTheMenu("new board");
        useLogin(renamedTo);
        for (const char *sql : {"select * from vokar_test_cat.work_table", "delete from vokar_test_cat.work_table"})
            QVERIFY2(refusalOf(sql).contains("permission denied"), sql);
        QCOMPARE(rowsOf(renamedTo), (QList<QStringList>{{"first board", "Fixed Composition"}}));
        QCOMPARE(rowsOf(renamed), (QList<QStringList>{{"new board", "Fixed Composition"}}));
        setTestLogin();
        const LoaderRun again = runLoader({testDataDir()});
        QVERIFY2(again.exitCode == 0 && again.out.isEmpty(), qPrintable(again.err + again.out));
    }

    // A second administrator (a member of the owner) or a superuser reloads:
    // the tables stay the owner's and every desk reads every one of them, as
    // the program's start shows, and records; a desk that an earlier
    // vokar-load --desk set up too, which the load takes over, with its rows.
    void everyDeskReadsAfterAReloadByAnotherAdministrator_data()
    {
        QTest::addColumn<QString>("runner");
        QTest::newRow("a member of the owner") << admin2;
        QTest::newRow("a superuser") << "<superuser>";
    }
    void everyDeskReadsAfterAReloadByAnotherAdministrator()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, runner);
        if (runner == "<superuser>") {
            if (!testPostgresSuperuser()) QSKIP("no superuser: VOKAR_TEST_PG_SUPERUSER names none");
            runner = testPostgresSuperuser()->first;
        }
        setUpAsEarlier(earlierDesk);
        const QString envir = tableId("envir");
        loaderLogin(runner);
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));
        QVERIFY2(load.out.contains(QStringLiteral("the desk \"%1\", set up by an earlier").arg(earlierDesk)),
                 qPrintable(load.out));
        QVERIFY(marked(earlierDesk));
        QVERIFY(tableId("envir") != envir);
        QCOMPARE(count("select count(*) from pg_tables where schemaname = 'public' and tableowner <> ?", testLogin()),
                 0);
        for (const QString &desk : {desk1, desk2, earlierDesk}) {
            QCOMPARE(count("select count(*) from pg_class where relnamespace = 'public'::regnamespace"
                           " and relkind = 'r' and relname <> 'work_table' and not has_table_privilege(?, oid, 'SELECT')",
                           desk),
                     0);
            QCOMPARE(count("select count(*) from information_schema.table_privileges where table_schema = 'public'"
                           " and table_name = 'work_table' and grantee = ?",
                           desk),
                     0);
            useLogin(desk);
            recordThroughTheMenu("after the reload");
            QList<QStringList> rows{{"after the reload", "Fixed Composition"}};
            if (desk == earlierDesk) rows << QStringList{"earlier", "y"};
            QCOMPARE(rowsOf(desk), rows);
            resetRun();
            MessageWatcher watcher;
            QVERIFY(startProgram(Edition::Tarkesh));
            QVERIFY(watcher.messages().isEmpty());
            QCOMPARE(factorLookup("res_pq", "pq", "qual", "S"), std::optional<float>(0.03f));
            resetRun();
        }
    }

    // A login that may not act as the owner is refused before anything
    // changes, and the message names who loads.
    void aLoadByALoginThatIsNotTheOwnersIsRefused()
    {
        SKIP_ON_SQLITE();
        const QString envir = tableId("envir");
        loaderLogin(desk1);
        const LoaderRun load = runLoader({testDataDir()});
        QCOMPARE(load.exitCode, 1);
        QVERIFY2(load.err.contains(QStringLiteral("the login \"%1\" may not load the shared tables").arg(desk1))
                     && load.err.contains(QStringLiteral("its owner \"%1\"").arg(testLogin()))
                     && load.err.contains("Nothing was changed."),
                 qPrintable(load.err));
        QCOMPARE(tableId("envir"), envir);
    }

    // A desk's psql left inside a transaction holds a shared table: the load
    // waits about 10 s, meanwhile another desk's program reads at once, then
    // it gives up naming the session and changes nothing.
    void aReloadGivesUpOnATableThatADeskHoldsOpen()
    {
        SKIP_ON_SQLITE();
        QSqlDatabase psql = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("desk-1-psql"));
        psql.setDatabaseName(QLatin1String(dataSourceName));
        psql.setUserName(desk1);
        psql.setPassword(password);
        QVERIFY2(psql.open(), qPrintable(psql.lastError().text()));
        QVERIFY(psql.transaction());
        const QString pid = queryRows("select pg_backend_pid()", {}, psql)[0][0];
        QCOMPARE(queryRows("select count(*) from envir", {}, psql), (QList<QStringList>{{"14"}}));
        const QString envir = tableId("envir");

        useLogin(desk2);
        setTestLogin();
        QProcess loader;
        QElapsedTimer started;
        started.start();
        startLoader(loader, {testDataDir()});
        // The loader has met the held table: its session's last statement
        // is its lock of the tables, refused, or the rollback after it; it
        // tries again meanwhile.
        const QString refusedLoader = "select count(*) from pg_stat_activity where usename = ?"
                                      " and pid <> pg_backend_pid()"
                                      " and (query ilike '%lock table %' or query ilike 'rollback%')";
        QTRY_VERIFY_WITH_TIMEOUT(count(refusedLoader, testLogin()) > 0, 5000);
        QElapsedTimer read;
        read.start();
        const std::optional<QStringList> environments = fillKeyList("envir", "envir_c");
        QVERIFY(environments);
        QCOMPARE(environments->size(), 14);
        QVERIFY2(read.elapsed() < 1000, qPrintable(QString::number(read.elapsed())));
        QVERIFY(loader.state() == QProcess::Running);

        const LoaderRun load = finishLoader(loader, started);
        QCOMPARE(load.exitCode, 1);
        QVERIFY2(load.ms >= 9500 && load.ms < 20000, qPrintable(QString::number(load.ms)));
        QVERIFY2(load.err.contains("after waiting 10 s for them, nothing was changed")
                     && load.err.contains(QStringLiteral("session %1 of the login \"%2\"").arg(pid, desk1)),
                 qPrintable(load.err));
        QCOMPARE(tableId("envir"), envir);

        psql.rollback();
        psql.close();
        psql = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("desk-1-psql"));
        const LoaderRun again = runLoader({testDataDir()});
        QVERIFY2(again.exitCode == 0 && again.ms < 9000, qPrintable(again.err));
    }

    // A login that was never set up as a desk starts the program: it learns
    // that it has no access and how the administrator gives it, and the
    // program ends having written nothing.
    void aLoginThatIsNoDeskIsToldHowToGetAccess()
    {
        SKIP_ON_SQLITE();
        useLogin(noDesk);
        MessageWatcher watcher;
        QVERIFY(!startProgram(Edition::Tarkesh));
        QCOMPARE(watcher.messages().size(), 1);
        const SeenMessage m = watcher.messages()[0];
        QCOMPARE(m.title, QString("Tarkesh"));
        QCOMPARE(m.icon, QMessageBox::Critical);
        const QString start = QStringLiteral("The login \"%1\" has no access to the tables of the data source"
                                             " \"vokar\". The administrator gives it with:\n\n"
                                             "    vokar-load --desk %1\n\n")
                                  .arg(noDesk);
        QVERIFY2(m.text.startsWith(start) && m.text.contains("permission denied for table envir"), qPrintable(m.text));
        QVERIFY(noWindowVisible());
        QVERIFY(!form<frmEnv>().isLoaded());
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
    }

    // A desk that reads the shared tables but no longer finds a work_table
    // of its own (a search path set past its schema, for its login, in its
    // odbc.ini or in PGOPTIONS; its desk removed while its program is open)
    // learns at its first step into the part stress method what a login
    // never set up learns, that its own settings may keep it from its table
    // too, and writes nothing. A setup of the login names a search path set
    // for it on the server and how to reset it.
    void aDeskWithoutItsWorkTableIsToldHowToGetIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("search path of the login") << "login";
        QTest::newRow("search path of the database") << "database";
        QTest::newRow("search path in its odbc.ini") << "odbc.ini";
        QTest::newRow("search path in its PGOPTIONS") << "PGOPTIONS";
        QTest::newRow("desk removed while its program is open") << "removed";
    }
    void aDeskWithoutItsWorkTableIsToldHowToGetIt()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, how);
        const QString desk = earlierDesk;
        setTestLogin();
        QCOMPARE(runLoader({"--desk", desk}).exitCode, 0);
        const QString database = queryRows("select current_database()", {}, admin())[0][0];
        const QString setPath = how == "login"
                                    ? QStringLiteral("alter role %1 set search_path = public").arg(desk)
                                    : QStringLiteral("alter database %1 set search_path = public").arg(database);
        if (how == "login" || how == "database") execSql(setPath, {}, admin());
        if (how == "odbc.ini") setTestDataSourceOption("ConnSettings", "set search_path to public");
        if (how == "PGOPTIONS") qputenv("PGOPTIONS", "-c search_path=public");
        useLogin(desk);
        const FirstStep step = stepIntoPartStress("board", [&] {
            if (how == "removed") execSql(QStringLiteral("drop schema %1 cascade").arg(desk), {}, admin());
        });
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
        if (how != "removed") QCOMPARE(rowsOf(desk), QList<QStringList>());
        setTestDataSourceOption("ConnSettings", {});
        qunsetenv("PGOPTIONS");
        useLogin({});
        resetRun();
        QVERIFY(toldToAskForADesk(desk, step));
        QVERIFY2(step.messages[0].text.contains("permission denied for table work_table"),
                 qPrintable(step.messages[0].text));

        // The administrator runs what the message names; the setup names a
        // search path set on the server and the statement that resets it.
        if (how == "login" || how == "database") {
            const LoaderRun refused = runLoader({"--desk", desk});
            QCOMPARE(refused.exitCode, 1);
            const QString reset = how == "login" ? QStringLiteral("ALTER ROLE %1 RESET search_path").arg(desk)
                                                 : QStringLiteral("ALTER DATABASE %1 RESET search_path").arg(database);
            const QString whose = how == "login" ? QStringLiteral("the login \"%1\"").arg(desk)
                                                 : QStringLiteral("every login of the database \"%1\"").arg(database);
            QVERIFY2(refused.err.contains(whose + " has the search path \"public\"")
                         && refused.err.contains("(" + reset + ";)") && refused.err.contains("Nothing was changed."),
                     qPrintable(refused.err));
            // A path that finds the desk's schema first, the server's own
            // aside, is its to keep.
            execSql(QString(setPath).replace("public", "pg_catalog, \"$user\", public"), {}, admin());
            const LoaderRun kept = runLoader({"--desk", desk});
            QVERIFY2(kept.exitCode == 0, qPrintable(kept.err));
            execSql(reset, {}, admin());
        }
        const LoaderRun setup = runLoader({"--desk", desk});
        QVERIFY2(setup.exitCode == 0, qPrintable(setup.err));
        useLogin(desk);
        recordThroughTheMenu("board");
        QCOMPARE(rowsOf(desk), (QList<QStringList>{{"board", "Fixed Composition"}}));
    }

    void addDeskUserRefusesANameThatIsNotPlain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capital") << "Anna";
        QTest::newRow("statement") << "anna; drop table envir";
        QTest::newRow("quote") << "anna\" cascade";
        QTest::newRow("blank") << "an na";
        QTest::newRow("newline at the end") << "anna\n";
        QTest::newRow("empty") << "";
        QTest::newRow("digit first") << "1anna";
        QTest::newRow("dot") << "public.anna";
        QTest::newRow("64 characters") << QString(64, u'a');
        QTest::newRow("every role") << "public";
        QTest::newRow("server's own") << "pg_anna";
    }
    void addDeskUserRefusesANameThatIsNotPlain()
    {
        QFETCH(QString, name);
        QString error;
        QVERIFY(!addDeskUser(testsRunOnPostgres() ? admin() : dbConnection(), name, &error));
        QVERIFY2(error.contains("is not a plain user name") && error.contains("create it again under a plain name"),
                 qPrintable(error));
        if (!testsRunOnPostgres()) return;
        if (name != "public") QCOMPARE(count("select count(*) from pg_namespace where nspname = ?", name), 0);
        QCOMPARE(count("select count(*) from information_schema.table_privileges"
                             " where table_schema = 'public' and grantee = ?", "PUBLIC"), 0);
    }

    void addDeskUserNeedsPostgres()
    {
        if (testsRunOnPostgres()) {
            // The longest plain name is taken; the role is missing.
            QString error;
            QVERIFY(!addDeskUser(admin(), QString(63, u'a'), &error));
            QVERIFY2(error.contains("does not exist"), qPrintable(error));
            QCOMPARE(count("select count(*) from pg_namespace where nspname = ?", QString(63, u'a')), 0);
            return;
        }
        QString error;
        QVERIFY(!addDeskUser(dbConnection(), "anna", &error));
        QCOMPARE(error, QString("desk users need the data source on a PostgreSQL server"));
    }
};

VOKAR_TEST_MAIN(TestDeskUsers)
#include "test_deskusers.moc"
