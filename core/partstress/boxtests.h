#pragma once
// The tests that a box runs on its text when the focus leaves it, and the
// declaration of a box beyond its tests.
#include "core/partstress/vocabulary.h"
#include "core/platform/widgets.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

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
    std::vector<BoxTest> tests{};
    Reader reader = Reader::Decimal;      // how the window reads the text
    bool armsOnLeave = false;             // whatever the check's outcome
    std::optional<LeaveFactor> factor{};  // computed on an accepted value
    std::function<void()> afterCheck{};   // runs after the check, whatever its outcome
    const char *next = nullptr;           // takes the focus after a value accepted on
                                          // leaving the box by a key
    QString unit{};                       // a label after the box (e.g. "Microns")
    // What the box is as wide as (by default a decimal of the window's
    // precision); the number-of-parts box holds a count.
    std::optional<BoxHolds> holds{};
};
