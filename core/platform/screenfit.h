#pragma once
// A window on its screen: where it opens, and how a window larger than the
// room its screen has for it is made to fit.
#include <QMargins>
#include <QSize>

class QWidget;

// The most room a window takes, frame included: a full-HD screen at 150 %
// less a title bar and a task bar. A list is as wide as its longest item
// where its window fits this room, and that of its screen, with it.
inline constexpr QSize widestWindow(1280, 690);

// The room the frame takes around a window. A window manager frames the
// program's windows alike, and a frame is known only once its window is
// shown: the window's own where it is shown, else that of another window of
// the program that is, else the last one seen (none before the first).
QMargins frameMargins(const QWidget *window);

// Centres the window, frame included, on its screen, computed in twips (15
// to a pixel).
void centreOnScreen(QWidget *window);

// Moves the window, frame included, into its screen's available area where
// it reaches past it.
void keepOnScreen(QWidget *window);

// The area that fitting made to scroll a window's controls, none where they
// fit, and whether it holds the window's whole body (else only a part of it).
struct ScrollingArea {
    QWidget *area = nullptr;
    bool holdsBody = false;
};

// Fits a window larger than the room its screen has for it: a resizable one
// is made smaller; a fixed-size one gives up spacing, then narrows its
// widest lists, and scrolls only where that is not enough. Where the window
// has a scrolling part (a child of `body`), only that part scrolls and the
// body's other controls stay in view; otherwise the whole body, which the
// window's own layout holds, scrolls. The area scrolls whatever control
// takes the focus whole into view.
ScrollingArea fitIntoScreen(QWidget *window, QWidget *body, bool fixedSize, QWidget *scrollingPart);
