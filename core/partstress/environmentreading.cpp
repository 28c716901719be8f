#include "core/partstress/environmentreading.h"

namespace {

EnvironmentReading fromLastRow(const LastRowFactor &read)
{
    if (read.failed) return {std::nullopt, true};
    return {read.last, false};
}

} // namespace

EnvironmentReading readEnvironmentFactor(const EnvironmentSource &source, const QString &environment)
{
    switch (source.kind) {
    case EnvironmentSource::ByType:
        return fromLastRow(environmentFactorQuery(source.table, source.keyColumn, source.factorColumn,
                                                  *source.typeText, environment));
    case EnvironmentSource::ByEnvironment: {
        std::optional<FieldFactor> read =
            environmentFactorLookup(source.table, source.keyColumn, source.factorColumn, environment);
        const bool unreadable = !read;
        return {std::move(read), unreadable};
    }
    case EnvironmentSource::ByEnvironmentLastRow:
        return fromLastRow(environmentFactorLastRow(source.table, source.keyColumn, source.factorColumn,
                                                    environment));
    case EnvironmentSource::None:
        break;
    }
    return {};
}

EnvironmentReading readListedEnvironment(const std::vector<ListedEnvironment> &tables, const QString &item,
                                         const QString &environment)
{
    EnvironmentReading read;
    for (const ListedEnvironment &t : tables) {
        if (t.item != item) continue;
        // A later table of the same item wins; one without the row of the
        // environment, or whose factor cannot be read, leaves none for this
        // press: no factor of an earlier press stands in for it.
        read = fromLastRow(environmentFactorLastRow(t.table, t.envColumn, t.factorColumn, environment, true));
        if (read.unreadable) return read;
    }
    return read;
}
