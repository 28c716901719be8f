#pragma once
// Every family's table of model-window cases.
#include "tests/support/windowcases.h"

namespace windowcases {

// The tables of the resistor, capacitor, semiconductor, microcircuit and
// interconnection windows.
QList<const CaseTable *> caseTables();

// The row of those tables that drives the window; null where none does.
const WindowCase *caseOf(const Form &window);

} // namespace windowcases
