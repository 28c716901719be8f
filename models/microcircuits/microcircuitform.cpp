/*
 * Shared building blocks for the microcircuit windows. MicrocircuitForm adds the common quality,
 * energy, temperature, years, device and count controls and keeps their pointers for the
 * required-entry checks and for the typed values read at calculation time. DiePackageForm lays out
 * the die and package frames, then the subclass frames, then the learning, quality and temperature
 * frames in the order its model picks. It declares its checks once every control exists. On
 * Calculate it derives C2, πL and πT, then hands the part count to the overridable partRate. Each
 * control must be added before its check method runs, since the check is handed the pointer as it
 * stands.
 */
#include "models/microcircuits/microcircuitform.h"

#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/microcircuits/microcircuitformulas.h"

#include <QGroupBox>
#include <QLabel>

// This delegates to the three-argument constructor, which looks up the environment factor in
// PE_micro by the microcircuit type.
MicrocircuitForm::MicrocircuitForm(const QString &className, const QString &caption)
    : MicrocircuitForm(className, caption,
                       EnvironmentSource::byType(QStringLiteral("PE_micro"), QStringLiteral("type"),
                                                 QStringLiteral("pe"), microcircuitType))
{
}

// Every microcircuit window reaches PartStressForm with Precision::Single; frmvlsi asks for
// Precision::Double only on some of its own value labels.
MicrocircuitForm::MicrocircuitForm(const QString &className, const QString &caption,
                                   EnvironmentSource environment)
    : PartStressForm(className, caption, std::move(environment), Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next microcircuit"));
}

PickList *MicrocircuitForm::addQualityList(QWidget *container, const QString &labelCaption)
{
    // The list is kept in cmbq_ so that checkQuality can attach its message to it, and
    // qualityFactor is handed to the list as its target.
    cmbq_ = addFactorList(container, "cmbq", QStringLiteral("Quality"),
                          {QStringLiteral("Qmicro"), QStringLiteral("quality"), QStringLiteral("pq")},
                          qualityFactor, "lblq", labelCaption, false);
    return cmbq_;
}

QLineEdit *MicrocircuitForm::addNotNegativeBox(QWidget *container, const char *name, const QString &caption)
{
    // Both the energy box and the years box come through here and share one message.
    return addBox(container, name, caption, boxtests::notNegative(QStringLiteral("Input value > 0"), false));
}

QLineEdit *MicrocircuitForm::addEnergyBox(QWidget *container, const QString &caption)
{
    txteff_ = addNotNegativeBox(container, "txteff", caption);
    return txteff_;
}

QLineEdit *MicrocircuitForm::addJunctionTemperatureBox(QWidget *container)
{
    // The range test runs from 0 to 175, and the box is marked as holding a temperature in °C; the
    // formulas add 273 to reach kelvin.
    txtt_ = addBox(container, "txtt", QStringLiteral("Junction Temperature"),
                   {.tests = boxtests::range(0, 175, QStringLiteral("Input value between 0 and 175 "), false),
                    .holds = BoxHolds::Temperature});
    return txtt_;
}

QLineEdit *MicrocircuitForm::addYearsBox(QWidget *container, const QString &caption)
{
    txty_ = addNotNegativeBox(container, "txty", caption);
    return txty_;
}

PickList *MicrocircuitForm::addDeviceList(QWidget *container)
{
    // deviceChoice receives the picked text, which referenceTemperature later compares against
    // kDeviceSilicon and kDeviceGaAs.
    cmbdev_ = addChoiceList(container, "cmbdev", QStringLiteral("Devices"),
                            {QLatin1String(kDeviceSilicon), QLatin1String(kDeviceGaAs)}, deviceChoice,
                            false);
    return cmbdev_;
}

QLineEdit *MicrocircuitForm::addDeviceCountBox(QWidget *container, const char *name, const QString &caption)
{
    count_ = addCountBox(container, name, caption);
    return count_;
}

