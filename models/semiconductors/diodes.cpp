/*
 * Builds the two diode windows, high frequency and low frequency, on a shared base that lays out
 * the type and temperature frames, the single-list factor frames, the closing rows and the checks.
 * Each window's declare calls these builders in a fixed order: the type frame, its own factor
 * frames, the closing rows, and then requireInOrder with the lists the builders returned.
 * computeRate first turns the typed junction temperature into πT, using the constant looked up
 * from the chosen diode type. It then passes πT and the factor fields the lists filled to the
 * section's part-rate function.
 */
#include "models/semiconductors/diodes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// ---------------------------------------------------------------------------
// Both diode windows.

DiodeForm::DiodeForm(const QString &className, const QString &caption, const QString &notArmedMessage)
    : SemiconductorForm(className, caption, Family::Diode)
{
    setNotArmedMessage(notArmedMessage);
}

// Builds frame "fb", whose type list fills baseFailureRate (shown in lblfr) and records the picked
// text in chosenDiodeType, and frame "pT" with the temperature box and lblpt. It returns the type
// list so declare can hand it to requireInOrder.
PickList *DiodeForm::addTypeAndTemperatureFrames(QWidget *body, const QString &typeCaption, const FactorTable &types)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    PickList *cmbstyle = addFactorList(fb, "cmbstyle", typeCaption, types, baseFailureRate, "lblfr",
                                       "Base Failure Rate", true, &chosenDiodeType);
    // The base failure rate's unit after it.
    auto *grid = qobject_cast<QGridLayout *>(fb->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    // The row and column of lblfr are read back from the grid so the unit lands one column to its
    // right on the same row, wherever addFactorList placed it. This needs fb's layout to be a
    // QGridLayout and lblfr to exist in fb.
    grid->getItemPosition(grid->indexOf(fb->findChild<QLabel *>(QStringLiteral("lblfr"))), &row, &column, &rows,
                          &columns);
    grid->addWidget(new QLabel(QStringLiteral("Failures/mil Hours"), fb), row, column + 1);
    QGroupBox *pT = addFrame(body, "pT", "pT");
    // The range test accepts only temperatures from 0 to 175.
    addBox(pT, "txtt", "Junction Temperature",
           {.tests = boxtests::range(0, 175, "Input value between 0 and 175", true), .holds = BoxHolds::Temperature});
    addValueRow(pT, "Temperature Factor", "lblpt");
    // temperatureFactor is set only by computeTemperatureFactor, not by a list, so it is
    // registered here with resetsOnLoad.
    resetsOnLoad(temperatureFactor);
    return cmbstyle;
}

// The frame's object name and its title are the same string. The list is built with false where
// the type list passes true.
PickList *DiodeForm::addFactorFrame(QWidget *body, const char *frame, const char *list, const QString &caption,
                                    const FactorTable &table, float &factor, const char *label,
                                    const QString &labelCaption)
{
    QGroupBox *box = addFrame(body, frame, QLatin1String(frame));
    return addFactorList(box, list, caption, table, factor, label, labelCaption, false);
}

QLineEdit *DiodeForm::addClosingRows(QWidget *body, const char *count, const char *calculate, const char *back,
                                     const char *result)
{
    addEnvironmentLabel(body, "lblenv");
    // Returns the number box so the caller can pass it to the check of the number of diodes.
    QLineEdit *box = addCountBox(body, count, QStringLiteral("Number of D"), false,
                                 boxtests::count(QStringLiteral("enter number of D")));
    addButtons(body, calculate, back, result);
    return box;
}

// The checks are registered in a set order: quality, number, type, then each entry of lists in
// vector order, and the temperature last. For example, frmD1 passes rated power before
// application, so a window with both unset reports rated power first. txtt is found by name, so
// addTypeAndTemperatureFrames must already have run.
void DiodeForm::requireInOrder(PickList *quality, QLineEdit *count, PickList *type,
                               const std::vector<std::pair<PickList *, QString>> &lists)
{
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), quality);
    requireText(count, QStringLiteral("Input value for number of D"));
    requirePick(type, QStringLiteral(" Choise style of D"));
    for (const auto &[list, message] : lists) requirePick(list, message);
    requireText(findChild<QLineEdit *>(QStringLiteral("txtt")), QStringLiteral("Input value for T"));
}

float DiodeForm::computeTemperatureFactor(TemperatureConstant constant)
{
    // The constant is given by the caller; only the temperature comes from the box.
    const double t = readDecimal(findChild<QLineEdit *>(QStringLiteral("txtt"))->text());
    temperatureFactor = float(junctionTemperatureFactor(constant, t));
    showValue(findChild<QLabel *>(QStringLiteral("lblpt")), temperatureFactor);
    // Stores the value in temperatureFactor as well as returning it, so the field and the returned
    // value passed to the part-rate function agree.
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
    // Each table is given as three names; the type table here is the one for section 6.2.
    PickList *cmbstyle = addTypeAndTemperatureFrames(body, "Diode Type", {"D_bfr", "d_type", "fr"});
    PickList *cmbpa = addFactorFrame(body, "pA", "cmbpa", "Application", {"D_appl", "d_a", "pa"}, applicationFactor,
                                     "lblpa", "Application Factor");
    PickList *cmbpr = addFactorFrame(body, "pR", "cmbpr", "Rated Power", {"PowRate", "R_P", "pr"}, powerRatingFactor,
                                     "lblpr", "Power Rating Factor");
    PickList *cmbq = addFactorFrame(body, "pQ", "cmbq", "Quality", {"QD1", "quality", "pq"}, qualityFactor, "lblq",
                                    "Quality Factor");
    QLineEdit *txtnD1 = addClosingRows(body, "txtnD1", "cmdcalcd1", "cmdbd1", "lblresD1");
    // Rated power is checked before application.
    requireInOrder(cmbq, txtnD1, cmbstyle, {{cmbpr, " Choise Rated power"}, {cmbpa, " Choise Application"}});
}

std::optional<double> frmD1::computeRate()
{
    // The constant depends on chosenDiodeType, which only the type list fills.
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
    PickList *cmbstress = addFactorFrame(body, "pS", "cmbstress", "Stress", {"D_ps", "stress", "ps"},
                                         electricalStressFactor, "lblps", "Electrical Stress Factor");
    PickList *cmbq = addFactorFrame(body, "pQ", "cmbq", "Quality", {"QD3", "quality", "pq"}, qualityFactor, "lblq",
                                    "Quality Factor");
    PickList *cmbcont = addFactorFrame(body, "pC", "cmbcont", "Contact Construction", {"D_constf", "cont", "pc"},
                                       contactConstructionFactor, "lblpc", "Contact Construction Factor");
    QLineEdit *txtnD2 = addClosingRows(body, "txtnD2", "cmdcalcD2", "cmdbD2", "lblresD2");
    // Stress is checked before contact construction.
    requireInOrder(cmbq, txtnD2, cmbstyle, {{cmbstress, " Choise stress"}, {cmbcont, " Choise contact construction"}});
}

std::optional<double> frmD2::computeRate()
{
    // The same temperature path as frmD1, but the constant comes from the low-frequency lookup,
    // and the part-rate function takes its arguments in a different order.
    const float pt = computeTemperatureFactor(lowFrequencyDiodeTemperatureConstant(chosenDiodeType));
    return lowFrequencyDiodePartRate(environmentFactor, qualityFactor, partCount(), contactConstructionFactor,
                                     electricalStressFactor, pt, baseFailureRate);
}
