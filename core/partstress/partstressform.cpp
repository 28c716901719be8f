#include "core/partstress/partstressform.h"

#include "core/platform/widgets.h"
#include "core/runvalues.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QTimer>
#include <cmath>

PartStressForm::PartStressForm(const QString &className, const QString &caption,
                               EnvironmentSource environment, Precision precision)
    : Form(className, caption), environment_(std::move(environment)),
      calculation_(this, readyToAdd, lastRate, precision)
{
    fixSizeToControls();
    layOutInLoad();
}

// The body holds the frames, in columns of rows, then the window's main area
// (the environment factor, the number of parts, the buttons and the result)
// at its natural width, on the left.
void PartStressForm::buildControls(QWidget *body)
{
    dataLists_.clear();
    factors_.clear();
    choices_.clear();
    calculation_.clearSteps();
    untestedBoxes_.clear();
    lblenv_ = nullptr;
    result_ = nullptr;
    calculateButton_ = nullptr;
    firstList_ = nullptr;
    count_ = nullptr;
    factorLabels_ = FactorLabels::Below;
    startFrames(body);
    // Where the screen is too low, the frames scroll and the main area, with
    // the buttons and the result, stays in view.
    setScrollingPart(framesArea());
    declare(body);
    // The first list as the window declares its controls: the frames column
    // by column from the left, each from the top, then the main area. It
    // stays the first where the screen is too small for the window, once
    // spacing gives way or the frames scroll.
    firstList_ = body->findChildren<PickList *>().value(0);
}

QLabel *PartStressForm::addEnvironmentLabel(QWidget *container, const char *name, const QString &caption,
                                            const char *captionName)
{
    // Read by environment alone, the label shows the field's own text.
    const Precision shows =
        environment_.kind == EnvironmentSource::ByEnvironment ? Precision::Double : Precision::Single;
    if (!captionName) {
        lblenv_ = addValueRow(container, caption, name, shows);
        return lblenv_;
    }
    lblenv_ = makeValueLabel(container, name, shows);
    QGridLayout *grid = gridOf(container);
    const int row = grid->rowCount();
    grid->addWidget(makeLabel(container, captionName, caption), row, 0);
    grid->addWidget(lblenv_, row, 1);
    return lblenv_;
}

// ---------------------------------------------------------------------------
// Lists.

PickList *PartStressForm::declareList(QWidget *container, const char *name, const QString &caption)
{
    PickList *list = makePickList(container, name);
    // Wide enough for its longest item.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addRow(container, caption, list);
    return list;
}

PickList *PartStressForm::addFactorList(QWidget *container, const char *name, const QString &caption,
                                        const FactorTable &table, FactorRef factor,
                                        const char *labelName, const QString &labelCaption,
                                        bool arms, QString *chosen)
{
    PickList *list = declareList(container, name, caption);
    QLabel *label = factorLabels_ == FactorLabels::Beside       ? addValueBeside(container, labelCaption, labelName)
                    : factorLabels_ == FactorLabels::NextToList ? addValueNextTo(container, labelCaption, labelName)
                                                                : addValueRow(container, labelCaption, labelName);
    dataLists_.push_back({list, table});
    factors_.push_back(factor);
    if (chosen) choices_.push_back(chosen);
    connect(list, &PickList::picked, this, [this, list, table, factor, label, chosen, arms](const QString &text) {
        if (chosen) *chosen = text;
        const std::optional<float> value = keepReadablePick(
            list, label, factorLookup(table.table, table.factorColumn, table.keyColumn, text));
        // The data layer reads factors in single precision; the label shows
        // the value as read.
        factor.set(value.value_or(0.0f));
        if (!value) {
            // A factor that could not be read leaves no choice behind:
            // nothing is recorded or armed, and "Calculate" asks for the
            // list's choice again. A factor read as 0 stays a choice.
            if (chosen) chosen->clear();
            return;
        }
        factor.show(label);
        if (arms) readyToAdd = true;
    });
    return list;
}

PickList *PartStressForm::addChoiceList(QWidget *container, const char *name, const QString &caption,
                                        const QStringList &items, QString &chosen, bool arms)
{
    PickList *list = addPlainList(container, name, caption, items);
    choices_.push_back(&chosen);
    connect(list, &PickList::picked, this, [this, &chosen, arms](const QString &text) {
        chosen = text;
        if (arms) readyToAdd = true;
    });
    return list;
}

PickList *PartStressForm::addPlainList(QWidget *container, const char *name, const QString &caption,
                                       const QStringList &items)
{
    PickList *list = declareList(container, name, caption);
    list->addItems(items);
    return list;
}

