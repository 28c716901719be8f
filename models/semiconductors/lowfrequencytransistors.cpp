/*
 * Builds the three low-frequency transistor windows (bipolar, Si FET and unijunction) and computes
 * their part rates. Each declare lays out its frames, tying each list or box to a factor field,
 * then adds the environment label, the number box and the buttons. Last it registers the checks
 * "Calculate" runs, in the order shown. computeRate passes the fields to the section's rate
 * function, and the fixed base rates of the bipolar and unijunction windows are read back from the
 * labels that show them. All three quality lists use one factor table.
 */
#include "models/semiconductors/lowfrequencytransistors.h"

#include <QGroupBox>
#include <QLabel>

namespace {
// Quality factors of 6.3 to 6.5 (one table for the three sections).
const FactorTable lowFrequencyQuality{"TR_pq_PSM1234", "quality", "pq"};
} // namespace

// ---------------------------------------------------------------------------
// Low-frequency bipolar (6.3).

frmtr1::frmtr1()
    : SemiconductorForm(QStringLiteral("frmtr1"), QStringLiteral("Transistors, Low frequency, Bipolar -NPN and PNP"),
                        Family::Transistor)
{
}

void frmtr1::declare(QWidget *body)
{
    QGroupBox *fR = addFrame(body, "fR", "fR");
    // λb is the fixed text "0.00074" in lblst, read back in computeRate.
    addFixedRateRow(fR, "lblst", "0.00074", "Failure/mil Hours");

    QGroupBox *pA = addFrame(body, "pA", "pA");
    // Application factor is 1.5 for linear amplification and 0.7 for switching.
    PickList *cmbapl = addFixedFactorList(pA, "cmbapl", "Application",
                                          {{"Linear Amplification", 1.5}, {"Switching", 0.7}},
                                          applicationFactor, "lblapp", "Application Factor", true);
    focusAfterPick(cmbapl, "txtpt");

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // A Tj above 175 is refused with the text kept.
    addJunctionTemperatureBox(pT, "txtpt", "Junction temperature",
                              {boxtests::above(Reader::Count, 175, "Tj must be smaller than 175", OnRefusal::Keep)},
                              kLowFrequencyBipolarT, temperatureFactor, "lblpt", "Temperature Factor", "Txtpr",
                              false);

    // A rated power of 0 has no power rating factor: refused as the values
    // outside the range are. An empty box is left to "Calculate".
    QGroupBox *pR = addFrame(body, "pR", "pR");
    // One message serves both bounds, so a value of 600 and a value of -1 show the same text.
    const QString powerRange = QStringLiteral("must be smaller then 500 and begger then 0");
    QLineEdit *txtpr = addPowerRatingBox(
        pR,
        boxtests::allowEmpty({boxtests::below(Reader::Decimal, 0, powerRange, OnRefusal::Keep, true),
                              boxtests::above(Reader::Decimal, 500, powerRange, OnRefusal::Keep)}),
        powerRatingFactor);

    QGroupBox *pQ = addFrame(body, "pQ", "pQ", FramePlace::NewColumn);
    PickList *cmbpq = addFactorList(pQ, "cmbpq", "Quality", lowFrequencyQuality, qualityFactor, "lblpq",
                                    "Quality Factor", false);

    QGroupBox *pS = addFrame(body, "pS", "pS");
    // Vs is limited by its caption to 0<Vs<=1, and its factor goes into voltageStressFactor.
    QLineEdit *txtvf = addVoltageStressBox(pS, "txtvf", "Vs(0<Vs<=1)", OnRefusal::Keep, voltageStressFactor, "txtnum");

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnum = addCountBox(body, "txtnum", "Number of TR");
    addButtons(body, "cmdcalc", "cmdb", "lblres1", BackOrder::MenuThenClose, resultUnit(QString()));

    // The checks run in this order: number, Vs, Pr, quality, application.
    requireText(txtnum, "Input value for number of TR");
    requireText(txtvf, "Enter Vs");
    requireText(txtpr, "Enter Pr");
    requireFactor(qualityFactor, " Choise QF", cmbpq);
    requireFactor(applicationFactor, " Choise aplication", cmbapl);
}

std::optional<double> frmtr1::computeRate()
{
    // The base rate is parsed from lblst's text at the time Calculate runs.
    return lowFrequencyBipolarPartRate(partCount(), powerRatingFactor, temperatureFactor, voltageStressFactor,
                                       qualityFactor, environmentFactor, rateShownBy("lblst"), applicationFactor);
}

