/*
 * Runs single rows of the model-window case tables through the real widgets, and opens the
 * program's other windows for checks that cover every window. Each check opens a window with the
 * shared globals (environment code, circuit "board", the family's menu type) set first, then acts
 * as a user with the uidriver helpers, watches the message boxes, and compares the window's state,
 * its labels and the rows of work_table. The data functions add QtTest columns and rows that name
 * a case by its key; the test functions look the case up again with find. Several checks change
 * the database or the program's edition and put it back through scope guards, so a failing
 * comparison still leaves them restored for the next row.
 */
#include "tests/support/windowcases.h"

#include "core/environmentwindow.h"
#include "core/partcount/partcountsteps.h"
#include "core/partcount/partcountsummary.h"
#include "core/partstress/menu.h"
#include "core/report/reportwindow.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScopeGuard>

namespace windowcases {

// The cases are taken by value and each keeps the family's address, so the family must outlive the
// returned list.
QList<WindowCase> inFamily(const WindowFamily &family, QList<WindowCase> cases)
{
    for (WindowCase &c : cases) c.family = &family;
    return cases;
}

// The first control of the part-stress menu whose place equals the window's place; null when none
// matches.
const MenuControl *menuControlOf(const ModelWindow &w)
{
    for (const MenuControl &c : partStressMenu())
        if (c.place == w.place) return &c;
    return nullptr;
}

// Reads the single row of the count query and turns its first cell into an int.
int rows() { return queryRows("select count(*) from work_table")[0][0].toInt(); }

// Compares the count with "1": two rows of the same value fail just as none does. The value is
// bound as a double, so a rate rounded to float does not match.
bool holds(double value)
{
    return queryRows("select count(*) from work_table where wt_value = ?", {value})[0][0] == "1";
}

// The lookup fails the test at the caller's line when the label is missing; the empty text then
// keeps the caller's comparison running.
QString label(QWidget &w, const char *name, std::source_location where)
{
    const QLabel *l = control<QLabel>(&w, name, where);
    return l ? l->text() : QString();
}

// The search for "INF" and "NAN" is case-sensitive; the failure names the label and its text.
void checkNoLabelShowsANonFiniteNumber(QWidget &w)
{
    for (QLabel *l : w.findChildren<QLabel *>())
        QVERIFY2(!l->text().contains("INF") && !l->text().contains("NAN"),
                 qPrintable(l->objectName() + " shows " + l->text()));
}

// Passing the caller's place on to both the lookup and the press makes a missing button fail at
// the test's own line.
void calculate(PartStressForm &w, const WindowCase &c, std::source_location where)
{
    press(control<QPushButton>(&w, c.controls.calculate, where), where);
}

// A PickList is picked; any other control is treated as a box. A control that is neither casts to
// null, and typeInto and leaveBox then do nothing.
void act(PartStressForm &w, const Act &a, std::source_location where)
{
    QWidget *target = control<QWidget>(&w, a.control, where);
    if (auto *list = qobject_cast<PickList *>(target)) {
        pick(list, a.text, where);
        return;
    }
    auto *box = qobject_cast<QLineEdit *>(target);
    typeInto(box, a.text, where);
    if (a.leave) leaveBox(box, where);
}

// The globals are set before the window is fetched and shown. The part-stress menu becomes its
// opener, and activation lets the helpers' clicks and keys reach it.
PartStressForm &open(const WindowCase &c, const QString &environment)
{
    environmentCode = environment;
    // Windows opened by a button or a one-item list set no menu type.
    if (c.family->menuType) *c.family->menuType = c.key;
    circuitName = "board";
    PartStressForm &w = c.window();
    w.setOpener(&form<frmPSM_base>());
    w.showForm();
    activate(&w);
    return w;
}

// The family's menuList name is tried first as a PickList and picks the key; otherwise the same
// name must be a button. The opened window is returned without being activated.
PartStressForm &openFromTheMenu(const WindowCase &c, const QString &environment)
{
    environmentCode = environment;
    circuitName = "board";
    frmPSM_base &menu = form<frmPSM_base>();
    menu.showForm();
    activate(&menu);
    if (auto *list = menu.findChild<PickList *>(QLatin1String(c.family->menuList)))
        pick(list, c.key);
    else
        press(control<QPushButton>(&menu, c.family->menuList));
    return c.window();
}

// The arming acts come first, then each refusal's answer in the order "Calculate" asks for them,
// which is the sequence that lets "Calculate" succeed.
QList<Act> partActs(const WindowCase &c)
{
    QList<Act> acts = c.arm;
    for (const Refusal &r : c.refusals) acts << r.answer;
    return acts;
}

// Each act is copied, so the case stays unchanged; `replaced` maps a control name to the text used
// for every act on that control, with the act's `leave` kept.
void fillPart(PartStressForm &w, const WindowCase &c, const QHash<QString, QString> &replaced)
{
    for (Act a : partActs(c)) {
        a.text = replaced.value(a.control, a.text);
        act(w, a);
    }
}

// qFatal ends the whole test program, not only the running test, when no case has the key.
const WindowCase &find(const QList<WindowCase> &cases, const QString &key)
{
    for (const WindowCase &c : cases)
        if (c.key == key) return c;
    qFatal("no window for %s", qPrintable(key));
}

// Each row is named after the window's object name, so c.window() is called while the data is
// added.
void addWindowRows(const QList<WindowCase> &cases)
{
    QTest::addColumn<QString>("key");
    for (const WindowCase &c : cases) QTest::newRow(qPrintable(c.window().objectName())) << QString(c.key);
}

// Dereferences the family's menuType, so it only suits families whose menu list sets a type.
void checkOpenedFromTheMenu(const WindowCase &c)
{
    const WindowFamily &f = *c.family;
    environmentCode = "GF";
    circuitName = "board";
    frmPSM_base &menu = form<frmPSM_base>();
    menu.showForm();
    activate(&menu);
    CONTROL(menuList, PickList, &menu, f.menuList);
    pick(menuList, c.key);
    PartStressForm &w = c.window();
    QCOMPARE(*f.menuType, QString(c.key));
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), c.caption);
    // The expected factor is read from the family's table under the key and envir 'GF', and is
    // compared as a float both with the window's field and with the label's short text.
    const QString pe = queryRows(QString("select %1 from %2 where %3 = ? and envir = 'GF'")
                                     .arg(f.envFactorColumn, f.envTable, f.envTypeColumn),
                                 {QString(c.key)})[0][0];
    QCOMPARE(w.environmentFactor, pe.toFloat());
    QCOMPARE(label(w, c.controls.environment), shortText(pe.toFloat()));
    CONTROL(quality, PickList, &w, c.controls.quality);
    QVERIFY(!itemsOf(quality).isEmpty());
    // The quality list is filled but shows no choice yet.
    QVERIFY(quality->text().isEmpty());
}

