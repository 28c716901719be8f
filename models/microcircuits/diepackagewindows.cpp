/*
 * Declares five die-and-package windows, each wholly described by a DiePackageModel of control
 * names, captions, a C1 table with its key and a missing-pick message. DiePackageForm builds the
 * layout and does the calculation from that model. Only fmmGaAs overrides its hooks: it adds a
 * frame with an application list, requires that list to be picked, and supplies its own part-rate
 * formula.
 */
#include "models/microcircuits/diepackagewindows.h"

#include "models/microcircuits/microcircuitformulas.h"

#include <QGroupBox>

// Object names such as "cmbc1" repeat across windows; each name is looked up only within its own
// window.
frmM1::frmM1()
    : DiePackageForm(QStringLiteral("frmM1"),
                     QStringLiteral("Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays"),
                     {.c1List = "cmbc1",
                      .c1Caption = "Number of Gates",
                      .c1Table = "C1_1",
                      .c1Key = "t",
                      .c1Message = " Choise number of gates",
                      .count = "txtnM1",
                      .countCaption = "Number of Devices",
                      .calculate = "cmdcalcM1",
                      .back = "cmdbM1",
                      .result = "lblruvo"})
{
}

// Only this window sets the energy, years and pins captions; the other windows leave them unset.
frmM2::frmM2()
    : DiePackageForm(QStringLiteral("frmM2"), QStringLiteral("PLA and PAL"),
                     {.c1List = "cmbC1",
                      .c1Caption = "Number of Gates",
                      .c1Table = "C1_2",
                      .c1Key = "t",
                      .c1Message = " Choise number of gates",
                      .count = "txtnM2",
                      .countCaption = "Number of PLA and PAL",
                      .calculate = "cmdcalcM2",
                      .back = "cmdbM2",
                      .result = "lblresM2",
                      .energyCaption = "Effective Activation Energy (eV)",
                      .yearsCaption = "Years In Production ",
                      .pinsCaption = "Number of Functional Pins"})
{
}

frmM3::frmM3()
    : DiePackageForm(QStringLiteral("frmM3"), QStringLiteral("Microprocessors"),
                     {.c1List = "cmbc1",
                      .c1Caption = "Number of Gates",
                      .c1Table = "C1_4",
                      .c1Key = "t",
                      .c1Message = " Choise number of gates",
                      .count = "txtnM3",
                      .countCaption = "Number of Microprocessors",
                      .calculate = "cmdcalcM3",
                      .back = "cmdbM3",
                      .result = "lblresM3"})
{
}

// The memory table is keyed by column "tip", unlike the "t" key of the gate tables.
frmROM::frmROM()
    : DiePackageForm(QStringLiteral("frmROM"), QStringLiteral("ROM, PROM, UVEPROM, SRAM and DRAM"),
                     {.c1List = "cmbc1",
                      .c1Caption = "Memory Size, Bits",
                      .c1Table = "C1_ROM",
                      .c1Key = "tip",
                      .c1Message = " Choise memory size",
                      .count = "txtnM9",
                      .countCaption = "Number of Devices",
                      .calculate = "cmdcalcM9",
                      .back = "cmdbM9",
                      .result = "lblresM9"})
{
}

// Only this window sets a C1 value label and an environment caption name.
fmmGaAs::fmmGaAs()
    : DiePackageForm(QStringLiteral("fmmGaAs"), QStringLiteral("GaAs MMIC and Digital Devices"),
                     {.c1List = "cmbC1",
                      .c1Caption = "Type and Complexity",
                      .c1Table = "C1_5",
                      .c1Key = "t",
                      .c1Label = "lblc1",
                      .c1Message = " Choise type and complexity",
                      .count = "txtnGa",
                      .countCaption = "Number of MMIC or Digital Devices",
                      .calculate = "cmdcalcga",
                      .back = "cmdbga",
                      .result = "lblresga",
                      .environmentCaptionName = "E"})
{
}

void fmmGaAs::addFrames(QWidget *body)
{
    QGroupBox *frame = addFrame(body, "pA", QStringLiteral("pA"));
    // The list fills applicationFactor and is kept so that checkOwnChoices can require a pick.
    cmbpa_ = addFactorList(frame, "cmbpa", QStringLiteral("Application"),
                           {QStringLiteral("Ga_pa"), QStringLiteral("appl"), QStringLiteral("pa")},
                           applicationFactor, "lblpa", QStringLiteral("Application Factor"), false);
}

void fmmGaAs::checkOwnChoices()
{
    requirePick(cmbpa_, QStringLiteral(" Choise Application"));
}

// n is the device count given by the base class. The formula joins the base factor fields with
// applicationFactor.
float fmmGaAs::partRate(double n)
{
    return gaasRate(temperatureFactor, dieComplexityFailureRate, applicationFactor, packageFailureRate,
                    environmentFactor, qualityFactor, n, learningFactor);
}
