#pragma once
// The contract of every part-stress model window.
//
// A model window states its own controls, the tables behind its lists, its
// boxes with their checks, what arms it, the steps of "Calculate" in their
// order and its formula; this base does the rest:
//  - Load: centre, fixed list items (given when the list is declared), the
//    values that the lists and boxes set back to 0 / empty / unarmed (a window
//    computes only with what it shows), `lastRate` 0, the environment factor,
//    the data lists filled in their declared order, the first focus;
//  - a pick in a data list reads its factor (first matching row) and shows it
//    in the list's label; a factor that cannot be read leaves the list with
//    no pick, so that its check at "Calculate" asks for one again; a pick in
//    a fixed-factor list sets its constant; a
//    pick in a fixed list records the text; an arming list arms; then the
//    list's own steps run;
//  - the check on leaving each box, the factor its accepted value computes,
//    its steps after the check and the control that takes the focus next
//    when the box is left by a key (a mouse press goes where the user
//    pressed, and its click happens);
//  - factor labels show finite values only;
//  - "Calculate": refused when not armed (a recording window), the steps in
//    the window's order, the formula, then only a finite failure rate above 0
//    is recorded and shown, and the window is disarmed once the row is stored;
//    a window that records nothing shows any finite result;
//  - "Back": shows the part-stress menu and closes the window, in the
//    window's order.
#include "core/platform/datasource.h"
#include "core/platform/form.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"
#include "core/partstress/product.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The title of a message: the window's caption, the program's name, or a
// fixed text such as "Caution!".
struct Title {
    Title(MsgTitle kind = MsgTitle::Program) : kind(kind) {}
    Title(const char *text) : fixed(QString::fromUtf8(text)) {}
    MsgTitle kind = MsgTitle::Program;
    QString fixed; // used when not empty
};
void showMessage(QWidget *window, const QString &text, const Title &title);

// What a refusal does to the text of its box.
enum class OnRefusal { Keep, Empty, Blank /* the text becomes one blank */ };

// How a box's text is read as a number.
enum class Reader { Decimal, Count, Locale };
double readWith(Reader reader, const QString &text);
// The number that the reader finds in the text (at its start; the whole text
// for Locale), or no value where it finds none.
std::optional<double> numberIn(Reader reader, const QString &text);

// Shows a value in a label in its precision's short text; a value that is not
// finite leaves the label empty.
void showValue(QLabel *label, float value);
void showValue(QLabel *label, double value);

// A factor held by the window in single or double precision; shown in its
// precision's short text.
class FactorRef {
public:
    FactorRef(float &value) : single_(&value) {}
    FactorRef(double &value) : double_(&value) {}
    void set(double value) const;
    double value() const { return single_ ? double(*single_) : *double_; }
    // Shows the factor in the label (see showValue).
    void show(QLabel *label) const;
    Precision precision() const { return single_ ? Precision::Single : Precision::Double; }

private:
    float *single_ = nullptr;
    double *double_ = nullptr;
};

// Where a window reads its environment factor when it loads.
struct EnvironmentSource {
    enum Kind { None, ByType, ByEnvironment, ByEnvironmentLastRow } kind = None;
    QString table;        // e.g. PSM_RESISTORS
    QString keyColumn;    // type column (ByType) or environment column
    QString factorColumn; // PE, pe, ...
    const QString *typeText = nullptr; // the menu's chosen type (ByType)

    static EnvironmentSource byType(const QString &table, const QString &typeColumn,
                                    const QString &factorColumn, const QString &typeText);
    // The first row of the environment; the label shows the field's text.
    static EnvironmentSource byEnvironment(const QString &table, const QString &envColumn,
                                           const QString &factorColumn);
    // Every row of the environment, the last one wins; the label shows the
    // factor's short text.
    static EnvironmentSource byEnvironmentLastRow(const QString &table, const QString &envColumn,
                                                  const QString &factorColumn);
};

// The table that a list's item names for the environment factor read at
// "Calculate".
struct ListedEnvironment {
    QString item;
    QString table;
    QString envColumn;
    QString factorColumn;
};

// One test of a box's check on leaving.
struct BoxTest {
    std::function<bool(const QString &)> fails;
    QString message;
    Title title = MsgTitle::Program;
    OnRefusal onRefusal = OnRefusal::Keep;
};

// The message of a text that is not a number.
inline const QString enterNumber = QStringLiteral("enter number");

