// Every window of the program on a scaled laptop screen: 1366x768 at 125 %
// leaves 1093x594 logical pixels, of which the checks take 1093x584. Each
// window opens within the screen, frame included, and scrolls one way at
// most, its "Calculate", "Back" and result in view when it opens and after
// "Calculate"; a whole part is entered, calculated and recorded (shown only,
// where the window records nothing), and no text is cut but a list's chosen
// text that ends in "…" and shows whole in its tooltip and its open list.
//
// Run with the argument "low", the model windows open on a screen too low
// for many of them (1093x380): each window that scrolls brings the control
// that the program, a message's return, Tab or Shift+Tab gives the focus
// whole into view.
//
// On both screens every window opens with the focus on its first list.
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/models/casetables.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cstring>

using namespace windowcases;

namespace {

const QSize laptop(1093, 584);
const QSize lowScreen(1093, 380);
bool onLowScreen = false;

// Scrolls the whole control into sight where its window scrolls, as the
// user does; false where it stays out of sight.
bool scrollIntoSight(QWidget &window, QWidget *control)
{
    auto *scroller = window.findChild<QScrollArea *>();
    if (!scroller || !control || !scroller->widget()->isAncestorOf(control)) return true;
    const QRect place(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
    scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
    const QRect seen(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    return scroller->viewport()->rect().contains(seen);
}

// Enters the actions as the user does, each control scrolled into sight
// first.
void enter(PartStressForm &w, const QList<Act> &acts)
{
    for (const Act &a : acts) {
        QVERIFY2(scrollIntoSight(w, w.findChild<QWidget *>(a.control)), a.control);
        act(w, a);
    }
}

// The controls within `area` that Tab stops at: shown, enabled and taking
// the focus by Tab, a list's own parts left out.
QList<QWidget *> tabStops(QWidget &window, QWidget *area)
{
    QList<QWidget *> stops;
    for (QWidget *control : area->findChildren<QWidget *>())
        if (control->isVisibleTo(&window) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)
            && !control->parentWidget()->inherits("QComboBox"))
            stops << control;
    return stops;
}

// Presses the key in the control that has the focus, as the user does, and
// handles the events that follow: the focus changes meanwhile, each as
// "old > new" ("none" where no control has it).
QStringList focusChangesByKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QStringList changes;
    const auto name = [](const QWidget *control) { return control ? control->objectName() : QStringLiteral("none"); };
    const QMetaObject::Connection seen =
        QObject::connect(qApp, &QApplication::focusChanged,
                         [&](QWidget *old, QWidget *now) { changes << name(old) + " > " + name(now); });
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
    QObject::disconnect(seen);
    return changes;
}

// Whether the control is whole within what its window shows of it.
bool wholeInView(QWidget *control)
{
    if (!control) return false;
    QWidget *window = control->window();
    if (!window->rect().contains(QRect(control->mapTo(window, QPoint(0, 0)), control->size()))) return false;
    auto *scroller = window->findChild<QScrollArea *>();
    if (!scroller || !scroller->widget()->isAncestorOf(control)) return true;
    return scroller->viewport()->rect().contains(QRect(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size()));
}

// The window's "Calculate", "Back" and result that are not whole in view.
QStringList closingControlsOutOfView(QWidget &w, const WindowCase &c)
{
    QStringList out;
    for (const char *name : {c.controls.calculate, c.controls.back, c.controls.result})
        if (!wholeInView(control<QWidget>(&w, name))) out << name;
    return out;
}

// The scroll bars that the window's area has in use, as "across" and "down".
QStringList scrollDirections(QWidget &w)
{
    QStringList ways;
    if (auto *scroller = w.findChild<QScrollArea *>()) {
        if (scroller->horizontalScrollBar()->maximum() > 0) ways << "across";
        if (scroller->verticalScrollBar()->maximum() > 0) ways << "down";
    }
    return ways;
}

// The item of the list that is the widest in its font.
QString widestItem(const PickList *list)
{
    QString widest;
    for (const QString &item : itemsOf(list))
        if (list->fontMetrics().horizontalAdvance(item) > list->fontMetrics().horizontalAdvance(widest)) widest = item;
    return widest;
}

// The first list of each window that has lists: of a window of frames the
// first list of its left-hand column, as it lays its frames out where its
// screen leaves it all the room it asks.
const std::pair<const char *, const char *> firstLists[] = {
    {"frmR1", "cmbq"},          {"frmR2", "cmbstyle"},     {"frmr3", "cmbq"},
    {"frmr4", "cmbq"},          {"frmr5", "cmbq"},         {"frmr8", "cmbstyle"},
    {"frmr9", "cmbq"},          {"frmr10", "cmbq"},        {"frmr15", "cmbq"},
    {"frmr12", "cmbq"},         {"frmr13", "cmbstyle"},    {"frmr14", "cmbq"},
    {"frmr11", "cmbq"},         {"frmC1", "cmbst"},        {"frmC2", "cmbchar"},
    {"frmc3", "cmbstyle"},      {"frmc4", "cmbstyle"},     {"frmC5", "cmbstyle"},
    {"frmc6", "cmbq"},          {"frmc7", "cmbstyle"},     {"frmc8", "cmbstyle"},
    {"frmc9", "cmbstyle"},      {"frmc10", "cmbstyle"},    {"frmc11", "cmbstyle"},
    {"frmc12", "cmbq"},         {"frmc13", "cmbstyle"},    {"frmc14", "cmbstyle"},
    {"frmc15", "cmbq"},         {"frmc16", "cmbstyle"},    {"frmc17", "cmbstyle"},
    {"frmc18", "cmbq"},         {"frmc19", "cmbstyle"},    {"frmM1", "cmbc1"},
    {"frmM2", "cmbC1"},         {"frmM3", "cmbc1"},        {"fmmGaAs", "cmbC1"},
    {"frmvlsi", "cmbdev"},      {"frmEEPROM", "cmbc1"},    {"frmEEPROMP", "cmbc1"},
    {"frmROM", "cmbc1"},        {"frmHYB", "cmbFF"},       {"frmtr1", "cmbapl"},
    {"frmtr2", "cmbtype"},      {"frmtr4", "cmbq1"},       {"frmtr5", "cmbq"},
    {"frmtr6", "cmbmet"},       {"frmtr7", "cmbappl"},     {"frmtr8", "cmbtype"},
    {"frmD1", "cmbstyle"},      {"frmD2", "cmbstyle"},     {"frmcoils", "cmbCF"},
    {"frmrel", "cmbfr"},        {"frmPSMconnector", "cmbG"}, {"frmPSMconnection", "Cb_type"},
    {"frmPSMinter", "cmbfr"},   {"frmPSM_base", "Cmb_TR1"}, {"frmEnv", "cbENV"},
    {"frmVokar1", "cbPT"},      {"frmVokar2", "CbPTC"},    {"FrmTR", "Cbpt"},
    {"FrmVokarconnectors", "CbQFT"}, {"Frmcon", "Cb_type"}, {"FrmVokar6", "CbQFI"},
    {"Form1", "cmbName"},
};

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

