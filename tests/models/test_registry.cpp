// Every model window of the models' table: the menu's key opens it, and it
// fits a full-HD screen at 150 % (1280x690 left by the title bar and the task
// bar), centred, with every list as wide as its longest item and no label
// cutting its text, keeps its shape when
// maximised, and lines up the inputs of its stacked frames at the width of
// what each holds. The program's other windows fit that screen too.
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/models/casetables.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QScreen>

// The room of a full-HD screen at 150 % less a title bar and a task bar.
constexpr QSize targetRoom(1280, 690);

QString sizeText(const QSize &s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

class TestRegistry : public QObject {
    Q_OBJECT

    static void addWindowRows()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < modelWindows().size(); ++i)
            QTest::newRow(qPrintable(modelWindows()[i].form().objectName())) << int(i);
    }

    // Opens the window of the row as the menu does.
    static Form &openRow()
    {
        QFETCH(int, index);
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        entry.open(&form<frmPSM_base>());
        QApplication::processEvents();
        return entry.form();
    }

    // The width a list needs to show its longest item whole.
    static int neededWidth(PickList *list)
    {
        const QComboBox::SizeAdjustPolicy policy = list->sizeAdjustPolicy();
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int width = list->sizeHint().width();
        list->setSizeAdjustPolicy(policy);
        return width;
    }

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init()
    {
        resetRun();
        environmentCode = "GF";
        circuitName = "board";
    }

    // The table holds each window once, each where the menu has a list or
    // button: on a list under a key of its own, alone on a button; and every
    // list and button of the menu that opens model windows has its windows.
    void everyWindowOnceInItsPlace()
    {
        QSet<Form *> windows;
        QSet<QPair<int, QString>> keys;
        QMap<int, int> atPlace;
        for (const ModelWindow &w : modelWindows()) {
            const QString name = w.form().objectName();
            QVERIFY2(!windows.contains(&w.form()), qPrintable(name));
            windows << &w.form();
            QVERIFY2(w.open, qPrintable(name));
            const MenuControl *control = windowcases::menuControlOf(w);
            QVERIFY2(control, qPrintable(name));
            ++atPlace[int(w.place)];
            if (control->label) {
                QVERIFY2(w.key && *w.key, qPrintable(name));
                QVERIFY2(!keys.contains({int(w.place), w.key}), w.key);
                keys << QPair<int, QString>{int(w.place), w.key};
            } else {
                QVERIFY2(!w.key, qPrintable(name));
                QVERIFY2(atPlace[int(w.place)] == 1, qPrintable(name));
            }
        }
        for (const MenuControl &control : partStressMenu())
            if (control.place) QVERIFY2(atPlace.value(int(*control.place)) > 0, control.name);
    }

    // Each window of the table opens through the menu: its key picked in
    // its list, or its button pressed.
    void opensFromTheMenu_data() { addWindowRows(); }
    void opensFromTheMenu()
    {
        QFETCH(int, index);
        MessageWatcher watcher;
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        frmPSM_base &menu = form<frmPSM_base>();
        menu.showForm();
        const MenuControl *place = windowcases::menuControlOf(entry);
        QVERIFY(place);
        if (place->label)
            pick(control<PickList>(&menu, place->name), entry.key);
        else
            press(control<QPushButton>(&menu, place->name));
        Form &w = entry.form();
        QVERIFY(w.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        w.closeForm();
    }

    // Every window of the table has its row in a family's table of window
    // cases, so that the checks that all windows share run over it; the row
    // names the window's key and the menu's list or button as the table
    // does. Every row of those tables drives a window of the table: a window
    // dropped from the table does not go unnoticed.
    void everyWindowHasItsCases()
    {
        QSet<const Form *> registered;
        for (const ModelWindow &w : modelWindows()) {
            const QString name = w.form().objectName();
            registered << &w.form();
            const windowcases::WindowCase *found = windowcases::caseOf(w.form());
            QVERIFY2(found, qPrintable(name + " has no window-case row"));
            QCOMPARE(found->family->menuList, windowcases::menuControlOf(w)->name);
            if (w.key) QCOMPARE(found->key, w.key);
        }
        for (const windowcases::CaseTable *t : windowcases::caseTables())
            for (const windowcases::WindowCase &c : t->windows())
                QVERIFY2(registered.contains(&c.window()), qPrintable(c.window().objectName() + " is not in the table"));
    }

    void fitsTheScreen_data() { addWindowRows(); }
    void fitsTheScreen()
    {
        QFETCH(int, index);
        MessageWatcher watcher;
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        Form &w = entry.form();
        // Its object name is its class name.
        QCOMPARE(w.objectName(), QString(w.metaObject()->className()));
        entry.open(&form<frmPSM_base>());
        QVERIFY(w.isVisible());
        QApplication::processEvents();
        const QSize frame = w.frameGeometry().size();
        QVERIFY2(frame.width() <= targetRoom.width() && frame.height() <= targetRoom.height(),
                 qPrintable(sizeText(frame)));
        // Centred at the size it is shown with, to the twip, as every window is.
        const QPoint offset = w.frameGeometry().center() - w.screen()->geometry().center();
        QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3,
                 qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
        // A list is as wide as its longest item.
        for (PickList *list : w.findChildren<PickList *>()) {
            const int needed = neededWidth(list);
            QVERIFY2(list->width() >= needed,
                     qPrintable(QString("%1: %2 < %3").arg(list->objectName()).arg(list->width()).arg(needed)));
        }
        for (QLabel *label : w.findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->wordWrap()) continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
            QVERIFY2(label->width() >= needed,
                     qPrintable(QString("%1: %2 < %3, window %4").arg(label->text()).arg(label->width()).arg(needed).arg(w.width())));
        }
        const QStringList cut = cutLabels(&w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        w.closeForm();
    }

    // The program's other windows fit the same room: the part-stress menu,
    // the environment window, the part-count steps and their summary, and the
    // report as it opens, with a circuit of 70 rows chosen.
    void otherWindowsFitTheRoom_data() { windowcases::addOtherWindowRows(); }
    void otherWindowsFitTheRoom()
    {
        MessageWatcher watcher;
        Form &w = windowcases::openOtherWindow();
        const QSize frame = w.frameGeometry().size();
        QVERIFY2(frame.width() <= targetRoom.width() && frame.height() <= targetRoom.height(),
                 qPrintable(sizeText(frame)));
        w.closeForm();
    }

    // Each value label is as wide as the longest number it can show, not as
    // the value it shows today (the labels of a calculated part are checked
    // with each family's windows).
    void valueLabelsHoldTheLongestNumber_data() { addWindowRows(); }
    void valueLabelsHoldTheLongestNumber()
    {
        MessageWatcher watcher;
        Form &w = openRow();
        const QStringList narrow = narrowValueLabels(&w);
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join("; ")));
        w.closeForm();
    }

    // The window has the size its controls ask for; maximised, no control
    // moves or grows: the value labels keep their height, the captions stay
    // by their controls and no gap opens between the frames.
    void keepsItsShapeWhenMaximised_data() { addWindowRows(); }
    void keepsItsShapeWhenMaximised()
    {
        MessageWatcher watcher;
        Form &w = openRow();
        const QStringList changed = changedByMaximising(&w);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join("; ")));
        w.closeForm();
    }

    // The frames stacked at one x and as wide give their boxes and lists one
    // x; each box and list is as wide as what it holds: no box is wider than
    // the longest decimal typed, no list wider than its longest item (the
    // shortest lists as wide as their minimum contents). The buttons keep
    // their natural size, and the area of the number of parts and the
    // buttons is no wider than its controls ask.
    void inputsLinedUp_data() { addWindowRows(); }
    void inputsLinedUp()
    {
        MessageWatcher watcher;
        Form &w = openRow();
        const auto placeOf = [&w](QWidget *c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
        QMap<QPair<int, int>, QList<QGroupBox *>> stacks;
        for (QGroupBox *frame : w.findChildren<QGroupBox *>())
            stacks[{placeOf(frame).x(), frame->width()}] << frame;
        for (const QList<QGroupBox *> &stack : std::as_const(stacks)) {
            if (stack.size() < 2) continue;
            QMap<int, QStringList> inputs; // x: the inputs there
            for (QGroupBox *frame : stack) {
                auto *grid = qobject_cast<QGridLayout *>(frame->layout());
                for (int i = 0; i < grid->count(); ++i) {
                    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
                    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                    QWidget *input = grid->itemAt(i)->widget();
                    if (column != 1 || columnSpan != 1 || !(qobject_cast<QLineEdit *>(input) || qobject_cast<PickList *>(input)))
                        continue;
                    inputs[placeOf(input).x()] << input->objectName();
                }
            }
            QStringList places;
            for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
                places << QString("%1 at %2").arg(it.value().join(",")).arg(it.key());
            QVERIFY2(inputs.size() <= 1, qPrintable(places.join("; ")));
        }
        for (QLineEdit *box : w.findChildren<QLineEdit *>()) {
            // The longest decimal a box is given: 15 digits, a sign and a point.
            const int longest = box->fontMetrics().horizontalAdvance("-0.888888888888888");
            QVERIFY2(box->width() <= longest + box->sizeHint().width() - 17 * box->fontMetrics().horizontalAdvance('x') + 1,
                     qPrintable(QString("%1: %2 wide").arg(box->objectName()).arg(box->width())));
        }
        for (PickList *list : w.findChildren<PickList *>())
            QVERIFY2(list->width() <= neededWidth(list),
                     qPrintable(QString("%1: %2 > %3").arg(list->objectName()).arg(list->width()).arg(neededWidth(list))));
        for (QPushButton *button : w.findChildren<QPushButton *>())
            QVERIFY2(button->width() == button->sizeHint().width(),
                     qPrintable(QString("%1: %2, natural %3").arg(button->objectName()).arg(button->width()).arg(button->sizeHint().width())));
        QWidget *area = w.findChildren<QPushButton *>().first()->parentWidget();
        QCOMPARE(area->width(), area->sizeHint().width());
        w.closeForm();
    }
};

VOKAR_TEST_MAIN_ON_SCREEN(TestRegistry, QSize(1366, 768))
#include "test_registry.moc"
