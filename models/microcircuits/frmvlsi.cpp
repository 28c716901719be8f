/*
 * The VHSIC and VLSI CMOS window. declare lays out one frame per factor and registers the
 * required-entry checks and three sign checks. computeRate reads the typed feature size, die area
 * and pins, then derives πCD, λBP and πT in double precision and shows each. It passes them, with
 * the picked list factors and the part count, to vlsiRate. The device pick decides whether the die
 * term gets a temperature factor at all.
 */
#include "models/microcircuits/frmvlsi.h"

#include "core/platform/numbers.h"
#include "models/microcircuits/microcircuitformulas.h"

#include <QGroupBox>
#include <QLabel>

// This uses the two-argument base constructor, so the environment factor comes from PE_micro by
// the microcircuit type.
frmvlsi::frmvlsi() : MicrocircuitForm(QStringLiteral("frmvlsi"), QStringLiteral("VHSIC/VHSIC-LIKE and VLSI CMOS")) {}

void frmvlsi::declare(QWidget *body)
{
    QGroupBox *pT = addFrame(body, "pT", QStringLiteral("pT"));
    addEnergyBox(pT);
    addDeviceList(pT);
    addJunctionTemperatureBox(pT);
    lblpt_ = addValueRow(pT, QStringLiteral("Temperature Factor"), "lblpt", Precision::Double);

    addQualityList(addFrame(body, "pQ", QStringLiteral("pQ")));
    PickList *cmbhbd = addFactorList(addFrame(body, "hBD", QStringLiteral("hBD")), "cmbhbd",
                                     QStringLiteral("Part Type"),
                                     {QStringLiteral("M6_BD"), QStringLiteral("ptype"), QStringLiteral("hbd")},
                                     dieBaseFailureRate, "lblhbd", QStringLiteral("Die Base Failure Rate"), true);
    PickList *cmbMFG = addFactorList(addFrame(body, "pMFG", QStringLiteral("pMFG")), "cmbMFG",
                                     QStringLiteral("Manufacturing Process"),
                                     {QStringLiteral("M6_MFG"), QStringLiteral("mpro"), QStringLiteral("mfg")},
                                     manufacturingProcessCorrectionFactor, "lblMFG",
                                     QStringLiteral("Manufacturing Process Correction Factor"), false);
    // FramePlace::NewColumn starts a new column at the package type frame.
    PickList *cmbPT = addFactorList(addFrame(body, "pPT", QStringLiteral("pPT"), FramePlace::NewColumn), "cmbPT",
                                    QStringLiteral("Package Type"),
                                    {QStringLiteral("M6_PT"), QStringLiteral("packt"), QStringLiteral("pt")},
                                    packageTypeCorrectionFactor, "lblPTF",
                                    QStringLiteral("Package Type Correction Factor"), false);

    QGroupBox *pCD = addFrame(body, "pCD", QStringLiteral("pCD"));
    BoxOptions featureSize;
    featureSize.unit = QStringLiteral("Microns");
    txtXs_ = addBox(pCD, "txtXs", QStringLiteral("Feature Size"), std::move(featureSize));
    txtcm_ = addBox(pCD, "txtcm", QStringLiteral("Die Area"), BoxOptions{});
    lblCD_ = addValueRow(pCD, QStringLiteral("Die Complexity Correction Factor"), "lblCD", Precision::Double);

    QGroupBox *hBP = addFrame(body, "hBP", QStringLiteral("hBP"));
    // The pin count is typed into a count box, but the checks and computeRate read it back with
    // readDecimal.
    txtpins_ = addBox(hBP, "txtpins", QStringLiteral("Number of pins"), {.holds = BoxHolds::Count});
    lblBP_ = addValueRow(hBP, QStringLiteral("Package Base Failure Rate"), "lblBP", Precision::Double);

    PickList *cmbVth = addFactorList(addFrame(body, "hEOS", QStringLiteral("hEOS")), "cmbVth",
                                     QStringLiteral("Vth (ESD Susceptibility (Volts))"),
                                     {QStringLiteral("M6_EOS"), QStringLiteral("Vth"), QStringLiteral("eos")},
                                     electricalOverstressFailureRate, "lblEOS",
                                     QStringLiteral("Electrical Overstress Failure Rate"), false);

    addEnvironmentLabel(body, "lblenv");
    addDeviceCountBox(body, "txtnM6", QStringLiteral("Number of Microcircuits"));
    addButtons(body, "cmdcalcM6", "cmdbM6", "lblresM6");
    // computeRate is the only place that fills these three derived factors, so they are reset
    // whenever the window loads.
    resetsOnLoad(dieComplexityCorrectionFactor);
    resetsOnLoad(packageBaseFailureRate);
    resetsOnLoad(temperatureFactor);

    checkQuality();
    checkCount();
    requireText(txtXs_, QStringLiteral("Input value for feature size"));
    requireText(txtcm_, QStringLiteral("Input value for die area"));
    checkEnergy();
    requireText(txtpins_, QStringLiteral("Input value for number of pins"));
    checkDevice();
    checkTemperature();
    requirePick(cmbhbd, QStringLiteral(" Choise part type"));
    requirePick(cmbMFG, QStringLiteral(" Choise Manufacturing Process"));
    requirePick(cmbPT, QStringLiteral(" Choise Package Type"));
    requirePick(cmbVth, QStringLiteral(" Choise Vth"));
    // πCD divides by the feature size; a negative area or pin count gives a
    // negative term.
    const QString positive = QStringLiteral("Input value > 0");
    // The negated test also refuses zero, so the division 2 / featureSize in πCD never sees 0. Die
    // area and pin counts of 0 still pass their own tests.
    addCheck({[this] { return !(readDecimal(txtXs_->text()) > 0); }, positive, MsgTitle::Program, txtXs_});
    addCheck({[this] { return readDecimal(txtcm_->text()) < 0; }, positive, MsgTitle::Program, txtcm_});
    addCheck({[this] { return readDecimal(txtpins_->text()) < 0; }, positive, MsgTitle::Program, txtpins_});
}

