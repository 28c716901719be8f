// Start-up when the data source "vokar" cannot be opened: a critical message
// that names it and gives the driver's reason, and no window.
#include "core/program.h"
#include "tests/support/uidriver.h"

#include <QTemporaryDir>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void missingDatabaseFileStopsTheStart()
    {
        QTemporaryDir dir;
        QFile ini(dir.filePath("odbcinst.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SQLite3]\nDriver=libsqlite3odbc.so\n");
        ini.close();
        QFile dsn(dir.filePath("odbc.ini"));
        QVERIFY(dsn.open(QIODevice::WriteOnly));
        dsn.write(QStringLiteral("[vokar]\nDriver=SQLite3\nDatabase=%1/missing/vokar.db\nNoCreat=1\n")
                      .arg(dir.path()).toUtf8());
        dsn.close();
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINI", dir.filePath("odbc.ini").toLocal8Bit());

        MessageWatcher watcher;
        QVERIFY(!startProgram(Edition::Olvane));
        QCOMPARE(watcher.messages().size(), 1);
        const SeenMessage m = watcher.messages()[0];
        QCOMPARE(m.title, QString("Olvane"));
        QCOMPARE(m.icon, QMessageBox::Critical);
        QVERIFY2(m.text.startsWith("The data source \"vokar\" cannot be opened.\n\n"), qPrintable(m.text));
        QVERIFY2(m.text.size() > 45, qPrintable(m.text)); // the driver's reason follows
        QVERIFY(noWindowVisible());
    }
};

VOKAR_TEST_MAIN(TestStartup)
#include "test_startup.moc"
