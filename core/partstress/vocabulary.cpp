/*
 * These helpers turn a window's declarations into actions. They show a message under a fixed or
 * kinded title, clear or blank a refused box, and read box text with the chosen Reader. They show
 * only finite values in labels. FactorRef writes and shows whichever float or double the window
 * holds, and the EnvironmentSource factories pair a table, key column and factor column with their
 * kind of reading.
 */
#include "core/partstress/vocabulary.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

void showMessage(QWidget *window, const QString &text, const Title &title)
{
    // A non-empty fixed text wins over the kind, so a Title built from "Caution!" ignores
    // MsgTitle.
    if (title.fixed.isEmpty())
        showMessage(window, text, title.kind);
    else
        showTitledMessage(window, text, title.fixed);
}

void treatText(QWidget *control, OnRefusal onRefusal)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    // Lists and other controls that are not line edits keep their text whatever the refusal asks.
    if (!box) return;
    if (onRefusal == OnRefusal::Empty) box->clear();
    if (onRefusal == OnRefusal::Blank) box->setText(QStringLiteral(" "));
}

double readWith(Reader reader, const QString &text)
{
    switch (reader) {
    case Reader::Decimal: return readDecimal(text);
    case Reader::Count: return readCount(text);
    case Reader::Locale: return readLocale(text);
    }
    return 0;
}

std::optional<double> numberIn(Reader reader, const QString &text)
{
    switch (reader) {
    case Reader::Decimal: return leadingDecimal(text);
    case Reader::Count: return leadingCount(text);
    case Reader::Locale:
        // Unlike Decimal and Count, which take the number a text begins with, Locale gives a value
        // only when the whole text is a number.
        if (!isLocaleNumber(text)) return std::nullopt;
        return readLocale(text);
    }
    return std::nullopt;
}

void showValue(QLabel *label, float value)
{
    // Infinity or NaN leave the label empty rather than showing their text.
    label->setText(std::isfinite(value) ? shortText(value) : QString());
}

void showValue(QLabel *label, double value)
{
    label->setText(std::isfinite(value) ? shortText(value) : QString());
}

void FactorRef::set(double value) const
{
    // A double written into a single-precision factor is rounded to float here, so value() returns
    // the rounded number afterwards.
    if (single_)
        *single_ = float(value);
    else
        *double_ = value;
}

void FactorRef::show(QLabel *label) const
{
    if (single_)
        showValue(label, *single_);
    else
        showValue(label, *double_);
}

EnvironmentSource EnvironmentSource::byType(const QString &table, const QString &typeColumn,
                                            const QString &factorColumn, const QString &typeText)
{
    // Only the address of typeText is kept, so the caller's string must outlive the source; it is
    // read when the window loads, not copied now.
    return {ByType, table, typeColumn, factorColumn, &typeText};
}

EnvironmentSource EnvironmentSource::byEnvironment(const QString &table, const QString &envColumn,
                                                   const QString &factorColumn)
{
    return {ByEnvironment, table, envColumn, factorColumn, nullptr};
}

EnvironmentSource EnvironmentSource::byEnvironmentLastRow(const QString &table, const QString &envColumn,
                                                          const QString &factorColumn)
{
    return {ByEnvironmentLastRow, table, envColumn, factorColumn, nullptr};
}
