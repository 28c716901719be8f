#pragma once
// Drives the real widgets as a user does, and answers the message boxes that
// appear meanwhile.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTest>
#include <source_location>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTimer;
class QWidget;

// A message box as the user saw it.
struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Watches for message boxes while it lives: records each one as it is shown
// (and any it finds open, every few milliseconds) and answers it with the
// next of the given answers, or with OK (No for a question) when none is
// left.
class MessageWatcher {
public:
    explicit MessageWatcher(QList<QMessageBox::StandardButton> answers = {});
    ~MessageWatcher();
    const QList<SeenMessage> &messages() const { return seen_; }
    // The texts seen, in order.
    QStringList texts() const;

private:
    friend void watchForUnexpectedMessages();
    void poll();
    bool reportsUnexpected_ = false;
    QList<QMessageBox::StandardButton> answers_;
    QList<SeenMessage> seen_;
    QTimer *timer_;
    QObject *shown_;
};

// Installed by VOKAR_TEST_MAIN: a message box that appears while no
// MessageWatcher of the test is alive is answered with OK (No for a
// question) and fails the running test.
void watchForUnexpectedMessages();

// The helpers below fail the running test at their caller's line where
// something they need is not there (a control, a list's item, an active
// window), and then do nothing more; given a null control (one that
// `control` did not find, the test already failed) they do nothing.
using Where = std::source_location;

// Makes the window the active one, as the user's click on it would (the
// offscreen platform does not give it back after a message box). The helpers
// below do it first. A window that does not become active fails the test.
bool activate(QWidget *window, Where where = Where::current());

// Clicks the list, then the item with that text in the list that opens. When
// the click on the list is refused (a box's check keeps the focus), nothing
// opens and nothing is picked. Fails the test when the item is not there.
void pick(QComboBox *list, const QString &text, Where where = Where::current());

// Clicks into the box and replaces its text by typing the given one (what no
// key gives, such as fullwidth digits, as an input method commits it).
void typeInto(QLineEdit *box, const QString &text, Where where = Where::current());

// Leaves the box with the Tab key.
void leaveBox(QLineEdit *box, Where where = Where::current());

// What leaving a box showed: the messages with their titles, whether the
// focus stayed in the box, and the box's text afterwards.
struct LeaveOutcome {
    QStringList messages;
    QStringList titles;
    bool focusKept = false;
    QString text;
};
// Types the text into the box, leaves it with Tab and answers its messages.
LeaveOutcome leaveWith(QLineEdit *box, const QString &text, Where where = Where::current());

// Clicks the button with the mouse: the press, then the events that are
// pending meanwhile, then the release.
void press(QAbstractButton *button, Where where = Where::current());
// Presses the mouse on the control and handles the events that follow,
// without the release (a list opens on the press).
void pressOn(QWidget *control, Where where = Where::current());

// Whether the control has the focus once its window is active again (as it
// is after a message box closes).
bool holdsFocus(QWidget *control, Where where = Where::current());

// The texts of a list's items, in order.
QStringList itemsOf(const QComboBox *list);

// Fails the running test at `where`: the window has no control of that name.
void failMissingControl(const QWidget *window, const char *name, Where where);

// A control of a window by its object name. Where the window has none, the
// running test fails there, naming the control and the window, and the
// result is null: take a control that the test uses itself through CONTROL,
// which then ends the test function.
template <class T>
T *control(QWidget *window, const char *name, Where where = Where::current())
{
    T *w = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!w) failMissingControl(window, name, where);
    return w;
}

// The text of a label, box, button or list; empty for null.
template <class T>
QString textOf(const T *control)
{
    return control ? control->text() : QString();
}

// In a test function: `var`, the window's control of that name and type;
// where the window has none, the test fails and the function returns.
#define CONTROL(var, T, window, name)                                                           \
    T *const var = ::control<T>(window, name);                                                  \
    if (!var) return

// The labels of the window that cut their text (a label is as wide as its
// text with its frame and indent), each as "name: text, width < needed".
QStringList cutLabels(QWidget *window);

// The buttons, lists and boxes of the window that cut their text: a button
// narrower than it asks to be, a list that cuts its chosen text and does not
// hold it whole in its tooltip, a box too narrow for the text typed in it;
// each as "name: text".
QStringList cutControls(QWidget *window);

// The sunken value labels of the window narrower than the longest number of
// the precision they show now: a double where the text has more than seven
// significant digits, a single otherwise.
QStringList narrowValueLabels(QWidget *window);

// Maximises the window, then shows it normal again: what keeps it from
// holding its shape, that is its being resizable (its size is not the one
// its controls ask for), a maximise button in its frame, and the controls
// whose place or size in the window the maximised window changed. The
// window's pending events run first.
QStringList changedByMaximising(QWidget *window);

// A place as "x,y widthxheight", for a test's message.
QString placeText(const QRect &r);

// True when no window of the program is visible.
bool noWindowVisible();

// Before the application starts: Qt's offscreen platform where no platform
// is asked for; on the offscreen platform, one screen of the given size
// where one is given (the platform's own is 800x800).
void useOffscreenPlatform(QSize screen = QSize());

// This test program run again as a child process with the given arguments
// (a mode of its own, such as a set of tests meant to fail), for at most a
// minute: whether it finished, how, and what it wrote on its output and its
// error output together.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
    QString output;
};
ChildRun runThisProgram(const QStringList &arguments);

// The arguments of a test program for QtTest, where "-except f,g" stands for
// every test function of the class but f and g (the part of a long program
// that runs beside its other parts, each in a ctest entry of its own). Empty,
// said on the error output, where f or g is no test function of the class.
QStringList testArguments(const QMetaObject &testClass, int argc, char **argv);

// Runs a window test: Qt's offscreen platform (with one screen of the given
// size where one is given), no quitting when the last window closes (the
// test checks what stays visible instead), and a failed test for any message
// box that no test watches for. The arguments are QtTest's, and "-except".
template <class TestClass>
int runWindowTest(int argc, char **argv, QSize screen = QSize())
{
    useOffscreenPlatform(screen);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    watchForUnexpectedMessages();
    TestClass test;
    const QStringList arguments = testArguments(TestClass::staticMetaObject, argc, argv);
    return arguments.isEmpty() ? 2 : QTest::qExec(&test, arguments);
}

// main() of a window test.
#define VOKAR_TEST_MAIN(TestClass) VOKAR_TEST_MAIN_ON_SCREEN(TestClass, QSize())
// The same on a screen of the given size.
#define VOKAR_TEST_MAIN_ON_SCREEN(TestClass, screen)                                            \
    int main(int argc, char **argv) { return runWindowTest<TestClass>(argc, argv, screen); }
