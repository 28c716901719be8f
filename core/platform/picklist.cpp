#include "core/platform/picklist.h"

#include <QAbstractItemModel>
#include <QWheelEvent>

PickList::PickList(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        picked_ = index >= 0;
        if (picked_) emit picked(itemText(index));
    });
    // The combo box selects the first item added to an empty list; a pick
    // list shows nothing until the user picks.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (!picked_) setCurrentIndex(-1);
    });
}

void PickList::wheelEvent(QWheelEvent *event) { event->ignore(); }

QString PickList::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void PickList::clearText()
{
    picked_ = false;
    setCurrentIndex(-1);
}
