/*
 * Runs one step of the part count method: a window whose rows, tables, messages and product come
 * from a PartCountStepTable. onLoad reads the environment's load factor and fills the type and
 * quality lists. Picking a type reads its generic failure rate (and, for transistors, the key that
 * chooses the quality table). Picking a quality reads its factor. A pick arms the step, and
 * Calculate multiplies the factors by the count and adds the result to the running total that
 * t.total points at. It may also record a row for circuitName, and NEXT then shows the next step's
 * window.
 */
#include "core/partcount/partcountstep.h"

#include "core/platform/datasource.h"
#include "core/platform/fieldreading.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Transistor part types carry the minor section of MIL-HDBK-217F section 6
// whose quality factors apply: 6.3 to 6.5 share one table, 6.6 to 6.9 another.
const FactorTable lowFrequencyQualities{QStringLiteral("tr_345"), QStringLiteral("q_tr"),
                                        QStringLiteral("qf_tr")};
// qualityTableOfKey picks this table for keys 6 to 9, and lowFrequencyQualities for keys 3 to 5.
const FactorTable highFrequencyQualities{QStringLiteral("TR_6789"), QStringLiteral("q_tr"),
                                         QStringLiteral("qf_tr")};

// The key of the first transistor row of the part type, as a whole number;
// 0 when it is a number outside the whole numbers. The key is read as the
// stored text, so that only a key whose whole text is a number counts as one.
// No value after a failure of the data source or a key that is not a number
// (both reported).
std::optional<int> transistorKey(const TypeRates &types, const QString &partType)
{
    // The key is selected by part type and by the chosen environment, and cast to text so that
    // toSingle judges the stored text itself.
    const QString sql = QStringLiteral("select cast(key as varchar(255)) as key_text from %1"
                                       " where %2 = ? and %3 = ?")
                            .arg(types.rates.table, types.rates.keyColumn, types.envColumn);
    if (!openQuery(sql, {partType, environmentCode})) return std::nullopt;
    const std::optional<float> key = toSingle(sharedRecordset().field(QStringLiteral("key_text")));
    sharedRecordset().close();
    if (!key) {
        reportNotNumber(types.rates.table, QStringLiteral("key"),
                        partType + QStringLiteral("\", \"") + environmentCode);
        return std::nullopt;
    }
    // For example, key 4 gives 4, while 4.5 or 2000 gives 0, which selects no quality table. The
    // bound also keeps the int conversion in range.
    if (*key != std::trunc(*key) || std::fabs(*key) > 1000) return 0;
    return int(*key);
}

} // namespace

PartCountStep::PartCountStep(const PartCountStepTable &table)
    : Form(QLatin1String(table.className), table.caption), t(table)
{
    fixSizeToControls();
}

void PartCountStep::buildControls(QWidget *body)
{
    auto *grid = new QGridLayout(body);
    QLabel *heading = makeLabel(body, t.headingName, t.headingText);
    QFont large = heading->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    heading->setFont(large);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 0, 1, 2);

    // The label that the load factor fills shows the field's own text.
    const auto loadFactorShownBy = [this](bool environmentLabel) {
        // Only the label that the load factor fills shows double precision. With an environment
        // factor, that is environmentLabel; otherwise it is rateLabel.
        return t.loadFactor && t.loadFactor->isEnvironmentFactor == environmentLabel ? Precision::Double
                                                                                    : Precision::Single;
    };
    int row = 1;
    // The heading takes grid row 0. Each table row then gets its label in column 0 and its control
    // in column 1, in the order of t.rows.
    for (const StepRow &r : t.rows) {
        if (!r.label.isEmpty()) grid->addWidget(new QLabel(r.label, body), row, 0);
        // Builds a button named after the current row and wired to the given slot.
        auto button = [&](const QString &text, auto handler) {
            QPushButton *b = makeButton(body, r.name, text);
            connect(b, &QPushButton::clicked, this, handler);
            return b;
        };
        QWidget *control = nullptr;
        switch (r.role) {
        case StepControl::TypeList:
            control = typeList = makePickList(body, r.name);
            typeList->setMinimumContentsLength(40);
            connect(typeList, &PickList::picked, this, &PartCountStep::chooseType);
            break;
        case StepControl::QualityList:
            control = qualityList = makePickList(body, r.name);
            connect(qualityList, &PickList::picked, this, &PartCountStep::chooseQuality);
            break;
        case StepControl::RateLabel:
            control = rateLabel = makeValueLabel(body, r.name, loadFactorShownBy(false));
            break;
        case StepControl::EnvironmentLabel:
            control = environmentLabel = makeValueLabel(body, r.name, loadFactorShownBy(true));
            break;
        case StepControl::QualityLabel: control = qualityLabel = makeValueLabel(body, r.name); break;
        case StepControl::Result: control = resultLabel = makeValueLabel(body, r.name); break;
        case StepControl::CountBox: control = countBox = makeBox(body, r.name); break;
        case StepControl::Calculate:
            control = button(QStringLiteral("Calculate"), &PartCountStep::calculate);
            if (t.enterAndEscape) setDefaultButton(static_cast<QPushButton *>(control));
            break;
        case StepControl::Exit:
            control = button(QStringLiteral("EXIT"), &Form::closeForm);
            if (t.enterAndEscape) setCancelButton(static_cast<QPushButton *>(control));
            break;
        case StepControl::Next: control = button(QStringLiteral("NEXT"), &PartCountStep::goNext); break;
        }
        grid->addWidget(control, row++, 1);
    }
}