// The watcher is created after opening; a message at opening would meet no test watcher and fail
// the test. A recording window refuses its first "Calculate" with notArmed, titled with the
// caption.
void checkRecordsOnePart(const WindowCase &c)
{
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    if (c.records()) {
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList{c.notArmed});
        QCOMPARE(watcher.messages().last().title, c.caption);
    }
    for (const Act &a : c.arm) act(w, a);
    // Each refusal must add exactly one message with its text and title, leave the focus on its
    // control, keep readyToAdd as records() gives it and record nothing, before its answer is
    // given.
    for (const Refusal &r : c.refusals) {
        const int seen = watcher.messages().size();
        calculate(w, c);
        QCOMPARE(watcher.messages().size(), seen + 1);
        QCOMPARE(watcher.texts().last(), r.message);
        QCOMPARE(watcher.messages().last().title, r.captionTitle ? c.caption : QString("Tarkesh"));
        QVERIFY2(holdsFocus(control<QWidget>(&w, r.focus)), r.focus);
        QCOMPARE(w.readyToAdd, c.records());
        QCOMPARE(rows(), 0);
        act(w, r.answer);
    }
    // With every answer given, "Calculate" must show no message.
    const int seen = watcher.messages().size();
    calculate(w, c);
    QCOMPARE(watcher.messages().size(), seen);
    const double rate = c.rate();
    const auto recorded = queryRows("select wt_name, wt_caption, wt_sub, wt_value from work_table");
    QCOMPARE(recorded.size(), c.records() ? 1 : 0);
    if (c.records()) {
        // The first three columns are the circuit, the caption and wt_sub, compared as text.
        QCOMPARE(recorded[0].mid(0, 3), (QStringList{"board", c.caption, c.sub}));
        // The stored value to the last bit, at the window's precision.
        QVERIFY2(holds(rate), qPrintable(recorded[0][3]));
    }
    // For a double window the stored value must differ from the rate rounded to float, so a window
    // keeping a single fails here.
    if (c.doublePrecision && c.records()) QVERIFY(!holds(double(float(rate)))); // not a single
    const QString shown = c.doublePrecision ? shortText(rate) : shortText(float(rate));
    QCOMPARE(label(w, c.controls.result), shown);
    QCOMPARE(w.lastRate, rate);
    QVERIFY(!w.readyToAdd);

    // A second "Calculate" without an arming event: a recording window refuses it with notArmed
    // and the row count stays 1; a non-recording one shows the same result again with no message.
    calculate(w, c);
    if (!c.records()) {
        QCOMPARE(watcher.messages().size(), seen); // no arming to lose
        QCOMPARE(label(w, c.controls.result), shown);
        QCOMPARE(rows(), 0);
        return;
    }
    QCOMPARE(watcher.texts().last(), c.notArmed);
    QCOMPARE(rows(), 1);
}

