#pragma once
// The capacitor windows' case table.
#include "tests/support/windowcases.h"

namespace windowcases {

// The nineteen capacitor windows, each with its part in environment GF.
const QList<WindowCase> &capacitorWindows();
extern const CaseTable capacitorTable;

} // namespace windowcases
