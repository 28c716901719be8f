#include "core/platform/picklist.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <utility>

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        picked_ = index >= 0;
        if (!picked_) return;
        shownBefore_ = shown_;
        shown_ = itemText(index);
        onChoice_ = nullptr;
        emit picked(shown_);
    });
    // The combo box selects the first item added to an empty list; a pick
    // list shows nothing until the user picks. The tooltip follows what the
    // list shows once the items are in, not what the combo box selects
    // meanwhile.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { inserting_ = true; });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        inserting_ = false;
        if (!picked_) setCurrentIndex(-1);
        else showCutTextInToolTip();
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!inserting_) showCutTextInToolTip();
    });
}

void PickList::wheelEvent(QWheelEvent *event) { event->ignore(); }

void PickList::onChoice(ChoiceAction action)
{
    onChoice_ = std::move(action);
    if (!stepping_) takeChoice(Qt::OtherFocusReason);
}

void PickList::focusOnChoice(QWidget *next)
{
    onChoice([next = QPointer<QWidget>(next)](Qt::FocusReason reason) {
        if (!next || !next->isVisible() || !next->isEnabled()) return false;
        next->setFocus(reason);
        return true;
    });
}

bool PickList::takeChoice(Qt::FocusReason reason)
{
    const ChoiceAction action = std::exchange(onChoice_, nullptr);
    return action && action(reason);
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    // Return chooses the item that the steps have reached; without one it
    // goes on to the window (its default button).
    const int k = event->key();
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && takeChoice(Qt::OtherFocusReason)) {
        event->accept();
        return;
    }
    // A key that the closed list handles picks the item it steps to.
    stepping_ = true;
    QComboBox::keyPressEvent(event);
    stepping_ = false;
}

bool PickList::focusNextPrevChild(bool next)
{
    // Tab after steps goes where a choice of the item would have gone.
    if (next && takeChoice(Qt::TabFocusReason)) return true;
    return QComboBox::focusNextPrevChild(next);
}

void PickList::focusOutEvent(QFocusEvent *event)
{
    // The list's own open list and another window keep the item waiting to
    // be chosen; the focus going elsewhere in the window drops it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        onChoice_ = nullptr;
    QComboBox::focusOutEvent(event);
}

QString PickList::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PickList::clearText()
{
    picked_ = false;
    onChoice_ = nullptr;
    shown_.clear();
    setCurrentIndex(-1);
}

void PickList::undoPick()
{
    const int index = shownBefore_.isEmpty() ? -1 : findText(shownBefore_, Qt::MatchExactly);
    picked_ = index >= 0;
    shown_ = picked_ ? shownBefore_ : QString();
    setCurrentIndex(index);
}

std::optional<float> keepReadablePick(PickList *list, QLabel *label, std::optional<float> read)
{
    if (!read) {
        label->clear();
        list->clearText();
    }
    return read;
}

int PickList::naturalWidth() const
{
    // The combo box sizes itself to its longest item only under its
    // AdjustToContents policy; its hint is asked for under that policy.
    auto *self = const_cast<PickList *>(this);
    const SizeAdjustPolicy policy = sizeAdjustPolicy();
    if (policy != AdjustToContents) self->setSizeAdjustPolicy(AdjustToContents);
    const int natural = sizeHint().width();
    if (policy != AdjustToContents) self->setSizeAdjustPolicy(policy);
    return natural;
}

void PickList::fitToItems() { setFixedWidth(naturalWidth()); }

void PickList::showPopup()
{
    QAbstractItemView *items = view();
    int width = items->sizeHintForColumn(0) + 2 * items->frameWidth();
    if (count() > maxVisibleItems()) width += items->verticalScrollBar()->sizeHint().width();
    items->setMinimumWidth(width);
    QComboBox::showPopup();
}

void PickList::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    showCutTextInToolTip();
}

int PickList::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The style draws the text a pixel in from each side of its field.
    return field.width() - 2;
}

QString PickList::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRoom());
}

void PickList::paintEvent(QPaintEvent *)
{
    // As the combo box paints itself, with the chosen text shortened to its
    // field: the style would cut it at the field's edge, mid-letter.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    } else {
        option.currentText = shownText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PickList::showCutTextInToolTip()
{
    const QString shown = text();
    const bool cut = !shown.isEmpty() && fontMetrics().horizontalAdvance(shown) > textRoom();
    setToolTip(cut ? shown : QString());
}