std::optional<double> frmvlsi::computeRate()
{
    // For example, a die area of 0.21 with a feature size of 2 gives scale 1 and πCD = 0.64 + 0.36
    // = 1.0, while a feature size of 1 gives 2.56 + 0.36 = 2.92.
    dieComplexityCorrectionFactor =
        ::dieComplexityCorrectionFactor(readDecimal(txtcm_->text()), readDecimal(txtXs_->text()));
    showValue(lblCD_, dieComplexityCorrectionFactor);
    // The pin text is narrowed to float before the linear formula; 100 pins gives 1.72e-3 + 0.0022
    // = 0.00392.
    packageBaseFailureRate = ::packageBaseFailureRate(float(readDecimal(txtpins_->text())));
    showValue(lblBP_, packageBaseFailureRate);
    // With no device material the die term counts as 0.
    double pt = 0;
    // Only SILICON and GaAs give a reference temperature. For any other text, the member
    // temperatureFactor keeps its earlier value and its label is not updated.
    if (const std::optional<double> tref = referenceTemperature(deviceChoice)) {
        temperatureFactor = ::temperatureFactor(activationEnergy(), temperature(), *tref);
        showValue(lblpt_, temperatureFactor);
        pt = temperatureFactor;
    }
    // The count from partCount multiplies the whole sum, so N = 2 doubles the die, package and
    // overstress terms alike.
    return double(vlsiRate(dieBaseFailureRate, manufacturingProcessCorrectionFactor, pt,
                        dieComplexityCorrectionFactor, packageBaseFailureRate, environmentFactor,
                        qualityFactor, packageTypeCorrectionFactor, electricalOverstressFailureRate,
                        partCount()));
}
