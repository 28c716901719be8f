#include "models/semiconductors/diodes.h"

#include <QGroupBox>
#include <QLabel>

// ---------------------------------------------------------------------------
// Both diode windows.

DiodeForm::DiodeForm(const QString &className, const QString &caption, const QString &notArmedMessage)
    : SemiconductorForm(className, caption, Family::Diode)
{
    setNotArmedMessage(notArmedMessage);
}

PickList *DiodeForm::addTypeAndTemperatureFrames(QWidget *body, const QString &typeCaption, const FactorTable &types)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    PickList *cmbstyle = addFactorList(fb, "cmbstyle", typeCaption, types, baseFailureRate, "lblfr",
                                       "Base Failure Rate", true, &chosenDiodeType);
    QGroupBox *pT = addFrame(body, "pT", "pT");
    addTemperatureBox(pT, 175, "Junction Temperature");
    addValueRow(pT, "Temperature Factor", "lblpt");
    resetsOnLoad(temperatureFactor);
    return cmbstyle;
}

float DiodeForm::computeTemperatureFactor(TemperatureConstant constant)
{
    temperatureFactor = float(junctionTemperatureFactor(constant, temperature()));
    findChild<QLabel *>(QStringLiteral("lblpt"))->setText(shortText(temperatureFactor));
    return temperatureFactor;
}

// ---------------------------------------------------------------------------
// High frequency (6.2).

frmD1::frmD1()
    : DiodeForm(QStringLiteral("frmD1"), QStringLiteral("High Frequency (Microwave, RF)"),
                QStringLiteral("Press back button or choose next diod"))
{
}

void frmD1::declare(QWidget *body)
{
    PickList *cmbstyle = addTypeAndTemperatureFrames(body, "Diode Type", {"D_bfr", "d_type", "fr"});
    QGroupBox *pA = addFrame(body, "pA", "pA");
    PickList *cmbpa = addFactorList(pA, "cmbpa", "Application", {"D_appl", "d_a", "pa"}, applicationFactor, "lblpa",
                                    "Application Factor", false);
    QGroupBox *pR = addFrame(body, "pR", "pR");
    PickList *cmbpr = addFactorList(pR, "cmbpr", "Rated Power", {"PowRate", "R_P", "pr"}, powerRatingFactor,
                                    "lblpr", "Power Rating Factor", false);
    QGroupBox *pQ = addFrame(body, "pQ", "pQ");
    PickList *cmbq = addFactorList(pQ, "cmbq", "Quality", {"QD1", "quality", "pq"}, qualityFactor, "lblq",
                                   "Quality Factor", false);

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnD1 = addCountBox(body, "txtnD1", "Number of D", false, boxtests::count("enter number of D"));
    addButtons(body, "cmdcalcd1", "cmdbd1", "lblresD1");

    requireFactor(qualityFactor, " Choise QF", cmbq);
    requireText(txtnD1, "Input value for number of D");
    requirePick(cmbstyle, " Choise style of D");
    requirePick(cmbpr, " Choise Rated power");
    requirePick(cmbpa, " Choise Application");
    requireText(findChild<QLineEdit *>(QStringLiteral("txtt")), "Input value for T");
}

std::optional<double> frmD1::computeRate()
{
    const float pt = computeTemperatureFactor(highFrequencyDiodeTemperatureConstant(chosenDiodeType));
    return highFrequencyDiodePartRate(environmentFactor, qualityFactor, partCount(), baseFailureRate,
                                      applicationFactor, pt, powerRatingFactor);
}

// ---------------------------------------------------------------------------
// Low frequency (6.1).

frmD2::frmD2()
    : DiodeForm(QStringLiteral("frmD2"), QStringLiteral("Diodes, Low Frequency"),
                QStringLiteral("Press back button or choose next microcircuit"))
{
}

void frmD2::declare(QWidget *body)
{
    PickList *cmbstyle = addTypeAndTemperatureFrames(body, "Diode Type/Aplication", {"D_bfr1", "type", "bfr"});
    QGroupBox *pS = addFrame(body, "pS", "pS");
    PickList *cmbstress = addFactorList(pS, "cmbstress", "Stress", {"D_ps", "stress", "ps"}, electricalStressFactor,
                                        "lblps", "Electrical Stress Factor", false);
    QGroupBox *pQ = addFrame(body, "pQ", "pQ");
    PickList *cmbq = addFactorList(pQ, "cmbq", "Quality", {"QD3", "quality", "pq"}, qualityFactor, "lblq",
                                   "Quality Factor", false);
    QGroupBox *pC = addFrame(body, "pC", "pC");
    PickList *cmbcont = addFactorList(pC, "cmbcont", "Contact Construction", {"D_constf", "cont", "pc"},
                                      contactConstructionFactor, "lblpc", "Contact Construction Factor", false);

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnD2 = addCountBox(body, "txtnD2", "Number of D", false, boxtests::count("enter number of D"));
    addButtons(body, "cmdcalcD2", "cmdbD2", "lblresD2");

    requireFactor(qualityFactor, " Choise QF", cmbq);
    requireText(txtnD2, "Input value for number of D");
    requirePick(cmbstyle, " Choise style of D");
    requirePick(cmbstress, " Choise stress");
    requirePick(cmbcont, " Choise contact construction");
    requireText(findChild<QLineEdit *>(QStringLiteral("txtt")), "Input value for T");
}

std::optional<double> frmD2::computeRate()
{
    const float pt = computeTemperatureFactor(lowFrequencyDiodeTemperatureConstant(chosenDiodeType));
    return lowFrequencyDiodePartRate(environmentFactor, qualityFactor, partCount(), contactConstructionFactor,
                                     electricalStressFactor, pt, baseFailureRate);
}