void MicrocircuitForm::checkQuality()
{
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbq_);
}

void MicrocircuitForm::checkCount()
{
    requireText(count_, QStringLiteral("Input value for number of Microcircuits"));
}

void MicrocircuitForm::checkYears()
{
    requireText(txty_, QStringLiteral("Input value for years for production"));
}

void MicrocircuitForm::checkEnergy()
{
    requireText(txteff_, QStringLiteral("Input value for Activation Energy"));
}

void MicrocircuitForm::checkDevice()
{
    requirePick(cmbdev_, QStringLiteral(" Choise devices"));
}

void MicrocircuitForm::checkTemperature()
{
    requireText(txtt_, QStringLiteral("Input value for T"));
}

double MicrocircuitForm::activationEnergy() const { return readDecimal(txteff_->text()); }
double MicrocircuitForm::temperature() const { return readDecimal(txtt_->text()); }
double MicrocircuitForm::years() const { return readDecimal(txty_->text()); }

// ---------------------------------------------------------------------------

DiePackageForm::DiePackageForm(const QString &className, const QString &caption, DiePackageModel model)
    : MicrocircuitForm(className, caption), model_(model)
{
}

void DiePackageForm::declare(QWidget *body)
{
    // Left column: the die, the package and the window's own frames; right
    // column: learning, quality and temperature.
    addDieFrame(body);
    addPackageFrame(body);
    addFrames(body);
    // With temperatureFirst, pT heads the right column. Whichever frame comes first there takes
    // NewColumn, and the other two go Below it.
    if (model_.temperatureFirst) {
        addTemperatureFrame(body, FramePlace::NewColumn);
        addQualityFrame(body, FramePlace::Below);
        addLearningFrame(body, FramePlace::Below);
    } else {
        addLearningFrame(body, FramePlace::NewColumn);
        addQualityFrame(body, FramePlace::Below);
        addTemperatureFrame(body, FramePlace::Below);
    }
    // The environment label, count box and buttons follow the frames and take their names from the
    // model, so each window keeps its own control names.
    addEnvironmentLabel(body, "lblenv", QStringLiteral("Environment Factor"), model_.environmentCaptionName);
    addDeviceCountBox(body, model_.count, QLatin1String(model_.countCaption));
    addButtons(body, model_.calculate, model_.back, model_.result);

    // Values that "Calculate" computes start anew with the window.
    resetsOnLoad(packageFailureRate);
    resetsOnLoad(learningFactor);
    resetsOnLoad(temperatureFactor);
    // Checks come last because they take the control pointers that the frame calls above have just
    // set, so an override of declareChecks finds every control in place.
    declareChecks();
}

void DiePackageForm::addDieFrame(QWidget *body)
{
    QGroupBox *frame = addFrame(body, "C1", QStringLiteral("C1"));
    c1List_ = addFactorList(frame, model_.c1List, QLatin1String(model_.c1Caption),
                            {QLatin1String(model_.c1Table), QLatin1String(model_.c1Key), QStringLiteral("c1")},
                            dieComplexityFailureRate, model_.c1Label,
                            QStringLiteral("Die Complexity Failure Rate"), true, &dieComplexityChoice);
}

void DiePackageForm::addPackageFrame(QWidget *body)
{
    QGroupBox *frame = addFrame(body, "C2", QStringLiteral("C2"));
    QStringList packages;
    // The package list shows the table texts in table order. packageType later holds the picked
    // text, which findPackageType and checkPinCount match back to a row.
    for (const PackageType &p : packageTypeTable()) packages << QLatin1String(p.text);
    cmbC2_ = addChoiceList(frame, "cmbC2", QStringLiteral("Package Type"), packages, packageType, false);
    txtnpin_ = addBox(frame, "txtnpin", QLatin1String(model_.pinsCaption), {.holds = BoxHolds::Count});
    lblC2_ = addValueRow(frame, QStringLiteral("Package Failure Rate"), "lblC2");
    // Package texts run up to 86 characters: the list takes the frame's width.
    spanRow(cmbC2_);
}

