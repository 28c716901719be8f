#include "core/platform/form.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/platform/numbers.h"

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

// The room the frame takes around a window. A window manager frames the
// program's windows alike, and a frame is known only once its window is
// shown: the window's own where it is shown, else that of another window of
// the program that is, else the last one seen (none before the first).
QMargins frameMargins(const QWidget *window)
{
    static QMargins lastSeen;
    const auto of = [](const QWidget *w) {
        const QRect frame = w->frameGeometry(), inner = w->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    };
    if (window->isVisible()) return lastSeen = of(window);
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->frameGeometry() != w->geometry()) return lastSeen = of(w);
    return lastSeen;
}

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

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
            if (centresOnLoad()) centreOnScreen(this);
            centred = size();
        }
        onLoad();
        if (!isLoaded()) return; // the Load closed the window
        if (!laidOut_) layOut();
        // The Load may have filled lists that widen the window: it is
        // centred at the size it is shown with.
        if (centresOnLoad() && size() != centred) centreOnScreen(this);
        keepOnScreen();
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
    if (scroller_) {
        // The next Load sizes the window anew.
        old = scroller_;
        scroller_ = nullptr;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (fixedSize_) layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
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
    fitIntoScreen();
    laidOut_ = true;
}

void Form::fitIntoScreen()
{
    QScreen *screen = screenOf(this);
    if (!screen || scroller_) return;
    const QSize room = screen->availableGeometry().marginsRemoved(frameMargins(this)).size();
    const QSize natural = size();
    if (natural.width() <= room.width() && natural.height() <= room.height()) return;
    if (!fixedSize_) {
        resize(natural.boundedTo(room));
        return;
    }
    // The controls keep their size and place in an area that scrolls; the
    // window is as large as that area needs, within the room, with a scroll
    // bar where the controls reach past it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = false, down = false; // the scroll bars shown
    for (int pass = 0; pass < 2; ++pass) {
        across = natural.width() + (down ? bar : 0) > room.width();
        down = natural.height() + (across ? bar : 0) > room.height();
    }
    const QSize shown = QSize(natural.width() + (down ? bar : 0), natural.height() + (across ? bar : 0)).boundedTo(room);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scroller"));
    area->setFrameShape(QFrame::NoFrame);
    layout()->removeWidget(body_);
    area->setWidget(body_);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    layout()->addWidget(area);
    scroller_ = area;
    setFixedSize(shown);
}

void Form::keepOnScreen()
{
    QScreen *screen = screenOf(this);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = frameMargins(this);
    // A window's position is that of its frame.
    const QRect frame(pos(), size().grownBy(margins));
    // The left and top edges win where the window is larger than the area.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) move(left, top);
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

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    const int left = centredEdgeTwips(area.width() * 15LL, size.width() * 15LL) / 15;
    const int top = centredEdgeTwips(area.height() * 15LL, size.height() * 15LL) / 15;
    window->move(area.left() + left, area.top() + top);
}
