/*
 * Shared base of the resistor windows. ResistorForm supplies the environment factor and helpers
 * that add the quality, range, base-rate and closing rows and register "Calculate"'s checks.
 * FixedResistorForm and VariableResistorForm lay out a whole window from a model struct and run
 * "Calculate" through the virtual baseRate and partRate hooks. Each declare adds its controls
 * before its require calls, because those calls name the lists and boxes that are checked.
 */
#include "models/resistors/resistorform.h"

#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/resistors/resistorformulas.h"

#include <QGroupBox>
#include <QLabel>

ResistorForm::ResistorForm(const QString &className, const QString &caption, Precision precision)
    : RatedForm(className, caption,
                     EnvironmentSource::byType(QStringLiteral("PSM_RESISTORS"), QStringLiteral("type"),
                                               QStringLiteral("PE"), resistorType),
                     precision)
{
    // This message covers every resistor window; a subclass constructor may replace it.
    setNotArmedMessage(QStringLiteral("Press back button or choose next resistor"));
}

PickList *ResistorForm::addQualityFrame(QWidget *body, const QString &table, bool arms, FramePlace place)
{
    // Every quality frame uses the same control names and writes its factor into qualityFactor,
    // from the pq column of rows matched on quality.
    QGroupBox *frame = addFrame(body, "pQ", QStringLiteral("pQ"), place);
    return addFactorList(frame, "cmbq", QStringLiteral("Quality"),
                         {table, QStringLiteral("quality"), QStringLiteral("pq")}, qualityFactor,
                         "lblq", QStringLiteral("Quality Factor"), arms);
}

PickList *ResistorForm::addRangeFrame(QWidget *body, const QString &table, float &factor, bool arms,
                                      const QString &caption)
{
    QGroupBox *frame = addFrame(body, "pR", QStringLiteral("pR"));
    // The factor is taken by reference, so the caller chooses which member the range pick fills.
    return addFactorList(frame, "cmbpr", caption,
                         {table, QStringLiteral("resrange"), QStringLiteral("pR")}, factor, "lblpr",
                         QStringLiteral("Resistance Factor"), arms);
}

void ResistorForm::addBaseRateRows(QWidget *fb, double limit, bool stressArmsOnLeave,
                                   const QString &stressCaption)
{
    // The rows stand in this order inside fb: temperature, stress, then the base-rate label.
    addTemperatureBox(fb, limit);
    addStressBox(fb, stressCaption, stressArmsOnLeave);
    addBaseRateLabel(fb);
}

void ResistorForm::addClosingRows(QWidget *body, const ResistorControls &controls, bool countArmsOnLeave)
{
    addEnvironmentLabel(body, "lblenv");
    addCountBox(body, controls.count, QStringLiteral("Number of R"), countArmsOnLeave);
    addButtons(body, controls.calculate, controls.back, controls.result, controls.backOrder);
}

void ResistorForm::requireQuality(PickList *cmbq)
{
    // Registers "Calculate"'s check on qualityFactor, naming cmbq as the control it concerns.
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbq);
}

void ResistorForm::requireStyle(PickList *cmbstyle)
{
    requirePick(cmbstyle, QStringLiteral(" Choise style"));
}

// ---------------------------------------------------------------------------

FixedResistorForm::FixedResistorForm(const QString &className, const QString &caption,
                                     Precision precision, FixedResistorModel model)
    : ResistorForm(className, caption, precision), model_(model)
{
}

void FixedResistorForm::declare(QWidget *body)
{
    QGroupBox *fb = addFrame(body, "fb", QStringLiteral("fb"));
    PickList *cmbstyle = addStyleList(fb);
    // The stress box never arms a fixed window on leave.
    addBaseRateRows(fb, model_.temperatureLimit, false,
                    QStringLiteral("Ratio of Operating Power to Rated Power"));
    PickList *cmbq = addQualityFrame(body, QLatin1String(model_.qualityTable), false);
    // Only the range pick arms a fixed window: quality and count do not.
    addRangeFrame(body, QLatin1String(model_.rangeTable), resistanceFactor, true);
    addClosingRows(body, model_.controls, false);

    requireQuality(cmbq);
    requireBoxes(QStringLiteral("Input value for number of C"));
    // A window armed by its range with no style picked has no base failure
    // rate to compute.
    if (cmbstyle) requireStyle(cmbstyle);
}

