#include "core/partstress/partstressform.h"

#include "core/methods.h"
#include "core/platform/datasource.h"
#include "core/platform/numbers.h"
#include "core/platform/widgets.h"
#include "core/runvalues.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QMap>
#include <QTimer>
#include <cmath>

void showMessage(QWidget *window, const QString &text, const Title &title)
{
    if (title.fixed.isEmpty())
        showMessage(window, text, title.kind);
    else
        showTitledMessage(window, text, title.fixed);
}

double readWith(Reader reader, const QString &text)
{
    switch (reader) {
    case Reader::Decimal: return readDecimal(text);
    case Reader::Count: return readCount(text);
    case Reader::Locale: return readLocale(text);
    }
    return 0;
}

std::optional<double> numberIn(Reader reader, const QString &text)
{
    switch (reader) {
    case Reader::Decimal: return leadingDecimal(text);
    case Reader::Count: return leadingCount(text);
    case Reader::Locale:
        if (!isLocaleNumber(text)) return std::nullopt;
        return readLocale(text);
    }
    return std::nullopt;
}

void showValue(QLabel *label, float value)
{
    label->setText(std::isfinite(value) ? shortText(value) : QString());
}

void showValue(QLabel *label, double value)
{
    label->setText(std::isfinite(value) ? shortText(value) : QString());
}

void FactorRef::set(double value) const
{
    if (single_)
        *single_ = float(value);
    else
        *double_ = value;
}

void FactorRef::show(QLabel *label) const
{
    if (single_)
        showValue(label, *single_);
    else
        showValue(label, *double_);
}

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

EnvironmentSource EnvironmentSource::byEnvironmentLastRow(const QString &table, const QString &envColumn,
                                                          const QString &factorColumn)
{
    return {ByEnvironmentLastRow, table, envColumn, factorColumn, nullptr};
}

namespace boxtests {

BoxTest notNumber(OnRefusal onRefusal, const QString &message, Title title)
{
    return {[](const QString &t) { return !isNumeric(t); }, message, std::move(title), onRefusal};
}

BoxTest below(Reader reader, double low, const QString &message, OnRefusal onRefusal, bool refusesBound,
              Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                return refusesBound ? !(v > low) : v < low;
            },
            message, std::move(title), onRefusal};
}

BoxTest above(Reader reader, double high, const QString &message, OnRefusal onRefusal, bool refusesBound,
              Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                return refusesBound ? !(v < high) : v > high;
            },
            message, std::move(title), onRefusal};
}

BoxTest outside(Reader reader, double low, double high, const QString &message, OnRefusal onRefusal,
                Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                return v < low || v > high;
            },
            message, std::move(title), onRefusal};
}

BoxTest number(Reader reader)
{
    return {[reader](const QString &t) {
                if (t.isEmpty()) return false;
                const std::optional<double> value = numberIn(reader, t);
                return !value || !std::isfinite(*value);
            },
            enterNumber, MsgTitle::Program, OnRefusal::Keep};
}

std::vector<BoxTest> allowEmpty(std::vector<BoxTest> tests)
{
    for (BoxTest &test : tests)
        test.fails = [fails = std::move(test.fails)](const QString &t) {
            return !t.isEmpty() && fails(t);
        };
    return tests;
}

std::vector<BoxTest> count(const QString &notNumberMessage, Reader reader, OnRefusal notPositive)
{
    return {
        below(reader, 0, QStringLiteral("number must be positive"), notPositive, true),
        notNumber(OnRefusal::Empty, notNumberMessage, MsgTitle::Caption),
    };
}

std::vector<BoxTest> range(double low, double high, const QString &message, bool emptyWhenNotNumber)
{
    return {
        notNumber(emptyWhenNotNumber ? OnRefusal::Empty : OnRefusal::Keep),
        outside(Reader::Decimal, low, high, message, OnRefusal::Empty),
    };
}

std::vector<BoxTest> stressRatio()
{
    return range(0, 0.9, QStringLiteral("Input value between 0 and 0.9"), false);
}

