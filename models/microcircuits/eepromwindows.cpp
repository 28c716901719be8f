/*
 * Adds EepromForm, a DiePackageForm for the two EEPROM windows. It contributes a cycling frame, a
 * memory-size box, an error-correction list and a part rate that includes a cycling-induced term.
 * Subclasses fill the frame in addCycleRows, order their checks in declareChecks and compute the
 * cycling term in cyclingRate. At "Calculate", partRate reads the memory size and calls
 * cyclingRate, which sets and shows the A and B factors. partRate then shows the resulting rate
 * and passes it to eepromRate.
 */
#include "models/microcircuits/eepromwindows.h"

#include "core/platform/numbers.h"
#include "models/microcircuits/microcircuitformulas.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The two windows differ only in these four control names; both turn on temperatureFirst and the
// EEPROM pin messages.
DiePackageModel eepromModel(const char *count, const char *calculate, const char *back,
                            const char *result)
{
    return {.c1List = "cmbc1",
            .c1Caption = "Memory Size, B",
            .c1Table = "C1_EEPROM",
            .c1Key = "mem_size",
            .c1Message = " Choise memory size",
            .count = count,
            .countCaption = "Number of EEPROM",
            .calculate = calculate,
            .back = back,
            .result = result,
            .temperatureFirst = true,
            .eepromPinMessages = true};
}

// The FLOTOX box and the textured A1 list append a space to this caption, while the A2 list uses
// it as it is.
const QString cyclesCaption = QStringLiteral("Total Number of Programming Cycles Over EEPROM Life, C");

} // namespace

EepromForm::EepromForm(const QString &className, const QString &caption, DiePackageModel model)
    : DiePackageForm(className, caption, model)
{
}

void EepromForm::addFrames(QWidget *body)
{
    // The subclass fills the "hCYC" frame. B1 and the cycling rate are set only inside partRate,
    // so they are reset whenever the window loads.
    addCycleRows(addFrame(body, "hCYC", QStringLiteral("hCYC")));
    resetsOnLoad(cyclingFactorB1);
    resetsOnLoad(readWhiteCyclingInducedFailureRate);
}

void EepromForm::addMemorySizeBox(QWidget *frame)
{
    // The box has no tests of its own, so checkMemorySize's required-text check is its only guard.
    txtB_ = addBox(frame, "txtB", QStringLiteral("Memory Size,B"), BoxOptions{});
}

void EepromForm::addCyclingRateRow(QWidget *frame)
{
    lblcyc_ = addValueRow(frame, QStringLiteral("Read/White Cycling Induced Failure Rate"), "lblcyc");
}

void EepromForm::addCodeList(QWidget *frame)
{
    cmbECC_ = addFactorList(frame, "cmbECC", QStringLiteral("Error Correction Code"),
                            {QStringLiteral("ECC_EEPROM"), QStringLiteral("ecc"), QStringLiteral("pECC")},
                            errorCorrectionCodeFactor, "lblecc", QString(), false);
}

void EepromForm::checkCode()
{
    requirePick(cmbECC_, QStringLiteral(" Choise error correction code"));
}

void EepromForm::checkMemorySize()
{
    requireText(txtB_, QStringLiteral("Input value for memory size"));
}

float EepromForm::partRate(double n)
{
    // cyclingRate has to run before eepromRate, because it sets the B factors and returns the
    // cycling term that eepromRate adds.
    readWhiteCyclingInducedFailureRate = cyclingRate(readDecimal(txtB_->text()));
    showValue(lblcyc_, readWhiteCyclingInducedFailureRate);
    return eepromRate(temperatureFactor, dieComplexityFailureRate, packageFailureRate, environmentFactor,
                      readWhiteCyclingInducedFailureRate, n, qualityFactor, learningFactor);
}

// ---------------------------------------------------------------------------

frmEEPROM::frmEEPROM()
    : EepromForm(QStringLiteral("frmEEPROM"), QStringLiteral("Flash MNOS and EEPROM-FLOTOX Memories"),
                 eepromModel("txtnM7", "cmdcalcM7", "cmdbM7", "lblresM7"))
{
}

