#include "core/runvalues.h"

namespace {
Edition currentEdition = Edition::Tarkesh;
}

Edition edition() { return currentEdition; }
void setEdition(Edition e) { currentEdition = e; }
QString programName()
{
    return currentEdition == Edition::Olvane ? QStringLiteral("Olvane") : QStringLiteral("Tarkesh");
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