std::vector<BoxTest> notNegative(const QString &message, bool emptyWhenNotNumber)
{
    return {
        notNumber(emptyWhenNotNumber ? OnRefusal::Empty : OnRefusal::Keep),
        below(Reader::Decimal, 0, message, OnRefusal::Empty),
    };
}

} // namespace boxtests

namespace {

void treatText(QWidget *control, OnRefusal onRefusal)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box) return;
    if (onRefusal == OnRefusal::Empty) box->clear();
    if (onRefusal == OnRefusal::Blank) box->setText(QStringLiteral(" "));
}

} // namespace

PartStressForm::PartStressForm(const QString &className, const QString &caption,
                               EnvironmentSource environment, Precision precision)
    : Form(className, caption), environment_(std::move(environment)), precision_(precision)
{
    fixSizeToControls();
}

// ---------------------------------------------------------------------------
// Layout. The body holds the frames, in columns of rows, then the window's
// main area (the environment factor, the number of parts, the buttons and
// the result) at its natural width, on the left.

void PartStressForm::buildControls(QWidget *body)
{
    dataLists_.clear();
    factors_.clear();
    choices_.clear();
    steps_.clear();
    untestedBoxes_.clear();
    lblenv_ = nullptr;
    result_ = nullptr;
    firstFocus_ = nullptr;
    calculateButton_ = nullptr;
    txtt_ = txts_ = count_ = nullptr;
    lblfr_ = nullptr;
    column_ = frameRow_ = nullptr;
    factorLabelsBeside_ = false;
    body_ = body;
    auto *layout = new QVBoxLayout(body);
    columns_ = new QHBoxLayout;
    columns_->setAlignment(Qt::AlignTop);
    layout->addLayout(columns_);
    auto *main = new QWidget(body);
    new QGridLayout(main);
    layout->addWidget(main, 0, Qt::AlignLeft);
    body->setProperty("mainArea", QVariant::fromValue<QObject *>(main));
    declare(body);
}

QGridLayout *PartStressForm::gridOf(QWidget *container)
{
    if (container == body_)
        container = qobject_cast<QWidget *>(body_->property("mainArea").value<QObject *>());
    return qobject_cast<QGridLayout *>(container->layout());
}

QGroupBox *PartStressForm::addFrame(QWidget *body, const char *name, const QString &title, FramePlace place)
{
    auto *frame = new QGroupBox(title, body);
    frame->setObjectName(QLatin1String(name));
    new QGridLayout(frame);
    if (!column_ || place == FramePlace::NewColumn) {
        column_ = new QVBoxLayout;
        column_->setAlignment(Qt::AlignTop);
        columns_->addLayout(column_);
        frameRow_ = nullptr;
    }
    if (!frameRow_ || place == FramePlace::Below) {
        frameRow_ = new QHBoxLayout;
        column_->addLayout(frameRow_);
    }
    frameRow_->addWidget(frame);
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

namespace {

// Puts a caption (where there is one) and its control right of the row's
// controls, from the grid's fourth column on.
void putBeside(QGridLayout *grid, int row, QWidget *caption, QWidget *control)
{
    int column = 0;
    while (grid->itemAtPosition(row, column)) ++column;
    column = qMax(column, 3);
    if (caption) grid->addWidget(caption, row, column);
    grid->addWidget(control, row, column + 1);
}

// The controls of a grid's column that span no other column.
QList<QWidget *> columnControls(QGridLayout *grid, int column)
{
    QList<QWidget *> controls;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, at = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &at, &rowSpan, &columnSpan);
        if (at == column && columnSpan == 1 && grid->itemAt(i)->widget()) controls << grid->itemAt(i)->widget();
    }
    return controls;
}

int rowOf(QGridLayout *grid, QWidget *control)
{
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(control), &row, &column, &rowSpan, &columnSpan);
    return row;
}

} // namespace

