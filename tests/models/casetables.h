#pragma once
// Every family's table of model-window cases.
#include "tests/support/windowcases.h"

namespace windowcases {

// The tables of the resistor, capacitor, semiconductor, microcircuit and
// interconnection windows.
QList<const CaseTable *> caseTables();

} // namespace windowcases
