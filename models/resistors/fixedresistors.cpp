/*
 * Gives each fixed resistor window its controls and its formulas. frmR2, frmr3 and frmr5 hand
 * FixedResistorForm a model of control names, quality and range tables and temperature limit, and
 * supply the base and part rates that its "Calculate" calls. frmr4 and frmr8 lay out their own
 * controls and compute in computeRate. The resistorformulas functions receive the factors that the
 * window's lists and boxes have stored in its members.
 */
#include "models/resistors/fixedresistors.h"

#include "core/platform/numbers.h"
#include "models/resistors/resistorformulas.h"

#include <QGroupBox>
#include <QLabel>

// ---------------------------------------------------------------------------
// Fixed film (9.2).

namespace {
// The style picked; "Calculate" runs only once a style is picked.
FixedFilmStyle fixedFilmStyle(const QString &chosen)
{
    // A text that fixedFilmStyleFromText does not recognise falls back to RLR/RL.
    return fixedFilmStyleFromText(chosen).value_or(FixedFilmStyle::RlrRl);
}
} // namespace

// Single precision: fixedFilmPartRate's result is widened to double only when partRate returns it.
frmR2::frmR2()
    : FixedResistorForm(QStringLiteral("frmR2"), QStringLiteral("Fixed Film"), Precision::Single,
                        // "Back" leaves this window open.
                        {.controls = {"txtnr2", "cmdcalcr2", "cmdbr2", "lblresr2", BackOrder::MenuOnly},
                         .qualityTable = "QR2",
                         .rangeTable = "RR1_2",
                         .temperatureLimit = 170})
{
}

PickList *frmR2::addStyleList(QWidget *fb)
{
    // The list is bound to chosenStyle, which baseRate, temperatureRefusal and subType all read.
    return addChoiceList(fb, "cmbstyle", QStringLiteral("Style"),
                         {QLatin1String(kFixedFilmStyleRlrText), QLatin1String(kFixedFilmStyleRnText)},
                         chosenStyle, true);
}

QString frmR2::temperatureRefusal(double t) const
{
    // RLR and RL parts are rated to 140 C; RN parts to the box's 170 C.
    const double limit = fixedFilmStyleMaxTemperature(fixedFilmStyle(chosenStyle));
    // For example, an RLR part with 150 typed against a limit of 140 gives "must be between 0 and
    // 140". RN's limit equals the box's own limit of 170, so the box already refuses anything
    // above it.
    return t > limit ? QStringLiteral("must be between 0 and %1").arg(limit) : QString();
}

float frmR2::baseRate(double t, double s) const
{
    // The style is read again on each call, so a new pick changes the next rate.
    return fixedFilmBaseRate(fixedFilmStyle(chosenStyle), t, s);
}

double frmR2::partRate(double n)
{
    // The base failure rate was stored by FixedResistorForm::computeRate just before this call.
    return double(fixedFilmPartRate(environmentFactor, qualityFactor, n, baseFailureRate, resistanceFactor));
}

// ---------------------------------------------------------------------------
// Fixed film power (9.3).

frmr3::frmr3()
    : FixedResistorForm(QStringLiteral("frmr3"), QStringLiteral("Fixed Film Power"), Precision::Double,
                        {.controls = {"txtnr3", "cmdcalcr3", "cmdbr3", "lblresr3"},
                         .qualityTable = "QR3_4",
                         .rangeTable = "RR3",
                         .temperatureLimit = 170})
{
}

// Power film needs no style: its base rate depends on T and S only.
float frmr3::baseRate(double t, double s) const { return fixedFilmPowerBaseRate(t, s); }

double frmr3::partRate(double n)
{
    // Returned without a cast: this window keeps λp in double precision.
    return fixedFilmPowerPartRate(environmentFactor, qualityFactor, n, baseFailureRate, resistanceFactor);
}

// ---------------------------------------------------------------------------
// Network fixed film (9.4).

