#include "core/platform/picklist.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

namespace {

// The widest a list grows for its items, in characters of its font: the
// window that holds a list this wide still fits a full-HD screen at 150 %.
constexpr int widestListCharacters = 60;

} // namespace

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        picked_ = index >= 0;
        if (!picked_) return;
        shownBefore_ = shown_;
        shown_ = itemText(index);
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

QString PickList::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PickList::clearText()
{
    picked_ = false;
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

int PickList::widestList() const
{
    // The text's width, and the frame and the arrow around it.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(widestListCharacters * fontMetrics().horizontalAdvance(QLatin1Char('X')), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width();
}

void PickList::fitToItems()
{
    const SizeAdjustPolicy policy = sizeAdjustPolicy();
    if (policy != AdjustToContents) setSizeAdjustPolicy(AdjustToContents);
    const int natural = sizeHint().width();
    if (policy != AdjustToContents) setSizeAdjustPolicy(policy);
    setFixedWidth(std::min(natural, widestList()));
}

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

void PickList::showCutTextInToolTip()
{
    const QString shown = text();
    bool cut = false;
    if (!shown.isEmpty()) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The style draws the text a pixel in from each side of its field.
        cut = fontMetrics().horizontalAdvance(shown) > field.width() - 2;
    }
    setToolTip(cut ? shown : QString());
}