PickList *PartStressForm::addFixedFactorList(QWidget *container, const char *name, const QString &caption,
                                             const std::vector<FixedFactor> &items, FactorRef factor,
                                             const char *labelName, const QString &labelCaption, bool arms,
                                             QString *chosen)
{
    QStringList texts;
    for (const FixedFactor &i : items) texts << i.item;
    PickList *list = addPlainList(container, name, caption, texts);
    QLabel *label = addValueRow(container, labelCaption, labelName, factor.precision());
    factors_.push_back(factor);
    if (chosen) choices_.push_back(chosen);
    connect(list, &PickList::picked, this, [this, items, factor, label, chosen, arms](const QString &text) {
        if (chosen) *chosen = text;
        for (const FixedFactor &i : items) {
            if (i.item != text) continue;
            factor.set(i.factor);
            factor.show(label);
        }
        if (arms) readyToAdd = true;
    });
    return list;
}

void PartStressForm::afterPick(PickList *list, Step step)
{
    connect(list, &PickList::picked, this, [step = std::move(step)] { step(); });
}

void PartStressForm::focusAfterPick(PickList *list, const char *name)
{
    afterPick(list, [this, list, name] { list->focusOnChoice(findChild<QWidget *>(QLatin1String(name))); });
}

// ---------------------------------------------------------------------------
// Boxes.

QLineEdit *PartStressForm::addBox(QWidget *container, const char *name, const QString &caption,
                                  std::vector<BoxTest> tests, bool armsOnLeave)
{
    BoxOptions options;
    options.tests = std::move(tests);
    options.armsOnLeave = armsOnLeave;
    return addBox(container, name, caption, std::move(options));
}

QLineEdit *PartStressForm::addBox(QWidget *container, const char *name, const QString &caption,
                                  BoxOptions options)
{
    QLineEdit *box = makeBox(container, name);
    fitBoxTo(box, options.holds.value_or(calculation_.precision() == Precision::Double ? BoxHolds::Double
                                                                                      : BoxHolds::Single));
    addRow(container, caption, box);
    // The unit right after the box, however wide the inputs above it are.
    if (!options.unit.isEmpty()) addNextTo(container, QString(), new QLabel(options.unit, container));
    QLabel *factorLabel = nullptr;
    if (options.factor) {
        factorLabel = addValueRow(container, options.factor->labelCaption, options.factor->label,
                                  options.factor->factor.precision());
        factors_.push_back(options.factor->factor);
    }
    if (options.tests.empty())
        untestedBoxes_.insert(box, options.reader);
    else
        options.tests.push_back(boxtests::number(options.reader));
    addLeaveCheck(box, [this, box, options = std::move(options), factorLabel](Leave how) {
        return leaveCheck(box, options, factorLabel, how);
    });
    return box;
}

bool PartStressForm::leaveCheck(QLineEdit *box, const BoxOptions &options, QLabel *factorLabel, Leave how)
{
    bool passed = true;
    for (const BoxTest &test : options.tests) {
        if (!test.fails(box->text())) continue;
        showMessage(this, test.message, test.title);
        treatText(box, test.onRefusal);
        passed = false;
        break;
    }
    if (passed && options.factor) {
        const LeaveFactor &f = *options.factor;
        f.factor.set(f.compute(readWith(options.reader, box->text())));
        f.factor.show(factorLabel);
    }
    if (options.armsOnLeave) readyToAdd = true;
    if (options.afterCheck) options.afterCheck();
    // A mouse press leaves the focus where the user pressed: moving it on
    // would take it from a pressed button before its release, and the click
    // would be lost.
    if (passed && options.next && how == Leave::ByKey) {
        // After the focus has moved on as the user asked, it goes to the
        // window's next control.
        QPointer<QWidget> next = findChild<QWidget *>(QLatin1String(options.next));
        QTimer::singleShot(0, this, [next] {
            if (next) next->setFocus();
        });
    }
    return passed;
}

QLineEdit *PartStressForm::addCountBox(QWidget *container, const char *name, const QString &caption,
                                       bool armsOnLeave, std::vector<BoxTest> tests)
{
    count_ = addBox(container, name, caption,
                    {.tests = std::move(tests), .armsOnLeave = armsOnLeave, .holds = BoxHolds::Count});
    return count_;
}

double PartStressForm::partCount() const { return readCount(count_->text()); }

// ---------------------------------------------------------------------------
// Closing controls and the checks of "Calculate".