frmr4::frmr4()
    : ResistorForm(QStringLiteral("frmr4"), QStringLiteral("Network Fixed Film"), Precision::Double)
{
}

void frmr4::declare(QWidget *body)
{
    // The case temperature box allows 0 to 125. No stress box is added, so requireBoxes checks
    // only the count and T.
    QGroupBox *pT = addFrame(body, "pT", QStringLiteral("pT"));
    addTemperatureBox(pT, 125, QStringLiteral("Case Temperature"));
    lblpt = addValueRow(pT, QStringLiteral("Temperature Factor"), "lblpt");
    // Here a quality pick arms the window, unlike the fixed windows built from a model.
    PickList *cmbq = addQualityFrame(body, QStringLiteral("QR3_4"), true);
    QGroupBox *pNR = addFrame(body, "pNR", QStringLiteral("pNR"));
    addCountBox(pNR, "txtnr", QStringLiteral("Number of Resistors Factor=Number of Film resistors in Use"));
    addEnvironmentLabel(body, "lblenv");
    addButtons(body, "cmdcalcr4", "cmdbr4", "lblresr4");

    requireQuality(cmbq);
    requireBoxes(QStringLiteral("Input value for number of C"));
}

std::optional<double> frmr4::computeRate()
{
    // No rated-temperature check runs here, because temperatureRefusal is not overridden. πT is
    // stored and shown before the part rate is returned, so the label updates on every
    // "Calculate".
    temperatureFactor = networkFixedFilmTemperatureFactor(temperature());
    showValue(lblpt, temperatureFactor);
    return networkFixedFilmPartRate(qualityFactor, environmentFactor, partCount(), temperatureFactor);
}

// ---------------------------------------------------------------------------
// Fixed wirewound (9.5).

frmr5::frmr5()
    : FixedResistorForm(QStringLiteral("frmr5"), QStringLiteral("Fixed Wirewound"), Precision::Double,
                        {.controls = {"txtnr5", "cmdcalcr5", "cmdbr5", "lblresr5"},
                         .qualityTable = "QR5",
                         .rangeTable = "RR5",
                         .temperatureLimit = 140})
{
}

float frmr5::baseRate(double t, double s) const { return fixedWirewoundBaseRate(t, s); }

double frmr5::partRate(double n)
{
    return fixedWirewoundPartRate(environmentFactor, qualityFactor, n, baseFailureRate, resistanceFactor);
}

// ---------------------------------------------------------------------------
// Thermistor (9.8).

frmr8::frmr8() : ResistorForm(QStringLiteral("frmr8"), QStringLiteral("Thermistor"), Precision::Single) {}

void frmr8::declare(QWidget *body)
{
    // The type list reads the fb column of bfr8 rows matched on type into baseFailureRate and
    // writes the type into chosenStyle. There are no T or S boxes, so requireBoxes checks only the
    // count.
    QGroupBox *fb = addFrame(body, "fb", QStringLiteral("fb"));
    // The quality list is filled before the type list.
    PickList *cmbq = addQualityFrame(body, QStringLiteral("QR8"), false);
    addFactorList(fb, "cmbstyle", QStringLiteral("Type"),
                  {QStringLiteral("bfr8"), QStringLiteral("type"), QStringLiteral("fb")}, baseFailureRate,
                  "lblfr", QStringLiteral("Base Failure Rate"), true, &chosenStyle);
    // The count box does not arm the window when focus leaves it.
    addClosingRows(body, {"txtnr8", "cmdcalcr8", "cmdbr8", "lblresr8"}, false);

    requireQuality(cmbq);
    requireBoxes(QStringLiteral("Input value for number of C"));
}

std::optional<double> frmr8::computeRate()
{
    // The single-precision result is widened only when it is returned.
    return double(thermistorPartRate(environmentFactor, qualityFactor, partCount(), baseFailureRate));
}
