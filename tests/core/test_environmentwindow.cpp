// The environment window in both programs.
#include "core/environmentwindow.h"
#include <QLabel>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <thread>
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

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
        QVERIFY(cbENV()->text().isEmpty());
        QCOMPARE(boardTotal, 0.0f);
        QVERIFY(environmentCode.isEmpty());
        CONTROL(Label1, QLabel, &w, "Label1");
        QCOMPARE(Label1->text(), QString("Environment"));
        CONTROL(Label2, QLabel, &w, "Label2");
        QCOMPARE(Label2->text(), QString("Name of circuit"));
        QCOMPARE(txtName()->maxLength(), 20);
        QCOMPARE(button("cmdNext")->text(), QString("PART COUNT METHOD"));
        QCOMPARE(button("CmdPSM")->text(), QString("PART STRESS METHOD"));
        QCOMPARE(button("cmdExit")->text(), QString("EXIT"));
    }

    // Another user holds the data source locked for a moment: the window's
    // query waits it out under the busy cursor, then fills the list.
    void lockedDataSourceShowsTheBusyCursorWhileWaiting()
    {
        w.closeForm();
        std::atomic<int> seenShape{-1};
        QSemaphore locked;
        std::thread other([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "other user");
                db.setDatabaseName("vokar");
                QSqlQuery lock(db);
                if (db.open() && lock.exec("begin exclusive")) {
                    locked.release();
                    QThread::msleep(700); // the window's query is waiting by now
                    const QCursor *cursor = QGuiApplication::overrideCursor();
                    seenShape = cursor ? int(cursor->shape()) : int(Qt::ArrowCursor);
                    lock.exec("commit");
                } else {
                    locked.release();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase("other user");
        });
        locked.acquire();
        MessageWatcher watcher;
        w.showForm();
        other.join();
        QCOMPARE(seenShape.load(), int(Qt::WaitCursor));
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
        QCOMPARE(txtName()->selectedText(), QString("keep"));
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
        cbENV()->clearText();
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