    // Opens the part-stress menu, as the windows are opened from it.
    static frmPSM_base &menu()
    {
        environmentCode = "GF";
        circuitName = "board";
        frmPSM_base &m = form<frmPSM_base>();
        m.showForm();
        return m;
    }

    static void verifyWithinTheScreen(QWidget &w)
    {
        QApplication::processEvents();
        const QRect area = w.screen()->availableGeometry();
        QVERIFY2(area.contains(w.frameGeometry()),
                 qPrintable(placeText(w.frameGeometry()) + " outside " + placeText(area)));
    }

    // Opens the model window of the data row as the menu does, with its case.
    static PartStressForm &openRow(const WindowCase *&c)
    {
        QFETCH(int, index);
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        c = caseOf(entry.form());
        if (c && c->family->menuType) *c->family->menuType = c->key;
        entry.open(&menu());
        auto &w = static_cast<PartStressForm &>(entry.form());
        activate(&w);
        QApplication::processEvents();
        return w;
    }

    static void addModelWindowRows()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < modelWindows().size(); ++i)
            QTest::newRow(qPrintable(modelWindows()[i].form().objectName())) << int(i);
    }

    // The windows that the check of scrolled windows opened, and those of
    // them that scrolled.
    int triedWindows = 0;
    int scrolledWindows = 0;

