#pragma once
#include <QComboBox>
#include <functional>
#include <optional>

class QFocusEvent;
class QKeyEvent;
class QLabel;
class QPaintEvent;
class QResizeEvent;
class QWheelEvent;

// A drop-down list from which the user picks; nothing can be typed. It shows
// no item until one is picked, and again after its text has been emptied.
//
// The user picks an item by choosing it from the open list, or steps to it
// with the keys in the closed list (the arrows, Page Up and Down, Home, End,
// or its first letters); both are picks that the window handles alike. The
// focus stays on the list through the steps: where the window moves the
// focus on after a pick (focusOnChoice), it does so once the user has chosen
// the item, from the open list at once, after steps when the user presses
// Return on the list or leaves it by Tab. Shift+Tab goes back as it does
// elsewhere, and a mouse press on another control leaves the focus there.
//
// A list narrower than its longest item still shows every item whole: the
// open list is as wide as its longest item, and a chosen text that the list
// cannot show whole ends in "…" and shows whole in the list's tooltip.
class PickList : public QComboBox {
    Q_OBJECT
public:
    explicit PickList(QWidget *parent = nullptr);
    // The picked item's text, or empty.
    QString text() const;
    // Shows no item; the items stay.
    void clearText();
    // Takes back the user's last pick, which the window did not take: the
    // list shows again the item it showed before it (none where it showed
    // none, or where that item is gone).
    void undoPick();
    // The chosen text as the closed list shows it: whole where it fits,
    // else shortened to end in "…".
    QString shownText() const;

    // The width that shows its longest item whole, frame and arrow included,
    // at least that of its minimum contents length.
    int naturalWidth() const;
    // Fixes the list's width to naturalWidth(); the window may narrow it
    // where it would not fit its screen otherwise.
    void fitToItems();
    // The open list is at least as wide as its longest item.
    void showPopup() override;

    // Called by the window while it handles a pick: what follows once the
    // user has chosen the item (the focus moving on, a window opening), at
    // once where the pick is a choice from the open list, else when the user
    // chooses the item shown (Return) or leaves the list by Tab. The action
    // is told how the focus moves and says whether it has moved it. A list
    // emptied of its text drops the action.
    using ChoiceAction = std::function<bool(Qt::FocusReason)>;
    void onChoice(ChoiceAction action);
    // The control that takes the focus once the user has chosen the item.
    void focusOnChoice(QWidget *next);

signals:
    // A user's pick, also of the item already shown.
    void picked(const QString &text);

protected:
    // The wheel does not pick: a pick is a deliberate choice, and the wheel
    // would also take the focus from a box without its check.
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The width of the field the chosen text is drawn in.
    int textRoom() const;
    // The tooltip holds the chosen text where the list cuts it.
    void showCutTextInToolTip();

    // Runs what follows the choice of the item shown, if anything does.
    bool takeChoice(Qt::FocusReason reason);

    bool picked_ = false;
    bool stepping_ = false;      // a key of the closed list is being handled
    ChoiceAction onChoice_;      // follows once the item shown is chosen
    bool inserting_ = false;     // items are being added
    // The text of the item shown since the last pick, and before it.
    QString shown_;
    QString shownBefore_;
};

// A pick that reads a factor leaves the list with no choice where the factor
// could not be read (no value; the reader has said why): the list shows no
// pick and the label beside it no factor, so that a list shows only a choice
// whose factor its window holds. Returns the read as it came.
std::optional<float> keepReadablePick(PickList *list, QLabel *label, std::optional<float> read);
