#pragma once
// How a model window reads its environment factor πE for the run's
// environment.
#include "core/partstress/vocabulary.h"
#include "core/platform/datasource.h"

#include <optional>
#include <vector>

// What a reading gives: the factor with the text that the window's
// environment label shows, or none where the window's factor and label keep
// what they hold. `unreadable` where the factor could not be read: the data
// source failed, the window's row is missing where a row is expected, or the
// field cannot be used as a factor (all reported). The window then holds no
// environment factor (0, an empty label) and refuses "Calculate".
struct EnvironmentReading {
    std::optional<FieldFactor> factor;
    bool unreadable = false;
};

// The reading at Load, from the window's source:
//  - by type: every row of the menu's type and the environment, the last
//    one winning; no row gives none, without a message;
//  - by environment: the first row, the label showing the field's text; the
//    row is expected;
//  - by environment, last row: every row, the last one winning; no row gives
//    none, without a message.
EnvironmentReading readEnvironmentFactor(const EnvironmentSource &source, const QString &environment);

// The reading at "Calculate" from the table that the list's picked item
// names (every row, the last one winning; the row of the environment is
// expected, as in a read by environment at Load); none where no item names
// one.
EnvironmentReading readListedEnvironment(const std::vector<ListedEnvironment> &tables, const QString &item,
                                         const QString &environment);
