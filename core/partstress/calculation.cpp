/*
 * Runs the press of a Calculate button: the arming test, the added checks in order, then the
 * compute function, the store rule and the record callback. The result is shown at the window's
 * precision. CalculationSequence holds references to the window's readyToAdd flag and last rate,
 * writes them directly and must not outlive them.
 */
#include "core/partstress/calculation.h"

#include <QLabel>
#include <QWidget>
#include <cmath>

StoredRate storeRule(double rate, Precision precision, bool records)
{
    // The rate is kept at the window's precision.
    if (precision == Precision::Single && std::isfinite(rate)) rate = double(float(rate));
    // In single precision a double that is finite but beyond float, such as 1e39, has become
    // infinity above and is not accepted. Where the window records, the rate must also be above 0.
    const bool finite = std::isfinite(rate) && (precision == Precision::Double || std::isfinite(float(rate)));
    return {rate, finite && (!records || rate > 0)};
}

bool refuse(QWidget *window, const QString &message, const Title &title, QWidget *focus, OnRefusal onRefusal)
{
    showMessage(window, message, title);
    treatText(focus, onRefusal);
    if (focus) focus->setFocus();
    return false;
}

CalculationSequence::CalculationSequence(QWidget *window, bool &readyToAdd, double &lastRate, Precision precision)
    : window_(window), readyToAdd_(readyToAdd), lastRate_(lastRate), precision_(precision)
{
}

void CalculationSequence::addCheck(CalculateCheck check)
{
    addStep([window = window_, check = std::move(check)] {
        return !check.fails() || refuse(window, check.message, check.title, check.focus, check.onRefusal);
    });
}

void CalculationSequence::press(const std::function<std::optional<double>()> &compute,
                                const std::function<bool(double)> &record, QLabel *result)
{
    // A window that records refuses the press until it is armed; a window that records nothing
    // skips this test.
    if (!recordsNothing_ && !readyToAdd_) {
        showMessage(window_, notArmedMessage_);
        return;
    }
    for (const Step &step : steps_)
        if (!step()) return;
    const auto refuseResult = [&] {
        if (result) result->clear();
        showMessage(window_, invalidResultMessage);
    };
    // An environment factor that could not be read is never used: not even
    // where the formula adds it rather than multiplying by it.
    if (environmentUnreadable_) {
        refuseResult();
        return;
    }
    const std::optional<double> rate = compute();
    if (!rate) return;
    const StoredRate stored = storeRule(*rate, precision_, !recordsNothing_);
    // lastRate takes the stored value even when it is refused below or its record fails.
    lastRate_ = stored.value;
    if (!stored.accepted) {
        refuseResult();
        return;
    }
    if (!recordsNothing_ && !record(stored.value)) {
        if (result) result->clear();
        return; // reported; the window stays armed
    }
    if (result)
        result->setText(precision_ == Precision::Single ? shortText(float(stored.value)) : shortText(stored.value));
    // The window disarms only after a recorded add, so each addition needs the step to be armed
    // again.
    if (!recordsNothing_) readyToAdd_ = false;
}
