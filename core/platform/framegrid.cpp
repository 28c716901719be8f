#include "core/platform/framegrid.h"

#include "core/platform/widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>

void FrameGrid::startFrames(QWidget *body)
{
    body_ = body;
    column_ = frameRow_ = nullptr;
    auto *layout = new QVBoxLayout(body);
    // The frames take room once there are some.
    frames_ = new QWidget(body);
    frames_->setObjectName(QStringLiteral("frames"));
    frames_->hide();
    columns_ = new QHBoxLayout(frames_);
    columns_->setContentsMargins(0, 0, 0, 0);
    columns_->setAlignment(Qt::AlignTop);
    layout->addWidget(frames_);
    mainArea_ = new QWidget(body);
    new QGridLayout(mainArea_);
    layout->addWidget(mainArea_, 0, Qt::AlignLeft);
}

QGridLayout *FrameGrid::gridOf(QWidget *container) const
{
    if (container == body_) container = mainArea_;
    return qobject_cast<QGridLayout *>(container->layout());
}

QGroupBox *FrameGrid::addFrame(QWidget *body, const char *name, const QString &title, FramePlace place)
{
    auto *frame = new QGroupBox(title, body);
    frame->setObjectName(QLatin1String(name));
    new QGridLayout(frame);
    frames_->setVisible(true);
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

namespace {

// Puts a control in a cell of the grid. A box or a list keeps its own width
// at the left of its cell: the inputs of a column start at one x, each as
// wide as what it holds.
void putControl(QGridLayout *grid, QWidget *control, int row, int column)
{
    const bool input = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control);
    grid->addWidget(control, row, column, input ? Qt::AlignLeft : Qt::Alignment());
}

} // namespace

void FrameGrid::addRow(QWidget *container, const QString &caption, QWidget *control, QLabel *after)
{
    QGridLayout *grid = gridOf(container);
    const int row = grid->rowCount();
    if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, container), row, 0);
    if (control) putControl(grid, control, row, 1);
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
    putControl(grid, control, row, column + 1);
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

void FrameGrid::lineUpInputs()
{
    // The frames stacked in a column of frames (the n-th frames of its rows
    // of as many frames) give their captions one width: their boxes and
    // lists start at one x, each at its own width. A frame's spare width
    // stays right of its rows.
    for (int c = 0; c < columns_->count(); ++c) {
        QLayout *column = columns_->itemAt(c)->layout();
        QMap<QPair<int, int>, QList<QGridLayout *>> stacks;
        for (int r = 0; r < column->count(); ++r) {
            QLayout *row = column->itemAt(r)->layout();
            for (int f = 0; f < row->count(); ++f)
                stacks[{row->count(), f}] << qobject_cast<QGridLayout *>(row->itemAt(f)->widget()->layout());
        }
        for (const QList<QGridLayout *> &stack : std::as_const(stacks)) {
            int captionWidth = 0;
            for (QGridLayout *grid : stack) {
                for (QWidget *caption : columnControls(grid, 0))
                    captionWidth = qMax(captionWidth, caption->sizeHint().expandedTo(caption->minimumSize()).width());
                grid->setColumnStretch(grid->columnCount(), 1);
            }
            for (QGridLayout *grid : stack) grid->setColumnMinimumWidth(0, captionWidth);
        }
    }
}

void FrameGrid::addBeside(QWidget *container, const QString &caption, QWidget *control)
{
    QGridLayout *grid = gridOf(container);
    putBeside(grid, grid->rowCount() - 1, caption.isEmpty() ? nullptr : new QLabel(caption, container), control);
}

void FrameGrid::addNextTo(QWidget *container, const QString &caption, QWidget *control)
{
    // The row's control and what follows it make one line from the inputs'
    // column to the grid's right edge.
    QGridLayout *grid = gridOf(container);
    const int row = grid->rowCount() - 1;
    QLayoutItem *item = grid->itemAtPosition(row, 1);
    auto *line = new QHBoxLayout;
    if (item && item->widget()) {
        QWidget *anchor = item->widget();
        grid->removeWidget(anchor);
        line->addWidget(anchor);
    }
    if (!caption.isEmpty()) line->addWidget(new QLabel(caption, container));
    line->addWidget(control);
    line->addStretch();
    grid->addLayout(line, row, 1, 1, -1);
}

void FrameGrid::placeBeside(QWidget *anchor, QWidget *control)
{
    QGridLayout *grid = gridOf(control->parentWidget());
    QLayoutItem *first = grid->itemAtPosition(rowOf(grid, control), 0);
    QWidget *caption = first && first->widget() != control ? first->widget() : nullptr;
    grid->removeWidget(control);
    if (caption) grid->removeWidget(caption);
    putBeside(grid, rowOf(grid, anchor), caption, control);
}

void FrameGrid::spanRow(QWidget *control)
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
    // The line reaches into a column of its own right of the others, which
    // takes what it asks beyond their width: the captions and inputs of the
    // other rows keep theirs.
    const int spare = grid->columnCount();
    grid->setColumnStretch(spare, 1);
    grid->addLayout(line, row, 0, 1, spare + 1);
}

QLabel *FrameGrid::addUnitRow(QWidget *container, const QString &caption, const char *valueName,
                              const QString &unit, Precision shows)
{
    QLabel *value = makeValueLabel(container, valueName, shows);
    addRow(container, caption, value, unit.isEmpty() ? nullptr : new QLabel(unit, container));
    return value;
}

QLabel *FrameGrid::addValueRow(QWidget *container, const QString &caption, const char *name, Precision shows)
{
    QLabel *value = makeValueLabel(container, name, shows);
    addRow(container, caption, value);
    return value;
}

QLabel *FrameGrid::addValueBeside(QWidget *container, const QString &caption, const char *name)
{
    QLabel *value = makeValueLabel(container, name);
    addBeside(container, caption, value);
    return value;
}

QLabel *FrameGrid::addValueNextTo(QWidget *container, const QString &caption, const char *name)
{
    QLabel *value = makeValueLabel(container, name);
    addNextTo(container, caption, value);
    return value;
}
