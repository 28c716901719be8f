// The environment window in both programs.
#include "core/environmentwindow.h"
#include <QLabel>
#include "core/platform/datasource.h"
#include "core/runvalues.h"
#include "tests/support/sqliteconnection.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <sqlite3.h>

namespace {

// A lock on the test's data source that another connection holds, and what
// the program's query shows while it waits for it. The program's connection
// is opened anew with a busy handler of the test: the query calls it on the
// GUI thread each time it finds the data source locked; the first call
// notes the cursor shown and releases the lock, and the query goes on.
struct LockedWait {
    sqlite3 *other = nullptr;
    int seenShape = -1; // the cursor's shape while the query waited; -1: it never waited
    QString error;

    bool holdLock()
    {
        // The program's connection anew, to reach its SQLite connection.
        sqlite3 *programDatabase = reopenProgramConnection();
        if (!programDatabase) return fail("the program's SQLite connection was not caught");
        if (sqlite3_open_v2(qPrintable(testDatabaseFile()), &other, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
            || sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(QStringLiteral("the other connection cannot lock: ") + sqlite3_errmsg(other));
        sqlite3_busy_handler(programDatabase, &LockedWait::busy, this);
        return true;
    }

    static int busy(void *self, int)
    {
        auto *wait = static_cast<LockedWait *>(self);
        if (wait->seenShape < 0) {
            const QCursor *cursor = QGuiApplication::overrideCursor();
            wait->seenShape = cursor ? int(cursor->shape()) : int(Qt::ArrowCursor);
        }
        if (sqlite3_get_autocommit(wait->other) == 0
            && sqlite3_exec(wait->other, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
            wait->error = QStringLiteral("the other connection cannot release its lock");
            return 0;
        }
        return 1; // try again: the data source is free now
    }

    bool fail(const QString &why)
    {
        error = why;
        return false;
    }

    // The program's connection again as the driver sets it up.
    ~LockedWait()
    {
        if (other) sqlite3_close(other);
        reopenProgramConnection();
    }
};

} // namespace

class TestFrmEnv : public QObject {
    Q_OBJECT
    frmEnv &w = form<frmEnv>();

    void open(Edition e)
    {
        resetRun();
        setEdition(e);
        boardTotal = 5;
        w.showForm();
        activate(&w);
    }
    PickList *cbENV() { return control<PickList>(&w, "cbENV"); }
    QLineEdit *txtName() { return control<QLineEdit>(&w, "txtName"); }
    QPushButton *button(const char *name) { return control<QPushButton>(&w, name); }
    void record(const QString &name) { execSql("insert into work_table (wt_name, wt_caption, wt_value) values (?, 'x', 1)", {name}); }

private slots:
    void initTestCase()
    {
        openTestDataSource(false);
        execSql("insert into envir (envir_c) values ('GB'), ('NS'), ('AIC'), ('GF')");
    }
    void init() { open(Edition::Tarkesh); }

    // The window has the size its controls ask for; maximised, no control
    // moves or grows: the captions stay by their list and box.
    void keepsItsShapeWhenMaximised()
    {
        const QStringList changed = changedByMaximising(&w);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
    }

    void loadShowsTheEnvironmentsSortedAndNothingPicked()
    {
        QCOMPARE(w.objectName(), QString("frmEnv"));
        QCOMPARE(w.windowTitle(), QString("Environment"));
        QCOMPARE(itemsOf(cbENV()), (QStringList{"AIC", "GB", "GF", "NS"}));
        QVERIFY(textOf(cbENV()).isEmpty());
        QCOMPARE(boardTotal, 0.0f);
        QVERIFY(environmentCode.isEmpty());
        CONTROL(Label1, QLabel, &w, "Label1");
        QCOMPARE(Label1->text(), QString("Environment"));
        CONTROL(Label2, QLabel, &w, "Label2");
        QCOMPARE(Label2->text(), QString("Name of circuit"));
        CONTROL(name, QLineEdit, &w, "txtName");
        QCOMPARE(name->maxLength(), 20);
        QCOMPARE(textOf(button("cmdNext")), QString("PART COUNT METHOD"));
        QCOMPARE(textOf(button("CmdPSM")), QString("PART STRESS METHOD"));
        QCOMPARE(textOf(button("cmdExit")), QString("EXIT"));
    }

    // The circuit name box shows the 20 characters it takes whole, of the
    // widest letters too; a 21st is not taken.
    void circuitNameShowsItsTwentyCharacters()
    {
        for (const QChar letter : {QChar('W'), QChar('M'), QChar('m')}) {
            const QString name(20, letter);
            typeInto(txtName(), name);
            QCOMPARE(textOf(txtName()), name);
            QCOMPARE(cutControls(&w), QStringList());
        }
        typeInto(txtName(), QString(21, QChar('W')));
        QCOMPARE(textOf(txtName()), QString(20, QChar('W')));
    }

    // Another user holds the data source locked: the window's query waits
    // under the busy cursor until the lock is released, then fills the list.
    // The lock is held by a second connection of the test; the wait is seen
    // and ended from the query's own wait for the lock, on the GUI thread.
    void lockedDataSourceShowsTheBusyCursorWhileWaiting()
    {
        w.closeForm();
        LockedWait wait;
        QVERIFY2(wait.holdLock(), qPrintable(wait.error));
        MessageWatcher watcher;
        w.showForm();
        QVERIFY2(wait.error.isEmpty(), qPrintable(wait.error));
        QCOMPARE(wait.seenShape, int(Qt::WaitCursor));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(watcher.messages().isEmpty());
        QCOMPARE(itemsOf(cbENV()), (QStringList{"AIC", "GB", "GF", "NS"}));
    }

    void noEnvironmentRefusesBothMethods()
    {
        typeInto(txtName(), "");
        for (const char *b : {"cmdNext", "CmdPSM"}) {
            MessageWatcher watcher;
            press(button(b));
            QCOMPARE(watcher.texts(), QStringList{"Choise your environment first"});
            QCOMPARE(watcher.messages()[0].title, QString("Environment"));
            QVERIFY(holdsFocus(cbENV()));
            QVERIFY(w.isVisible());
        }
    }

    void emptyNameIsRefused()
    {
        pick(cbENV(), "GF");
        QCOMPARE(environmentCode, QString("GF"));
        MessageWatcher watcher;
        press(button("CmdPSM"));
        QCOMPARE(watcher.texts(), QStringList{"Enter Name of scheme"});
        QCOMPARE(watcher.messages()[0].icon, QMessageBox::Critical);
        QCOMPARE(watcher.messages()[0].title, QString("Environment"));
        QVERIFY(holdsFocus(txtName()));
        QVERIFY(circuitName.isEmpty());
    }

    void recordedNameAskedAndDeletedOnYes()
    {
        record("board 'A'");
        record("board 'A'");
        record("other");
        pick(cbENV(), "NS");
        typeInto(txtName(), "board 'A'");
        MessageWatcher watcher({QMessageBox::Yes});
        press(button("cmdNext"));
        QCOMPARE(watcher.texts(), QStringList{" Do you want deleting of file with this name"});
        QCOMPARE(watcher.messages()[0].icon, QMessageBox::Information);
        QCOMPARE(watcher.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(watcher.messages()[0].title, QString("Environment"));
        QCOMPARE(circuitName, QString("board 'A'"));
        QCOMPARE(environmentCode, QString("NS"));
        QCOMPARE(queryRows("select wt_name from work_table"), (QList<QStringList>{{"other"}}));
        QVERIFY(!w.isLoaded());
    }

    void recordedNameKeptOnNo()
    {
        record("keep");
        pick(cbENV(), "NS");
        typeInto(txtName(), "keep");
        MessageWatcher watcher({QMessageBox::No});
        press(button("CmdPSM"));
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(queryRows("select count(*) from work_table")[0][0], QString("1"));
        QVERIFY(w.isVisible());
        QVERIFY(holdsFocus(txtName()));
        CONTROL(name, QLineEdit, &w, "txtName");
        QCOMPARE(name->selectedText(), QString("keep"));
        QVERIFY(circuitName.isEmpty());
    }

    void newNameStartsWithoutQuestion()
    {
        record("Board");
        pick(cbENV(), "GB");
        typeInto(txtName(), "board"); // the data source's text equality decides
        MessageWatcher watcher;
        press(button("CmdPSM"));
        QVERIFY(watcher.messages().isEmpty());
        QCOMPARE(circuitName, QString("board"));
        QVERIFY(!w.isVisible());
    }

    void pickedEnvironmentStaysWhateverTheListShowsLater()
    {
        pick(cbENV(), "GB");
        CONTROL(list, PickList, &w, "cbENV");
        list->clearText();
        QCOMPARE(environmentCode, QString("GB"));
        typeInto(txtName(), "n");
        press(button("cmdNext"));
        QCOMPARE(environmentCode, QString("GB"));
    }

    void enterStartsThePartCountAndEscapeExits()
    {
        pick(cbENV(), "GB");
        typeInto(txtName(), "enter");
        QTest::keyClick(txtName(), Qt::Key_Return);
        QCOMPARE(circuitName, QString("enter"));
        QVERIFY(!w.isLoaded());

        open(Edition::Tarkesh);
        QTest::keyClick(txtName(), Qt::Key_Escape);
        QVERIFY(!w.isLoaded());
        QVERIFY(noWindowVisible());
    }

    void olvaneKeepsTheWindowHidden()
    {
        open(Edition::Olvane);
        CONTROL(Label2, QLabel, &w, "Label2");
        QCOMPARE(Label2->text(), QString("File Name"));
        pick(cbENV(), "AIC");
        typeInto(txtName(), "file");
        press(button("CmdPSM"));
        QVERIFY(w.isLoaded());
        QVERIFY(!w.isVisible());
        QCOMPARE(circuitName, QString("file"));
        setEdition(Edition::Tarkesh);
    }
};

VOKAR_TEST_MAIN(TestFrmEnv)
#include "test_environmentwindow.moc"