// After one recorded part, each event's effect on readyToAdd is compared with its `arms`, and the
// row count must not change.
void checkArmingEvents(const WindowCase &c)
{
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    const int recorded = c.records() ? 1 : 0;
    fillPart(w, c);
    calculate(w, c);
    QCOMPARE(rows(), recorded);
    QVERIFY(!w.readyToAdd);
    for (const ArmingEvent &e : c.arming) {
        act(w, e.event);
        QVERIFY2(w.readyToAdd == e.arms, qPrintable(QString("%1 %2").arg(e.event.control, e.event.text)));
        CONTROL(target, QWidget, &w, e.event.control);
        // A focus still in the box after Tab means its check refused the value; "0.5" is typed and
        // left so that the next event starts from a valid box.
        if (holdsFocus(target) && e.event.leave) {
            auto *box = qobject_cast<QLineEdit *>(target);
            // A refused value: answer with a valid one before going on.
            typeInto(box, "0.5");
            leaveBox(box);
        }
        // Clearing the flag by hand and moving the focus to "Calculate" lets each event be judged
        // on its own.
        w.readyToAdd = false;
        // Nothing left focused whose leaving would count for the next event.
        CONTROL(calculateButton, QPushButton, &w, c.controls.calculate);
        calculateButton->setFocus();
    }
    QCOMPARE(rows(), recorded);
}

// Needs a recording window, since a row is expected after the first "Calculate". Retyping the
// box's own text leaves the focus in the box unchanged in value; the press on "Calculate" then
// runs the box's leave check first, which either arms a second row or gets the notArmed refusal.
void checkClickOnCalculateLeavesTheBoxFirst(const WindowCase &c, const QString &box, bool records)
{
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c);
    calculate(w, c);
    QCOMPARE(rows(), 1);
    CONTROL(b, QLineEdit, &w, qPrintable(box));
    typeInto(b, b->text());
    calculate(w, c);
    QCOMPARE(rows(), records ? 2 : 1);
    QCOMPARE(watcher.texts(), records ? QStringList() : QStringList{c.notArmed});
}

