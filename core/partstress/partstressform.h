#pragma once
// The contract of every part-stress model window.
//
// A model window states its own controls, the tables behind its lists, its
// boxes with their checks, what arms it, the checks of "Calculate" in their
// order and its formula; this base does the rest:
//  - Load: centre, fixed list items (given when the list is declared), the
//    values that the lists and boxes set back to 0 / empty / unarmed (a window
//    computes only with what it shows), the environment factor, the data
//    lists filled in their declared order;
//  - a pick in a data list reads its factor (first matching row, single
//    precision) and shows it in the list's label; a pick in a fixed list
//    records the text; an arming list arms;
//  - the check on leaving each box;
//  - "Calculate": refused when not armed, the checks in order, the formula,
//    then only a finite failure rate above 0 is recorded and shown, and the
//    window is disarmed once the row is stored;
//  - "Back": shows the part-stress menu, then closes the window.
#include "core/platform/datasource.h"
#include "core/platform/form.h"
#include "core/platform/messages.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

enum class Precision { Single, Double };

// Where a window reads its environment factor when it loads.
struct EnvironmentSource {
    enum Kind { None, ByType, ByEnvironment } kind = None;
    QString table;        // e.g. PSM_RESISTORS
    QString keyColumn;    // type column (ByType) or environment column
    QString factorColumn; // PE, pe, ...
    const QString *typeText = nullptr; // the menu's chosen type (ByType)

    static EnvironmentSource byType(const QString &table, const QString &typeColumn,
                                    const QString &factorColumn, const QString &typeText);
    static EnvironmentSource byEnvironment(const QString &table, const QString &envColumn,
                                           const QString &factorColumn);
};

// One test of a box's check on leaving.
struct BoxTest {
    std::function<bool(const QString &)> fails;
    QString message;
    MsgTitle title = MsgTitle::Program;
    bool emptiesBox = false;
};

// The common families of tests.
namespace boxtests {
// Number of parts: readCount not above 0 ("number must be positive", text
// kept), then not numeric (the window's message, caption title, emptied).
std::vector<BoxTest> count(const QString &notNumberMessage = QStringLiteral("enter number of TR"));
// A decimal value from `low` to `high` (bounds accepted): not numeric
// ("enter number", emptied or kept), then out of range (message, emptied).
std::vector<BoxTest> range(double low, double high, const QString &message, bool emptyWhenNotNumber);
// A stress ratio from 0 to 0.9.
std::vector<BoxTest> stressRatio();
// A value with a lower bound of 0 only: not numeric ("enter number"), then
// below 0 (message, emptied).
std::vector<BoxTest> notNegative(const QString &message, bool emptyWhenNotNumber);
} // namespace boxtests

class PartStressForm : public Form {
    Q_OBJECT
public:
    PartStressForm(const QString &className, const QString &caption, EnvironmentSource environment,
                   Precision precision);

    // πE, read when the window loads.
    float environmentFactor = 0;
    // Set by the window's arming events, cleared once a row is recorded.
    bool readyToAdd = false;

protected:
    // ---- declarations, made in buildControls ----

    // A frame with a title; rows are added to it.
    QGroupBox *addFrame(QWidget *body, const char *name, const QString &title);
    // A row: a caption label, the control, and an optional label after it.
    void addRow(QWidget *container, const QString &caption, QWidget *control,
                QLabel *after = nullptr);
    QLabel *addUnitRow(QWidget *container, const QString &caption, const char *valueName);
    // A row with a caption and the sunken label `name` that shows a value.
    QLabel *addValueRow(QWidget *container, const QString &caption, const char *name);
    // The environment-factor label, shown in the window's main area.
    QLabel *addEnvironmentLabel(QWidget *container, const char *name,
                                const QString &caption = QStringLiteral("Environment Factor"));

    // A list filled from a table when the window loads; a pick reads its
    // factor into `factor` and shows it in the label `labelName`, and records
    // the picked text in `chosen` where the window keeps it.
    PickList *addFactorList(QWidget *container, const char *name, const QString &caption,
                            const FactorTable &table, float &factor, const char *labelName,
                            const QString &labelCaption, bool arms, QString *chosen = nullptr);
    // A list of fixed items; a pick records its text in `chosen`.
    PickList *addChoiceList(QWidget *container, const char *name, const QString &caption,
                            const QStringList &items, QString &chosen, bool arms);
    // A box with its check on leaving; `armsOnLeave` arms the window when the
    // focus leaves the box, whatever the check's outcome.
    QLineEdit *addBox(QWidget *container, const char *name, const QString &caption,
                      std::vector<BoxTest> tests, bool armsOnLeave = false);
    // "Calculate", "Back" and the result label with "Failures/mil Hours".
    void addButtons(QWidget *container, const char *calculateName, const char *backName,
                    const char *resultName, bool backCloses = true);

    // ---- checks of "Calculate", in the window's order ----
    struct CalculateCheck {
        std::function<bool()> fails;
        QString message;
        MsgTitle title;
        QWidget *focus;
    };
    void setNotArmedMessage(const QString &message) { notArmedMessage_ = message; }
    void addCheck(CalculateCheck check) { checks_.push_back(std::move(check)); }
    // A factor still 0: the message with the caption as title, focus on the list.
    void requireFactor(const float &factor, const QString &message, PickList *list);
    // A list that shows no pick.
    void requirePick(PickList *list, const QString &message,
                     MsgTitle title = MsgTitle::Caption);
    // An empty box: the message with the program's title, focus on the box.
    void requireText(QLineEdit *box, const QString &message);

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
    void resetsOnLoad(float &value) { listFactors_.push_back(&value); }

    // The label where the environment factor shows.
    QLabel *environmentLabel() const { return lblenv_; }

private:
    struct DataList {
        PickList *list;
        FactorTable table;
        float *factor;
        QLabel *label;
        QString *chosen;
    };
    void calculate();
    void back();
    bool leaveCheck(QLineEdit *box, const std::vector<BoxTest> &tests, bool arms);
    QGridLayout *gridOf(QWidget *container);

    EnvironmentSource environment_;
    Precision precision_;
    QString notArmedMessage_;
    std::vector<DataList> dataLists_;
    std::vector<float *> listFactors_;
    std::vector<QString *> choices_;
    std::vector<CalculateCheck> checks_;
    QWidget *body_ = nullptr;
    QWidget *firstFocus_ = nullptr; // "Calculate", where the window has no list
    QLabel *lblenv_ = nullptr;
    QLabel *result_ = nullptr;
    bool backCloses_ = true;
};