// ---------------------------------------------------------------------------
// Low-frequency Si FET (6.4).

frmtr2::frmtr2()
    : SemiconductorForm(QStringLiteral("frmtr2"), QStringLiteral("Transistors, Low Frequency, SI FET -MOSFET and JFET"),
                        Family::Transistor)
{
}

void frmtr2::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    // MOSFET gives λb 0.012 and JFET 0.0045.
    PickList *cmbtype = addFixedFactorList(fb, "cmbtype", "Transistor type", {{"MOSFET", 0.012}, {"JFET", 0.0045}},
                                           baseFailureRate, "lblfr", "Base failure rate", false);
    focusAfterPick(cmbtype, "txtTj");

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // A Tj above 175 is refused and the box emptied.
    QLineEdit *txtTj = addJunctionTemperatureBox(
        pT, "txtTj", "Junction Temperature",
        {boxtests::above(Reader::Count, 175, "Input value < 175", OnRefusal::Empty)}, kLowFrequencySiFetT,
        temperatureFactor, "lbltj", "Temperature factor", "cmbq");

    QGroupBox *pQ = addFrame(body, "pQ", "pQ");
    PickList *cmbq = addFactorList(pQ, "cmbq", "Quality", lowFrequencyQuality, qualityFactor, "lblpq",
                                   "Quality factor", false);

    QGroupBox *pA = addFrame(body, "pA", "pA", FramePlace::NewColumn);
    PickList *cmbapp = addFactorList(pA, "cmbapp", "Application", {"TR23_PA_PSM", "Appl", "pa"}, applicationFactor,
                                     "lblpa", "Application factor", true);
    focusAfterPick(cmbapp, "txtnum2");

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *txtnum2 = addCountBox(body, "txtnum2", "Number of TR");
    addButtons(body, "cmdcalc", "cmdb", "lblres2", BackOrder::MenuThenClose, resultUnit(QString()));

    // The type is checked through baseFailureRate, the factor its list fills, rather than by its
    // text.
    requireFactor(qualityFactor, " Choise QF", cmbq);
    requireText(txtnum2, "Input value for number of TR");
    requireFactor(baseFailureRate, " Choise type of TR", cmbtype);
    requireFactor(applicationFactor, " Choise application", cmbapp);
    requireText(txtTj, "Input value for Tj");
}

std::optional<double> frmtr2::computeRate()
{
    return lowFrequencySiFetPartRate(applicationFactor, qualityFactor, environmentFactor, baseFailureRate,
                                     temperatureFactor, partCount());
}

// ---------------------------------------------------------------------------
// Unijunction (6.5).

frmtr4::frmtr4()
    : SemiconductorForm(QStringLiteral("frmtr4"), QStringLiteral("Transistors, Unijunction"), Family::Transistor)
{
}

void frmtr4::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", "fb");
    addRow(fb, "All Unijunction", nullptr);
    // λb is the fixed text "0.0083" in lblfr1, read back in computeRate.
    addFixedRateRow(fb, "lblfr1", "0.0083");

    QGroupBox *pT = addFrame(body, "pT", "pT");
    // A Tj outside 25 to 175 is refused with the text kept.
    addJunctionTemperatureBox(
        pT, "txttj1", "Junction Temperature",
        {boxtests::outside(Reader::Count, 25, 175, "Input value between 25 and 175", OnRefusal::Keep)},
        kUnijunctionT, temperatureFactor, "lbltj1", "Temperature Factor", "cmbq1");

    QGroupBox *pQ = addFrame(body, "pQ", "pQ", FramePlace::NewColumn);
    PickList *cmbq1 = addFactorList(pQ, "cmbq1", "Quality", lowFrequencyQuality, qualityFactor, "lblpq1",
                                    "Quality Factor", true);
    focusAfterPick(cmbq1, "txtnum1");

    addEnvironmentLabel(body, "lblenv1");
    QLineEdit *txtnum1 = addCountBox(body, "txtnum1", "Number of TR");
    addButtons(body, "cmdcalc1", "cmdb1", "lblres1");

    requireText(txtnum1, "Input value for number of TR");
    requireFactor(qualityFactor, " Choise QF", cmbq1);
}

std::optional<double> frmtr4::computeRate()
{
    // The number of transistors in the user's regional number format.
    const double n = readLocale(findChild<QLineEdit *>(QStringLiteral("txtnum1"))->text());
    // The base rate is parsed from lblfr1's text, and the count n is passed last.
    return unijunctionPartRate(environmentFactor, qualityFactor, temperatureFactor, rateShownBy("lblfr1"), n);
}