// Three windows are opened in turn: one records straight from the box, one goes Back from the box,
// and one checks a click into another box, a press on a list, Tab and a refused value.
void checkFocusMovesOnlyByKey(const WindowCase &c, const QString &box, const QString &valid,
                              const QString &refused, const QString &next)
{
    const QByteArray name = box.toUtf8();
    MessageWatcher watcher;
    {
        PartStressForm &w = open(c);
        fillPart(w, c);
        typeInto(control<QLineEdit>(&w, name), valid);
        calculate(w, c);
        QCOMPARE(watcher.texts(), QStringList());
        QCOMPARE(rows(), 1);
        QVERIFY(holdsFocus(control<QWidget>(&w, c.controls.calculate)));
    }
    {
        PartStressForm &w = open(c);
        typeInto(control<QLineEdit>(&w, name), valid);
        press(control<QPushButton>(&w, c.controls.back));
        QVERIFY(!w.isLoaded());
        QVERIFY(form<frmPSM_base>().isVisible());
    }
    PartStressForm &w = open(c);
    CONTROL(b, QLineEdit, &w, name);
    // A click into another box.
    CONTROL(other, QLineEdit, &w, c.controls.count);
    typeInto(b, valid);
    typeInto(other, "1");
    QCoreApplication::processEvents();
    QVERIFY(holdsFocus(other));
    // A press on a list (other than `next` where the window has one) opens
    // it, and the list keeps the focus.
    const QList<PickList *> lists = w.findChildren<PickList *>();
    // Needs at least one PickList; the loop keeps the last list not named `next`, or the first
    // list when each is named `next`.
    PickList *list = lists.first();
    for (PickList *l : lists)
        if (l->objectName() != next) list = l;
    typeInto(b, valid);
    pressOn(list);
    QVERIFY(list->view()->isVisible());
    QVERIFY(list->hasFocus() || list->view()->hasFocus());
    // Escape closes the list, the release ends the press that pressOn began, and the wait allows
    // up to 2000 ms for the popup to hide.
    QTest::keyClick(list->view(), Qt::Key_Escape);
    QTest::mouseRelease(list, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!list->view()->isVisible(), 2000);
    // Tab goes on to the next control.
    typeInto(b, valid);
    leaveBox(b);
    QCoreApplication::processEvents();
    QVERIFY2(holdsFocus(control<QWidget>(&w, qPrintable(next))), qPrintable(next));
    QCOMPARE(watcher.texts(), QStringList());
    // A refused value keeps the focus and the click does not happen.
    fillPart(w, c);
    typeInto(b, refused);
    calculate(w, c);
    QCOMPARE(watcher.messages().size(), 1);
    QCOMPARE(watcher.messages()[0].title, QString("Tarkesh"));
    QVERIFY(holdsFocus(b));
    QCOMPARE(rows(), 1);
    typeInto(b, refused);
    press(control<QPushButton>(&w, c.controls.back));
    QCOMPARE(watcher.messages().size(), 2);
    QVERIFY(holdsFocus(b));
    QVERIFY(w.isLoaded());
}

