#pragma once
// The table of model-window cases: each row states one window's controls,
// the actions of a complete part, the refusals of "Calculate" in order, the
// recorded row and the events that arm it again. Each family of windows
// keeps its rows in a case table of its own (tests/models/<family>/); the
// checks below run one row through the real widgets, and the shared test
// program runs them over every family's table.
#include "core/partstress/menu.h"
#include "core/partstress/partstressform.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTest>
#include <functional>
#include <source_location>

namespace windowcases {

// A user's action: a pick in a list, or a text typed into a box (then left
// with Tab when `leave`).
struct Act {
    const char *control;
    QString text;
    bool leave = false;
};

// A text typed into a box, then the box left with Tab.
inline Act typedAndLeft(const char *box, const QString &text) { return {box, text, true}; }

// A refusal of "Calculate" and the action that answers it.
struct Refusal {
    QString message;
    bool captionTitle = false; // titled with the window's caption, else the program's name
    const char *focus;         // the control that has the focus afterwards
    Act answer;
};

// "Calculate" asks for a list's choice: the message titled with the caption,
// the focus on the list; the answer picks the item.
inline Refusal missingChoice(const QString &message, const char *list, const QString &item)
{
    return {.message = message, .captionTitle = true, .focus = list, .answer = {list, item}};
}
// "Calculate" asks for an empty box: the message titled with the program's
// name, the focus on the box; the answer types the text.
inline Refusal emptyBox(const QString &message, const char *box, const QString &text)
{
    return {.message = message, .focus = box, .answer = {box, text}};
}

// An event after a recorded part, and whether it arms the window again.
struct ArmingEvent {
    Act event;
    bool arms;
};

inline ArmingEvent picked(const char *list, const char *item, bool arms) { return {{list, item}, arms}; }
inline ArmingEvent left(const char *box, const char *text, bool arms) { return {typedAndLeft(box, text), arms}; }

// Where the menu lists a family's windows (a list, or a button) and where
// they read their environment factor: `envTable` by `envTypeColumn` = the key
// and envir, or by `envColumn` alone; the factor column as the window names
// it. Windows opened by a button or a one-item list set no menu type.
struct WindowFamily {
    const char *menuList;
    QString *menuType;
    const char *envTable;
    const char *envTypeColumn;
    const char *envFactorColumn;
    const char *envColumn = "envir";
    bool environmentAtCalculate = false; // read when "Calculate" runs, not at Load
};

// The controls of a window that the checks drive, by object name.
struct Controls {
    const char *calculate;
    const char *back;
    const char *result;          // shows λp
    const char *count = nullptr; // the number of parts (null: the window has none)
    const char *quality = "cmbq";
    const char *environment = "lblenv"; // shows πE
};

struct WindowCase {
    const char *key; // the menu's item and the family's type
    PartStressForm &(*window)();
    QString caption;
    Controls controls;
    // The refusal of "Calculate" before an arming event; none where the
    // window shows its result and records no row, so that nothing arms it.
    QString notArmed = {};
    double temperatureLimit = 0;  // the upper bound of `txtt`; 0 where the window has no such box
    QList<Act> arm = {};          // starts a part in a fresh window
    QList<Refusal> refusals = {}; // then "Calculate" asks for these, in order
    // λp of the part in environment GF, computed with the family's formulas
    // as the window computes it, to the last bit at the window's precision.
    // It follows those formulas; their values against the handbook are
    // pinned in the family's formula tests.
    std::function<double()> rate;
    bool doublePrecision = false; // λp kept and shown as a double
    QString sub = "<null>";       // wt_sub of the part ("<null>": none)
    QList<ArmingEvent> arming = {}; // after a recorded part
    const WindowFamily *family = nullptr;

