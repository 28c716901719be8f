#include "core/platform/screenfit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "core/platform/numbers.h"
#include "core/platform/picklist.h"

namespace {

QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

int scrollBarWidth(const QWidget *window)
{
    return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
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

// Puts the controls that still reach past the room into an area that
// scrolls: the scrolling part where the window has one, else the body,
// which the window's own layout holds.
ScrollingArea scrollWithin(QWidget *window, QWidget *body, QWidget *part, const QSize &room, const QSize &natural)
{
    const int bar = scrollBarWidth(window);
    bool across = false, down = false; // the scroll bars shown
    for (int pass = 0; pass < 2; ++pass) {
        across = natural.width() + (down ? bar : 0) > room.width();
        down = natural.height() + (across ? bar : 0) > room.height();
    }
    auto *area = new FocusFollowingArea(window);
    area->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QLayout *windowLayout = window->layout();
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
        naturalSize(window);
        return {.area = area, .holdsBody = false};
    }
    // The controls keep their size and place in an area that scrolls; the
    // window is as large as that area needs, within the room, with a scroll
    // bar where the controls reach past it.
    const QSize shown = QSize(natural.width() + (down ? bar : 0), natural.height() + (across ? bar : 0)).boundedTo(room);
    windowLayout->removeWidget(body);
    area->setWidget(body);
    windowLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    windowLayout->addWidget(area);
    window->setFixedSize(shown);
    return {.area = area, .holdsBody = true};
}

} // namespace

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

ScrollingArea fitIntoScreen(QWidget *window, QWidget *body, bool fixedSize, QWidget *scrollingPart)
{
    QScreen *screen = screenOf(window);
    if (!screen) return {};
    const QMargins frame = frameMargins(window);
    const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
    if (!fixedSize) {
        const QSize natural = window->size();
        if (natural.width() > room.width() || natural.height() > room.height())
            window->resize(natural.boundedTo(room));
        return {};
    }
    // Lists as wide as their longest items, where the window fits the room
    // that a window takes at most.
    const int widest = std::min(room.width(), widestWindow.width() - frame.left() - frame.right());
    QSize natural = window->size();
    if (natural.width() <= widest && natural.height() <= room.height()) return {};
    // Down, the spacing gives way where that is enough; otherwise the
    // controls scroll down, and the room across loses a scroll bar.
    BodySpacing spacing(body);
    const auto fitsDown = [&] { return naturalSize(window).height() <= room.height(); };
    const bool down = natural.height() > room.height() && !spacing.giveWay(Qt::Vertical, fitsDown);
    const int across = widest - (down ? scrollBarWidth(window) : 0);
    const auto fitsAcross = [&] { return naturalSize(window).width() <= across; };
    // Across, the spacing gives way first, then the widest lists narrow,
    // with the spacing as built and, where that is not enough, as narrow as
    // it goes.
    if (!fitsAcross() && !spacing.giveWay(Qt::Horizontal, fitsAcross) && !narrowLists(window, body, across)) {
        spacing.scale(Qt::Horizontal, 30);
        narrowLists(window, body, across);
    }
    natural = naturalSize(window);
    if (natural.width() <= room.width() && natural.height() <= room.height()) return {};
    QWidget *part = scrollingPart && body->isAncestorOf(scrollingPart) ? scrollingPart : nullptr;
    return scrollWithin(window, body, part, room, natural);
}

void keepOnScreen(QWidget *window)
{
    QScreen *screen = screenOf(window);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins margins = frameMargins(window);
    // A window's position is that of its frame.
    const QRect frame(window->pos(), window->size().grownBy(margins));
    // The left and top edges win where the window is larger than the area.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) window->move(left, top);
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