void PartStressForm::addButtons(QWidget *container, const char *calculateName, const char *backName,
                                const char *resultName, BackOrder order, const ButtonTexts &texts)
{
    backOrder_ = order;
    const auto addResult = [&] {
        result_ = addUnitRow(container, texts.resultCaption, resultName, texts.unit, calculation_.precision());
    };
    if (!texts.resultBelow) addResult();
    calculateButton_ = makeButton(container, calculateName, texts.calculate);
    QPushButton *backButton = makeButton(container, backName, texts.back);
    // The buttons side by side at their natural size, as a dialog's are.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton_);
    buttons->addWidget(backButton);
    buttons->addStretch();
    QGridLayout *grid = gridOf(container);
    grid->addLayout(buttons, grid->rowCount(), 1, 1, 2);
    if (texts.resultBelow) addResult();
    connect(calculateButton_, &QPushButton::clicked, this, [this] {
        calculation_.press([this] { return computeRate(); },
                           [this](double rate) { return appendPartRecord(caption(), rate, subType(), circuitName); },
                           result_);
    });
    connect(backButton, &QPushButton::clicked, this, [this] { back(); });
}

void PartStressForm::setFocusOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *c : controls) {
        if (previous) setTabOrder(previous, c);
        previous = c;
    }
}

void PartStressForm::addEnvironmentReading(PickList *list, std::vector<ListedEnvironment> tables)
{
    addStep([this, list, tables = std::move(tables)] {
        showEnvironmentFactor(readListedEnvironment(tables, list->text(), environmentCode));
        return true;
    });
}

void PartStressForm::requireFactor(FactorRef factor, const QString &message, PickList *list)
{
    addCheck({[factor] { return factor.value() == 0; }, message, MsgTitle::Caption, list});
}

void PartStressForm::requirePick(PickList *list, const QString &message, Title title)
{
    addCheck({[list] { return list->text().isEmpty(); }, message, std::move(title), list});
}

void PartStressForm::requireText(QLineEdit *box, const QString &message)
{
    addCheck({[box] { return box->text().isEmpty(); }, message, MsgTitle::Program, box});
    const auto untested = untestedBoxes_.constFind(box);
    if (untested == untestedBoxes_.constEnd()) return;
    const Reader reader = untested.value();
    addCheck({[box, reader] { return !numberIn(reader, box->text()); }, enterNumber, MsgTitle::Program, box});
    addCheck({[box, reader] {
                  const std::optional<double> value = numberIn(reader, box->text());
                  return value && !std::isfinite(*value);
              },
              invalidResultMessage, MsgTitle::Caption, box});
}

// ---------------------------------------------------------------------------
// Load and "Back".

void PartStressForm::showEnvironmentFactor(const EnvironmentReading &read)
{
    if (read.unreadable) {
        environmentFactor = 0;
        if (lblenv_) lblenv_->clear();
        calculation_.setEnvironmentUnreadable(true);
        return;
    }
    if (!read.factor) return;
    environmentFactor = read.factor->value;
    if (lblenv_) lblenv_->setText(read.factor->text);
    calculation_.setEnvironmentUnreadable(false);
}

void PartStressForm::onLoad()
{
    // The values that the lists and boxes set start anew with the controls.
    for (const FactorRef &f : factors_) f.set(0);
    for (QString *c : choices_) c->clear();
    readyToAdd = false;
    lastRate = 0;
    environmentFactor = 0;
    calculation_.setEnvironmentUnreadable(false);
    showEnvironmentFactor(readEnvironmentFactor(environment_, environmentCode));
    for (const DataList &d : dataLists_) {
        const std::optional<QStringList> keys = fillKeyList(d.table.table, d.table.keyColumn);
        if (!keys) break;
        d.list->addItems(*keys);
    }
    // Every list as wide as its longest item, up to the widest a list grows.
    for (PickList *list : findChildren<PickList *>()) list->fitToItems();
    lineUpInputs();
    fitToControls();
    placeFirstFocus();
}

void PartStressForm::placeFirstFocus()
{
    // The window opens on its first list, whatever its screen, not in a box
    // whose check would refuse the empty text as soon as the user clicks
    // elsewhere; "Calculate" where it shows no list.
    QWidget *first = firstList_ ? static_cast<QWidget *>(firstList_) : calculateButton_;
    if (first) first->setFocus();
}

void PartStressForm::back()
{
    switch (backOrder_) {
    case BackOrder::MenuThenClose:
        showOpener();
        closeForm();
        break;
    case BackOrder::MenuOnly:
        showOpener();
        break;
    case BackOrder::CloseThenMenu:
        closeForm();
        showOpener();
        break;
    }
}
