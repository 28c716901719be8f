#include "core/platform/fieldreading.h"

#include "core/platform/messages.h"
#include "core/platform/numbers.h"

#include <cmath>
#include <limits>

void reportNotNumber(const QString &table, const QString &column, const QString &key)
{
    showMessage(nullptr,
                QStringLiteral("The value of %1 in table %2 for \"%3\" is not a number.")
                    .arg(column, table, key),
                MsgTitle::Program, MsgIcon::Critical);
}

namespace {

// The field as a number within the single-precision range, not yet rounded.
std::optional<double> singleRangeNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull()) return std::nullopt;
    double number = 0;
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = value.toDouble(&ok);
        break;
    default:
        // A text is a number only when the whole of it is one.
        if (const std::optional<double> whole = readWholeNumber(value.toString())) {
            number = *whole;
            ok = true;
        }
        break;
    }
    if (!ok || !std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<float> toSingle(const QVariant &value)
{
    const std::optional<double> number = singleRangeNumber(value);
    if (!number) return std::nullopt;
    return float(*number);
}

std::optional<float> readFactor(const QVariant &field, const QString &table, const QString &column,
                                const QString &key)
{
    const std::optional<double> value = singleRangeNumber(field);
    if (!value) {
        reportNotNumber(table, column, key);
        return std::nullopt;
    }
    // MIL-HDBK-217F has no factor below 0: such a value is a damaged row,
    // however close to 0 it is.
    if (*value < 0) {
        showMessage(nullptr,
                    QStringLiteral("The value of %1 in table %2 for \"%3\" is negative.").arg(column, table, key),
                    MsgTitle::Program, MsgIcon::Critical);
        return std::nullopt;
    }
    // -0 is 0.
    return *value == 0 ? 0.0f : float(*value);
}

QString fieldText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double) return shortText(value.toDouble());
    return value.toString();
}
