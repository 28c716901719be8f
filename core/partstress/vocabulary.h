#pragma once
// The words in which a model window declares itself: message titles, how a
// box's text is read, the factors it holds, where it reads its environment
// factor, the items of its fixed lists and the texts of its closing controls.
#include "core/platform/messages.h"
#include "core/platform/numbers.h"

#include <QString>
#include <optional>

class QLabel;
class QWidget;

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
// Empties the box or makes its text one blank, as the refusal says; a
// control that is not a box keeps what it shows.
void treatText(QWidget *control, OnRefusal onRefusal);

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

// An item of a fixed list and the constant factor it sets.
struct FixedFactor {
    QString item;
    double factor;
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