void DiePackageForm::addLearningFrame(QWidget *body, FramePlace place)
{
    QGroupBox *frame = addFrame(body, "pL", QStringLiteral("pL"), place);
    addYearsBox(frame, QLatin1String(model_.yearsCaption));
    lbllf_ = addValueRow(frame, QStringLiteral("Learning Factor"), "lbllf");
}

void DiePackageForm::addQualityFrame(QWidget *body, FramePlace place)
{
    addQualityList(addFrame(body, "pQ", QStringLiteral("pQ"), place));
}

void DiePackageForm::addTemperatureFrame(QWidget *body, FramePlace place)
{
    QGroupBox *frame = addFrame(body, "pT", QStringLiteral("pT"), place);
    addEnergyBox(frame, QLatin1String(model_.energyCaption));
    addDeviceList(frame);
    addJunctionTemperatureBox(frame);
    lblpt_ = addValueRow(frame, QStringLiteral("Temperature Factor"), "lblpt");
}

void DiePackageForm::declareChecks()
{
    checkQuality();
    checkCount();
    checkYears();
    checkEnergy();
    checkDieComplexity();
    checkPackage();
    // checkOwnChoices is empty here, so the default order adds nothing between the package check
    // and the device check.
    checkOwnChoices();
    checkDevice();
    checkTemperature();
    checkPins(QStringLiteral("Input value for number of pin"));
    checkPinCount();
}

void DiePackageForm::checkDieComplexity()
{
    requirePick(c1List_, QLatin1String(model_.c1Message));
}

void DiePackageForm::checkPackage()
{
    requirePick(cmbC2_, QStringLiteral(" Choise package type"));
}

void DiePackageForm::checkPins(const QString &message)
{
    requireText(txtnpin_, message);
}

void DiePackageForm::checkPinCount()
{
    // One check per package, each with the package's own refusal.
    for (const PackageType &p : packageTypeTable()) {
        // p refers into the static table, which outlives the window. Only the row whose text
        // equals packageType can fire, so at most one pin message appears. For example, Cans with
        // 20 pins fails because 20 exceeds 16.
        addCheck({[this, &p] {
                      return packageType == QLatin1String(p.text)
                             && !pinCountAccepted(p, readCount(txtnpin_->text()));
                  },
                  QLatin1String(model_.eepromPinMessages ? p.eepromPinsMessage : p.pinsMessage),
                  MsgTitle::Program, txtnpin_});
    }
}

std::optional<double> DiePackageForm::computeRate()
{
    // C2 is recomputed only when packageType names a table row; with no pick it keeps its earlier
    // value. For example, Cans with 16 pins gives 3e-5 × 16^2.01 ≈ 0.0079.
    if (const PackageType *p = findPackageType(packageType)) {
        packageFailureRate = ::packageFailureRate(*p, readDecimal(txtnpin_->text()));
        showValue(lblC2_, packageFailureRate);
    }
    learningFactor = ::learningFactor(years());
    showValue(lbllf_, learningFactor);
    // For a known device, the temperature factor is narrowed to float and stored; otherwise the
    // stored πT stays as it was.
    if (const std::optional<double> tref = referenceTemperature(deviceChoice)) {
        temperatureFactor = float(::temperatureFactor(activationEnergy(), temperature(), *tref));
        showValue(lblpt_, temperatureFactor);
    }
    // partRate is virtual, so the EEPROM windows can add their cycling term to the same C2, πL and
    // πT computed above.
    return double(partRate(partCount()));
}

float DiePackageForm::partRate(double n)
{
    return dieAndPackageRate(temperatureFactor, dieComplexityFailureRate, packageFailureRate,
                             environmentFactor, qualityFactor, learningFactor, n);
}