// Pending events run before measuring, so the labels hold the texts set by "Calculate"; all cut
// controls are joined into one failure message.
void checkLabelsWholeAfterCalculate(const WindowCase &c)
{
    PartStressForm &w = open(c);
    MessageWatcher watcher;
    fillPart(w, c);
    calculate(w, c);
    QCOMPARE(rows(), c.records() ? 1 : 0);
    QVERIFY(!label(w, c.controls.result).isEmpty());
    QApplication::processEvents();
    const QStringList cut = cutLabels(&w) + cutControls(&w) + narrowValueLabels(&w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

void addBoxCheckColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<bool>("captionTitle");
    QTest::addColumn<QString>("after");
}

// Each window gets three rows for its count box. Temperature rows follow only when
// temperatureLimit is set: with a limit of 125, "125" is accepted, while "126", "-1" and "abc" are
// refused and leave the box empty.
void addCountAndTemperatureRows(const QList<WindowCase> &cases)
{
    for (const WindowCase &c : cases) {
        const QString name = c.window().objectName();
        auto row = [&](const QString &what) -> QTestData & { return QTest::newRow(qPrintable(name + " " + what)); };
        const QString count = c.controls.count;
        row("count 0") << QString(c.key) << count << "0" << "number must be positive" << false << "0";
        row("count 3a") << QString(c.key) << count << "3a" << "enter number of TR" << true << "";
        row("count 2.5") << QString(c.key) << count << "2.5" << "" << false << "2.5";
        if (c.temperatureLimit == 0) continue;
        const QString limit = QString::number(c.temperatureLimit), above = QString::number(c.temperatureLimit + 1);
        const QString range = "Input value between 0 and " + limit;
        row("T limit") << QString(c.key) << "txtt" << limit << "" << false << limit;
        row("T above") << QString(c.key) << "txtt" << above << range << false << "";
        row("T -1") << QString(c.key) << "txtt" << "-1" << range << false << "";
        row("T abc") << QString(c.key) << "txtt" << "abc" << "enter number" << false << "";
    }
}

// A non-empty message means the value is refused: the title is then checked, and the focus must
// stay exactly when it is refused.
void checkLeavingABox(const WindowCase &c, const QString &box, const QString &text, const QString &message,
                      bool captionTitle, const QString &after)
{
    PartStressForm &w = open(c);
    CONTROL(b, QLineEdit, &w, qPrintable(box));
    const LeaveOutcome seen = leaveWith(b, text);
    const bool refused = !message.isEmpty();
    QCOMPARE(seen.messages, refused ? QStringList{message} : QStringList());
    if (refused) QCOMPARE(seen.titles[0], captionTitle ? c.caption : QString("Tarkesh"));
    QCOMPARE(seen.focusKept, refused);
    QCOMPARE(seen.text, after);
}

namespace {

// The row of the window's environment factor in GF, and the key that the
// data source's message names.
struct EnvironmentRow {
    QString table;
    QString column;
    QString where;
    QVariantList values;
    QString key;
};

// With a type column the row is chosen by the key and "GF", and the message key reads KEY", "GF
// between the message's quotes; otherwise envColumn alone selects "GF".
EnvironmentRow environmentRowOf(const WindowCase &c)
{
    const WindowFamily &f = *c.family;
    if (f.envTypeColumn)
        return {f.envTable, f.envFactorColumn, QString("%1 = ? and envir = ?").arg(f.envTypeColumn),
                {QString(c.key), "GF"}, QString(c.key) + "\", \"GF"};
    return {f.envTable, f.envFactorColumn, QString("%1 = ?").arg(f.envColumn), {"GF"}, "GF"};
}

} // namespace

// Each window gets 3 kinds times 2 editions, so 6 rows; `stored` is an SQL literal spliced into
// the update.
void addUnusableEnvironmentRows(const QList<WindowCase> &cases)
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("edition");
    const struct {
        const char *name, *stored, *fault;
    } kinds[] = {{"text", "'abc'", "not a number"}, {"NULL", "null", "not a number"}, {"negative", "-2", "negative"}};
    for (const WindowCase &c : cases)
        for (const Edition e : {Edition::Tarkesh, Edition::Olvane})
            for (const auto &k : kinds)
                QTest::addRow("%s %s %s", qPrintable(c.window().objectName()), k.name,
                              e == Edition::Olvane ? "Olvane" : "Tarkesh")
                    << QString(c.key) << QString(k.stored) << QString(k.fault) << int(e);
}

