#pragma once
// The press of "Calculate" in a model window: refused while the window is
// not armed (a window that records), then the window's checks and steps in
// their order, the refusal of a window that holds no environment factor, its
// formula, and the store rule that decides what the window keeps, shows and
// records.
#include "core/partstress/vocabulary.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// What a window keeps of a computed failure rate: the rate at the window's
// precision (a finite rate of a single-precision window rounded once), and
// whether it may be shown and recorded: finite at that precision, and, where
// the window records it, above 0.
struct StoredRate {
    double value;
    bool accepted;
};
StoredRate storeRule(double rate, Precision precision, bool records);

// A check of "Calculate": where it fails, its message with its title, and
// the focus on its control, whose text the refusal treats.
struct CalculateCheck {
    std::function<bool()> fails;
    QString message;
    Title title;
    QWidget *focus;
    OnRefusal onRefusal = OnRefusal::Keep;
};

// A refusal partway through "Calculate": shows the message, puts the focus on
// `focus` and treats its text. Returns false.
bool refuse(QWidget *window, const QString &message, const Title &title, QWidget *focus,
            OnRefusal onRefusal = OnRefusal::Keep);

class CalculationSequence {
public:
    using Step = std::function<bool()>;
    // The window whose messages the press shows, its arming flag and the
    // rate it keeps.
    CalculationSequence(QWidget *window, bool &readyToAdd, double &lastRate, Precision precision);

    // No steps: the window declares them anew with its controls.
    void clearSteps() { steps_.clear(); }
    void setNotArmedMessage(const QString &message) { notArmedMessage_ = message; }
    // A window that shows its result and records nothing: no arming.
    void setRecordsNothing() { recordsNothing_ = true; }
    Precision precision() const { return precision_; }
    // Whether the window's environment factor could not be read (at Load, or
    // by a step of the press): the press is then refused after the window's
    // checks and steps, as a result that is not valid, and the formula does
    // not run.
    void setEnvironmentUnreadable(bool unreadable) { environmentUnreadable_ = unreadable; }

    // A step of the window's own; false stops the press.
    void addStep(Step step) { steps_.push_back(std::move(step)); }
    void addCheck(CalculateCheck check);

    // The press: `compute` gives the failure rate (no value: the window has
    // refused, its message shown); `record` stores it (false: not stored,
    // reported); `result` shows what was stored. A refused result leaves
    // `result` empty and the arming as it was.
    void press(const std::function<std::optional<double>()> &compute, const std::function<bool(double)> &record,
               QLabel *result);

private:
    QWidget *window_;
    bool &readyToAdd_;
    double &lastRate_;
    Precision precision_;
    QString notArmedMessage_;
    bool recordsNothing_ = false;
    bool environmentUnreadable_ = false;
    std::vector<Step> steps_;
};
