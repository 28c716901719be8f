// The checks that every model window shares, run over each family's table of
// window cases through the real widgets on the shipped reference data:
// opened from the menu, one part recorded after its checks, the events that
// arm the window again, every label whole after "Calculate", the checks on
// leaving a box, a click on "Calculate" that leaves a box first, the focus
// that only a key moves on, and an environment factor in the data source
// that cannot be used. What only one family's windows do is in that family's
// own test.
//
// Usage: test_model_windows [family] [QtTest options]; the family is the name
// of one table (resistors, capacitors, semiconductors, microcircuits,
// interconnect), and without one every table runs.
#include "core/runvalues.h"
#include "tests/models/casetables.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLocale>
#include <cstdio>
#include <cstring>

namespace {

using namespace windowcases;

// The tables that this run goes through.
QList<const CaseTable *> &selected()
{
    static QList<const CaseTable *> tables = caseTables();
    return tables;
}

// The case of the current data row's "key", with the locale that its table's
// windows are read in.
const WindowCase &currentCase()
{
    QFETCH(QString, key);
    for (const CaseTable *t : selected())
        for (const WindowCase &c : t->windows())
            if (c.key == key) {
                QLocale::setDefault(t->cLocale ? QLocale::c() : QLocale::system());
                return c;
            }
    qFatal("no window for %s", qPrintable(key));
}

// One row per window of the selected tables, those that `wanted` takes.
void addRowPerWindow(bool (*wanted)(const WindowCase &) = nullptr)
{
    QTest::addColumn<QString>("key");
    for (const CaseTable *t : selected())
        for (const WindowCase &c : t->windows())
            if (!wanted || wanted(c)) QTest::newRow(qPrintable(c.window().objectName())) << QString(c.key);
}

} // namespace

// A check for which the selected tables give no row runs once without data:
// then there is nothing to check.
#define SKIP_WITHOUT_ROWS()                                                                         \
    do {                                                                                           \
        if (!QTest::currentDataTag()) QSKIP("no window of the selected tables has a row here");    \
    } while (false)

class TestModelWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(true);
    }
    void init() { resetRun(); }

    // The windows that the menu opens from a family's list with the menu
    // type set: each reads its environment factor under the menu's text.
    void openedFromTheMenu_data()
    {
        addRowPerWindow([](const WindowCase &c) { return c.family->menuType != nullptr; });
    }
    void openedFromTheMenu()
    {
        SKIP_WITHOUT_ROWS();
        checkOpenedFromTheMenu(currentCase());
    }

    // From a fresh window: not armed, then each check of "Calculate" in its
    // order, then one recorded row, then not armed again.
    void recordsOnePartAfterItsChecks_data() { addRowPerWindow(); }
    void recordsOnePartAfterItsChecks() { checkRecordsOnePart(currentCase()); }

    // After a recorded part, which events arm the window again; the boxes
    // that arm on leaving do so also when their check refuses the value.
    void armingEvents_data() { addRowPerWindow(); }
    void armingEvents() { checkArmingEvents(currentCase()); }

    // An environment factor stored as a text, as NULL or below 0 is never
    // used: reported, and every "Calculate" of the visit refused as an
    // invalid result, in both programs; the repaired row counts again at the
    // next visit.
    void unusableEnvironmentFactor_data()
    {
        QList<WindowCase> cases;
        for (const CaseTable *t : selected()) cases += t->windows();
        addUnusableEnvironmentRows(cases);
    }
    void unusableEnvironmentFactor()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fault);
        QFETCH(int, edition);
        checkUnusableEnvironmentFactor(currentCase(), stored, fault, edition);
    }

    // Calculated, every label shows its whole text.
    void labelsWholeAfterCalculate_data() { addRowPerWindow(); }
    void labelsWholeAfterCalculate() { checkLabelsWholeAfterCalculate(currentCase()); }

    // Each box's check on leaving: its message and title, the focus kept,
    // the text the box keeps.
    void checksOnLeavingABox_data()
    {
        addBoxCheckColumns();
        for (const CaseTable *t : selected())
            if (t->addLeavingABoxRows) t->addLeavingABoxRows();
    }
    void checksOnLeavingABox()
    {
        SKIP_WITHOUT_ROWS();
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, captionTitle);
        QFETCH(QString, after);
        checkLeavingABox(currentCase(), box, text, message, captionTitle, after);
    }

    // With the focus in a box, a click on "Calculate" first runs the box's
    // check: it records the part again where leaving the box arms.
    void clickOnCalculateLeavesTheBoxFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("records");
        for (const CaseTable *t : selected())
            if (t->addCalculateFromABoxRows) t->addCalculateFromABoxRows();
    }
    void clickOnCalculateLeavesTheBoxFirst()
    {
        SKIP_WITHOUT_ROWS();
        QFETCH(QString, box);
        QFETCH(bool, records);
        checkClickOnCalculateLeavesTheBoxFirst(currentCase(), box, records);
    }

    // The boxes whose accepted value moves the focus on: only a key does.
    void focusMovesOnlyByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("next");
        for (const CaseTable *t : selected())
            if (t->addFocusMovesOnlyByKeyRows) t->addFocusMovesOnlyByKeyRows();
    }
    void focusMovesOnlyByKey()
    {
        SKIP_WITHOUT_ROWS();
        QFETCH(QString, box);
        QFETCH(QString, valid);
        QFETCH(QString, refused);
        QFETCH(QString, next);
        checkFocusMovesOnlyByKey(currentCase(), box, valid, refused, next);
    }
};

// The first argument, where it names a table, selects that table alone; the
// others go to QtTest.
int main(int argc, char **argv)
{
    if (argc > 1 && argv[1][0] != '-') {
        QList<const CaseTable *> &tables = selected();
        tables.removeIf([name = argv[1]](const CaseTable *t) { return std::strcmp(t->name, name) != 0; });
        if (tables.isEmpty()) {
            std::fprintf(stderr, "test_model_windows: no table of windows named %s\n", argv[1]);
            return 2;
        }
        std::memmove(argv + 1, argv + 2, sizeof(char *) * std::size_t(argc - 1)); // with argv[argc], null
        --argc;
    }
    return runWindowTest<TestModelWindows>(argc, argv);
}

#include "test_model_windows.moc"
