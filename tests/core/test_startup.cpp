// Start-up when the data source "vokar" cannot be opened or its first
// statement fails: a critical message that names it and gives the driver's
// reason (and, where it cannot be opened, what creates it), and no window.
#include "core/environmentwindow.h"
#include "core/program.h"
#include "tests/support/uidriver.h"

#include <QTemporaryDir>

class TestStartup : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Points "vokar" at the given database file through the SQLite driver.
    void defineVokar(const QString &database)
    {
        QFile ini(dir.filePath("odbcinst.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SQLite3]\nDriver=libsqlite3odbc.so\n");
        ini.close();
        QFile dsn(dir.filePath("odbc.ini"));
        QVERIFY(dsn.open(QIODevice::WriteOnly));
        dsn.write(QStringLiteral("[vokar]\nDriver=SQLite3\nDatabase=%1\nNoCreat=1\n").arg(database).toUtf8());
        dsn.close();
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINI", dir.filePath("odbc.ini").toLocal8Bit());
    }

    static void addEditionRows()
    {
        QTest::addColumn<Edition>("edition");
        QTest::newRow("Tarkesh") << Edition::Tarkesh;
        QTest::newRow("Olvane") << Edition::Olvane;
    }

private slots:
    // A data source that cannot be opened: the message names it, gives the
    // driver's reason and says what creates it, in both programs.
    void missingDatabaseFileStopsTheStart_data() { addEditionRows(); }
    void missingDatabaseFileStopsTheStart()
    {
        QFETCH(Edition, edition);
        defineVokar(dir.path() + "/missing/vokar.db");
        MessageWatcher watcher;
        QVERIFY(!startProgram(edition));
        QCOMPARE(watcher.messages().size(), 1);
        const SeenMessage m = watcher.messages()[0];
        QCOMPARE(m.title, edition == Edition::Olvane ? QString("Olvane") : QString("Tarkesh"));
        QCOMPARE(m.icon, QMessageBox::Critical);
        const QString hint = "\n\nWhere no data source \"vokar\" is defined yet, ./run.sh creates it: run it in the"
                             " folder of the programs' sources.";
        QVERIFY2(m.text.startsWith("The data source \"vokar\" cannot be opened.\n\n"), qPrintable(m.text));
        QVERIFY2(m.text.endsWith(hint), qPrintable(m.text));
        QVERIFY2(m.text.size() > 45 + hint.size(), qPrintable(m.text)); // the driver's reason between
        QVERIFY(noWindowVisible());
    }

    // A file that the driver opens but that is not a database: its first
    // statement fails, and the start fails with it, in both programs.
    void fileThatIsNotADatabaseStopsTheStart_data() { addEditionRows(); }
    void fileThatIsNotADatabaseStopsTheStart()
    {
        QFETCH(Edition, edition);
        const QString path = dir.filePath("broken.db");
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        defineVokar(path);
        MessageWatcher watcher;
        QVERIFY(!startProgram(edition));
        QCOMPARE(watcher.messages().size(), 1);
        const SeenMessage m = watcher.messages()[0];
        QCOMPARE(m.title, edition == Edition::Olvane ? QString("Olvane") : QString("Tarkesh"));
        QCOMPARE(m.icon, QMessageBox::Critical);
        QVERIFY2(m.text.startsWith("The data source \"vokar\" failed:\n"), qPrintable(m.text));
        QVERIFY2(m.text.contains("not a database"), qPrintable(m.text));
        QVERIFY(noWindowVisible());
        QVERIFY(!form<frmEnv>().isLoaded());
    }
};

VOKAR_TEST_MAIN(TestStartup)
#include "test_startup.moc"