// Tests of a box, to be put in a list in the order they run.
namespace boxtests {
// Not one number: `message` (default "enter number").
BoxTest notNumber(OnRefusal onRefusal, const QString &message = enterNumber, Title title = MsgTitle::Program);
// No number where the reader looks for one, or one that reads as infinity:
// "enter number", the text kept; an empty text passes. Every box with tests
// ends with it.
BoxTest number(Reader reader);
// The value read below `low` (or at it, where `refusesBound`).
BoxTest below(Reader reader, double low, const QString &message, OnRefusal onRefusal,
              bool refusesBound = false, Title title = MsgTitle::Program);
// The value read above `high` (or at it, where `refusesBound`).
BoxTest above(Reader reader, double high, const QString &message, OnRefusal onRefusal,
              bool refusesBound = false, Title title = MsgTitle::Program);
// The value read outside low..high (bounds accepted).
BoxTest outside(Reader reader, double low, double high, const QString &message, OnRefusal onRefusal,
                Title title = MsgTitle::Program);
// The same tests, passed by an empty text.
std::vector<BoxTest> allowEmpty(std::vector<BoxTest> tests);

// Number of parts: the value read not above 0 ("number must be positive",
// text kept), then not numeric (the window's message, caption title, emptied).
std::vector<BoxTest> count(const QString &notNumberMessage = QStringLiteral("enter number of TR"),
                           Reader reader = Reader::Count, OnRefusal notPositive = OnRefusal::Keep);
// A decimal value from `low` to `high` (bounds accepted): not numeric
// ("enter number", emptied or kept), then out of range (message, emptied).
std::vector<BoxTest> range(double low, double high, const QString &message, bool emptyWhenNotNumber);
// A stress ratio from 0 to 0.9.
std::vector<BoxTest> stressRatio();
// A value with a lower bound of 0 only: not numeric ("enter number"), then
// below 0 (message, emptied).
std::vector<BoxTest> notNegative(const QString &message, bool emptyWhenNotNumber);
} // namespace boxtests

// A factor that a box's accepted value computes and shows when the focus
// leaves the box.
struct LeaveFactor {
    std::function<double(double)> compute; // of the value read
    FactorRef factor;
    const char *label;    // the label's object name
    QString labelCaption; // the caption of its row
};

// A box's declaration beyond its tests.
//
// A box with tests of its own refuses, after them, a text in which its
// reader finds no number ("enter number"), or a number beyond the program's
// precision; an empty text passes. A box with no tests is asked the same by
// "Calculate", where the window requires its text (requireText).
struct BoxOptions {
    std::vector<BoxTest> tests;
    Reader reader = Reader::Decimal;      // how the window reads the text
    bool armsOnLeave = false;             // whatever the check's outcome
    std::optional<LeaveFactor> factor;    // computed on an accepted value
    std::function<void()> afterCheck;     // runs after the check, whatever its outcome
    const char *next = nullptr;           // takes the focus after a value accepted on
                                          // leaving the box by a key
    QString unit;                         // a label after the box (e.g. "Microns")
};

// An item of a fixed list and the constant factor it sets.
struct FixedFactor {
    QString item;
    double factor;
};

// Where a frame goes among the frames declared before it.
enum class FramePlace {
    Below,     // a new row of the current column
    Beside,    // right of the previous frame, in its row
    NewColumn, // the top of a new column, right of the previous ones
};

// "Back": in which order it shows the menu and closes the window.
enum class BackOrder { MenuThenClose, MenuOnly, CloseThenMenu };

// The texts of the closing controls.
struct ButtonTexts {
    QString calculate = QStringLiteral("Calculate");
    QString back = QStringLiteral("Back");
    QString unit = QStringLiteral("Failures/mil Hours"); // after the result; empty: none
    QString resultCaption = QString();                   // before the result; empty: none
    bool resultBelow = false;                            // the result's row under the buttons
};

class PartStressForm : public Form {
    Q_OBJECT
public:
    PartStressForm(const QString &className, const QString &caption, EnvironmentSource environment,
                   Precision precision);

    // πE, read when the window loads (or at "Calculate" where a list names it).
    float environmentFactor = 0;
    // Set by the window's arming events, cleared once a row is recorded.
    bool readyToAdd = false;
    // λp of the last "Calculate", at the window's precision; 0 at Load.
    double lastRate = 0;

protected:
    using Step = std::function<void()>;

    // ---- layout, made in declare ----

