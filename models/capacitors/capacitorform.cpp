/*
 * Builds one capacitor window from its CapacitorWindow declaration and from the model row with the
 * same class name. declare lays out the frames, then registers the "Calculate" checks. computeRate
 * finds the chosen style's rating, applies its temperature refusal and computes λb with
 * capacitorBaseRate. It then multiplies the factors that the lists, boxes and environment source
 * have stored in the form's fields.
 */
#include "models/capacitors/capacitorform.h"

#include "core/runvalues.h"

#include <QGroupBox>

namespace {

// The window's row of capacitorModels(), by its class name. A name without
// a row stops the program as the window is made, in every build.
const CapacitorModel &modelOf(const char *window)
{
    const CapacitorModel *model = capacitorModel(QLatin1String(window));
    if (!model) qFatal("The capacitor window %s has no model: capacitorModels() has no row of that name.", window);
    return *model;
}

QString text(const char *s) { return QString::fromUtf8(s); }

} // namespace

// The environment factor comes from PSM_CAPACITORS, column PE, on the row whose type equals
// capacitorType, the menu's last capacitor pick.
CapacitorForm::CapacitorForm(const CapacitorWindow &window)
    : RatedForm(QLatin1String(window.window), text(window.caption),
                     EnvironmentSource::byType(QStringLiteral("PSM_CAPACITORS"), QStringLiteral("type"),
                                               QStringLiteral("PE"), capacitorType),
                     Precision::Single),
      window_(window), model_(modelOf(window.window))
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next capacitor"));
}

void CapacitorForm::declare(QWidget *body)
{
    const CapacitorWindow &w = window_;

    // Frame "fb": the style list, T, S and λb.
    QGroupBox *fb = addFrame(body, "Frame1", QStringLiteral("fb"));
    // The controls are built anew at each Load.
    styles_ = nullptr;
    // Both pointers are tested later, by the required checks and by computeRate's refusal, so they
    // must hold only controls made by this build.
    capacitance_ = nullptr;
    if (model_.hasStyleList()) {
        QStringList texts;
        for (const CapacitorRating &r : model_.ratings) texts << text(r.style);
        styles_ = addChoiceList(fb, w.styleList, text(w.styleCaption), texts, chosenStyle, !w.armedByQuality);
    }
    // Every model has at least one rating. For a window without a style list it is the only one,
    // and its limit and refusal bound the box when temperatureBoundedOnLeaving is set.
    const CapacitorRating &onlyRating = model_.ratings.front();
    std::vector<BoxTest> temperatureTests =
        w.temperatureBoundedOnLeaving
            ? boxtests::range(0, onlyRating.limit, text(onlyRating.refusal), true)
            : boxtests::notNegative(QStringLiteral("Input value > 0 "), !w.temperatureKeptWhenNotNumber);
    QLineEdit *txtt = addTemperatureBox(fb, std::move(temperatureTests), text(w.temperatureCaption));
    QLineEdit *txts = addStressBox(fb, text(w.stressCaption), false);
    if (w.stressBesideTemperature) {
        placeBeside(txtt, txts);
        txts->setMinimumWidth(txtt->sizeHint().width());
    }
    addBaseRateLabel(fb, text(w.baseRateUnit), text(w.baseRateCaption),
                     model_.baseRate.heldInSingle ? Precision::Single : Precision::Double);
    // Style texts run up to 153 characters: the list takes the frame's width.
    if (styles_) spanRow(styles_);

    // Frames "pCV" and "pQ" side by side, then the extra list's frame.
    PickList *cmbq = nullptr;
    // Capacitance comes first unless the quality frame stands on the left; without a capacitance
    // frame the quality frame goes below, having nothing to stand beside.
    if (w.qualityFrameLeft) {
        cmbq = addQualityFrame(body, FramePlace::Below);
        addCapacitanceFrame(body, FramePlace::Beside);
    } else {
        addCapacitanceFrame(body, FramePlace::Below);
        cmbq = addQualityFrame(body, model_.capacitance ? FramePlace::Beside : FramePlace::Below);
    }
    PickList *extra = nullptr;
    if (w.extra) {
        const CapacitorExtraList &e = *w.extra;
        QGroupBox *frame = addFrame(body, e.frame, text(e.frame), FramePlace::Beside);
        extra = addFactorList(frame, e.list, text(e.caption),
                              {text(e.table), text(e.keyColumn), text(e.factorColumn)}, extraFactor, e.label,
                              text(e.labelCaption), false);
    }

    addEnvironmentLabel(body, "lblenv");
    QLineEdit *count = addCountBox(body, w.count, QStringLiteral("Number of C"));
    ButtonTexts texts;
    texts.calculate = text(w.calculateText);
    texts.unit = text(w.resultUnit);
    texts.resultBelow = w.resultBelowButtons;
    addButtons(body, w.calculate, w.back, w.result, BackOrder::MenuThenClose, texts);

    // "Calculate", in this order.
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbq);
    requireText(count, QStringLiteral("Input value for number of C"));
    // capacitance_ is null when the model has no capacitance factor, and styles_ when it has no
    // style list, so those checks drop out.
    if (capacitance_) requireText(capacitance_, QStringLiteral("Input value for Cap"));
    if (styles_) requirePick(styles_, text(w.styleMissing));
    if (extra) requireFactor(extraFactor, text(w.extra->missing), extra);
    requireText(txtt, QStringLiteral("Input value for T"));
    requireText(txts, QStringLiteral("Input value for S"));
}

