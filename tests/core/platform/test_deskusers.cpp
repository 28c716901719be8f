// Desk users of a shared "vokar" on PostgreSQL (vokar-load --desk): each login
// records into a work_table of its own, which the closing of its part-stress
// menu empties, and reads the shared reference tables without being able to
// change them.
//
// The server is the one VOKAR_TEST_PG names (without one the cases are
// skipped). Its login must own the test database and may create roles
// (CREATEROLE); the roles the test creates log in with a password, from the
// same host. They are vokar_test_desk_1, vokar_test_desk_2 (each with a schema
// of its name) and vokar_test_nodesk; the test removes them before it starts,
// after a run that stopped half-way, and again at its end, also after a
// failed case. On SQLite only the refusals of addDeskUser run.
#include "core/partstress/menu.h"
#include "core/platform/dataloader.h"
#include "core/platform/datasource.h"
#include "core/runvalues.h"
#include "models/resistors/frmr1.h"
#include "tests/support/postgreslogin.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString desk1 = QStringLiteral("vokar_test_desk_1");
const QString desk2 = QStringLiteral("vokar_test_desk_2");
const QString noDesk = QStringLiteral("vokar_test_nodesk");
const QString adminConnection = QStringLiteral("vokar-admin");

QSqlDatabase admin() { return QSqlDatabase::database(adminConnection, false); }

// A statement through the program's connection, the desk's login; its error
// or an empty text when the server ran it.
QString refusalOf(const QString &sql)
{
    QSqlQuery q(dbConnection());
    return q.exec(sql) ? QString() : q.lastError().text();
}

} // namespace

#define SKIP_ON_SQLITE()                                                                           \
    do {                                                                                           \
        if (!testsRunOnPostgres()) QSKIP("desk users are set up on PostgreSQL");                   \
    } while (false)

class TestDeskUsers : public QObject {
    Q_OBJECT
    frmPSM_base &menu = form<frmPSM_base>();
    const QString password = QString::number(QRandomGenerator::system()->generate64(), 16);

    // Takes every role of the test and its schema away, with the grants and
    // default privileges that addDeskUser gave it.
    void removeRoles()
    {
        for (const QString &role : {desk1, desk2, noDesk}) {
            execSql(QStringLiteral("drop schema if exists %1 cascade").arg(role), {}, admin());
            if (queryRows(QStringLiteral("select 1 from pg_roles where rolname = ?"), {role}, admin()).isEmpty())
                continue;
            for (const char *sql : {"revoke all on all tables in schema public from %1",
                                    "alter default privileges in schema public revoke all on tables from %1",
                                    "drop role %1"})
                execSql(QString::fromLatin1(sql).arg(role), {}, admin());
        }
    }

    // The desk's program logs in as `role` (empty: the test's own login); its
    // windows stay as they are.
    void useLogin(const QString &role) { reopenTestDataSourceAs(role, role.isEmpty() ? QString() : password); }

    // One fixed composition resistor of the circuit, picked in the menu and
    // calculated in its window, which "Back" closes again.
    void recordThroughTheMenu(const QString &circuit)
    {
        environmentCode = "GF";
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
        QVERIFY(menu.isVisible());
    }

    int count(const QString &sql, const QString &value)
    {
        return queryRows(sql, {value}, admin())[0][0].toInt();
    }

    QList<QStringList> rowsOf(const QString &schema)
    {
        return queryRows(QStringLiteral("select wt_name, wt_caption from %1.work_table order by wt_name").arg(schema),
                         {}, admin());
    }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(testsRunOnPostgres());
        if (!testsRunOnPostgres()) return;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), adminConnection);
        db.setDatabaseName(QLatin1String(dataSourceName));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        removeRoles();
        for (const QString &role : {desk1, desk2, noDesk})
            execSql(QStringLiteral("create role %1 login password '%2'").arg(role, password), {}, admin());
        QString error;
        for (const QString &role : {desk1, desk2}) QVERIFY2(addDeskUser(admin(), role, &error), qPrintable(error));
    }
    // Every case starts with one row of the administrator's own in the
    // shared work_table, which no desk may reach.
    void init()
    {
        if (testsRunOnPostgres())
            execSql("insert into public.work_table (wt_name, wt_caption, wt_value) values ('shared', 'x', 1)", {},
                    admin());
    }
    void cleanup()
    {
        if (!testsRunOnPostgres()) return;
        useLogin({});
        resetRun();
        for (const QString &role : {desk1, desk2})
            execSql(QStringLiteral("delete from %1.work_table").arg(role), {}, admin());
    }
    void cleanupTestCase()
    {
        if (!testsRunOnPostgres() || !admin().isOpen()) return;
        useLogin({});
        resetRun();
        removeRoles();
        QCOMPARE(count("select count(*) from pg_roles where rolname like ?", "vokar\\_test\\_%"), 0);
        QCOMPARE(count("select count(*) from pg_namespace where nspname like ?", "vokar\\_test\\_%"), 0);
    }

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
    // statement: it neither reads nor writes the shared work_table.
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
            QVERIFY2(text.startsWith("The data source \"vokar\" failed:") && text.contains("permission denied"),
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
        QVERIFY2(error.contains("is not a plain user name"), qPrintable(error));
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
