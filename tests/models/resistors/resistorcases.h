#pragma once
// The resistor windows' case table.
#include "tests/support/windowcases.h"

namespace windowcases {

// The thirteen resistor windows, each with its part in environment GF.
const QList<WindowCase> &resistorWindows();
extern const CaseTable resistorTable;

} // namespace windowcases