    // A frame with a title, placed among the frames; rows are added to it.
    QGroupBox *addFrame(QWidget *body, const char *name, const QString &title,
                        FramePlace place = FramePlace::Below);
    // A row: a caption label, the control, and an optional label after it.
    void addRow(QWidget *container, const QString &caption, QWidget *control,
                QLabel *after = nullptr);
    // A control and its caption right of the last row's, on the same row.
    void addBeside(QWidget *container, const QString &caption, QWidget *control);
    // A control declared on a row of its own, with its caption, moved right
    // of `anchor`'s row (for a window whose rows pair controls declared apart).
    void placeBeside(QWidget *anchor, QWidget *control);
    // The control's row as one line across the whole width of its frame: its
    // caption, then the control (for a list whose items are longer than the
    // frame's columns leave room for). Call it once the frame's rows exist.
    void spanRow(QWidget *control);
    QLabel *addUnitRow(QWidget *container, const QString &caption, const char *valueName,
                       const QString &unit = QStringLiteral("Failures/mil Hours"),
                       Precision shows = Precision::Single);
    // A row with a caption and the sunken label `name` that shows a value of
    // the given precision.
    QLabel *addValueRow(QWidget *container, const QString &caption, const char *name,
                        Precision shows = Precision::Single);
    // The same caption and label right of the last row's control.
    QLabel *addValueBeside(QWidget *container, const QString &caption, const char *name);
    // The environment-factor label, shown in the window's main area; its
    // caption label takes `captionName` where the window names it.
    QLabel *addEnvironmentLabel(QWidget *container, const char *name,
                                const QString &caption = QStringLiteral("Environment Factor"),
                                const char *captionName = nullptr);

    // ---- lists ----

    // A list filled from a table when the window loads; a pick reads its
    // factor and shows it in the label `labelName`, and records the picked
    // text in `chosen` where the window keeps it.
    PickList *addFactorList(QWidget *container, const char *name, const QString &caption,
                            const FactorTable &table, FactorRef factor, const char *labelName,
                            const QString &labelCaption, bool arms, QString *chosen = nullptr);
    // A list of fixed items; a pick records its text in `chosen`.
    PickList *addChoiceList(QWidget *container, const char *name, const QString &caption,
                            const QStringList &items, QString &chosen, bool arms);
    // A list of fixed items that records and arms nothing: "Calculate" reads its text.
    PickList *addPlainList(QWidget *container, const char *name, const QString &caption,
                           const QStringList &items);
    // A list of fixed items each setting a constant factor, shown in the label.
    PickList *addFixedFactorList(QWidget *container, const char *name, const QString &caption,
                                 const std::vector<FixedFactor> &items, FactorRef factor,
                                 const char *labelName, const QString &labelCaption, bool arms,
                                 QString *chosen = nullptr);
    // A step that runs after each pick in the list, after the list's own work.
    void afterPick(PickList *list, Step step);
    // The factor lists declared after this call show their label right of
    // the list, on its row, instead of on the row below.
    void setFactorLabelsBeside(bool beside = true) { factorLabelsBeside_ = beside; }

    // ---- boxes ----

    // A box with its check on leaving; `armsOnLeave` arms the window when the
    // focus leaves the box, whatever the check's outcome.
    QLineEdit *addBox(QWidget *container, const char *name, const QString &caption,
                      std::vector<BoxTest> tests, bool armsOnLeave = false);
    QLineEdit *addBox(QWidget *container, const char *name, const QString &caption, BoxOptions options);

    // Ready-made steps.
    static Step focusStep(QWidget *control);
    static Step makeEditableStep(QLineEdit *box);
    static Step emptyAndFocusStep(QLineEdit *box);

    // ---- the boxes of the resistor and capacitor models ----

    // The number-of-parts box.
    QLineEdit *addCountBox(QWidget *container, const char *name, const QString &caption,
                           bool armsOnLeave = false,
                           std::vector<BoxTest> tests = boxtests::count());
    // Temperature box `txtt` from 0 to `limit`, or with the window's tests.
    QLineEdit *addTemperatureBox(QWidget *frame, double limit,
                                 const QString &caption = QStringLiteral("Ambient Temperature"));
    QLineEdit *addTemperatureBox(QWidget *frame, std::vector<BoxTest> tests, const QString &caption,
                                 bool armsOnLeave = false);
    // The power stress box `txts` from 0 to 0.9.
    QLineEdit *addStressBox(QWidget *frame, const QString &caption, bool armsOnLeave);
    // The base failure rate `lblfr` after its caption, with its unit label
    // where `unit` is not empty; held at the given precision.
    QLabel *addBaseRateLabel(QWidget *frame, const QString &unit = QStringLiteral("Failures/mil Hours"),
                             const QString &caption = QStringLiteral("Base Failure Rate"),
                             Precision shows = Precision::Single);
    // "Calculate" checks: the number of parts, then T and S where the window has them.
    void requireBoxes(const QString &countMessage);
    // Values typed, read again by "Calculate".
    double temperature() const;
    double stress() const;
    double partCount() const;
    // Shows a computed base failure rate in `lblfr` and returns it.
    float showBaseRate(float value);
    double showBaseRate(double value);
    // A temperature that the box accepts but the chosen style is not rated
    // for: the refusal's text, or empty.
    virtual QString temperatureRefusal(double /*t*/) const { return QString(); }
    // Shows the refusal of the typed temperature, if any, and puts the focus
    // in `txtt`; true when refused.
    bool temperatureRefused(OnRefusal onRefusal = OnRefusal::Keep);

