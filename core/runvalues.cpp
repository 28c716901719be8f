/*
 * Keeps the values every window shares for the run: the edition, which also names the program, the
 * circuit, the environment, the picked part types, and the class and report totals. resetRunValues
 * clears the texts and zeroes the totals but leaves the edition as it is.
 */
#include "core/runvalues.h"

namespace {

Edition currentEdition = Edition::Tarkesh;

QString nameOf(Edition e) { return e == Edition::Olvane ? QStringLiteral("Olvane") : QStringLiteral("Tarkesh"); }

// Until main sets the edition, the program is Tarkesh by name too.
[[maybe_unused]] const bool named = [] {
    // Runs during static initialization, so the program has the Tarkesh name before main calls
    // setEdition.
    setProgramName(nameOf(currentEdition));
    return true;
}();

} // namespace

Edition edition() { return currentEdition; }
void setEdition(Edition e)
{
    currentEdition = e;
    setProgramName(nameOf(e));
}

QString environmentCode;
QString circuitName;
QString transistorType;
QString capacitorType;
QString resistorType;
QString diodeType;
QString microcircuitType;
float resistorTotal = 0;
float capacitorTotal = 0;
float transistorTotal = 0;
float connectorTotal = 0;
float connectionTotal = 0;
float interconnectionTotal = 0;
float boardTotal = 0;
float reportTotal = 0;

void resetRunValues()
{
    environmentCode.clear();
    circuitName.clear();
    transistorType.clear();
    capacitorType.clear();
    resistorType.clear();
    diodeType.clear();
    microcircuitType.clear();
    resistorTotal = capacitorTotal = transistorTotal = 0;
    connectorTotal = connectionTotal = interconnectionTotal = 0;
    boardTotal = reportTotal = 0;
}