void PartCountStep::onLoad()
{
    // A step window is loaded once in a run: it starts from nothing read.
    genericFailureRate = qualityFactor = environmentFactor = 0;
    partTypeKey = 0;
    readyToAdd = false;
    loadFactorRead = false;
    qualityListTable.clear();
    // Only steps that ask for it start their shared total from zero.
    if (t.resetsTotalOnLoad) *t.total = 0;
    readLoadFactor();
    if (t.qualityListFirst) fillQualityList();
    fillTypeList();
    if (!t.qualityListFirst) fillQualityList();
}

void PartCountStep::readLoadFactor()
{
    if (!t.loadFactor) return;
    const LoadFactor &f = *t.loadFactor;
    const std::optional<FieldFactor> read = environmentFactorLookup(f.table, f.envColumn, f.column, environmentCode);
    // The load factor fills either the environment factor or the generic rate, as the table says.
    float &factor = f.isEnvironmentFactor ? environmentFactor : genericFailureRate;
    QLabel *label = f.isEnvironmentFactor ? environmentLabel : rateLabel;
    // On a failed read the factor is 0, the label is empty and loadFactorRead is false, so arm
    // never arms and calculate shows notArmedMessage.
    factor = read ? read->value : 0;
    label->setText(read ? read->text : QString());
    loadFactorRead = read.has_value();
}

void PartCountStep::fillTypeList()
{
    if (!t.types) return;
    const TypeRates &types = *t.types;
    std::optional<KeyFilter> filter;
    // Types with an environment column list only the chosen environment's types.
    if (!types.envColumn.isEmpty()) filter = KeyFilter{types.envColumn, environmentCode};
    if (const auto keys = fillKeyList(types.rates.table, types.rates.keyColumn, filter,
                                      types.sorted ? types.rates.keyColumn : QString()))
        typeList->addItems(*keys);
}

void PartCountStep::fillQualityList()
{
    if (t.quality) fillQualityList(*t.quality);
}

void PartCountStep::fillQualityList(const FactorTable &table)
{
    if (const auto keys = fillKeyList(table.table, table.keyColumn)) qualityList->addItems(*keys);
}

void PartCountStep::arm(bool emptyCount)
{
    if (t.loadFactor && !loadFactorRead) return;
    readyToAdd = true;
    if (emptyCount) countBox->clear();
    armingList()->focusOnChoice(countBox);
}

void PartCountStep::chooseType(const QString &text)
{
    const TypeRates &types = *t.types;
    // The rate row is found by type and, where the table has one, by environment.
    QList<KeyFilter> keys{{types.rates.keyColumn, text}};
    if (!types.envColumn.isEmpty()) keys.append({types.envColumn, environmentCode});
    bool missingRow = false;
    const bool ownMessage = !t.noRateMessage.isEmpty();
    std::optional<float> rate =
        factorLookupWhere(types.rates.table, types.rates.factorColumn, keys, !ownMessage, &missingRow);
    // A step with its own noRateMessage shows that message for a missing row and undoes the pick
    // instead of clearing what it holds.
    if (missingRow && ownMessage) {
        showMessage(this, t.noRateMessage, MsgTitle::Program);
        // Nothing changes: the list shows again the type whose rate the
        // step holds.
        typeList->undoPick();
        return;
    }
    // A transistor's rate counts only with the key that chooses its qualities.
    std::optional<int> key;
    if (rate && types.keySelectsQualityTable) {
        key = transistorKey(types, text);
        // Without a usable key the rate is dropped, so the pick is treated like a failed read.
        if (!key) rate.reset();
    }
    if (!keepReadablePick(typeList, rateLabel, rate)) {
        // Reported by the data layer: nothing read is left to add.
        genericFailureRate = 0;
        readyToAdd = false;
        return;
    }
    genericFailureRate = *rate;
    rateLabel->setText(shortText(genericFailureRate));
    if (types.keySelectsQualityTable) {
        // For example, key 4 rebuilds the list from tr_345. Key 0 or 10 gives no table, and the
        // quality list keeps its entries.
        partTypeKey = *key;
        if (const std::optional<FactorTable> qualities = qualityTableOfKey()) rebuildQualityList(*qualities);
    }
    // Most steps empty the count on a new type, but steps with armingKeepsCount keep it.
    arm(!t.armingKeepsCount);
}

