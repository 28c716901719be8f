#include "models/microcircuits/microcircuitform.h"

#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/microcircuits/microcircuitformulas.h"

#include <QGroupBox>
#include <QLabel>

MicrocircuitForm::MicrocircuitForm(const QString &className, const QString &caption)
    : PartStressForm(className, caption,
                     EnvironmentSource::byType(QStringLiteral("PE_micro"), QStringLiteral("type"),
                                               QStringLiteral("pe"), microcircuitType),
                     Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next microcircuit"));
}

PickList *MicrocircuitForm::addQualityList(QWidget *container)
{
    cmbq_ = addFactorList(container, "cmbq", QStringLiteral("Quality"),
                          {QStringLiteral("Qmicro"), QStringLiteral("quality"), QStringLiteral("pq")},
                          qualityFactor, "lblq", QStringLiteral("Quality Factor"), false);
    return cmbq_;
}

QLineEdit *MicrocircuitForm::addEnergyBox(QWidget *container, const QString &caption)
{
    txteff_ = addBox(container, "txteff", caption,
                     boxtests::notNegative(QStringLiteral("Input value > 0"), false));
    return txteff_;
}

QLineEdit *MicrocircuitForm::addJunctionTemperatureBox(QWidget *container)
{
    txtt_ = addBox(container, "txtt", QStringLiteral("Junction Temperature"),
                   boxtests::range(0, 175, QStringLiteral("Input value between 0 and 175 "), false));
    return txtt_;
}

QLineEdit *MicrocircuitForm::addYearsBox(QWidget *container, const QString &caption)
{
    txty_ = addBox(container, "txty", caption,
                   boxtests::notNegative(QStringLiteral("Input value > 0"), false));
    return txty_;
}

PickList *MicrocircuitForm::addDeviceList(QWidget *container)
{
    cmbdev_ = addChoiceList(container, "cmbdev", QStringLiteral("Devices"),
                            {QLatin1String(kDeviceSilicon), QLatin1String(kDeviceGaAs)}, deviceChoice,
                            false);
    return cmbdev_;
}

QLineEdit *MicrocircuitForm::addCountBox(QWidget *container, const char *name, const QString &caption)
{
    count_ = addBox(container, name, caption, boxtests::count());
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
double MicrocircuitForm::junctionTemperature() const { return readDecimal(txtt_->text()); }
double MicrocircuitForm::years() const { return readDecimal(txty_->text()); }
double MicrocircuitForm::partCount() const { return readCount(count_->text()); }

// ---------------------------------------------------------------------------

DiePackageForm::DiePackageForm(const QString &className, const QString &caption, DiePackageModel model)
    : MicrocircuitForm(className, caption), model_(model)
{
}

void DiePackageForm::declare(QWidget *body)
{
    addDieFrame(body);
    addPackageFrame(body);
    if (model_.temperatureFirst) {
        addTemperatureFrame(body);
        addQualityFrame(body);
        addLearningFrame(body);
    } else {
        addLearningFrame(body);
        addQualityFrame(body);
        addTemperatureFrame(body);
    }
    addFrames(body);
    addEnvironmentLabel(body, "lblenv");
    addCountBox(body, model_.count, QLatin1String(model_.countCaption));
    addButtons(body, model_.calculate, model_.back, model_.result);

    // Values that "Calculate" computes start anew with the window.
    resetsOnLoad(packageFailureRate);
    resetsOnLoad(learningFactor);
    resetsOnLoad(temperatureFactor);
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
    for (const PackageType &p : packageTypeTable()) packages << QLatin1String(p.text);
    cmbC2_ = addChoiceList(frame, "cmbC2", QStringLiteral("Package Type"), packages, packageType, false);
    txtnpin_ = addBox(frame, "txtnpin", QLatin1String(model_.pinsCaption), {});
    lblC2_ = addValueRow(frame, QStringLiteral("Package Failure Rate"), "lblC2");
}

void DiePackageForm::addLearningFrame(QWidget *body)
{
    QGroupBox *frame = addFrame(body, "pL", QStringLiteral("pL"));
    addYearsBox(frame, QLatin1String(model_.yearsCaption));
    lbllf_ = addValueRow(frame, QStringLiteral("Learning Factor"), "lbllf");
}

void DiePackageForm::addQualityFrame(QWidget *body)
{
    addQualityList(addFrame(body, "pQ", QStringLiteral("pQ")));
}

void DiePackageForm::addTemperatureFrame(QWidget *body)
{
    QGroupBox *frame = addFrame(body, "pT", QStringLiteral("pT"));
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
    if (const PackageType *p = findPackageType(packageType)) {
        packageFailureRate = ::packageFailureRate(*p, readDecimal(txtnpin_->text()));
        lblC2_->setText(shortText(packageFailureRate));
    }
    learningFactor = ::learningFactor(years());
    lbllf_->setText(shortText(learningFactor));
    if (const std::optional<double> tref = referenceTemperature(deviceChoice)) {
        temperatureFactor = float(::temperatureFactor(activationEnergy(), junctionTemperature(), *tref));
        lblpt_->setText(shortText(temperatureFactor));
    }
    lastRate = partRate(partCount());
    return double(lastRate);
}

float DiePackageForm::partRate(double n)
{
    return dieAndPackageRate(temperatureFactor, dieComplexityFailureRate, packageFailureRate,
                             environmentFactor, qualityFactor, learningFactor, n);
}
