// Every list of every window driven by the keys, on the shipped reference
// data. Down, Down in a closed list shows its second item with the focus
// still on the list, and leaves the window as picking the first item and
// then the second from the open list does. Where a pick moves the focus on,
// it does so once the user has chosen the item: at once from the open list,
// after steps when Return is pressed on the list or Tab leaves it; Shift+Tab
// goes back as it does without a step, and a mouse press elsewhere leaves the
// focus where the user pressed.
//
// In the part-stress menu a pick opens a model window: a step only shows the
// item, and its window opens once the user chooses it.
#include "core/platform/picklist.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/models/casetables.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <QLineEdit>

using namespace windowcases;

namespace {

// What a user sees of the window and what the run holds: each label, box and
// list with its text (a list also with its items), the environment, and
// whether a model window is armed.
QStringList stateOf(Form &w)
{
    QStringList state;
    for (QLabel *l : w.findChildren<QLabel *>()) state << l->objectName() + " = " + l->text();
    for (QLineEdit *b : w.findChildren<QLineEdit *>()) state << b->objectName() + " = " + b->text();
    for (PickList *l : w.findChildren<PickList *>())
        state << l->objectName() + " = " + l->text() + " of " + itemsOf(l).join(" | ");
    state << "environment = " + environmentCode;
    if (auto *model = qobject_cast<PartStressForm *>(&w)) state << QString("armed = %1").arg(model->readyToAdd);
    return state;
}

// The lists that start empty, and the list whose first item fills them.
const QHash<QString, QString> filledBy{{"FrmTR/Cbq", "Cbpt"}};

// Gives the control the focus as the program does, and lets the events that
// follow run.
void focusOn(QWidget *control)
{
    QApplication::processEvents();
    if (!control || !activate(control->window())) return;
    control->setFocus();
    QApplication::processEvents();
}

// Opens the window with the list of the data row filled and focused, as the
// user has it after reaching the list.
PickList *openAtList(Form *&w)
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    w = &openWindow(window);
    if (const QString other = filledBy.value(window + "/" + list); !other.isEmpty())
        if (auto *filling = control<PickList>(w, qPrintable(other))) pick(filling, itemsOf(filling).value(0));
    auto *l = control<PickList>(w, qPrintable(list));
    focusOn(l);
    return l;
}

// Presses the key in the control that has the focus, and lets the events
// that follow run.
void keyOn(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

} // namespace

class TestListKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init()
    {
        resetRun();
        // Two circuits for the report's list.
        recordRows("board", 1, 0.25);
        recordRows("bench", 1, 0.5);
    }

    void keysStepThroughTheClosedList_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QStringList windows;
        for (const ModelWindow &m : modelWindows()) windows << m.form().objectName();
        for (Form *other : otherWindows())
            if (other != &form<frmPSM_base>()) windows << other->objectName();
        for (const QString &name : std::as_const(windows)) {
            init();
            Form &w = openWindow(name);
            for (PickList *l : w.findChildren<PickList *>())
                QTest::newRow(qPrintable(name + "/" + l->objectName())) << name << l->objectName();
            w.closeForm();
        }
        resetRun();
    }
    void keysStepThroughTheClosedList()
    {
        // Picked from the open list, the first item and then the second.
        Form *w = nullptr;
        PickList *list = openAtList(w);
        QVERIFY(list);
        const QStringList items = itemsOf(list);
        QVERIFY2(items.size() >= 2, qPrintable(items.join(" | ")));
        MessageWatcher picking;
        pick(list, items[0]);
        focusOn(list);
        pick(list, items[1]);
        const QStringList picked = stateOf(*w);
        w->closeForm();

        // Stepped to by the keys in the closed list.
        list = openAtList(w);
        QVERIFY(list);
        MessageWatcher stepping;
        keyOn(Qt::Key_Down);
        keyOn(Qt::Key_Down);
        QCOMPARE(list->text(), items[1]);
        QVERIFY(holdsFocus(list));
        QCOMPARE(stateOf(*w), picked);
        QCOMPARE(stepping.texts(), picking.texts());
        w->closeForm();
    }

    // Each list of the part-stress menu: Down, Down shows its second item (a
    // list of one item: Down shows it) and opens nothing, the focus on the
    // list; Return, or Tab, then opens the window of that item.
    void menuOpensTheItemChosen_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("way");
        Form &menu = openWindow("frmPSM_base");
        for (PickList *l : menu.findChildren<PickList *>())
            for (const char *way : {"Return", "Tab"})
                QTest::addRow("%s %s", qPrintable(l->objectName()), way) << l->objectName() << way;
        menu.closeForm();
    }
    void menuOpensTheItemChosen()
    {
        QFETCH(QString, list);
        QFETCH(QString, way);
        MessageWatcher watcher;
        Form &menu = openWindow("frmPSM_base");
        auto *l = control<PickList>(&menu, qPrintable(list));
        QVERIFY(l);
        focusOn(l);
        // The second item, or the only one (the coil and relay lists).
        const QStringList items = itemsOf(l);
        QVERIFY(!items.isEmpty());
        const int target = std::min(1, int(items.size()) - 1);
        const auto shown = [] {
            QStringList windows;
            for (const ModelWindow &m : modelWindows())
                if (m.form().isVisible()) windows << m.form().objectName();
            return windows;
        };
        for (int step = 0; step <= target; ++step) keyOn(Qt::Key_Down);
        QCOMPARE(l->text(), items[target]);
        QVERIFY(holdsFocus(l));
        QCOMPARE(shown(), QStringList());
        keyOn(way == "Return" ? Qt::Key_Return : Qt::Key_Tab);
        // The window whose key is the item, the first in the menu's order.
        QString expected;
        for (const ModelWindow &m : modelWindows())
            if (m.key && items[target] == QLatin1String(m.key) && expected.isEmpty())
                expected = m.form().objectName();
        QCOMPARE(shown(), QStringList{expected});
        QCOMPARE(watcher.texts(), QStringList());
        for (const ModelWindow &m : modelWindows()) m.form().closeForm();
        menu.closeForm();
    }

    // The lists whose pick moves the focus on to `next`, each way of
    // choosing or leaving after a step: the control that has the focus then
    // ("back": where Shift+Tab goes from the list without a step). `elsewhere`
    // is a control that the user presses with the mouse after a step.
    void focusMovesOnOnceChosen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("focus");
        struct Move {
            const char *window, *list, *next, *elsewhere;
        };
        const Move moves[] = {
            {"frmtr1", "cmbapl", "txtpt", "Txtpr"},     {"frmtr2", "cmbtype", "txtTj", "cmbq"},
            {"frmtr2", "cmbapp", "txtnum2", "cmbq"},    {"frmtr4", "cmbq1", "txtnum1", "txttj1"},
            {"frmtr8", "cmbtype", "txtTj", "cmbq"},     {"frmPSMconnection", "Cb_type", "txtNumC", "Cb_gr"},
            {"frmVokar1", "cbPT", "txtNum", "CbQ"},     {"frmVokar2", "CbPTC", "TxtNum", "CbQC"},
            {"FrmTR", "Cbpt", "Txtnum", "Cbq"},         {"FrmVokarconnectors", "CbQFT", "TxtNumT", nullptr},
            {"Frmcon", "Cb_type", "txtNumC", "Cb_gr"},  {"FrmVokar6", "CbQFI", "TxtNumI", nullptr},
        };
        for (const Move &m : moves) {
            const auto row = [&](const char *way, const QString &focus) {
                QTest::addRow("%s/%s %s", m.window, m.list, way) << m.window << m.list << way << focus;
            };
            row("open list", m.next);
            row("Return", m.next);
            row("Tab", m.next);
            row("Shift+Tab", "back");
            if (m.elsewhere) row("mouse", m.elsewhere);
        }
    }
    void focusMovesOnOnceChosen()
    {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        MessageWatcher watcher;
        Form *w = nullptr;
        PickList *list = openAtList(w);
        QVERIFY(list);
        QString back;
        if (way == "Shift+Tab") {
            keyOn(Qt::Key_Backtab, Qt::ShiftModifier);
            back = QApplication::focusWidget()->objectName();
            focusOn(list);
        }
        if (way == "open list") {
            pick(list, itemsOf(list).value(0));
        } else {
            keyOn(Qt::Key_Down);
            QVERIFY(holdsFocus(list));
            if (way == "Return") keyOn(Qt::Key_Return);
            if (way == "Tab") keyOn(Qt::Key_Tab);
            if (way == "Shift+Tab") keyOn(Qt::Key_Backtab, Qt::ShiftModifier);
            if (way == "mouse") {
                CONTROL(pressed, QWidget, w, qPrintable(focus));
                QTest::mouseClick(pressed, Qt::LeftButton);
                if (auto *other = qobject_cast<PickList *>(pressed)) other->hidePopup();
                QApplication::processEvents();
            }
        }
        const QString expected = focus == "back" ? back : focus;
        QVERIFY(holdsFocus(control<QWidget>(w, qPrintable(expected))));
        QCOMPARE(watcher.texts(), QStringList());
        w->closeForm();
    }
};

VOKAR_TEST_MAIN(TestListKeys)

#include "test_listkeys.moc"
