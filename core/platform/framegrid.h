#pragma once
// The layout of a window of frames: titled frames in columns, each column a
// stack of rows of frames (a frame below the previous one, beside it, or at
// the top of a new column), and below them the window's main area at its
// natural width, on the left. Each frame and the main area hold rows of a
// caption, a control and a label after it.
//
// A window lays its body out anew at each Load (startFrames), declares its
// frames and rows, and, once its lists are filled, lines up the inputs of the
// frames stacked in a column (lineUpInputs).
#include "core/platform/numbers.h"

#include <QString>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

// Where a frame goes among the frames declared before it.
enum class FramePlace {
    Below,     // a new row of the current column
    Beside,    // right of the previous frame, in its row
    NewColumn, // the top of a new column, right of the previous ones
};

class FrameGrid {
public:
    // Lays out `body` with no frames and an empty main area.
    void startFrames(QWidget *body);
    // The area below the frames; a row declared in the body goes there.
    QWidget *mainArea() const { return mainArea_; }
    // The frames, above the main area.
    QWidget *framesArea() const { return frames_; }
    // The grid of a frame's or the main area's rows (`container` the body: the
    // main area's).
    QGridLayout *gridOf(QWidget *container) const;

    // A frame with a title, placed among the frames; rows are added to it.
    QGroupBox *addFrame(QWidget *body, const char *name, const QString &title,
                        FramePlace place = FramePlace::Below);
    // A row: a caption label, the control, and an optional label after it.
    void addRow(QWidget *container, const QString &caption, QWidget *control, QLabel *after = nullptr);
    // A control and its caption right of the last row's, on the same row,
    // lined up with what other rows hold beside their controls.
    void addBeside(QWidget *container, const QString &caption, QWidget *control);
    // A control and its caption right after the last row's control, close
    // to it, whatever the other rows hold.
    void addNextTo(QWidget *container, const QString &caption, QWidget *control);
    // A control declared on a row of its own, with its caption, moved right
    // of `anchor`'s row (for a window whose rows pair controls declared apart).
    void placeBeside(QWidget *anchor, QWidget *control);
    // The control's row as one line across the whole width of its frame: its
    // caption, then the control (for a list whose items are longer than the
    // frame's columns leave room for). Call it once the frame's rows exist.
    void spanRow(QWidget *control);
    // A row with a caption, the sunken label `valueName` and its unit after it
    // (none where empty).
    QLabel *addUnitRow(QWidget *container, const QString &caption, const char *valueName,
                       const QString &unit = QStringLiteral("Failures/mil Hours"),
                       Precision shows = Precision::Single);
    // A row with a caption and the sunken label `name` that shows a value of
    // the given precision.
    QLabel *addValueRow(QWidget *container, const QString &caption, const char *name,
                        Precision shows = Precision::Single);
    // The same caption and label right of the last row's control
    // (addBeside, addNextTo).
    QLabel *addValueBeside(QWidget *container, const QString &caption, const char *name);
    QLabel *addValueNextTo(QWidget *container, const QString &caption, const char *name);

    // The frames stacked in a column give their captions one width, so that
    // their inputs start at one x.
    void lineUpInputs();

private:
    QWidget *body_ = nullptr;
    QWidget *mainArea_ = nullptr;
    QWidget *frames_ = nullptr;
    QBoxLayout *columns_ = nullptr;
    QBoxLayout *column_ = nullptr;
    QBoxLayout *frameRow_ = nullptr;
};
