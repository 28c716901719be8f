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
#include <QGridLayout>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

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

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The area that scrolls a window's controls where its screen is too small. It
// takes no focus of its own, and whatever moves the focus to one of its
// controls (a key, a click, a message's return, the program) scrolls that
// control whole into view: after a mouse press once the button is up, so
// that the press and the release land on the same control.
class FocusFollowingArea : public QScrollArea {
public:
    explicit FocusFollowingArea(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("scroller"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && pending_) {
            qApp->removeEventFilter(this);
            // The release is delivered first.
            QTimer::singleShot(0, this, [this] {
                if (pending_ && pending_->hasFocus()) reveal(pending_);
                pending_ = nullptr;
            });
        }
        return false;
    }

private:
    void follow(QWidget *now)
    {
        if (!now || !widget() || !widget()->isAncestorOf(now)) return;
        if (QApplication::mouseButtons() != Qt::NoButton) {
            if (!pending_) qApp->installEventFilter(this);
            pending_ = now;
            return;
        }
        reveal(now);
    }

    void reveal(QWidget *control)
    {
        // The whole control: the area's own ensureWidgetVisible brings only
        // a box's text cursor into view, and leaves the box's frame cut at
        // the edge. Beyond it the margins that Tab leaves, where the area
        // has room for them.
        const QRect place(control->mapTo(widget(), QPoint(0, 0)), control->size());
        if (QRect(-widget()->pos(), viewport()->size()).contains(place)) return;
        const int across = std::min(50, std::max(0, (viewport()->width() - place.width()) / 2));
        const int down = std::min(50, std::max(0, (viewport()->height() - place.height()) / 2));
        ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + across,
                      place.height() / 2 + down);
    }

    QPointer<QWidget> pending_;
};

// The layouts of a window's body with their spacing and margins as built,
// which give way by steps, across or down, where the window misses its
// screen's room by a little.
class BodySpacing {
public:
    explicit BodySpacing(QWidget *body)
    {
        QList<QLayout *> layouts = body->findChildren<QLayout *>();
        if (body->layout()) layouts.prepend(body->layout());
        for (QLayout *l : layouts) {
            Natural n{l, l->contentsMargins(), 0, 0};
            if (auto *grid = qobject_cast<QGridLayout *>(l)) {
                n.across = grid->horizontalSpacing();
                n.down = grid->verticalSpacing();
            } else if (auto *box = qobject_cast<QBoxLayout *>(l)) {
                const bool horizontal = box->direction() == QBoxLayout::LeftToRight
                                        || box->direction() == QBoxLayout::RightToLeft;
                (horizontal ? n.across : n.down) = box->spacing();
            }
            natural_.append(n);
        }
        // A nested layout takes its spacing from the one around it, which
        // gives none once its two directions differ: each keeps its own.
        for (const Natural &n : std::as_const(natural_)) {
            if (auto *grid = qobject_cast<QGridLayout *>(n.layout)) {
                grid->setHorizontalSpacing(n.across);
                grid->setVerticalSpacing(n.down);
            } else if (auto *box = qobject_cast<QBoxLayout *>(n.layout)) {
                box->setSpacing(std::max(n.across, n.down));
            }
        }
    }

    // The spacing and margins in one direction at `percent` of their own.
    void scale(Qt::Orientation direction, int percent)
    {
        const auto scaled = [percent](int value) { return value <= 0 ? value : value * percent / 100; };
        for (const Natural &n : std::as_const(natural_)) {
            QMargins m = n.layout->contentsMargins();
            if (direction == Qt::Horizontal) {
                m.setLeft(scaled(n.margins.left()));
                m.setRight(scaled(n.margins.right()));
            } else {
                m.setTop(scaled(n.margins.top()));
                m.setBottom(scaled(n.margins.bottom()));
            }
            n.layout->setContentsMargins(m);
            const int spacing = scaled(direction == Qt::Horizontal ? n.across : n.down);
            if (auto *grid = qobject_cast<QGridLayout *>(n.layout)) {
                if (direction == Qt::Horizontal && n.across > 0) grid->setHorizontalSpacing(spacing);
                if (direction == Qt::Vertical && n.down > 0) grid->setVerticalSpacing(spacing);
            } else if (auto *box = qobject_cast<QBoxLayout *>(n.layout)) {
                if ((direction == Qt::Horizontal ? n.across : n.down) > 0) box->setSpacing(spacing);
            }
        }
    }

    // Gives way by steps until `fits`; where no step is enough, the spacing
    // stays as built and the result is false.
    bool giveWay(Qt::Orientation direction, const std::function<bool()> &fits)
    {
        // A third of the spacing stays, so that no two controls touch.
        for (int percent = 90; percent >= 30; percent -= 10) {
            scale(direction, percent);
            if (fits()) return true;
        }
        scale(direction, 100);
        return false;
    }

private:
    struct Natural {
        QLayout *layout;
        QMargins margins;
        int across, down; // spacing, where the layout has it that way
    };
    QList<Natural> natural_;
};

// The size the window's controls ask for now: their layouts brought up to
// date from the innermost out, then the window's own.
QSize naturalSize(QWidget *window)
{
    const auto depth = [window](const QWidget *w) {
        int d = 0;
        for (; w && w != window; w = w->parentWidget()) ++d;
        return d;
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget *a, const QWidget *b) { return depth(a) > depth(b); });
    for (QWidget *w : std::as_const(widgets))
        if (w->layout()) w->layout()->activate();
    window->layout()->activate();
    return window->layout()->totalSizeHint();
}

