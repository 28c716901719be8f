#include "core/partstress/environmentreading.h"

std::optional<FieldFactor> readEnvironmentFactor(const EnvironmentSource &source, const QString &environment)
{
    switch (source.kind) {
    case EnvironmentSource::ByType: {
        const LastRowFactor read = environmentFactorQuery(source.table, source.keyColumn, source.factorColumn,
                                                          *source.typeText, environment);
        if (read.failed) return FieldFactor{0, QString()};
        return read.last;
    }
    case EnvironmentSource::ByEnvironment:
        return environmentFactorLookup(source.table, source.keyColumn, source.factorColumn, environment);
    case EnvironmentSource::ByEnvironmentLastRow:
        return environmentFactorLastRow(source.table, source.keyColumn, source.factorColumn, environment);
    case EnvironmentSource::None:
        break;
    }
    return std::nullopt;
}

std::optional<FieldFactor> readListedEnvironment(const std::vector<ListedEnvironment> &tables,
                                                 const QString &item, const QString &environment)
{
    std::optional<FieldFactor> read;
    for (const ListedEnvironment &t : tables) {
        if (t.item != item) continue;
        // A factor that cannot be read is reported by the data layer.
        if (auto value = environmentFactorLastRow(t.table, t.envColumn, t.factorColumn, environment))
            read = std::move(value);
    }
    return read;
}
