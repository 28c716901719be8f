#pragma once
// Every family's table of model-window cases.
#include "tests/support/windowcases.h"

namespace windowcases {

// The tables of the resistor, capacitor, semiconductor, microcircuit and
// interconnection windows.
QList<const CaseTable *> caseTables();

// The row of those tables that drives the window; null where none does.
const WindowCase *caseOf(const Form &window);

// Opens the window of that name as the user meets it, in environment GF for
// the circuit "board": a model window from the menu, as the menu opens it
// with its family's type; another window of the program shown. A name that
// names no window stops the test program.
Form &openWindow(const QString &name);

} // namespace windowcases