void PartStressForm::lineUpInputs()
{
    // The frames stacked in a column of frames (the n-th frames of its rows
    // of as many frames) give their captions one width and their boxes and
    // lists another: the inputs start at one x and are as wide. A frame's
    // spare width stays right of its rows.
    for (int c = 0; c < columns_->count(); ++c) {
        QLayout *column = columns_->itemAt(c)->layout();
        QMap<QPair<int, int>, QList<QGridLayout *>> stacks;
        for (int r = 0; r < column->count(); ++r) {
            QLayout *row = column->itemAt(r)->layout();
            for (int f = 0; f < row->count(); ++f)
                stacks[{row->count(), f}] << qobject_cast<QGridLayout *>(row->itemAt(f)->widget()->layout());
        }
        for (const QList<QGridLayout *> &stack : std::as_const(stacks)) {
            QList<QWidget *> captions, inputs;
            for (QGridLayout *grid : stack) {
                captions << columnControls(grid, 0);
                inputs << columnControls(grid, 1);
                grid->setColumnStretch(grid->columnCount(), 1);
            }
            const auto widest = [](const QList<QWidget *> &controls) {
                int width = 0;
                for (QWidget *w : controls) width = qMax(width, w->sizeHint().expandedTo(w->minimumSize()).width());
                return width;
            };
            // Each input is given the width itself, so that a list that
            // fits itself to its items keeps it.
            const int captionWidth = widest(captions), inputWidth = widest(inputs);
            for (QGridLayout *grid : stack) grid->setColumnMinimumWidth(0, captionWidth);
            for (QWidget *input : std::as_const(inputs)) input->setMinimumWidth(inputWidth);
        }
    }
}

void PartStressForm::addBeside(QWidget *container, const QString &caption, QWidget *control)
{
    QGridLayout *grid = gridOf(container);
    putBeside(grid, grid->rowCount() - 1, caption.isEmpty() ? nullptr : new QLabel(caption, container), control);
}

void PartStressForm::placeBeside(QWidget *anchor, QWidget *control)
{
    QGridLayout *grid = gridOf(control->parentWidget());
    QLayoutItem *first = grid->itemAtPosition(rowOf(grid, control), 0);
    QWidget *caption = first && first->widget() != control ? first->widget() : nullptr;
    grid->removeWidget(control);
    if (caption) grid->removeWidget(caption);
    putBeside(grid, rowOf(grid, anchor), caption, control);
}

void PartStressForm::spanRow(QWidget *control)
{
    QGridLayout *grid = gridOf(control->parentWidget());
    const int row = rowOf(grid, control);
    auto *line = new QHBoxLayout;
    for (int c = 0; c < grid->columnCount(); ++c) {
        QLayoutItem *item = grid->itemAtPosition(row, c);
        if (!item || !item->widget()) continue;
        QWidget *w = item->widget();
        grid->removeWidget(w);
        line->addWidget(w);
    }
    line->addStretch();
    grid->addLayout(line, row, 0, 1, grid->columnCount());
}

QLabel *PartStressForm::addUnitRow(QWidget *container, const QString &caption, const char *valueName,
                                   const QString &unit, Precision shows)
{
    QLabel *value = makeValueLabel(container, valueName, shows);
    addRow(container, caption, value, unit.isEmpty() ? nullptr : new QLabel(unit, container));
    return value;
}

QLabel *PartStressForm::addValueRow(QWidget *container, const QString &caption, const char *name,
                                    Precision shows)
{
    QLabel *value = makeValueLabel(container, name, shows);
    addRow(container, caption, value);
    return value;
}

