/*
 * Builds the temperature, stress and base-rate controls of a resistor or capacitor window and
 * keeps them for "Calculate". Each add method stores the control it creates in its member, so a
 * window must add its boxes before temperature(), stress(), showBaseRate() or temperatureRefused()
 * read them. requireBoxes checks only the boxes the window added.
 */
#include "models/rated/ratedform.h"

#include <QLabel>
#include <QLineEdit>

QLineEdit *RatedForm::addTemperatureBox(QWidget *frame, double limit, const QString &caption)
{
    // The default test accepts 0 to the limit, and its message names the limit: a limit of 125
    // gives "Input value between 0 and 125".
    return addTemperatureBox(
        frame, boxtests::range(0, limit, QStringLiteral("Input value between 0 and %1").arg(limit), true),
        caption);
}

QLineEdit *RatedForm::addTemperatureBox(QWidget *frame, std::vector<BoxTest> tests, const QString &caption)
{
    // Storing the box in txtt_ is what lets temperature() and requireBoxes find it later.
    txtt_ = addBox(frame, "txtt", caption, {.tests = std::move(tests), .holds = BoxHolds::Temperature});
    return txtt_;
}

QLineEdit *RatedForm::addStressBox(QWidget *frame, const QString &caption, bool armsOnLeave)
{
    txts_ = addBox(frame, "txts", caption, boxtests::stressRatio(), armsOnLeave);
    return txts_;
}

QLabel *RatedForm::addBaseRateLabel(QWidget *frame, const QString &unit, const QString &caption, Precision shows)
{
    lblfr_ = addUnitRow(frame, caption, "lblfr", unit, shows);
    return lblfr_;
}

void RatedForm::requireBoxes(const QString &countMessage)
{
    // The checks run in this order: the count, then T, then S.
    requireText(countBox(), countMessage);
    if (txtt_) requireText(txtt_, QStringLiteral("Input value for T"));
    if (txts_) requireText(txts_, QStringLiteral("Input value for S"));
}

double RatedForm::temperature() const { return readDecimal(txtt_->text()); }
double RatedForm::stress() const { return readDecimal(txts_->text()); }

// Returning the shown value lets a caller store and show a rate in one step; the two overloads
// keep the precision the window holds.
float RatedForm::showBaseRate(float value)
{
    showValue(lblfr_, value);
    return value;
}

double RatedForm::showBaseRate(double value)
{
    showValue(lblfr_, value);
    return value;
}

bool RatedForm::temperatureRefused(OnRefusal onRefusal)
{
    // The refusal text comes from the virtual temperatureRefusal, whose default is empty, so a
    // window that does not override it never refuses here.
    const QString refusal = temperatureRefusal(temperature());
    if (refusal.isEmpty()) return false;
    refuse(refusal, MsgTitle::Program, txtt_, onRefusal);
    return true;
}