// Narrows the window's widest lists alike, none below its minimum
// contents, until the window is at most `widest` pixels wide; false where it
// stays wider.
bool narrowLists(QWidget *window, QWidget *body, int widest)
{
    struct List {
        PickList *list;
        int natural, least;
    };
    QList<List> lists;
    int cap = 0, floor = QWIDGETSIZE_MAX;
    for (PickList *l : body->findChildren<PickList *>()) {
        const List entry{l, std::max(l->width(), l->naturalWidth()), l->minimumSizeHint().width()};
        if (entry.natural <= entry.least) continue;
        lists.append(entry);
        cap = std::max(cap, entry.natural);
        floor = std::min(floor, entry.least);
    }
    if (lists.isEmpty()) return false;
    const auto fitsAt = [&](int c) {
        for (const List &l : std::as_const(lists)) l.list->setFixedWidth(std::max(l.least, std::min(l.natural, c)));
        return naturalSize(window).width() <= widest;
    };
    // The widest width that a list may keep with the window within `widest`,
    // found by halving.
    if (!fitsAt(floor)) return false;
    int low = floor;
    while (low < cap) {
        const int middle = low + (cap - low + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            cap = middle - 1;
    }
    fitsAt(low);
    return true;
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
            centreOnScreen(this);
            centred = size();
        }
        onLoad();
        if (!isLoaded()) return; // the Load closed the window
        if (!laidOut_) layOut();
        // The Load may have filled lists that widen the window: it is
        // centred at the size it is shown with.
        if (size() != centred) centreOnScreen(this);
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
    fitIntoScreen();
    laidOut_ = true;
}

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

void Form::fitIntoScreen()
{
    QScreen *screen = screenOf(this);
    if (!screen || scroller_) return;
    const QMargins frame = frameMargins(this);
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    if (!fixedSize_) {
        const QSize natural = size();
        if (natural.width() > room.width() || natural.height() > room.height()) resize(natural.boundedTo(room));
        return;
    }
    // Lists as wide as their longest items, where the window fits the room
    // that a window takes at most.
    const int widest = std::min(room.width(), widestWindow.width() - frame.left() - frame.right());
    QSize natural = size();
    if (natural.width() <= widest && natural.height() <= room.height()) return;
    // Down, the spacing gives way where that is enough; otherwise the
    // controls scroll down, and the room across loses a scroll bar.
    BodySpacing spacing(body_);
    const auto fitsDown = [&] { return naturalSize(this).height() <= room.height(); };
    const bool down = natural.height() > room.height() && !spacing.giveWay(Qt::Vertical, fitsDown);
    const int across = widest - (down ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0);
    const auto fitsAcross = [&] { return naturalSize(this).width() <= across; };
    // Across, the spacing gives way first, then the widest lists narrow,
    // with the spacing as built and, where that is not enough, as narrow as
    // it goes.
    if (!fitsAcross() && !spacing.giveWay(Qt::Horizontal, fitsAcross) && !narrowLists(this, body_, across)) {
        spacing.scale(Qt::Horizontal, 30);
        narrowLists(this, body_, across);
    }
    natural = naturalSize(this);
    if (natural.width() > room.width() || natural.height() > room.height()) scrollWithin(room, natural);
}

void Form::scrollWithin(const QSize &room, const QSize &natural)
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = false, down = false; // the scroll bars shown
    for (int pass = 0; pass < 2; ++pass) {
        across = natural.width() + (down ? bar : 0) > room.width();
        down = natural.height() + (across ? bar : 0) > room.height();
    }
    auto *area = new FocusFollowingArea(this);
    area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroller_ = area;
    QWidget *part = scrollingPart_ && body_->isAncestorOf(scrollingPart_) ? scrollingPart_.data() : nullptr;
    if (part) {
        // The part scrolls within what the window's other controls leave of
        // the room; they keep their place around it.
        const QSize partSize = part->sizeHint();
        const QSize shown = QSize(partSize.width() + (down ? bar : 0), partSize.height() + (across ? bar : 0))
                                .boundedTo(room - (natural - partSize));
        // The layout hands back the item that held the part: it is ours to delete.
        delete part->parentWidget()->layout()->replaceWidget(part, area);
        area->setWidget(part);
        part->resize(partSize);
        area->setFixedSize(shown);
        naturalSize(this);
        return;
    }
    // The controls keep their size and place in an area that scrolls; the
    // window is as large as that area needs, within the room, with a scroll
    // bar where the controls reach past it.
    const QSize shown = QSize(natural.width() + (down ? bar : 0), natural.height() + (across ? bar : 0)).boundedTo(room);
    layout()->removeWidget(body_);
    area->setWidget(body_);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    layout()->addWidget(area);
    bodyScrolls_ = true;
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
    QScreen *screen = screenOf(window);
    if (!screen) return;
    const QRect area = screen->geometry();
    // The frame as the program's windows have it, also before this one is
    // first shown: a window opens where it opens again.
    const QSize size = window->size().grownBy(frameMargins(window));
    const int left = centredEdgeTwips(area.width() * 15LL, size.width() * 15LL) / 15;
    const int top = centredEdgeTwips(area.height() * 15LL, size.height() * 15LL) / 15;
    window->move(area.left() + left, area.top() + top);
}
