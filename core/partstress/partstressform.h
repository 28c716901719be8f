#pragma once
// The contract of every part-stress model window.
//
// A model window states its own controls, the tables behind its lists, its
// boxes with their checks, what arms it, the steps of "Calculate" in their
// order and its formula; this base does the rest:
//  - Load: centre, fixed list items (given when the list is declared), the
//    values that the lists and boxes set back to 0 / empty / unarmed (a window
//    computes only with what it shows), `lastRate` 0, the environment factor,
//    the data lists filled in their declared order, the first focus. An
//    environment factor that cannot be read (reported) leaves the factor 0
//    and its label empty, and every "Calculate" of the visit is refused with
//    invalidResultMessage after the window's checks: nothing is computed,
//    shown or recorded;
//  - a pick in a data list reads its factor (first matching row) and shows it
//    in the list's label; a factor that cannot be read leaves the list with
//    no pick, so that its check at "Calculate" asks for one again; a pick in
//    a fixed-factor list sets its constant; a pick in a fixed list records
//    the text; an arming list arms; then the list's own steps run;
//  - the check on leaving each box, the factor its accepted value computes,
//    its steps after the check and the control that takes the focus next
//    when the box is left by a key (a mouse press goes where the user
//    pressed, and its click happens);
//  - factor labels show finite values only;
//  - "Calculate" (calculation.h);
//  - "Back": shows the window that opened this one (the part-stress menu)
//    and closes the window, in the window's order.
//
// The window lays its frames out with the frame grid (framegrid.h), whose
// calls its declaration makes as its own.
#include "core/partstress/boxtests.h"
#include "core/partstress/calculation.h"
#include "core/partstress/environmentreading.h"
#include "core/partstress/product.h"
#include "core/partstress/vocabulary.h"
#include "core/platform/datasource.h"
#include "core/platform/form.h"
#include "core/platform/framegrid.h"

#include <QHash>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class PartStressForm : public Form, protected FrameGrid {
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
    // After each pick in the list the focus goes on to the window's control
    // `name`, once the user has chosen the item (PickList::focusOnChoice).
    void focusAfterPick(PickList *list, const char *name);
    // Where the factor lists declared after this call show their label: on
    // the row below the list (as a window starts), right of the list on its
    // row lined up with the other rows' labels (Beside), or right after the
    // list (NextToList).
    enum class FactorLabels { Below, Beside, NextToList };
    void setFactorLabels(FactorLabels place) { factorLabels_ = place; }

    // ---- boxes ----

    // A box with its check on leaving; `armsOnLeave` arms the window when the
    // focus leaves the box, whatever the check's outcome.
    QLineEdit *addBox(QWidget *container, const char *name, const QString &caption,
                      std::vector<BoxTest> tests, bool armsOnLeave = false);
    QLineEdit *addBox(QWidget *container, const char *name, const QString &caption, BoxOptions options);
    // The number-of-parts box, and its count as "Calculate" reads it.
    QLineEdit *addCountBox(QWidget *container, const char *name, const QString &caption,
                           bool armsOnLeave = false,
                           std::vector<BoxTest> tests = boxtests::count());
    QLineEdit *countBox() const { return count_; }
    double partCount() const;

    // The environment-factor label, shown in the window's main area; its
    // caption label takes `captionName` where the window names it.
    QLabel *addEnvironmentLabel(QWidget *container, const char *name,
                                const QString &caption = QStringLiteral("Environment Factor"),
                                const char *captionName = nullptr);
    // The label where the environment factor shows.
    QLabel *environmentLabel() const { return lblenv_; }

    // ---- closing controls ----

    // "Calculate", "Back" and the result label with its unit.
    void addButtons(QWidget *container, const char *calculateName, const char *backName,
                    const char *resultName, BackOrder order = BackOrder::MenuThenClose,
                    const ButtonTexts &texts = {});
    // The order of the Tab key through the given controls.
    void setFocusOrder(std::initializer_list<QWidget *> controls);
    // A window that shows its result and records nothing: no arming.
    void setRecordsNothing() { calculation_.setRecordsNothing(); }

    // ---- steps of "Calculate", in the window's order ----
    void setNotArmedMessage(const QString &message) { calculation_.setNotArmedMessage(message); }
    void addCheck(CalculateCheck check) { calculation_.addCheck(std::move(check)); }
    // A step of the window's own (computing and showing a factor, or refusing
    // through `refuse`); false stops "Calculate".
    void addStep(std::function<bool()> step) { calculation_.addStep(std::move(step)); }
    // Reads πE from the table that the list's item names (every row, the last
    // wins; a table without the environment's row, or a factor that cannot
    // be read, refuses this press, and the next ones until a reading
    // succeeds; no item names a table: πE keeps its value).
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
    bool refuse(const QString &message, Title title, QWidget *focus, OnRefusal onRefusal = OnRefusal::Keep)
    {
        return ::refuse(this, message, title, focus, onRefusal);
    }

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

private:
    struct DataList {
        PickList *list;
        FactorTable table;
    };
    void back();
    bool leaveCheck(QLineEdit *box, const BoxOptions &options, QLabel *factorLabel, Leave how);
    // Takes a reading of πE: the factor and its label, or, where it could not
    // be read, none, which refuses "Calculate" until a reading succeeds (at
    // the window's next Load, or at the next press where the list's item
    // names the table).
    void showEnvironmentFactor(const EnvironmentReading &read);
    void placeFirstFocus();
    PickList *declareList(QWidget *container, const char *name, const QString &caption);

    EnvironmentSource environment_;
    CalculationSequence calculation_;
    std::vector<DataList> dataLists_;
    std::vector<FactorRef> factors_;
    std::vector<QString *> choices_;
    QHash<QLineEdit *, Reader> untestedBoxes_; // boxes with no tests, by reader
    QPushButton *calculateButton_ = nullptr;
    PickList *firstList_ = nullptr; // as declared
    QLabel *lblenv_ = nullptr;
    QLabel *result_ = nullptr;
    QLineEdit *count_ = nullptr;
    BackOrder backOrder_ = BackOrder::MenuThenClose;
    FactorLabels factorLabels_ = FactorLabels::Below;
};