void CapacitorForm::addCapacitanceFrame(QWidget *body, FramePlace place)
{
    if (!model_.capacitance) return;
    const CapacitorWindow &w = window_;
    const CapacitanceFactorModel cv = *model_.capacitance;
    QGroupBox *frame = addFrame(body, "Frame2", QStringLiteral("pCV"), place);
    BoxOptions options;
    // A capacitance of 0 would make the part's failure rate 0: it is refused
    // with the message for values below 0.
    options.tests = {boxtests::notNumber(w.capacitanceEmptiedWhenNotNumber ? OnRefusal::Empty : OnRefusal::Keep),
                     boxtests::below(Reader::Decimal, 0, text(w.capacitanceNotPositive), OnRefusal::Empty, true)};
    // Leaving the box computes πCV = a·C^b into capacitanceFactor; :: is needed because the member
    // field of that name hides the free function. E.g. frmC1 (a 1.2, b 0.095) with C = 1 gives
    // 1.2.
    options.factor = LeaveFactor{[cv](double c) { return double(::capacitanceFactor(cv, c)); },
                                 capacitanceFactor, w.capacitanceLabel, text(w.capacitanceFactorCaption)};
    capacitance_ = addBox(frame, w.capacitanceBox, text(w.capacitanceCaption), std::move(options));
}

PickList *CapacitorForm::addQualityFrame(QWidget *body, FramePlace place)
{
    const CapacitorWindow &w = window_;
    QGroupBox *frame = addFrame(body, "Frame3", QStringLiteral("pQ"), place);
    // Reads the quality and pq columns of the window's quality table into qualityFactor; with
    // armedByQuality this list, not the style list, arms the window.
    return addFactorList(frame, "cmbq", text(w.qualityCaption),
                         {text(w.qualityTable), QStringLiteral("quality"), QStringLiteral("pq")}, qualityFactor,
                         "lblq", text(w.qualityFactorCaption), w.armedByQuality);
}

QString CapacitorForm::temperatureRefusal(double t) const
{
    const CapacitorRating *rating = capacitorRating(model_, chosenStyle);
    // Empty, so no refusal, when there is no rating, when the box already bounds T, or when T does
    // not exceed the limit: for style CA (85), T = 85 passes and T = 90 gives " must be between 0
    // and 85".
    if (!rating || window_.temperatureBoundedOnLeaving || !(t > rating->limit)) return QString();
    return text(rating->refusal);
}

std::optional<double> CapacitorForm::computeRate()
{
    const CapacitorRating *rating = capacitorRating(model_, chosenStyle);
    // The style list's check comes first: a picked style always has its rating.
    if (!rating) {
        // A model without a style list always gets its one rating back, so reaching here means the
        // style list exists and styles_ is not null.
        refuse(text(window_.styleMissing), MsgTitle::Caption, styles_);
        return std::nullopt;
    }
    if (temperatureRefused(rating->refusalEmptiesBox ? OnRefusal::Empty : OnRefusal::Keep)) return std::nullopt;
    const double t = temperature();
    const double lambdaB = capacitorBaseRate(model_.baseRate, rating->tm, t, stress());
    // A single-precision model's λb is rounded to float before showBaseRate, so the kept value has
    // the model's precision.
    baseFailureRate = model_.baseRate.heldInSingle ? double(showBaseRate(float(lambdaB))) : showBaseRate(lambdaB);

    // A window without a capacitance or an extra factor multiplies by 1
    // in its place, which leaves the product unchanged to the last bit.
    const double cv = model_.capacitance ? double(capacitanceFactor) : 1.0;
    const double extra = window_.extra ? double(extraFactor) : 1.0;
    // E.g. πE 1, πQ 1, N 2, λb 0.001744, πCV 1.2 and no extra list give 0.0041856.
    return double(productRoundedOnce({environmentFactor, qualityFactor, partCount(), baseFailureRate, cv, extra}));
}

std::optional<QString> CapacitorForm::subType() const
{
    if (!model_.hasStyleList()) return std::nullopt;
    return chosenStyle;
}
