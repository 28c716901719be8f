#pragma once
#include <QComboBox>

class QWheelEvent;

// A drop-down list from which the user picks; nothing can be typed. It shows
// no item until one is picked, and again after its text has been emptied.
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);
    // The picked item's text, or empty.
    QString text() const;
    // Shows no item; the items stay.
    void clearText();

signals:
    // A user's pick, also of the item already shown.
    void picked(const QString &text);

protected:
    // The wheel does not pick: a pick is a deliberate choice, and the wheel
    // would also take the focus from a box without its check.
    void wheelEvent(QWheelEvent *event) override;

private:
    bool picked_ = false;
};