QLabel *PartStressForm::addValueBeside(QWidget *container, const QString &caption, const char *name)
{
    QLabel *value = makeValueLabel(container, name);
    addBeside(container, caption, value);
    return value;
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
    QLabel *label = factorLabelsBeside_ ? addValueBeside(container, labelCaption, labelName)
                                        : addValueRow(container, labelCaption, labelName);
    dataLists_.push_back({list, table});
    factors_.push_back(factor);
    if (chosen) choices_.push_back(chosen);
    connect(list, &PickList::picked, this, [this, list, table, factor, label, chosen, arms](const QString &text) {
        if (chosen) *chosen = text;
        const std::optional<float> value = factorLookup(table.table, table.factorColumn,
                                                        table.keyColumn, text);
        // The data layer reads factors in single precision; the label shows
        // the value as read.
        factor.set(value.value_or(0.0f));
        factor.show(label);
        if (!value) {
            // A factor that could not be read (reported) leaves no choice
            // behind: the list shows no pick, nothing is recorded or armed,
            // and "Calculate" asks for the list's choice again. A factor
            // read as 0 stays a choice.
            label->clear();
            list->clearText();
            if (chosen) chosen->clear();
            return;
        }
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
    addRow(container, caption, box, options.unit.isEmpty() ? nullptr : new QLabel(options.unit, container));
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

PartStressForm::Step PartStressForm::focusStep(QWidget *control)
{
    return [control] { control->setFocus(); };
}

PartStressForm::Step PartStressForm::makeEditableStep(QLineEdit *box)
{
    return [box] { box->setReadOnly(false); };
}

PartStressForm::Step PartStressForm::emptyAndFocusStep(QLineEdit *box)
{
    return [box] {
        box->clear();
        box->setFocus();
    };
}

// ---------------------------------------------------------------------------
// The boxes of the resistor and capacitor models.

QLineEdit *PartStressForm::addCountBox(QWidget *container, const char *name, const QString &caption,
                                       bool armsOnLeave, std::vector<BoxTest> tests)
{
    count_ = addBox(container, name, caption, std::move(tests), armsOnLeave);
    return count_;
}

QLineEdit *PartStressForm::addTemperatureBox(QWidget *frame, double limit, const QString &caption)
{
    return addTemperatureBox(
        frame, boxtests::range(0, limit, QStringLiteral("Input value between 0 and %1").arg(limit), true),
        caption);
}

QLineEdit *PartStressForm::addTemperatureBox(QWidget *frame, std::vector<BoxTest> tests,
                                             const QString &caption, bool armsOnLeave)
{
    txtt_ = addBox(frame, "txtt", caption, std::move(tests), armsOnLeave);
    return txtt_;
}

QLineEdit *PartStressForm::addStressBox(QWidget *frame, const QString &caption, bool armsOnLeave)
{
    txts_ = addBox(frame, "txts", caption, boxtests::stressRatio(), armsOnLeave);
    return txts_;
}

QLabel *PartStressForm::addBaseRateLabel(QWidget *frame, const QString &unit, const QString &caption,
                                         Precision shows)
{
    lblfr_ = addUnitRow(frame, caption, "lblfr", unit, shows);
    return lblfr_;
}

void PartStressForm::requireBoxes(const QString &countMessage)
{
    requireText(count_, countMessage);
    if (txtt_) requireText(txtt_, QStringLiteral("Input value for T"));
    if (txts_) requireText(txts_, QStringLiteral("Input value for S"));
}

double PartStressForm::temperature() const { return readDecimal(txtt_->text()); }
double PartStressForm::stress() const { return readDecimal(txts_->text()); }
double PartStressForm::partCount() const { return readCount(count_->text()); }

float PartStressForm::showBaseRate(float value)
{
    showValue(lblfr_, value);
    return value;
}

double PartStressForm::showBaseRate(double value)
{
    showValue(lblfr_, value);
    return value;
}

bool PartStressForm::temperatureRefused(OnRefusal onRefusal)
{
    const QString refusal = temperatureRefusal(temperature());
    if (refusal.isEmpty()) return false;
    refuse(refusal, MsgTitle::Program, txtt_, onRefusal);
    return true;
}

// ---------------------------------------------------------------------------
// Closing controls and "Calculate".

void PartStressForm::addButtons(QWidget *container, const char *calculateName, const char *backName,
                                const char *resultName, BackOrder order, const ButtonTexts &texts)
{
    backOrder_ = order;
    const auto addResult = [&] {
        result_ = addUnitRow(container, texts.resultCaption, resultName, texts.unit, precision_);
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
    connect(calculateButton_, &QPushButton::clicked, this, [this] { calculate(); });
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

void PartStressForm::addCheck(CalculateCheck check)
{
    addStep([this, check = std::move(check)] {
        return !check.fails() || refuse(check.message, check.title, check.focus, check.onRefusal);
    });
}

bool PartStressForm::refuse(const QString &message, Title title, QWidget *focus, OnRefusal onRefusal)
{
    showMessage(this, message, title);
    treatText(focus, onRefusal);
    if (focus) focus->setFocus();
    return false;
}

void PartStressForm::addEnvironmentReading(PickList *list, std::vector<ListedEnvironment> tables)
{
    addStep([this, list, tables = std::move(tables)] {
        for (const ListedEnvironment &t : tables) {
            if (t.item != list->text()) continue;
            // A factor that cannot be read is reported by the data layer.
            if (const auto value = environmentFactorLastRow(t.table, t.envColumn, t.factorColumn)) {
                environmentFactor = *value;
                if (lblenv_) lblenv_->setText(shortText(environmentFactor));
            }
        }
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

void PartStressForm::readEnvironmentAtLoad()
{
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
    case EnvironmentSource::ByEnvironmentLastRow:
        if (const auto value = environmentFactorLastRow(environment_.table, environment_.keyColumn,
                                                        environment_.factorColumn)) {
            environmentFactor = *value;
            if (lblenv_) lblenv_->setText(shortText(environmentFactor));
        }
        break;
    case EnvironmentSource::None:
        break;
    }
}

void PartStressForm::onLoad()
{
    // The values that the lists and boxes set start anew with the controls.
    for (const FactorRef &f : factors_) f.set(0);
    for (QString *c : choices_) c->clear();
    readyToAdd = false;
    lastRate = 0;
    environmentFactor = 0;
    readEnvironmentAtLoad();
    for (const DataList &d : dataLists_)
        if (!fillKeyList(d.list, d.table.table, d.table.keyColumn)) break;
    // Every list as wide as its longest item; the window grows to hold them.
    for (PickList *list : findChildren<PickList *>()) list->setMinimumWidth(list->sizeHint().width());
    lineUpInputs();
    fitToControls();
    placeFirstFocus();
}

void PartStressForm::placeFirstFocus()
{
    if (firstFocus_) {
        firstFocus_->setFocus();
        return;
    }
    // The window opens on the first list it shows (topmost, then leftmost),
    // not in a box whose check would refuse the empty text as soon as the
    // user clicks elsewhere; "Calculate" where it shows no list.
    QWidget *first = calculateButton_;
    QPoint firstAt;
    for (PickList *list : findChildren<PickList *>()) {
        const QPoint at = list->mapTo(this, QPoint(0, 0));
        if (first == calculateButton_ || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = list;
            firstAt = at;
        }
    }
    if (first) first->setFocus();
}

void PartStressForm::calculate()
{
    if (!recordsNothing_ && !readyToAdd) {
        showMessage(this, notArmedMessage_);
        return;
    }
    for (const auto &step : steps_)
        if (!step()) return;
    std::optional<double> rate = computeRate();
    if (!rate) return;
    // lastRate is kept, shown and recorded at the window's precision.
    if (precision_ == Precision::Single && std::isfinite(*rate)) rate = double(float(*rate));
    lastRate = *rate;
    const bool finite = std::isfinite(*rate) && (precision_ == Precision::Double || std::isfinite(float(*rate)));
    if (!finite || (!recordsNothing_ && !(*rate > 0))) {
        if (result_) result_->clear();
        showMessage(this, invalidResultMessage);
        return;
    }
    if (!recordsNothing_ && !appendPartRecord(caption(), *rate, subType(), circuitName)) {
        if (result_) result_->clear();
        return; // reported; the window stays armed
    }
    if (result_)
        result_->setText(precision_ == Precision::Single ? shortText(float(*rate)) : shortText(*rate));
    if (!recordsNothing_) readyToAdd = false;
}

void PartStressForm::back()
{
    switch (backOrder_) {
    case BackOrder::MenuThenClose:
        openPartStressMethod();
        closeForm();
        break;
    case BackOrder::MenuOnly:
        openPartStressMethod();
        break;
    case BackOrder::CloseThenMenu:
        closeForm();
        openPartStressMethod();
        break;
    }
}
