#pragma once
// The coil, relay, connection, connector and interconnection windows' case
// table.
#include "tests/support/windowcases.h"

namespace windowcases {

inline const char *const printedWiring = "Printed wiring assembly / printed circuit board with PTHs";

// The five windows, each with its part in environment GF.
const QList<WindowCase> &interconnectWindows();
extern const CaseTable interconnectTable;

} // namespace windowcases
