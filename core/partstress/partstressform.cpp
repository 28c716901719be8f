#include "core/partstress/partstressform.h"

#include "core/platform/datasource.h"
#include "core/methods.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <cmath>

EnvironmentSource EnvironmentSource::byType(const QString &table, const QString &typeColumn,
                                            const QString &factorColumn, const QString &typeText)
{
    return {ByType, table, typeColumn, factorColumn, &typeText};
}

EnvironmentSource EnvironmentSource::byEnvironment(const QString &table, const QString &envColumn,
                                                   const QString &factorColumn)
{
    return {ByEnvironment, table, envColumn, factorColumn, nullptr};
}

namespace boxtests {

std::vector<BoxTest> count(const QString &notNumberMessage)
{
    return {
        {[](const QString &t) { return !(readCount(t) > 0); },
         QStringLiteral("number must be positive"), MsgTitle::Program, false},
        {[](const QString &t) { return !isNumeric(t); }, notNumberMessage, MsgTitle::Caption, true},
    };
}

std::vector<BoxTest> range(double low, double high, const QString &message, bool emptyWhenNotNumber)
{
    return {
        {[](const QString &t) { return !isNumeric(t); }, QStringLiteral("enter number"),
         MsgTitle::Program, emptyWhenNotNumber},
        {[low, high](const QString &t) {
             const double v = readDecimal(t);
             return v < low || v > high;
         },
         message, MsgTitle::Program, true},
    };
}

std::vector<BoxTest> stressRatio()
{
    return range(0, 0.9, QStringLiteral("Input value between 0 and 0.9"), false);
}

std::vector<BoxTest> notNegative(const QString &message, bool emptyWhenNotNumber)
{
    return {
        {[](const QString &t) { return !isNumeric(t); }, QStringLiteral("enter number"),
         MsgTitle::Program, emptyWhenNotNumber},
        {[](const QString &t) { return readDecimal(t) < 0; }, message, MsgTitle::Program, true},
    };
}

} // namespace boxtests

PartStressForm::PartStressForm(const QString &className, const QString &caption,
                               EnvironmentSource environment, Precision precision)
    : Form(className, caption), environment_(std::move(environment)), precision_(precision)
{
}

void PartStressForm::buildControls(QWidget *body)
{
    dataLists_.clear();
    listFactors_.clear();
    choices_.clear();
    checks_.clear();
    lblenv_ = nullptr;
    result_ = nullptr;
    firstFocus_ = nullptr;
    body_ = body;
    auto *layout = new QVBoxLayout(body);
    auto *main = new QWidget(body);
    new QGridLayout(main);
    layout->addWidget(main);
    body->setProperty("mainArea", QVariant::fromValue<QObject *>(main));
    declare(body);
    // The frames come first, then the rows of the window's main area (the
    // environment factor, the number of parts, the buttons and the result).
    layout->removeWidget(main);
    layout->addWidget(main);
}

QGridLayout *PartStressForm::gridOf(QWidget *container)
{
    if (container == body_)
        container = qobject_cast<QWidget *>(body_->property("mainArea").value<QObject *>());
    return qobject_cast<QGridLayout *>(container->layout());
}

QGroupBox *PartStressForm::addFrame(QWidget *body, const char *name, const QString &title)
{
    auto *frame = new QGroupBox(title, body);
    frame->setObjectName(QLatin1String(name));
    new QGridLayout(frame);
    body->layout()->addWidget(frame);
    return frame;
}

void PartStressForm::addRow(QWidget *container, const QString &caption, QWidget *control, QLabel *after)
{
    QGridLayout *grid = gridOf(container);
    const int row = grid->rowCount();
    if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, container), row, 0);
    if (control) grid->addWidget(control, row, 1);
    if (after) grid->addWidget(after, row, 2);
}

QLabel *PartStressForm::addUnitRow(QWidget *container, const QString &caption, const char *valueName)
{
    QLabel *value = makeValueLabel(container, valueName);
    addRow(container, caption, value, new QLabel(QStringLiteral("Failures/mil Hours"), container));
    return value;
}

QLabel *PartStressForm::addValueRow(QWidget *container, const QString &caption, const char *name)
{
    QLabel *value = makeValueLabel(container, name);
    addRow(container, caption, value);
    return value;
}

QLabel *PartStressForm::addEnvironmentLabel(QWidget *container, const char *name, const QString &caption)
{
    lblenv_ = addValueRow(container, caption, name);
    return lblenv_;
}

PickList *PartStressForm::addFactorList(QWidget *container, const char *name, const QString &caption,
                                        const FactorTable &table, float &factor,
                                        const char *labelName, const QString &labelCaption,
                                        bool arms, QString *chosen)
{
    PickList *list = makePickList(container, name);
    addRow(container, caption, list);
    QLabel *label = addValueRow(container, labelCaption, labelName);
    dataLists_.push_back({list, table, &factor, label, chosen});
    listFactors_.push_back(&factor);
    if (chosen) choices_.push_back(chosen);
    connect(list, &PickList::picked, this, [this, table, &factor, label, chosen, arms](const QString &text) {
        if (chosen) *chosen = text;
        const std::optional<float> value = factorLookup(table.table, table.factorColumn,
                                                        table.keyColumn, text);
        factor = value.value_or(0.0f);
        label->setText(value ? shortText(factor) : QString());
        // A factor that could not be read stops the pick: it does not arm.
        if (arms && value) readyToAdd = true;
    });
    return list;
}