void frmEEPROM::addCycleRows(QWidget *frame)
{
    // The typed cycle count yields A1 at "Calculate", not a pick as in the textured window.
    txtC_ = addBox(frame, "txtC", cyclesCaption + QLatin1Char(' '), BoxOptions{});
    lblC_ = addValueRow(frame, QStringLiteral("A1"), "lblC");
    resetsOnLoad(cyclingFactorA1);
    addMemorySizeBox(frame);
    lblB1_ = addValueRow(frame, QStringLiteral("B1"), "lblB1");
    addCyclingRateRow(frame);
    addCodeList(frame);
}

void frmEEPROM::declareChecks()
{
    checkQuality();
    checkPins(QStringLiteral("Input value for number of pins"));
    checkCount();
    checkYears();
    checkEnergy();
    checkDieComplexity();
    checkCode();
    checkPackage();
    checkDevice();
    checkTemperature();
    checkMemorySize();
    // The cycle count is the only input this window adds to the shared checks.
    requireText(txtC_, QStringLiteral("Input value for number of Programming Cycles"));
    checkPinCount();
    // A negative number of cycles would subtract a cycling term.
    addCheck({[this] { return readDecimal(txtC_->text()) < 0; }, QStringLiteral("Input value >= 0"),
              MsgTitle::Program, txtC_});
}

float frmEEPROM::cyclingRate(double memorySize)
{
    // A1 comes from the typed cycles and B1 from the memory size and the temperature. Both are
    // stored and shown before they are joined with the ECC factor.
    cyclingFactorA1 = flotoxA1(readDecimal(txtC_->text()));
    showValue(lblC_, cyclingFactorA1);
    cyclingFactorB1 = flotoxB1(memorySize, temperature());
    showValue(lblB1_, cyclingFactorB1);
    return flotoxCyclingRate(cyclingFactorA1, cyclingFactorB1, errorCorrectionCodeFactor);
}

// ---------------------------------------------------------------------------

frmEEPROMP::frmEEPROMP()
    : EepromForm(QStringLiteral("frmEEPROMP"),
                 QStringLiteral("Flash, NMOS and EEPROM-Textured Polysilicon type"),
                 eepromModel("txtnM8", "cmdcalcM8", "cmdbM8", "lblresM8"))
{
}

void frmEEPROMP::addCycleRows(QWidget *frame)
{
    // Both A factors are picked from tables, so cyclingRate derives only B1 and B2.
    cmbA1_ = addFactorList(frame, "cmbA1", cyclesCaption + QLatin1Char(' '),
                           {QStringLiteral("A1_EEPROM_P"), QStringLiteral("text"), QStringLiteral("hcyc")},
                           cyclingFactorA1, "lblA1", QStringLiteral("A1"), false);
    cmbA2_ = addFactorList(frame, "cmbA2", cyclesCaption,
                           {QStringLiteral("A2_EEPROM_P"), QStringLiteral("TEXTP"), QStringLiteral("a2")},
                           cyclingFactorA2, "lblA2", QStringLiteral("A2"), false);
    addCodeList(frame);
    addMemorySizeBox(frame);
    addCyclingRateRow(frame);
    lblB1_ = addValueRow(frame, QStringLiteral("B1"), "lblB1");
    lblB2_ = addValueRow(frame, QStringLiteral("B2"), "lblB2");
    resetsOnLoad(cyclingFactorB2);
}

void frmEEPROMP::declareChecks()
{
    checkQuality();
    checkCount();
    checkYears();
    checkPins(QStringLiteral("Input value for number of pins"));
    checkEnergy();
    checkDieComplexity();
    // The A1 and A2 lists share the memory-size message.
    requirePick(cmbA1_, QStringLiteral(" Choise memory size"));
    requirePick(cmbA2_, QStringLiteral(" Choise memory size"));
    checkCode();
    checkPackage();
    checkDevice();
    checkTemperature();
    checkMemorySize();
    checkPinCount();
}

float frmEEPROMP::cyclingRate(double memorySize)
{
    // Both B factors use the same memory size and temperature. Unlike FLOTOX, the rate below also
    // takes qualityFactor.
    cyclingFactorB1 = texturedB1(memorySize, temperature());
    cyclingFactorB2 = texturedB2(memorySize, temperature());
    showValue(lblB1_, cyclingFactorB1);
    showValue(lblB2_, cyclingFactorB2);
    return texturedCyclingRate(cyclingFactorA1, cyclingFactorB1, cyclingFactorA2, cyclingFactorB2,
                               qualityFactor, errorCorrectionCodeFactor);
}
