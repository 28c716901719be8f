// The team server in its second year, through vokar-load and the desks'
// programs: the database moved to another server (pg_dump, new logins of the
// same names, pg_restore) or a desk's login dropped and created again; role
// memberships between the desks' logins and the owner; what a restore brings
// into a desk's schema; two administrators at once; the messages that send
// the administrator the right way.
//
// The server is the one VOKAR_TEST_PG names, with the roles of the fixture
// (deskfixture.h); the move also needs pg_dump and pg_restore on the PATH.
// Without a server the cases are skipped.
#include "deskfixture.h"

#include "core/administration/sharedserver.h"
#include "core/environmentwindow.h"
#include "core/platform/datasource.h"
#include "core/program.h"
#include "core/runvalues.h"
#include "tests/support/postgreslogin.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <tuple>

namespace {

const QString asideDesk = desk1 + QStringLiteral("_kept");

// Runs a PostgreSQL client program on the test's database as the test's
// login; its error output where it fails.
QString runClient(const QString &program, QStringList arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return program + QStringLiteral(" is not on the PATH");
    arguments.prepend(QStringLiteral("--dbname=") + testPostgresServer());
    QProcess client;
    client.start(path, arguments);
    if (!client.waitForFinished(120000) || client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(client.readAllStandardError());
    return {};
}

// The text with %1 and %2 filled in, whichever of them it holds.
QString filled(QString text, const QString &first, const QString &second)
{
    return text.replace(QStringLiteral("%1"), first).replace(QStringLiteral("%2"), second);
}

// Records one row of the circuit in the desk's work_table, as its program
// would.
void recordRow(const QString &desk, const QString &circuit)
{
    execSql(QStringLiteral("insert into %1.work_table (wt_name, wt_caption, wt_value) values (?, 'Fixed Composition', 1)")
                .arg(desk),
            {circuit}, admin());
}

// The statements of a message, one a line, as the administrator copies them.
QStringList statementsIn(const QString &message, const QStringList &starts)
{
    QStringList statements;
    for (const QString &line : message.split(u'\n'))
        for (const QString &start : starts)
            if (line.startsWith(QStringLiteral("    ") + start)) statements << line.trimmed().chopped(1);
    return statements;
}

} // namespace

class TestTeamServer : public DeskServerFixture {
    Q_OBJECT

    // The desks' logins are dropped and created again under their names,
    // with other identities, as on another server; the desks' schemas and
    // the shared tables go with the old database (`dumped`: the file that
    // pg_restore brings them back from, with `options`).
    void moveToAnotherServer(const QString &dumped, const QStringList &options)
    {
        for (const QString &desk : {desk1, desk2}) removeDesk(desk, true);
        for (const QStringList &table :
             queryRows("select quote_ident(tablename) from pg_tables where schemaname = 'public'", {}, admin()))
            execSql("drop table public." + table[0], {}, admin());
        for (const QString &desk : {desk2, desk1}) createLogin(desk);
        const QString restored = runClient("pg_restore", options + QStringList{dumped});
        QVERIFY2(restored.isEmpty(), qPrintable(restored));
    }

    // Whether `login` is a member of `role`.
    bool memberOf(const QString &login, const QString &role)
    {
        return queryRows("select pg_has_role(?, ?, 'MEMBER')::int", {login, role}, admin())[0][0] == "1";
    }