    // ---- closing controls ----

    // "Calculate", "Back" and the result label with its unit.
    void addButtons(QWidget *container, const char *calculateName, const char *backName,
                    const char *resultName, BackOrder order = BackOrder::MenuThenClose,
                    const ButtonTexts &texts = {});
    // The control that has the focus at Load (default: the first list shown).
    void setFirstFocus(QWidget *control) { firstFocus_ = control; }
    // The order of the Tab key through the given controls.
    void setFocusOrder(std::initializer_list<QWidget *> controls);
    // A window that shows its result and records nothing: no arming.
    void setRecordsNothing() { recordsNothing_ = true; }

    // ---- steps of "Calculate", in the window's order ----
    struct CalculateCheck {
        std::function<bool()> fails;
        QString message;
        Title title;
        QWidget *focus;
        OnRefusal onRefusal = OnRefusal::Keep; // of the focused box
    };
    void setNotArmedMessage(const QString &message) { notArmedMessage_ = message; }
    void addCheck(CalculateCheck check);
    // A step of the window's own (computing and showing a factor, or refusing
    // through `refuse`); false stops "Calculate".
    void addStep(std::function<bool()> step) { steps_.push_back(std::move(step)); }
    // Reads πE from the table that the list's item names (every row, the last
    // wins; no row keeps the value).
    void addEnvironmentReading(PickList *list, std::vector<ListedEnvironment> tables);
    // A factor still 0: the message with the caption as title, focus on the list.
    void requireFactor(FactorRef factor, const QString &message, PickList *list);
    // A list that shows no pick.
    void requirePick(PickList *list, const QString &message, Title title = MsgTitle::Caption);
    // An empty box: the message with the program's title, focus on the box.
    // A box with no tests of its own is then refused where its reader finds
    // no number in its text ("enter number") or a number beyond the program's
    // precision (invalidResultMessage).
    void requireText(QLineEdit *box, const QString &message);
    // A refusal partway through "Calculate": shows the message, puts the
    // focus on `focus` and treats its text; nothing is recorded. Returns false.
    bool refuse(const QString &message, Title title, QWidget *focus,
                OnRefusal onRefusal = OnRefusal::Keep);

    // ---- the model ----
    // Reads the boxes, computes the factors and the part failure rate at the
    // window's precision, shows the factors in their labels. No value means
    // the window refused (its own message shown); nothing is recorded.
    virtual std::optional<double> computeRate() = 0;
    // The sub-type recorded as wt_sub, where the window records one.
    virtual std::optional<QString> subType() const { return std::nullopt; }

    void onLoad() override;
    void buildControls(QWidget *body) final;
    // The window's own controls and declarations; `body` takes frames and rows.
    virtual void declare(QWidget *body) = 0;
    // A value that a box or a computation sets and that starts anew at Load.
    void resetsOnLoad(FactorRef value) { factors_.push_back(value); }

    // The label where the environment factor shows.
    QLabel *environmentLabel() const { return lblenv_; }

private:
    struct DataList {
        PickList *list;
        FactorTable table;
    };
    void calculate();
    void back();
    bool leaveCheck(QLineEdit *box, const BoxOptions &options, QLabel *factorLabel, Leave how);
    QGridLayout *gridOf(QWidget *container);
    void lineUpInputs();
    void readEnvironmentAtLoad();
    void placeFirstFocus();
    PickList *declareList(QWidget *container, const char *name, const QString &caption);

    EnvironmentSource environment_;
    Precision precision_;
    QString notArmedMessage_;
    std::vector<DataList> dataLists_;
    std::vector<FactorRef> factors_;
    std::vector<QString *> choices_;
    std::vector<std::function<bool()>> steps_;
    QHash<QLineEdit *, Reader> untestedBoxes_; // boxes with no tests, by reader
    QWidget *body_ = nullptr;
    QBoxLayout *columns_ = nullptr;
    QBoxLayout *column_ = nullptr;
    QBoxLayout *frameRow_ = nullptr;
    QWidget *firstFocus_ = nullptr;
    QPushButton *calculateButton_ = nullptr;
    QLabel *lblenv_ = nullptr;
    QLabel *result_ = nullptr;
    QLineEdit *txtt_ = nullptr;
    QLineEdit *txts_ = nullptr;
    QLineEdit *count_ = nullptr;
    QLabel *lblfr_ = nullptr;
    BackOrder backOrder_ = BackOrder::MenuThenClose;
    bool recordsNothing_ = false;
    bool factorLabelsBeside_ = false;
};
