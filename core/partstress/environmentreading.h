#pragma once
// How a model window reads its environment factor πE for the run's
// environment: what the reading gives is the factor with the text that the
// window's environment label shows; no value leaves the window's factor and
// label as they are.
#include "core/partstress/vocabulary.h"
#include "core/platform/datasource.h"

#include <optional>
#include <vector>

// The reading at Load, from the window's source:
//  - by type: every row of the menu's type and the environment, the last
//    one winning; a factor that cannot be read (reported) gives 0 and an
//    empty label;
//  - by environment: the first row, the label showing the field's text;
//  - by environment, last row: every row, the last one winning.
std::optional<FieldFactor> readEnvironmentFactor(const EnvironmentSource &source, const QString &environment);

// The reading at "Calculate" from the table that the list's picked item
// names (every row, the last one winning); none where no item names one.
std::optional<FieldFactor> readListedEnvironment(const std::vector<ListedEnvironment> &tables,
                                                 const QString &item, const QString &environment);