    // The desk's program, started as `login` (its odbc.ini setting `role`
    // where one is given), records one board and closes its menu.
    void recordAndCloseAs(const QString &login, const QString &role, const QString &circuit)
    {
        if (!role.isEmpty()) setTestDataSourceOption("ConnSettings", "set role " + role);
        useLogin(login);
        MessageWatcher watcher;
        QVERIFY(startProgram(Edition::Tarkesh));
        recordThroughTheMenu(circuit);
        menu.close();
        QVERIFY2(watcher.messages().isEmpty(), qPrintable(watcher.texts().join(u'\n')));
        resetRun();
        setTestDataSourceOption("ConnSettings", {});
        useLogin({});
    }

private slots:
    void initTestCase() { setUpServer(); }
    void init() { startCase(); }
    void cleanup()
    {
        if (!testsRunOnPostgres()) return;
        for (const QStringList &membership :
             queryRows("select quote_ident(pg_get_userbyid(roleid)), quote_ident(pg_get_userbyid(member))"
                       " from pg_auth_members where pg_get_userbyid(roleid) in (?, ?, ?)"
                       " or pg_get_userbyid(member) in (?, ?, ?)",
                       {desk1, desk2, group, desk1, desk2, noDesk}, admin()))
            execSql(QStringLiteral("revoke %1 from %2").arg(membership[0], membership[1]), {}, admin());
        removeDesk(noDesk);
        // The desks anew, without what a case planted in their schemas, for
        // logins of their names that a case may have dropped.
        for (const QString &schema : {asideDesk, desk1, desk2})
            execSql(QStringLiteral("drop schema if exists %1 cascade").arg(schema), {}, admin());
        for (const QString &desk : {desk1, desk2}) {
            if (count("select count(*) from pg_roles where rolname = ?", desk) == 0) createLogin(desk);
            QString error;
            QVERIFY2(addDeskUser(admin(), desk, &error), qPrintable(error));
        }
        endCase();
    }
    void cleanupTestCase() { tearDownServer(); }