private slots:
    void initTestCase()
    {
        openTestDataSource(true);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), onLowScreen ? lowScreen : laptop);
    }
    void init() { resetRun(); }
    // Where it tried every window, the check of scrolled windows checked
    // some: a screen on which no window scrolls checks nothing.
    void cleanupTestCase()
    {
        if (triedWindows == int(modelWindows().size()))
            QVERIFY2(scrolledWindows > 0, "no window scrolls on the low screen");
    }

    // Every window that has lists opens with the focus on its first list,
    // and again after "Back" (or its closing, where it has no "Back") and a
    // new opening.
    void windowOpensOnItsFirstList_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("first");
        for (const auto &[window, first] : firstLists) QTest::newRow(window) << window << first;
    }
    // Every window of the program with a list has its row above.
    void everyWindowWithListsHasItsFirstList()
    {
        QList<Form *> windows = otherWindows();
        for (const ModelWindow &m : modelWindows()) windows << &m.form();
        for (Form *w : std::as_const(windows)) {
            const QString name = w->objectName();
            if (std::ranges::any_of(firstLists, [&](const auto &row) { return name == row.first; })) continue;
            openWindow(name);
            QVERIFY2(w->findChildren<PickList *>().isEmpty(), qPrintable(name + " has lists and no first list"));
            w->closeForm();
        }
    }
    void windowOpensOnItsFirstList()
    {
        QFETCH(QString, window);
        QFETCH(QString, first);
        MessageWatcher watcher;
        for (const char *opening : {"at the first opening", "at the next opening"}) {
            Form &w = openWindow(window);
            QVERIFY2(holdsFocus(control<QWidget>(&w, qPrintable(first))), opening);
            if (const WindowCase *c = caseOf(w)) press(control<QPushButton>(&w, c->controls.back));
            // Shown again, a window that is still open only comes to the
            // front (the fixed-film resistor window's "Back" keeps it open).
            w.closeForm();
        }
        QCOMPARE(watcher.texts(), QStringList());
    }

    void modelWindowOpensWithinTheScreen_data()
    {
        if (onLowScreen) QSKIP("on the laptop's screen");
        addModelWindowRows();
    }
    void modelWindowOpensWithinTheScreen()
    {
        MessageWatcher watcher;
        const WindowCase *c = nullptr;
        PartStressForm &w = openRow(c);
        verifyWithinTheScreen(w);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const QStringList ways = scrollDirections(w);
        QVERIFY2(ways.size() <= 1, qPrintable(ways.join(" and ")));
        QVERIFY(c);
        QCOMPARE(closingControlsOutOfView(w, *c), QStringList());
        enter(w, partActs(*c));
        calculate(w, *c);
        QVERIFY(!label(w, c->controls.result).isEmpty());
        QCOMPARE(rows(), c->records() ? 1 : 0);
        QApplication::processEvents();
        QCOMPARE(closingControlsOutOfView(w, *c), QStringList());
        const QStringList cut = cutLabels(&w) + cutControls(&w) + narrowValueLabels(&w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        // Each list with its widest item chosen: whole, or ending in "…"
        // with the whole text in the tooltip; whole in the open list.
        for (PickList *list : w.findChildren<PickList *>()) {
            const QString widest = widestItem(list);
            pick(list, widest);
            const QString where = list->objectName() + ": " + list->shownText();
            if (list->shownText() != widest) {
                QVERIFY2(list->shownText().endsWith(QChar(0x2026)), qPrintable(where));
                QVERIFY2(widest.startsWith(list->shownText().chopped(1)), qPrintable(where));
                QCOMPARE(list->toolTip(), widest);
            } else {
                QVERIFY2(list->toolTip().isEmpty(), qPrintable(where));
            }
            list->showPopup();
            QAbstractItemView *items = list->view();
            QVERIFY2(items->viewport()->width() >= items->sizeHintForColumn(0), qPrintable(where));
            list->hidePopup();
        }
        QCOMPARE(watcher.messages().size(), 0);
        w.closeForm();
    }

    // The program's other windows, the report with a circuit of 70 rows
    // chosen.
    void otherWindowOpensWithinTheScreen_data()
    {
        if (onLowScreen) QSKIP("on the laptop's screen");
        addOtherWindowRows();
    }
    void otherWindowOpensWithinTheScreen()
    {
        MessageWatcher watcher;
        Form &w = openOtherWindow();
        verifyWithinTheScreen(w);
        QVERIFY(w.findChildren<QScrollArea *>().isEmpty());
        w.closeForm();
    }

    // A window that scrolls: one way, "Calculate", "Back" and the result in
    // view; the control that the program gives the focus and the one that a
    // refusal of "Calculate" gives it after its message come whole into view.
    // After a complete part, Tab goes round every control of the window once
    // and Shift+Tab back the same way: each key moves the focus once, to the
    // next control, which comes whole into view; the window stays active and
    // no message comes.
    void scrolledWindowShowsTheFocus_data()
    {
        if (!onLowScreen) QSKIP("on the low screen");
        addModelWindowRows();
    }
    void scrolledWindowShowsTheFocus()
    {
        MessageWatcher watcher;
        const WindowCase *c = nullptr;
        PartStressForm &w = openRow(c);
        QVERIFY(c);
        ++triedWindows;
        auto *scroller = w.findChild<QScrollArea *>();
        if (!scroller) QSKIP("the window fits the screen");
        ++scrolledWindows;
        verifyWithinTheScreen(w);
        QCOMPARE(scrollDirections(w), QStringList{"down"});
        QCOMPARE(scroller->focusPolicy(), Qt::NoFocus);
        QCOMPARE(closingControlsOutOfView(w, *c), QStringList());
        QScrollBar *bar = scroller->verticalScrollBar();
        const QList<QWidget *> focusable = tabStops(w, scroller->widget());
        QVERIFY(!focusable.isEmpty());
        QWidget *calculateButton = control<QWidget>(&w, c->controls.calculate);
        for (QWidget *control : std::as_const(focusable)) {
            // From outside the area, its far end in view.
            calculateButton->setFocus();
            bar->setValue(control->mapTo(scroller->widget(), QPoint(0, 0)).y() > scroller->widget()->height() / 2
                              ? bar->minimum()
                              : bar->maximum());
            control->setFocus();
            QVERIFY2(wholeInView(control), control->objectName().toUtf8());
        }
        // The first refusal after the arming.
        calculateButton->setFocus();
        for (const Act &a : c->arm) act(w, a);
        if (!c->refusals.isEmpty()) {
            QWidget *focus = control<QWidget>(&w, c->refusals.first().focus);
            QVERIFY(focus);
            if (scroller->widget()->isAncestorOf(focus))
                bar->setValue(focus->mapTo(scroller->widget(), QPoint(0, 0)).y() > scroller->widget()->height() / 2
                                  ? bar->minimum()
                                  : bar->maximum());
            calculate(w, *c);
            QVERIFY(holdsFocus(focus));
            QTRY_VERIFY2(wholeInView(focus), c->refusals.first().focus);
        }
        // The rest of the part, then "Calculate" records it (or shows its
        // result, where the window records nothing).
        for (const Refusal &r : c->refusals) enter(w, {r.answer});
        calculate(w, *c);
        QVERIFY(!label(w, c->controls.result).isEmpty());
        QCOMPARE(rows(), c->records() ? 1 : 0);
        const qsizetype messages = watcher.messages().size();
        activate(&w);
        const QList<QWidget *> stops = tabStops(w, &w);
        const QString start = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        QStringList forth;
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Tab, Qt::NoModifier},
                                             std::pair{Qt::Key_Backtab, Qt::ShiftModifier}}) {
            QStringList round;
            for (qsizetype step = 0; step < stops.size(); ++step) {
                QWidget *from = QApplication::focusWidget();
                QVERIFY(from);
                const QStringList changes = focusChangesByKey(key, modifiers);
                QWidget *now = QApplication::focusWidget();
                QVERIFY2(now, qPrintable(changes.join("; ")));
                QCOMPARE(changes, QStringList{from->objectName() + " > " + now->objectName()});
                QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
                QVERIFY2(stops.contains(now), qPrintable(now->objectName()));
                QVERIFY2(wholeInView(now), qPrintable(now->objectName()));
                round << now->objectName();
            }
            if (forth.isEmpty()) {
                // Every control once, and back where it started.
                QCOMPARE(round.last(), start);
                QCOMPARE(QSet<QString>(round.begin(), round.end()).size(), stops.size());
                forth = round;
            } else {
                QStringList expected(forth.rbegin() + 1, forth.rend());
                expected << forth.last();
                QCOMPARE(round, expected);
            }
        }
        QCOMPARE(watcher.messages().size(), messages);
        QCOMPARE(closingControlsOutOfView(w, *c), QStringList());
        w.closeForm();
    }
};

// The first argument "low" runs the checks on the low screen; the others go
// to QtTest.
int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "low") == 0) {
        onLowScreen = true;
        std::memmove(argv + 1, argv + 2, sizeof(char *) * std::size_t(argc - 1)); // with argv[argc], null
        --argc;
    }
    return runWindowTest<TestSmallScreen>(argc, argv, onLowScreen ? lowScreen : laptop);
}

#include "test_smallscreen.moc"
