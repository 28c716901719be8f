#pragma once
// Window machinery shared by every window of the program.
//
// Each window class has one instance for the run (form<T>()). Showing a
// window that is not loaded builds its controls and runs its Load; showing a
// loaded one only brings it to the front. Closing unloads it: its Unload runs
// and its controls are discarded, to be built anew at the next Load, while
// the instance keeps its member values. Hiding keeps it loaded.
#include "core/platform/picklist.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

#include <QLineEdit>
#include <QPushButton>

class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString &className, const QString &caption);

    bool isLoaded() const { return body_ != nullptr; }
    QString caption() const { return windowTitle(); }

    void showForm();
    void closeForm();
    void hideForm();

    // The hook by which the window that opened this one is shown again when
    // this one hands back (a model window's "Back", the report's closing):
    // whoever shows this window sets it; without one nothing is shown.
    void setOpener(Form *opener) { opener_ = opener; }
    void showOpener();

    // How the focus leaves a box: by a key (Tab, or Enter or Esc where they
    // press a button of the window), or by a mouse press on another control,
    // whose own action (a button's click, a list opening) is to follow.
    enum class Leave { ByKey, ByMouse };
    // A box's check on leaving: runs when the focus is about to leave the box
    // for another control of this window; false refuses, and the focus stays.
    using LeaveCheck = std::function<bool(Leave)>;
    void addLeaveCheck(QLineEdit *box, LeaveCheck check);
    bool hasLeaveCheck(QWidget *box) const { return checks_.contains(box); }
    bool runLeaveCheck(QWidget *box, Leave how);

    // Whether Enter / Esc press a button of this window.
    bool hasDefaultButton() const { return !default_.isNull(); }
    bool hasCancelButton() const { return !cancel_.isNull(); }

protected:
    // Creates the window's controls as children of `body`.
    virtual void buildControls(QWidget *body) = 0;
    // The window's Load, after its controls are built and it is centred.
    virtual void onLoad() {}
    // The window's Unload, before its controls are discarded.
    virtual void onUnload() {}
    // In the Load of a window that its Load lays out (layOutInLoad): its one
    // layout pass, for what the controls hold now (lists filled), so that
    // what follows in the Load sees the controls in place and the window is
    // centred at the size it is shown with.
    void fitToControls();
    // The window is as large as its controls ask, and cannot be resized or
    // maximised (it has no maximise button); where the screen gives it more
    // room all the same, its controls keep their size and place at its top
    // left: no spare room opens between them.
    void fixSizeToControls();
    // The window's Load ends by laying it out (fitToControls) and its size is
    // fixed by its controls: it is not laid out before its Load as well.
    void layOutInLoad() { laidOutByLoad_ = true; }
    // Where a fixed-size window is lower than its controls ask, only `part`
    // (a child of the body, from buildControls) scrolls, and what the body
    // holds beside it, such as the buttons and the result, stays in view.
    // Without one the whole body scrolls.
    void setScrollingPart(QWidget *part) { scrollingPart_ = part; }

    // The buttons that Enter and Esc press.
    void setDefaultButton(QPushButton *button) { default_ = button; }
    void setCancelButton(QPushButton *button) { cancel_ = button; }

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void unload();
    // Sizes the window to what its controls ask, within its screen.
    void layOut();

    QWidget *body_ = nullptr;
    QWidget *scroller_ = nullptr; // holds the body, or its scrolling part, where the screen is too small
    QPointer<QWidget> scrollingPart_;
    bool bodyScrolls_ = false; // the scroller holds the whole body
    bool fixedSize_ = false;
    bool laidOutByLoad_ = false;
    bool laidOut_ = false; // since the controls were built
    QHash<QWidget *, LeaveCheck> checks_;
    QPointer<QPushButton> default_;
    QPointer<QPushButton> cancel_;
    QPointer<Form> opener_;
};

// The one instance of a window class.
template <class T>
T &form()
{
    static T *instance = new T();
    return *instance;
}

// The one instance of a window class as a Form, for tables of windows.
using FormRef = Form &(*)();
template <class T>
Form &formRef()
{
    return form<T>();
}