    // Whether the window records its part.
    bool records() const { return !notArmed.isEmpty(); }
};

template <class T>
PartStressForm &windowOf()
{
    return form<T>();
}

// The rows with their family set.
QList<WindowCase> inFamily(const WindowFamily &family, QList<WindowCase> cases);

// One family's table: its windows and the rows it adds to the shared
// data-driven checks beyond one row per window (null: none).
struct CaseTable {
    const char *name; // the family, as the shared test program's argument names it
    const QList<WindowCase> &(*windows)();
    void (*addLeavingABoxRows)() = nullptr;        // the columns of addBoxCheckColumns
    void (*addCalculateFromABoxRows)() = nullptr;  // key, box, records
    void (*addFocusMovesOnlyByKeyRows)() = nullptr; // key, box, valid, refused, next
    // The texts of its windows are read with the conversion of the C locale.
    bool cLocale = false;
};

// The menu's list or button that offers the model window of the row; null
// where the menu has none at its place.
const MenuControl *menuControlOf(const ModelWindow &w);

// ---- driving one row ----
int rows();
// Whether a row of work_table holds exactly this failure rate.
bool holds(double value);
// The text of a label of the window; empty (and the test failed) where the
// window has no such label.
QString label(QWidget &w, const char *name, std::source_location where = std::source_location::current());
void calculate(PartStressForm &w, const WindowCase &c, std::source_location where = std::source_location::current());
void act(PartStressForm &w, const Act &a, std::source_location where = std::source_location::current());
// Opens the window as the menu does.
PartStressForm &open(const WindowCase &c, const QString &environment = "GF");
// Opens the window from the menu as the user does: the case's key picked in
// the family's menu list, or the family's menu button pressed.
PartStressForm &openFromTheMenu(const WindowCase &c, const QString &environment = "GF");
// The actions of a complete part: the arming, then every answer.
QList<Act> partActs(const WindowCase &c);
// A complete part, with some answers replaced.
void fillPart(PartStressForm &w, const WindowCase &c, const QHash<QString, QString> &replaced = {});
// The table's row by key.
const WindowCase &find(const QList<WindowCase> &cases, const QString &key);
// A data column "key" with one row per window.
void addWindowRows(const QList<WindowCase> &cases);

// No label of the window shows a number that is not finite.
void checkNoLabelShowsANonFiniteNumber(QWidget &w);

// ---- the checks of one row ----
// Picked from the family's menu list: the window with its caption, its
// environment factor read under the key, its quality list filled, nothing
// picked.
void checkOpenedFromTheMenu(const WindowCase &c);
// From a fresh window: not armed, then each check of "Calculate" in its
// order, then one recorded row, then not armed again. A window that records
// nothing shows its result after its checks, and again at the next
// "Calculate", with no row.
void checkRecordsOnePart(const WindowCase &c);
// After a recorded part, which events arm the window again; the boxes that
// arm on leaving do so also when their check refuses the value.
void checkArmingEvents(const WindowCase &c);
// With the focus in the box, a click on "Calculate" first runs the box's
// check: it records again where the box arms on leaving.
void checkClickOnCalculateLeavesTheBoxFirst(const WindowCase &c, const QString &box, bool records);
// A box whose accepted value moves the focus on to `next` when the box is
// left by a key. Left by a mouse press the focus goes where the user pressed
// and that control acts: "Calculate" straight from the box records the part,
// "Back" shows the menu, a list opens, another box takes the focus. Tab lands
// on `next`. A refused value keeps the focus and swallows the click.
void checkFocusMovesOnlyByKey(const WindowCase &c, const QString &box, const QString &valid,
                              const QString &refused, const QString &next);

// After a complete part has been calculated and recorded, no label, button,
// list or box of the window cuts its text (a list narrower than its chosen
// text holds it whole in its tooltip), and each value label holds the
// longest number of the precision it shows.
void checkLabelsWholeAfterCalculate(const WindowCase &c);
// Columns key, box, text, message (empty: accepted), captionTitle, after;
// rows of the count box and of `txtt` for every window.
void addBoxCheckColumns();
void addCountAndTemperatureRows(const QList<WindowCase> &cases);
void checkLeavingABox(const WindowCase &c, const QString &box, const QString &text, const QString &message,
                      bool captionTitle, const QString &after);

// Columns key, stored, fault, edition: for each window, its environment
// factor in GF stored as a text, as NULL or below 0 (an SQL value) and the
// fault that the data source's message names, in Tarkesh and in Olvane.
void addUnusableEnvironmentRows(const QList<WindowCase> &cases);
// The window's environment factor in GF replaced by `stored`, the window
// opened from the menu in the program `edition`: the data source's message
// naming the table, the column, the key and the fault (at opening, or at
// "Calculate" where the window reads the factor then), the environment label
// empty. Every "Calculate" of the complete part is then refused with
// invalidResultMessage after the window's checks: no result shown, nothing
// recorded, the window still armed. With its row repaired, the window's next
// visit calculates the part. A window that records nothing (notArmed empty)
// shows the part's rate.
void checkUnusableEnvironmentFactor(const WindowCase &c, const QString &stored, const QString &fault,
                                    int edition);

// ---- the program's other windows ----
// The windows of the program that are no model window: the part-stress
// menu, the environment window, the part-count steps and their summary, the
// report.
const QList<Form *> &otherWindows();
// A data column "window": one row for each window of the program that is no
// model window (the part-stress menu, the environment window, the
// part-count steps and their summary, the report).
void addOtherWindowRows();
// Opens the row's window as a user meets it, the report with a circuit of 70
// rows chosen; the caller closes it.
Form &openOtherWindow();

} // namespace windowcases
