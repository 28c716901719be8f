#include "core/report/reportdata.h"

#include "core/platform/datasource.h"
#include "core/platform/fieldreading.h"
#include "core/platform/numbers.h"

QString valueText(const QVariant &field)
{
    if (!field.isValid() || field.isNull()) return QString();
    switch (field.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // A single-precision rate comes back through the driver rounded to 15
        // significant digits: it is a single when its nearest single has the
        // same 15 digits.
        const double value = field.toDouble();
        const float single = float(value);
        if (double(single) == value) return shortText(single);
        const QString asDouble = shortText(value);
        return shortText(double(single)) == asDouble ? shortText(single) : asDouble;
    }
    default:
        return fieldText(field);
    }
}

namespace {

// The rows of a query of wt_caption, wt_sub and wt_value.
std::optional<ReportData> rowsOf(const QString &query, const QVariantList &values)
{
    if (!openQuery(query, values)) return std::nullopt;
    ReportData data;
    SharedRecordset &set = sharedRecordset();
    const int caption = set.columnIndex(QStringLiteral("wt_caption"));
    const int sub = set.columnIndex(QStringLiteral("wt_sub"));
    const int wtValue = set.columnIndex(QStringLiteral("wt_value"));
    // The set stays open at its end, as after every read of a list.
    while (!set.atEnd()) {
        const QVariant value = set.field(wtValue);
        ReportRow row;
        row.caption = fieldText(set.field(caption));
        row.sub = fieldText(set.field(sub));
        row.value = valueText(value);
        bool number = false;
        row.number = value.toDouble(&number);
        if (!number) row.number = 0;
        data.total += row.number;
        data.rows.append(row);
        set.moveNext();
    }
    return data;
}

} // namespace

std::optional<ReportData> circuitRows(const QString &circuit)
{
    return rowsOf(QStringLiteral("select wt_caption, wt_sub, wt_value from work_table where wt_name = ?"), {circuit});
}

std::optional<ReportData> recordedTexts()
{
    // Each pair once, with its least and greatest value: a pair whose rates
    // are kept in double precision shows one of them as a double.
    if (!openQuery(QStringLiteral("select wt_caption, wt_sub, min(wt_value) as low, max(wt_value) as high "
                                  "from work_table group by wt_caption, wt_sub"),
                   {}))
        return std::nullopt;
    ReportData data;
    bool doubles = false;
    for (SharedRecordset &set = sharedRecordset(); !set.atEnd(); set.moveNext()) {
        ReportRow row;
        row.caption = fieldText(set.field(QStringLiteral("wt_caption")));
        row.sub = fieldText(set.field(QStringLiteral("wt_sub")));
        for (const QString &end : {QStringLiteral("low"), QStringLiteral("high")}) {
            const QVariant value = set.field(end);
            const QString text = valueText(value);
            doubles = doubles || (!text.isEmpty() && text != shortText(float(value.toDouble())));
        }
        data.rows.append(row);
    }
    // The value column holds any rate of the precisions that the table
    // keeps: the longest short texts of each, however many rows hold them.
    QStringList longest = longestShortTexts(Precision::Single);
    if (doubles) longest += longestShortTexts(Precision::Double);
    for (const QString &text : std::as_const(longest)) {
        ReportRow row;
        row.value = text;
        data.rows.append(row);
    }
    return data;
}
