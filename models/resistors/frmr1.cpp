#include "models/resistors/frmr1.h"

#include "core/numbers.h"
#include "models/resistors/resistorformulas.h"

#include <QGroupBox>
#include <QLabel>

frmR1::frmR1() : ResistorForm(QStringLiteral("frmR1"), QStringLiteral("Fixed Composition"), Precision::Single) {}

void frmR1::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", QStringLiteral("fb"));
    txtt = addTemperatureBox(fb, 125);
    txts = addStressBox(fb);
    lblfr = addUnitRow(fb, QStringLiteral("Base Failure Rate"), "lblfr");
    PickList *cmbq = addQualityFrame(body, QStringLiteral("QR1"), qualityFactor, false);
    addRangeFrame(body, QStringLiteral("RR1_2"), resistanceFactor, true);
    addEnvironmentLabel(body, "lblenv");
    txtnR1 = addBox(body, "txtnR1", QStringLiteral("Number of R"), boxtests::count());
    addButtons(body, "cmdcalcR1", "cmdbR1", "lblresR1");

    setNotArmedMessage(QStringLiteral("Press back button or choose next capacitor"));
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbq);
    requireText(txtnR1, QStringLiteral("Input value for number of C"));
    requireText(txtt, QStringLiteral("Input value for T"));
    requireText(txts, QStringLiteral("Input value for S"));
}

std::optional<double> frmR1::computeRate()
{
    baseFailureRate = fixedCompositionBaseRate(readDecimal(txtt->text()), readDecimal(txts->text()));
    lblfr->setText(shortText(baseFailureRate));
    lastRate = fixedCompositionPartRate(environmentFactor, qualityFactor, readCount(txtnR1->text()),
                                        baseFailureRate, resistanceFactor);
    return double(lastRate);
}
