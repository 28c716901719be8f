// The window machinery: loading and unloading, pick lists, Enter and Esc,
// and the check that runs before the focus leaves a box.
#include "core/platform/form.h"
#include "core/platform/messages.h"
#include "core/platform/widgets.h"
#include "tests/support/uidriver.h"

#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

class CheckedWindow : public Form {
public:
    CheckedWindow() : Form("CheckedWindow", "Checked window") {}
    int loads = 0, unloads = 0, presses = 0, escapes = 0;
    QStringList picks;
    QString kept; // a member value that outlives the controls

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QVBoxLayout(body);
        auto *checked = makeBox(body, "txtChecked");
        auto *other = makeBox(body, "txtOther");
        auto *list = makePickList(body, "cmbList");
        auto *button = makeButton(body, "cmdPress", "Press");
        auto *cancel = makeButton(body, "cmdCancel", "Cancel");
        for (QWidget *w : {static_cast<QWidget *>(checked), static_cast<QWidget *>(other),
                           static_cast<QWidget *>(list), static_cast<QWidget *>(button),
                           static_cast<QWidget *>(cancel)})
            layout->addWidget(w);
        addLeaveCheck(checked, [this, checked](Leave) {
            if (checked->text() != "bad") return true;
            showMessage(this, "refused", MsgTitle::Program);
            return false;
        });
        connect(list, &PickList::picked, this, [this](const QString &t) { picks << t; });
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
        connect(cancel, &QPushButton::clicked, this, [this] { ++escapes; });
        setDefaultButton(button);
        setCancelButton(cancel);
    }
    void onLoad() override
    {
        ++loads;
        CONTROL(cmbList, PickList, this, "cmbList");
        cmbList->addItems({"a", "b"});
    }
    void onUnload() override { ++unloads; }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
    CheckedWindow &w = form<CheckedWindow>();

    void open()
    {
        w.closeForm();
        w.showForm();
        activate(&w);
    }

private slots:
    void init() { open(); }

    void loadingAndUnloading()
    {
        QCOMPARE(w.objectName(), QString("CheckedWindow"));
        QCOMPARE(w.windowTitle(), QString("Checked window"));
        const int loads = w.loads;
        CONTROL(box, QLineEdit, &w, "txtOther");
        box->setText("typed");
        w.kept = "value";
        w.showForm(); // already loaded: only raised
        QCOMPARE(w.loads, loads);
        QCOMPARE(box->text(), QString("typed"));

        w.closeForm();
        QVERIFY(!w.isLoaded());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.findChild<QLineEdit *>("txtOther"), nullptr);
        w.hideForm();
        w.showForm();
        QCOMPARE(w.loads, loads + 1);
        CONTROL(txtOther, QLineEdit, &w, "txtOther");
        QVERIFY(txtOther->text().isEmpty());
        QCOMPARE(w.kept, QString("value"));

        // The close box unloads like closeForm; hiding keeps the window loaded.
        const int unloads = w.unloads;
        w.close();
        QCOMPARE(w.unloads, unloads + 1);
        w.showForm();
        w.hideForm();
        QVERIFY(w.isLoaded());
    }

    void pickListShowsOnlyPicks()
    {
        CONTROL(list, PickList, &w, "cmbList");
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->text().isEmpty());
        pick(list, "b");
        pick(list, "b"); // the same item again is a pick again
        QCOMPARE(w.picks.mid(w.picks.size() - 2), (QStringList{"b", "b"}));
        QCOMPARE(list->text(), QString("b"));
        list->addItem("c"); // adding keeps the pick
        QCOMPARE(list->text(), QString("b"));
        list->clearText();
        QVERIFY(list->text().isEmpty());
        QCOMPARE(list->count(), 3);
    }

    void wheelNeitherPicksNorLeavesABox()
    {
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        CONTROL(list, PickList, &w, "cmbList");
        typeInto(checked, "bad");
        const int picks = int(w.picks.size());
        MessageWatcher watcher;
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QCOMPARE(w.picks.size(), picks);
        QVERIFY(list->text().isEmpty());
        QVERIFY(holdsFocus(checked));
        QVERIFY(watcher.messages().isEmpty());
    }

    void refusedBoxKeepsTheFocusAndBlocksTheAction()
    {
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        CONTROL(button, QPushButton, &w, "cmdPress");
        CONTROL(list, PickList, &w, "cmbList");
        typeInto(checked, "bad");
        QVERIFY(holdsFocus(checked));
        const int presses = w.presses;
        const int picks = int(w.picks.size());
        {
            MessageWatcher watcher;
            press(button);
            pick(list, "a");
            leaveBox(checked);
            typeInto(control<QLineEdit>(&w, "txtOther"), "x");
            QCOMPARE(watcher.texts(), (QStringList{"refused", "refused", "refused", "refused"}));
        }
        QCOMPARE(w.presses, presses);
        QCOMPARE(w.picks.size(), picks);
        QVERIFY(list->text().isEmpty());
        QVERIFY(holdsFocus(checked));
        CONTROL(txtOther, QLineEdit, &w, "txtOther");
        QVERIFY(txtOther->text().isEmpty());

        typeInto(checked, "good");
        MessageWatcher watcher;
        press(button);
        QCOMPARE(w.presses, presses + 1);
        QVERIFY(watcher.messages().isEmpty());
    }

    void enterAndEscapePressTheWindowsButtons()
    {
        CONTROL(other, QLineEdit, &w, "txtOther");
        typeInto(other, "1");
        const int presses = w.presses, escapes = w.escapes;
        QTest::keyClick(other, Qt::Key_Return);
        QTest::keyClick(other, Qt::Key_Escape);
        QCOMPARE(w.presses, presses + 1);
        QCOMPARE(w.escapes, escapes + 1);
        // Enter on a refused box runs its check and presses nothing.
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        typeInto(checked, "bad");
        MessageWatcher watcher;
        QTest::keyClick(checked, Qt::Key_Return);
        QCOMPARE(w.presses, presses + 1);
        QCOMPARE(watcher.texts(), QStringList{"refused"});
    }
};

VOKAR_TEST_MAIN(TestForms)
#include "test_forms.moc"