PickList *PartStressForm::addChoiceList(QWidget *container, const char *name, const QString &caption,
                                        const QStringList &items, QString &chosen, bool arms)
{
    PickList *list = makePickList(container, name);
    list->addItems(items);
    addRow(container, caption, list);
    choices_.push_back(&chosen);
    connect(list, &PickList::picked, this, [this, &chosen, arms](const QString &text) {
        chosen = text;
        if (arms) readyToAdd = true;
    });
    return list;
}

QLineEdit *PartStressForm::addBox(QWidget *container, const char *name, const QString &caption,
                                  std::vector<BoxTest> tests, bool armsOnLeave)
{
    QLineEdit *box = makeBox(container, name);
    addRow(container, caption, box);
    addLeaveCheck(box, [this, box, tests = std::move(tests), armsOnLeave] {
        return leaveCheck(box, tests, armsOnLeave);
    });
    return box;
}

bool PartStressForm::leaveCheck(QLineEdit *box, const std::vector<BoxTest> &tests, bool arms)
{
    bool passed = true;
    for (const BoxTest &test : tests) {
        if (!test.fails(box->text())) continue;
        showMessage(this, test.message, test.title);
        if (test.emptiesBox) box->clear();
        passed = false;
        break;
    }
    if (arms) readyToAdd = true;
    return passed;
}

void PartStressForm::addButtons(QWidget *container, const char *calculateName, const char *backName,
                                const char *resultName, bool backCloses)
{
    backCloses_ = backCloses;
    result_ = addUnitRow(container, QString(), resultName);
    QPushButton *calculateButton = makeButton(container, calculateName, QStringLiteral("Calculate"));
    QPushButton *backButton = makeButton(container, backName, QStringLiteral("Back"));
    addRow(container, QString(), calculateButton, nullptr);
    gridOf(container)->addWidget(backButton, gridOf(container)->rowCount() - 1, 2);
    firstFocus_ = calculateButton;
    connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
    connect(backButton, &QPushButton::clicked, this, [this] { back(); });
}

void PartStressForm::requireFactor(const float &factor, const QString &message, PickList *list)
{
    addCheck({[&factor] { return factor == 0; }, message, MsgTitle::Caption, list});
}

void PartStressForm::requirePick(PickList *list, const QString &message, MsgTitle title)
{
    addCheck({[list] { return list->text().isEmpty(); }, message, title, list});
}

void PartStressForm::requireText(QLineEdit *box, const QString &message)
{
    addCheck({[box] { return box->text().isEmpty(); }, message, MsgTitle::Program, box});
}

void PartStressForm::onLoad()
{
    // The values that the lists and boxes set start anew with the controls.
    for (float *f : listFactors_) *f = 0;
    for (QString *c : choices_) c->clear();
    readyToAdd = false;
    environmentFactor = 0;

    switch (environment_.kind) {
    case EnvironmentSource::ByType:
        if (!environmentFactorQuery(environment_.table, environment_.keyColumn,
                                    environment_.factorColumn, *environment_.typeText,
                                    environmentFactor, lblenv_))
            environmentFactor = 0;
        break;
    case EnvironmentSource::ByEnvironment:
        if (const auto value = environmentFactorLookup(environment_.table, environment_.keyColumn,
                                                       environment_.factorColumn)) {
            environmentFactor = value->value;
            if (lblenv_) lblenv_->setText(value->text);
        }
        break;
    case EnvironmentSource::None:
        break;
    }
    for (const DataList &d : dataLists_)
        if (!fillKeyList(d.list, d.table.table, d.table.keyColumn)) break;
    // The window opens on the first list it shows (topmost, then leftmost),
    // not in a box whose check would refuse the empty text as soon as the
    // user clicks elsewhere.
    QWidget *first = firstFocus_;
    QPoint firstAt;
    for (PickList *list : findChildren<PickList *>()) {
        const QPoint at = list->mapTo(this, QPoint(0, 0));
        if (first == firstFocus_ || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = list;
            firstAt = at;
        }
    }
    if (first) first->setFocus();
}

void PartStressForm::calculate()
{
    if (!readyToAdd) {
        showMessage(this, notArmedMessage_);
        return;
    }
    for (const CalculateCheck &check : checks_) {
        if (!check.fails()) continue;
        showMessage(this, check.message, check.title);
        if (check.focus) check.focus->setFocus();
        return;
    }
    std::optional<double> rate = computeRate();
    if (!rate) return;
    // lastRate is kept, shown and recorded at the window's precision.
    if (precision_ == Precision::Single && std::isfinite(*rate)) rate = double(float(*rate));
    if (!std::isfinite(*rate) || !(*rate > 0)
        || (precision_ == Precision::Single && !std::isfinite(float(*rate)))) {
        if (result_) result_->clear();
        showMessage(this, invalidResultMessage);
        return;
    }
    if (!appendPartRecord(caption(), *rate, subType(), circuitName)) {
        if (result_) result_->clear();
        return; // reported; the window stays armed
    }
    if (result_)
        result_->setText(precision_ == Precision::Single ? shortText(float(*rate)) : shortText(*rate));
    readyToAdd = false;
}

void PartStressForm::back()
{
    openPartStressMethod();
    if (backCloses_) closeForm();
}
