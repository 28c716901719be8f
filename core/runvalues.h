#pragma once
// Values of the run that every window shares.
#include "core/platform/messages.h"

#include <QString>

enum class Edition { Tarkesh, Olvane };

// Which of the two programs is running; set once by main. Setting it names
// the program (programName, the default title of its messages).
Edition edition();
void setEdition(Edition e);

// Environment of use (a symbol of table envir) and the circuit's name, fixed
// by the environment window for the rest of the run.
extern QString environmentCode;
extern QString circuitName;

// Texts last picked in the part-stress menu's lists.
extern QString transistorType;
extern QString capacitorType;
extern QString resistorType;
extern QString diodeType;
extern QString microcircuitType;

// Part count method: the class totals, in failures per 10^6 hours.
extern float resistorTotal;
extern float capacitorTotal;
extern float transistorTotal;
extern float connectorTotal;
extern float connectionTotal;
extern float interconnectionTotal;
// Sum of the six class totals, shown by the part-count summary.
extern float boardTotal;

// Sum of the failure rates of the circuit chosen in the report; the hybrid
// window reads it as the sum of its components.
extern float reportTotal;

// Back to the values at program start (used between test cases).
void resetRunValues();