std::optional<double> FixedResistorForm::computeRate()
{
    // The refusal comes first, so a refused temperature leaves lblfr unchanged and yields no
    // result.
    if (temperatureRefused()) return std::nullopt;
    // baseFailureRate is stored before partRate runs, because the subclass's partRate reads it.
    baseFailureRate = showBaseRate(baseRate(temperature(), stress()));
    return partRate(partCount());
}

// ---------------------------------------------------------------------------

VariableResistorForm::VariableResistorForm(const QString &className, const QString &caption,
                                           VariableResistorModel model)
    : ResistorForm(className, caption, Precision::Single), model_(model)
{
}

void VariableResistorForm::declare(QWidget *body)
{
    using namespace arming;
    const VariableResistorModel &m = model_;
    QGroupBox *fb = addFrame(body, "fb", QStringLiteral("fb"));
    PickList *cmbstyle = addStyleList(fb);
    // Each arming bit of the model is masked out of m.arms and passed as a flag.
    addBaseRateRows(fb, m.temperatureLimit, m.arms & LeavingStress, QLatin1String(m.stressCaption));

    QGroupBox *pTAPS = addFrame(body, "pTAPS", QStringLiteral("pTAPS"));
    // A negative taps value is refused. Whether a non-numeric text is emptied depends on the
    // model.
    taps_ = addBox(pTAPS, m.tapsBox, QLatin1String(m.tapsCaption),
                   {.tests = boxtests::notNegative(QStringLiteral("Input value > 0"), m.tapsEmptiedWhenNotNumber),
                    .armsOnLeave = bool(m.arms & LeavingTaps),
                    .holds = BoxHolds::Count});
    lbltaps_ = addValueRow(pTAPS, QLatin1String(m.tapsFactorCaption), "lbltaps");

    // The lists are filled in this order: quality, range, class, voltage;
    // their frames make a second column.
    PickList *cmbq = addQualityFrame(body, QLatin1String(m.qualityTable), m.arms & QualityPick,
                                     FramePlace::NewColumn);
    PickList *cmbpr = addRangeFrame(body, QLatin1String(m.rangeTable), resistanceFactor,
                                    m.arms & RangePick, QLatin1String(m.rangeCaption));
    // The class frame exists only when the model names a class table. Otherwise cmbconcl stays
    // null and its check is skipped.
    PickList *cmbconcl = nullptr;
    if (m.classTable) {
        QGroupBox *pC = addFrame(body, "pC", QStringLiteral("pC"));
        cmbconcl = addFactorList(pC, "cmbconcl", QStringLiteral("Construction Class"),
                                 {QLatin1String(m.classTable), QStringLiteral("conclass"),
                                  QStringLiteral("pc")},
                                 constructionClassFactor, "lblconcl",
                                 QStringLiteral("Construction Class Factor"), m.arms & ClassPick);
    }
    QGroupBox *pV = addFrame(body, "pV", QStringLiteral("pV"));
    PickList *voltage = addFactorList(pV, m.voltageList, QStringLiteral("Applied Voltage/Rated Voltage"),
                                      {QLatin1String(m.voltageTable), QLatin1String(m.voltageKey),
                                       QStringLiteral("pv")},
                                      voltageFactor, m.voltageLabel, QStringLiteral("Voltage Factor"),
                                      m.arms & VoltagePick);
    addClosingRows(body, m.controls, m.arms & LeavingCount);

    requireQuality(cmbq);
    if (cmbstyle) requireStyle(cmbstyle);
    // The range factor is checked only in models that ask for it.
    if (m.checksRange)
        requireFactor(resistanceFactor, QStringLiteral(" Choise resistance range"), cmbpr);
    if (cmbconcl)
        requireFactor(constructionClassFactor, QStringLiteral(" Choise Construction Calss"), cmbconcl);
    requireFactor(voltageFactor, QStringLiteral(" Choise appl. voltage/rated voltage"), voltage);
    requireBoxes(QLatin1String(m.countMessage));
}

std::optional<double> VariableResistorForm::computeRate()
{
    // The taps factor is computed and shown before the style's rated
    // temperature is checked; an empty taps box counts 0 taps.
    potentiometerTapsFactor = ::potentiometerTapsFactor(readDecimal(taps_->text()));
    showValue(lbltaps_, potentiometerTapsFactor);
    if (temperatureRefused()) return std::nullopt;
    baseFailureRate = showBaseRate(baseRate(temperature(), stress()));
    // The model's part rate is converted to double on return.
    return double(partRate(partCount()));
}