    // The database moves to another server, where the desks' logins are
    // created anew under their names (pg_dump, createuser, pg_restore: as
    // its owner, without owners or without rights, or where a desk's old
    // identity is another login's now), or a desk's login is dropped and
    // created again: the load refuses, names for each desk the binding to
    // the login of its name, never a removal or a rename to another login,
    // and changes nothing; a setup of that login names the same. Once bound,
    // each desk has its own rows again, and only its own.
    void aMovedDesksRowsComeBackOnlyToTheLoginOfItsName_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("restored as its owner") << "restore" << QStringList{};
        QTest::newRow("restored without owners") << "restore" << QStringList{"--no-owner"};
        QTest::newRow("restored without rights") << "restore" << QStringList{"--no-privileges"};
        QTest::newRow("restored where its old identity is another login's") << "identity taken" << QStringList{};
        QTest::newRow("its login dropped and created again") << "login again" << QStringList{};
    }
    void aMovedDesksRowsComeBackOnlyToTheLoginOfItsName()
    {
        SKIP_ON_SQLITE();
        QFETCH(QString, how);
        QFETCH(QStringList, options);
        const QString board1 = "board 1", board2 = "board 2";
        useLogin(desk1);
        recordThroughTheMenu(board1);
        useLogin(desk2);
        recordThroughTheMenu(board2);
        useLogin({});
        resetRun();
        QStringList moved{desk1, desk2};
        if (how == "login again") {
            for (const char *sql : {"revoke all on schema %1 from %1", "revoke all on %1.work_table from %1",
                                    "revoke all on all tables in schema public from %1", "drop role %1"})
                execSql(QString::fromLatin1(sql).arg(desk1), {}, admin());
            createLogin(desk1);
            moved = QStringList{desk1};
        } else {
            QTemporaryDir folder;
            const QString dumped = folder.filePath("vokar.dump");
            const QString dump = runClient("pg_dump", {"--format=custom", "--file=" + dumped});
            QVERIFY2(dump.isEmpty(), qPrintable(dump));
            if (how == "identity taken") execSql(QStringLiteral("alter role %1 rename to %2").arg(desk1, renamedTo), {}, admin());
            moveToAnotherServer(dumped, options);
        }
        const QString envir = tableId("envir");

        for (const QStringList &arguments : {QStringList{testDataDir()}, QStringList{"--desk", desk1}}) {
            const LoaderRun refused = runLoader(arguments);
            QCOMPARE(refused.exitCode, 1);
            for (const QString &desk : arguments.size() == 1 ? moved : QStringList{desk1})
                QVERIFY2(refused.err.contains(QStringLiteral("not of the login \"%1\": if the login \"%1\" is the"
                                                             " person whose rows it holds (check that first), bind"
                                                             " the desk to it with its rows (vokar-load --bind-desk"
                                                             " %1); otherwise set its rows aside")
                                                  .arg(desk)),
                         qPrintable(refused.err));
            const QString held = how == "identity taken"
                                     ? QStringLiteral("is marked as the desk of the login \"%1\", which holds none of"
                                                      " its rights")
                                           .arg(renamedTo)
                                     : QStringLiteral("is the desk of a login that this server does not have");
            QVERIFY2(refused.err.contains(QStringLiteral("the schema \"%1\" %2").arg(desk1, held))
                         && !refused.err.contains("DROP SCHEMA") && !refused.err.contains("RENAME TO " + renamedTo)
                         && refused.err.endsWith("Nothing was changed.\n"),
                     qPrintable(refused.err));
        }
        QCOMPARE(tableId("envir"), envir);

        for (const QString &desk : moved) {
            const LoaderRun bound = runLoader({"--bind-desk", desk});
            QVERIFY2(bound.exitCode == 0, qPrintable(bound.err));
        }
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));
        for (const auto &[desk, own, others] : {std::tuple{desk1, board1, board2}, std::tuple{desk2, board2, board1}}) {
            useLogin(desk);
            QCOMPARE(circuitHasRows(own), std::optional<bool>(true));
            QCOMPARE(circuitHasRows(others), std::optional<bool>(false));
        }
        if (how == "identity taken") {
            useLogin(renamedTo);
            QVERIFY(refusalOf("select * from vokar_test_desk_1.work_table").contains("permission denied"));
        }
        recordAndCloseAs(desk1, {}, "after the move");
        QCOMPARE(rowsOf(desk1), QList<QStringList>());
        QCOMPARE(rowsOf(desk2), (QList<QStringList>{{board2, "Fixed Composition"}}));
    }

    // Where a moved desk's mark names another login of the new server, the
    // administrator may set its rows aside as the refusal says: they stay
    // there, no desk reads them, and the login of its name gets a new desk.
    void aDeskMarkedForAnotherLoginIsSetAsideWithItsRows()
    {
        SKIP_ON_SQLITE();
        useLogin(desk1);
        recordThroughTheMenu("board 1");
        useLogin({});
        resetRun();
        QTemporaryDir folder;
        const QString dumped = folder.filePath("vokar.dump");
        const QString dump = runClient("pg_dump", {"--format=custom", "--file=" + dumped});
        QVERIFY2(dump.isEmpty(), qPrintable(dump));
        execSql(QStringLiteral("alter role %1 rename to %2").arg(desk1, renamedTo), {}, admin());
        moveToAnotherServer(dumped, {});

        const LoaderRun refused = runLoader({testDataDir()});
        QCOMPARE(refused.exitCode, 1);
        const QString aside = QStringLiteral("(ALTER SCHEMA %1 RENAME TO %2; COMMENT ON SCHEMA %2 IS NULL;)")
                                  .arg(desk1, asideDesk);
        QVERIFY2(refused.err.contains(aside), qPrintable(refused.err));
        for (const QString &statement : aside.mid(1).chopped(2).split("; ")) execSql(statement, {}, admin());
        QCOMPARE(runLoader({"--bind-desk", desk2}).exitCode, 0);
        QCOMPARE(runLoader({"--bind-desk", desk1}).exitCode, 1);
        QCOMPARE(runLoader({"--desk", desk1}).exitCode, 0);
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));

        QCOMPARE(rowsOf(asideDesk), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        QCOMPARE(rowsOf(desk1), QList<QStringList>());
        for (const QString &login : {renamedTo, desk2}) {
            useLogin(login);
            QVERIFY(refusalOf("select * from " + asideDesk + ".work_table").contains("permission denied"));
        }
        useLogin(desk1);
        QCOMPARE(circuitHasRows("board 1"), std::optional<bool>(false));
    }

    // A binding needs a desk of that name, which no other login of the
    // server holds.
    void aBindingWithoutADeskIsRefused()
    {
        SKIP_ON_SQLITE();
        const LoaderRun run = runLoader({"--bind-desk", noDesk});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("there is no desk \"%1\" to bind to its login: vokar-load --desk %1"
                                                 " sets one up. Nothing was changed.")
                                      .arg(noDesk)),
                 qPrintable(run.err));
        QCOMPARE(count("select count(*) from pg_namespace where nspname = ?", noDesk), 0);
    }

    // A membership gives one desk another desk's rows, or the owner's: a
    // load by a login that may not take it away (a second administrator)
    // refuses, naming the statement that does, and changes nothing; a load
    // by one that may (a login that may create roles) takes it and says so.
    // Then the desk's program, set in its odbc.ini to act as that role,
    // records and deletes its own rows only.
    void aMembershipThatGivesADeskAnothersRowsIsTakenOrRefused_data()
    {
        QTest::addColumn<QStringList>("grants"); // %1 the desk, %2 the role it gets, %3 a role without login
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("taken"); // the statement that takes it, %1 as above
        QTest::newRow("a desk a member of another desk") << QStringList{"grant %2 to %1"} << desk1
                                                          << "REVOKE %2 FROM %1";
        QTest::newRow("through a role without login")
            << QStringList{"grant %2 to %3", "grant %3 to %1"} << desk1 << "REVOKE %2 FROM %3";
        QTest::newRow("a desk a member of the owner") << QStringList{"grant %2 to %1"} << "<owner>"
                                                       << "REVOKE %2 FROM %1";
    }
    void aMembershipThatGivesADeskAnothersRowsIsTakenOrRefused()
    {
        SKIP_ON_SQLITE();
        QFETCH(QStringList, grants);
        QFETCH(QString, role);
        QFETCH(QString, taken);
        if (role == "<owner>") role = testLogin();
        const auto fill = [&](QString sql) { return filled(sql, desk2, role).replace("%3", group); };
        taken = fill(taken);
        recordRow(desk1, "board 1");
        for (const QString &grant : grants) execSql(fill(grant), {}, admin());
        QVERIFY(memberOf(desk2, role));

        loaderLogin(admin2);
        const LoaderRun refused = runLoader({testDataDir()});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("role memberships would give one desk's rows to another login")
                     && refused.err.contains("\n    " + taken + ";\n") && refused.err.contains("Nothing was changed."),
                 qPrintable(refused.err));
        QVERIFY(memberOf(desk2, role));

        loaderLogin({});
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0 && load.out.contains("is taken away now (" + taken + ")"),
                 qPrintable(load.err + load.out));
        QVERIFY(!memberOf(desk2, role));
        recordAndCloseAs(desk2, role, "board 2");
        QCOMPARE(rowsOf(desk1), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        QCOMPARE(rowsOf("public"), (QList<QStringList>{{"shared", "x"}}));
        QCOMPARE(rowsOf(desk2), QList<QStringList>());
        const LoaderRun again = runLoader({testDataDir()});
        QVERIFY2(again.exitCode == 0 && again.out.isEmpty(), qPrintable(again.err + again.out));
    }

    // A login that is a member of a desk's login is no desk of its own, even
    // for a setup that could take that membership.
    void aDeskSetupRefusesAMemberOfAnotherDesk()
    {
        SKIP_ON_SQLITE();
        execSql(QStringLiteral("grant %1 to %2").arg(desk1, noDesk), {}, admin());
        const LoaderRun run = runLoader({"--desk", noDesk});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("\"%1\" has the rows of another desk").arg(noDesk))
                     && run.err.contains(QStringLiteral("\n    REVOKE %1 FROM %2;\n").arg(desk1, noDesk))
                     && run.err.contains("Nothing was changed."),
                 qPrintable(run.err));
        QVERIFY(memberOf(noDesk, desk1));
        QCOMPARE(count("select count(*) from pg_namespace where nspname = ?", noDesk), 0);
    }

    // What a restore brings into a desk's schema, made by another desk's
    // login: the load and the desk's setup refuse, naming each with the
    // statement that drops it (or gives the work_table back to the owner)
    // and change nothing. Once the administrator has run those statements
    // as the message prints them, the desk's program lists the shared
    // environments and records into its own table only.
    void whatARestoreBringsIntoADesksSchemaIsRefused_data()
    {
        QTest::addColumn<QStringList>("planted"); // as the other desk's login; %1 that login, %2 the desk
        QTest::addColumn<QStringList>("named");
        QTest::newRow("a trigger that copies the rows into another desk's table")
            << QStringList{"create function %1.copy() returns trigger language plpgsql security definer as"
                           " $$ begin insert into %1.work_table select new.*; return new; end $$",
                           "create trigger copy after insert on %2.work_table for each row execute function %1.copy()"}
            << QStringList{"trigger copy on table %2.work_table", "function %1.copy() (login \"%1\")"};
        QTest::newRow("a view in front of the shared environments")
            << QStringList{"create view %2.envir as select envir_c from public.envir union all select 'XX'"}
            << QStringList{"view %2.envir (login \"%1\")"};
        QTest::newRow("an operator that the desk's statements run")
            << QStringList{"create function %2.eq(a varchar, b varchar) returns boolean language sql"
                           " as 'select a::text = b::text'",
                           "create operator %2.= (leftarg = varchar, rightarg = varchar, function = %2.eq)"}
            << QStringList{"operator %2.=(character varying,character varying) (login \"%1\")",
                           "function %2.eq(character varying,character varying) (login \"%1\")"};
        QTest::newRow("its work_table of another login") << QStringList{"<owner>"}
                                                          << QStringList{"table %2.work_table (login \"%1\")"};
    }
    void whatARestoreBringsIntoADesksSchemaIsRefused()
    {
        SKIP_ON_SQLITE();
        QFETCH(QStringList, planted);
        QFETCH(QStringList, named);
        recordRow(desk1, "board 1");
        // The rights that the restored objects' login held on the old server.
        const QStringList rights{"trigger on %2.work_table", "create on schema %1", "usage, create on schema %2"};
        for (const QString &right : rights) execSql(filled("grant " + right + " to %1", desk1, desk2), {}, admin());
        useLogin(desk1);
        for (const QString &sql : planted)
            if (sql != "<owner>") QCOMPARE(refusalOf(filled(sql, desk1, desk2)), QString());
        useLogin({});
        for (const QString &right : rights) {
            if (right.startsWith("usage") && planted == QStringList{"<owner>"})
                runAsMemberOf(desk1, QStringLiteral("alter table %1.work_table owner to %2").arg(desk2, desk1));
            execSql(filled("revoke " + right + " from %1", desk1, desk2), {}, admin());
        }

        const QString envir = tableId("envir");
        QString statements;
        for (const QStringList &arguments : {QStringList{testDataDir()}, QStringList{"--desk", desk2}}) {
            const LoaderRun refused = runLoader(arguments);
            QCOMPARE(refused.exitCode, 1);
            for (const QString &name : named)
                QVERIFY2(refused.err.contains(filled(name, desk1, desk2)), qPrintable(refused.err));
            QVERIFY2(refused.err.contains("Nothing was changed."), qPrintable(refused.err));
            statements = refused.err;
        }
        QCOMPARE(tableId("envir"), envir);
        for (const QString &statement : statementsIn(statements, {"DROP ", "ALTER TABLE"})) {
            if (statement.contains(" OWNER TO "))
                runAsMemberOf(desk1, statement);
            else
                execSql(statement, {}, admin());
        }
        const LoaderRun load = runLoader({testDataDir()});
        QVERIFY2(load.exitCode == 0, qPrintable(load.err));

        useLogin(desk2);
        MessageWatcher watcher;
        QVERIFY(startProgram(Edition::Tarkesh));
        QCOMPARE(control<QComboBox>(&form<frmEnv>(), "cbENV")->count(), 14);
        recordThroughTheMenu("board 2");
        QCOMPARE(circuitHasRows("board 2"), std::optional<bool>(true));
        QCOMPARE(rowsOf(desk1), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        menu.close();
        QCOMPARE(rowsOf(desk2), QList<QStringList>());
        QCOMPARE(rowsOf(desk1), (QList<QStringList>{{"board 1", "Fixed Composition"}}));
        QVERIFY(watcher.messages().isEmpty());
    }

    // Two administrators at once: their works run one behind the other and
    // each ends as it would alone; the login set up keeps its read right.
    void twoAdministratorsAtOnceWorkOneBehindTheOther_data()
    {
        QTest::addColumn<QList<QStringList>>("works");
        QTest::addColumn<bool>("empty"); // the database holds no shared tables yet
        const QStringList load{"<data>"}, setup{"--desk", noDesk};
        QTest::newRow("two loads on an empty database") << QList<QStringList>{load, load} << true;
        QTest::newRow("two setups of one login") << QList<QStringList>{setup, setup} << false;
        QTest::newRow("a setup during a load") << QList<QStringList>{load, setup} << false;
    }
    void twoAdministratorsAtOnceWorkOneBehindTheOther()
    {
        SKIP_ON_SQLITE();
        QFETCH(QList<QStringList>, works);
        QFETCH(bool, empty);
        const QString tables = "select count(*) from pg_tables where schemaname = ?";
        const int shared = count(tables, "public");
        for (int round = 0; round < 3; ++round) {
            if (empty)
                for (const QStringList &table :
                     queryRows("select quote_ident(tablename) from pg_tables where schemaname = 'public'", {},
                               admin()))
                    execSql("drop table public." + table[0], {}, admin());
            QList<QProcess *> loaders;
            QElapsedTimer started;
            started.start();
            for (QStringList arguments : works) {
                arguments.replaceInStrings("<data>", testDataDir());
                loaders << new QProcess(this);
                startLoader(*loaders.last(), arguments);
            }
            for (QProcess *loader : loaders) {
                const LoaderRun run = finishLoader(*loader, started);
                QVERIFY2(run.exitCode == 0, qPrintable(run.err));
                delete loader;
            }
            QCOMPARE(count(tables, "public"), shared);
        }
        if (!works.contains(QStringList{"--desk", noDesk})) return;
        QCOMPARE(count("select count(*) from pg_class where relnamespace = 'public'::regnamespace and relkind = 'r'"
                       " and relname <> 'work_table' and not has_table_privilege(?, oid, 'SELECT')",
                       noDesk),
                 0);
        useLogin(noDesk);
        recordThroughTheMenu("board");
        QCOMPARE(rowsOf(noDesk), (QList<QStringList>{{"board", "Fixed Composition"}}));
    }

    // A desk's login dropped while its program is open: the program's
    // message names that login, though the server knows it no more, and
    // also the desk's own settings.
    void aDroppedLoginIsNamedByItsProgram()
    {
        SKIP_ON_SQLITE();
        createLogin(renamed);
        QCOMPARE(runLoader({"--desk", renamed}).exitCode, 0);
        useLogin(renamed);
        const FirstStep step = stepIntoPartStress("board", [&] { removeDesk(renamed, true); });
        useLogin({});
        resetRun();
        QVERIFY(toldToAskForADesk(renamed, step));
    }
};

VOKAR_TEST_MAIN(TestTeamServer)
#include "test_teamserver.moc"