std::optional<FactorTable> PartCountStep::qualityTableOfKey() const
{
    if (partTypeKey >= 3 && partTypeKey <= 5) return lowFrequencyQualities;
    if (partTypeKey >= 6 && partTypeKey <= 9) return highFrequencyQualities;
    return std::nullopt;
}

void PartCountStep::rebuildQualityList(const FactorTable &table)
{
    // A factor of the other table does not belong to any quality of this one.
    if (table.table != qualityListTable) {
        qualityFactor = 0;
        qualityLabel->clear();
    }
    // qualityListTable is cleared on load, so the first rebuild always resets the factor.
    qualityListTable = table.table;
    qualityList->clearText();
    qualityList->clear();
    fillQualityList(table);
}

void PartCountStep::chooseQuality(const QString &text)
{
    // Steps without a type list are armed by the quality pick.
    if (!t.types) arm(true);
    // A fixed quality table wins; otherwise the transistor key's table is used. With neither (no
    // type picked yet, or a key outside 3 to 9) the pick is ignored.
    const std::optional<FactorTable> table = t.quality ? t.quality : qualityTableOfKey();
    if (!table) return;
    const std::optional<float> factor = keepReadablePick(
        qualityList, qualityLabel, factorLookup(table->table, table->factorColumn, table->keyColumn, text));
    // A failed read leaves the factor at 0, which calculate refuses.
    qualityFactor = factor.value_or(0);
    if (factor) qualityLabel->setText(shortText(qualityFactor));
}

double PartCountStep::addition(double count) const
{
    const double q = qualityFactor, rate = genericFailureRate, env = environmentFactor;
    // The three cases multiply the same factors in the order that the step's table names.
    switch (t.product) {
    case StepProduct::QualityCountRate: return q * count * rate;
    case StepProduct::RateQualityCount: return rate * q * count;
    case StepProduct::QualityCountRateEnvironment: return q * count * rate * env;
    }
    return 0;
}

void PartCountStep::calculate()
{
    if (!readyToAdd) {
        showMessage(this, t.notArmedMessage);
        return;
    }
    if (!isNumeric(countBox->text())) {
        showMessage(this, t.countMessage);
        countBox->clear();
        countBox->setFocus();
        return;
    }
    if (qualityFactor == 0) {
        showMessage(this, QStringLiteral("Choise QF"));
        qualityList->setFocus();
        return;
    }
    // For example, quality 2, count 3 and rate 0.5 give 3; added to a total of 1.5, that makes
    // 4.5.
    const float total = float(addition(readCount(countBox->text())) + double(*t.total));
    // A product beyond single precision would be shown, recorded and summed
    // as if it were a rate: refused, and the step stays armed.
    if (!std::isfinite(total)) {
        showMessage(this, invalidResultMessage);
        return;
    }
    // If recording fails, the total stays as it was and the step stays armed.
    if (t.recordsRows && !appendPartRecord(t.caption, total, std::nullopt, circuitName)) return;
    *t.total = total;
    resultLabel->setText(shortText(total));
    // Disarming makes each pick add only once; the next addition needs a new pick.
    readyToAdd = false;
}

// The list whose pick arms the step: the type list where there is one, the quality list otherwise.
PickList *PartCountStep::armingList() const { return t.types ? typeList : qualityList; }

void PartCountStep::goNext()
{
    // Only a zero total asks; answering Yes returns to the list so the user can choose.
    if (*t.total == 0 && askYesNo(this, t.nextQuestion)) {
        armingList()->setFocus();
        return;
    }
    // The next window is shown before this one hides, as in the environment window.
    t.next().showForm();
    hideForm();
}

void PartCountStep::onUnload()
{
    // Closes the windows that the table names when this step unloads.
    for (FormRef window : t.closesOnUnload) window().closeForm();
}
