#include "core/platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/platform/screenfit.h"

namespace {

// Runs a box's check when the focus leaves it for another control of the
// same window, by mouse or by keyboard. A refused check puts the focus back
// in the box and swallows the event that moved it, so a button is not
// pressed and a list does not open.
//
// A key that moves the focus (Tab, Enter, Esc) is seen before it acts. A
// mouse press has already moved the focus to the control under the mouse
// when an event filter sees it, so the box is the one the focus has just
// left.
class LeaveCheckFilter : public QObject {
public:
    LeaveCheckFilter()
    {
        // A press that moves the focus does so just before the filter sees
        // it, in the same event; a focus change of an earlier event (a window
        // moving the focus on after a key) is forgotten once that event is
        // done, so that a later click is not taken for a leave of its box.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            left_ = old;
            entered_ = now;
            QTimer::singleShot(0, this, [this] {
                left_ = nullptr;
                entered_ = nullptr;
            });
        });
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (checking_) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress) return keyPress(object, static_cast<QKeyEvent *>(event));
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            return mousePress(object);
        return false;
    }

private:
    bool keyPress(QObject *object, QKeyEvent *event)
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || object != focus) return false;
        // Tab leaves the box; Enter and Esc leave it only where they press a
        // button of the window.
        auto *window = qobject_cast<Form *>(focus->window());
        const int k = event->key();
        const bool leaves = k == Qt::Key_Tab || k == Qt::Key_Backtab
                            || ((k == Qt::Key_Return || k == Qt::Key_Enter) && window
                                && window->hasDefaultButton())
                            || (k == Qt::Key_Escape && window && window->hasCancelButton());
        return leaves && refused(focus, Form::Leave::ByKey);
    }

    bool mousePress(QObject *object)
    {
        auto *target = qobject_cast<QWidget *>(object);
        if (!target || target->isWindow()) return false;
        QWidget *focus = QApplication::focusWidget();
        QWidget *box = nullptr;
        if (focus && focus == entered_ && left_ && left_ != focus && left_->window() == target->window()
            && (focus == target || focus->isAncestorOf(target) || target->isAncestorOf(focus)))
            box = left_;  // this press has just taken the focus from `box`
        else if (focus && focus != target && !focus->isAncestorOf(target)
                 && focus->window() == target->window() && takesClickFocus(target))
            box = focus;  // a control that takes no focus of its own
        if (!box) return false;
        left_ = nullptr;
        return refused(box, Form::Leave::ByMouse);
    }

    bool refused(QWidget *box, Form::Leave how)
    {
        auto *window = qobject_cast<Form *>(box->window());
        if (!window || !window->hasLeaveCheck(box)) return false;
        checking_ = true;
        const bool passed = window->runLeaveCheck(box, how);
        checking_ = false;
        if (passed) return false;
        if (box->window() == window && window->hasLeaveCheck(box)) box->setFocus(Qt::OtherFocusReason);
        return true;
    }

    static bool takesClickFocus(QWidget *w)
    {
        for (; w && !w->isWindow(); w = w->parentWidget())
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) return true;
        return false;
    }

    QPointer<QWidget> left_;
    QPointer<QWidget> entered_;
    bool checking_ = false;
};

void installLeaveCheckFilter()
{
    static LeaveCheckFilter *filter = nullptr;
    if (!filter) {
        filter = new LeaveCheckFilter;
        qApp->installEventFilter(filter);
    }
}

} // namespace

Form::Form(const QString &className, const QString &caption)
{
    setObjectName(className);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    installLeaveCheckFilter();
}

void Form::showForm()
{
    if (!isLoaded()) {
        body_ = new QWidget(this);
        body_->setObjectName(QStringLiteral("body"));
        layout()->addWidget(body_);
        if (fixedSize_) layout()->setAlignment(body_, Qt::AlignLeft | Qt::AlignTop);
        buildControls(body_);
        ensurePolished();
        laidOut_ = false;
        // A window that its Load lays out is laid out once, at the size the
        // Load leaves, and centred at that size. Another is sized and centred
        // before its Load, and centred again where the Load changed its size.
        QSize centred;
        if (!laidOutByLoad_) {
            layOut();
            centreOnScreen(this);
            centred = size();
        }
        onLoad();
        if (!isLoaded()) return; // the Load closed the window
        if (!laidOut_) layOut();
        // The Load may have filled lists that widen the window: it is
        // centred at the size it is shown with.
        if (size() != centred) centreOnScreen(this);
        keepOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

void Form::closeForm()
{
    if (!isLoaded()) return;
    close();
    // A window that was shown and closed before gets no close event while
    // it is hidden (its Load closing it): it is unloaded all the same.
    if (isLoaded() && !isVisible()) unload();
}

void Form::hideForm() { hide(); }

void Form::showOpener()
{
    if (opener_) opener_->showForm();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (isLoaded()) unload();
    event->accept();
}

void Form::unload()
{
    onUnload();
    checks_.clear();
    QWidget *old = body_;
    body_ = nullptr;
    if (bodyScrolls_) {
        // The next Load sizes the window anew.
        old = scroller_;
        bodyScrolls_ = false;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (fixedSize_) layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    scroller_ = nullptr; // within the body where it holds only a part
    if (old) {
        // The handler that closes the window may belong to one of its controls.
        old->hide();
        layout()->removeWidget(old);
        old->setParent(nullptr);
        old->deleteLater();
    }
    hide();
}

void Form::layOut()
{
    adjustSize();
    // A window that can be resized opens at the size its controls ask for,
    // not only at the part of the screen that adjustSize allows.
    if (!fixedSize_) resize(sizeHint());
    if (!scroller_) {
        const ScrollingArea fitted = fitIntoScreen(this, body_, fixedSize_, scrollingPart_);
        scroller_ = fitted.area;
        bodyScrolls_ = fitted.holdsBody;
    }
    laidOut_ = true;
}

void Form::fitToControls()
{
    if (!laidOut_) layOut();
}

void Form::fixSizeToControls()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fixedSize_ = true;
    // A window of one size has nothing to maximise: its frame offers no
    // maximise button (a window that chose its own buttons keeps them).
    Qt::WindowFlags flags = windowFlags();
    if (!(flags & Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags & ~Qt::WindowMaximizeButtonHint);
}

void Form::addLeaveCheck(QLineEdit *box, LeaveCheck check) { checks_.insert(box, std::move(check)); }

bool Form::runLeaveCheck(QWidget *box, Leave how)
{
    auto it = checks_.constFind(box);
    if (it == checks_.constEnd()) return true;
    const LeaveCheck check = it.value();
    return check(how);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
            focused && focused->window() == this) {
            focused->click();
            return;
        }
        if (default_ && default_->isEnabled()) {
            default_->click();
            return;
        }
    } else if (k == Qt::Key_Escape && cancel_ && cancel_->isEnabled()) {
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
