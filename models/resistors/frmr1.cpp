/*
 * Composition resistor window. FixedResistorForm builds its controls from the model, and at
 * "Calculate" calls baseRate and then partRate. The part rate is computed in single precision.
 */
#include "models/resistors/frmr1.h"

#include "models/resistors/resistorformulas.h"

frmR1::frmR1()
    : FixedResistorForm(QStringLiteral("frmR1"), QStringLiteral("Fixed Composition"), Precision::Single,
                        {.controls = {"txtnR1", "cmdcalcR1", "cmdbR1", "lblresR1"},
                         .qualityTable = "QR1",
                         .rangeTable = "RR1_2",
                         .temperatureLimit = 125})
{
    // This replaces the resistor message that ResistorForm's constructor set, because the base
    // constructor runs first.
    setNotArmedMessage(QStringLiteral("Press back button or choose next capacitor"));
}

float frmR1::baseRate(double t, double s) const { return fixedCompositionBaseRate(t, s); }

double frmR1::partRate(double n)
{
    return double(fixedCompositionPartRate(environmentFactor, qualityFactor, n, baseFailureRate,
                                        resistanceFactor));
}