// The edition guard is declared before the repair guard, so the row is repaired before the edition
// returns to Tarkesh, even when a comparison fails midway.
void checkUnusableEnvironmentFactor(const WindowCase &c, const QString &stored, const QString &fault, int edition)
{
    if (stored.startsWith('\'') && testsRunOnPostgres()) QSKIP("PostgreSQL stores no text in a number column");
    setEdition(Edition(edition));
    const auto tarkesh = qScopeGuard([] { setEdition(Edition::Tarkesh); });
    const EnvironmentRow row = environmentRowOf(c);
    const auto kept = queryRows(QString("select %1 from %2 where %3").arg(row.column, row.table, row.where), row.values);
    // The original factor must sit in exactly one row, since its value is written back on repair.
    QCOMPARE(kept.size(), 1);
    // The shipped schema takes no NULL factor: the table declared without it
    // for the test.
    const bool null = stored.compare("null", Qt::CaseInsensitive) == 0;
    if (null) redeclareTable(row.table, true);
    const auto repair = [&] {
        execSql(QString("update %1 set %2 = ? where %3").arg(row.table, row.column, row.where),
                QVariantList{kept[0][0].toDouble()} + row.values);
        if (null) redeclareTable(row.table, false);
    };
    execSql(QString("update %1 set %2 = %3 where %4").arg(row.table, row.column, stored, row.where), row.values);
    auto repaired = qScopeGuard(repair);
    const QString message = QString("The value of %1 in table %2 for \"%3\" is %4.").arg(row.column, row.table, row.key, fault);
    const bool records = c.records();
    const bool atCalculate = c.family->environmentAtCalculate;

    // The watcher is created before opening because the data source's message can appear at Load.
    MessageWatcher watcher;
    PartStressForm &w = openFromTheMenu(c);
    QVERIFY(w.isVisible());
    QCOMPARE(watcher.texts(), atCalculate ? QStringList() : QStringList{message});
    if (!atCalculate) {
        QCOMPARE(watcher.messages()[0].title, programName());
        QCOMPARE(watcher.messages()[0].icon, QMessageBox::Critical);
    }
    QCOMPARE(w.environmentFactor, 0.0f);
    QCOMPARE(label(w, c.controls.environment), QString());
    fillPart(w, c);
    // Two presses show that the refusal repeats and that a recording window stays armed.
    for (int press = 0; press < 2; ++press) {
        const int seen = watcher.messages().size();
        calculate(w, c);
        const QStringList expected = atCalculate ? QStringList{message, invalidResultMessage}
                                                 : QStringList{invalidResultMessage};
        QCOMPARE(watcher.texts().mid(seen), expected);
        QCOMPARE(watcher.messages().last().title, c.caption);
        QCOMPARE(label(w, c.controls.result), QString());
        QCOMPARE(label(w, c.controls.environment), QString());
        QCOMPARE(w.environmentFactor, 0.0f);
        QCOMPARE(w.lastRate, 0.0);
        QCOMPARE(rows(), 0);
        if (records) QVERIFY(w.readyToAdd);
    }

    // Dismissing first and repairing now puts the row back before the window is reopened, and
    // keeps the repair from running twice.
    repaired.dismiss();
    repair();
    w.closeForm();
    const int seen = watcher.messages().size();
    PartStressForm &again = openFromTheMenu(c);
    fillPart(again, c);
    calculate(again, c);
    QCOMPARE(watcher.messages().size(), seen);
    const double rate = c.rate();
    QCOMPARE(label(again, c.controls.result), c.doublePrecision ? shortText(rate) : shortText(float(rate)));
    if (records) {
        QCOMPARE(rows(), 1);
        QVERIFY(holds(rate));
    }
}

// A function-local static built on first use; later calls return the same list of form pointers.
const QList<Form *> &otherWindows()
{
    static const QList<Form *> windows{
        &form<frmPSM_base>(), &form<frmEnv>(),    &form<frmVokar1>(),
        &form<frmVokar2>(),   &form<FrmTR>(),     &form<FrmVokarconnectors>(),
        &form<Frmcon>(),      &form<FrmVokar6>(), &form<Frm_total>(),
        &form<Form1>(),
    };
    return windows;
}

// QtTest data takes the form pointer as void *; openOtherWindow casts it back.
void addOtherWindowRows()
{
    QTest::addColumn<void *>("window");
    for (Form *window : otherWindows())
        QTest::newRow(qPrintable(window->objectName())) << static_cast<void *>(window);
}

// QFETCH needs a running data-driven test whose data has the "window" column. The 70 rows of
// "board" are recorded before the window shows, and a window with a "cmbName" list gets "board"
// picked.
Form &openOtherWindow()
{
    QFETCH(void *, window);
    Form &w = *static_cast<Form *>(window);
    environmentCode = "GF";
    circuitName = "board";
    recordRows("board", 70, 0.25);
    w.showForm();
    if (auto *circuits = w.findChild<PickList *>("cmbName")) pick(circuits, "board");
    QApplication::processEvents();
    return w;
}

} // namespace windowcases
