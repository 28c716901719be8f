#include "tests/support/uidriver.h"

#include "core/platform/numbers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {
// The watchers alive, the newest last: only the newest answers.
QList<MessageWatcher *> &watchers()
{
    static QList<MessageWatcher *> list;
    return list;
}

// Calls `shown` each time a message box is shown.
class MessageBoxShown : public QObject {
public:
    explicit MessageBoxShown(std::function<void()> shown) : shown_(std::move(shown)) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(object)) shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};
} // namespace

MessageWatcher::MessageWatcher(QList<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers)), timer_(new QTimer)
{
    watchers().append(this);
    const auto answer = [this] {
        if (watchers().last() == this) poll();
    };
    QObject::connect(timer_, &QTimer::timeout, answer);
    timer_->start(5);
    shown_ = new MessageBoxShown(answer);
}

MessageWatcher::~MessageWatcher()
{
    watchers().removeAll(this);
    timer_->stop();
    delete timer_;
    delete shown_;
}

// Answers a message box that no test is watching for, so that it does not
// hang the test, and fails the test that caused it.
void watchForUnexpectedMessages()
{
    static MessageWatcher *fallback = nullptr;
    if (fallback) return;
    fallback = new MessageWatcher;
    fallback->reportsUnexpected_ = true;
}

QStringList MessageWatcher::texts() const
{
    QStringList t;
    for (const SeenMessage &m : seen_) t << m.text;
    return t;
}

void MessageWatcher::poll()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible() || box->property("answered").toBool()) continue;
        box->setProperty("answered", true);
        seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        if (reportsUnexpected_) {
            // The user would have seen it: the running test fails.
            const QByteArray what = QStringLiteral("unexpected message \"%1\" titled \"%2\"")
                                        .arg(box->text(), box->windowTitle())
                                        .toUtf8();
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        }
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        if (!answers_.isEmpty()) answer = answers_.takeFirst();
        if (answer == QMessageBox::NoButton || !box->button(answer))
            answer = box->button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
        QAbstractButton *button = box->button(answer);
        QTimer::singleShot(0, button, [button] { button->click(); });
    }
}

namespace {

// Records a failure of the running test at the caller's line.
void failAt(const QString &what, Where where)
{
    QTest::qFail(what.toUtf8().constData(), where.file_name(), int(where.line()));
}

} // namespace

void failMissingControl(const QWidget *window, const char *name, Where where)
{
    failAt(QStringLiteral("control \"%1\" not found in %2")
               .arg(QLatin1String(name), window ? window->objectName() : QStringLiteral("no window")),
           where);
}

bool activate(QWidget *window, Where where)
{
    if (QApplication::activeWindow() == window) return true;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (QTest::qWaitForWindowActive(window, 2000)) return true;
    failAt(QStringLiteral("window %1 did not become active").arg(window->objectName()), where);
    return false;
}

void pick(QComboBox *list, const QString &text, Where where)
{
    if (!list) return;
    const int index = list->findText(text, Qt::MatchExactly);
    if (index < 0) {
        failAt(QStringLiteral("no item \"%1\" in %2").arg(text, list->objectName()), where);
        return;
    }
    if (!activate(list->window(), where)) return;
    QTest::mouseClick(list, Qt::LeftButton);
    QAbstractItemView *view = list->view();
    if (!view->isVisible()) return; // the click was refused
    const QModelIndex item = list->model()->index(index, list->modelColumn());
    // The item is chosen in the open list, as with the arrow keys and Enter.
    view->setCurrentIndex(item);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isVisible(), 2000);
}

void typeInto(QLineEdit *box, const QString &text, Where where)
{
    if (!box || !activate(box->window(), where)) return;
    QTest::mouseClick(box, Qt::LeftButton);
    if (!box->hasFocus()) return; // the click was refused
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        // Characters that no key of the test's keyboard gives come as an
        // input method commits them.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QCoreApplication::sendEvent(box, &commit);
    }
}

void leaveBox(QLineEdit *box, Where where)
{
    if (!box || !activate(box->window(), where)) return;
    QTest::keyClick(box, Qt::Key_Tab);
    // Where the window moves the focus on after the key, it has done so
    // before the user acts again.
    QCoreApplication::processEvents();
}

LeaveOutcome leaveWith(QLineEdit *box, const QString &text, Where where)
{
    LeaveOutcome outcome;
    if (!box) return outcome;
    typeInto(box, text, where);
    MessageWatcher watcher;
    leaveBox(box, where);
    for (const SeenMessage &m : watcher.messages()) {
        outcome.messages << m.text;
        outcome.titles << m.title;
    }
    outcome.focusKept = holdsFocus(box, where);
    outcome.text = box->text();
    return outcome;
}

void press(QAbstractButton *button, Where where)
{
    if (!button) return;
    // What an earlier action left pending (a message box's closing) is done
    // before the user presses.
    QCoreApplication::processEvents();
    if (!activate(button->window(), where)) return;
    // The program handles what is pending between the press and the release,
    // as it does while a user's finger is on the button.
    QTest::mousePress(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    QTest::mouseRelease(button, Qt::LeftButton);
}

void pressOn(QWidget *control, Where where)
{
    if (!control) return;
    QCoreApplication::processEvents();
    if (!activate(control->window(), where)) return;
    QTest::mousePress(control, Qt::LeftButton);
    QCoreApplication::processEvents();
}

bool holdsFocus(QWidget *control, Where where)
{
    return control && activate(control->window(), where) && control->hasFocus();
}

QStringList itemsOf(const QComboBox *list)
{
    QStringList items;
    if (!list) return items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

bool noWindowVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMessageBox *>(w)) return false;
    return true;
}

QStringList cutLabels(QWidget *window)
{
    QStringList cut;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisible()) continue;
        // The width the label asks for to show its whole text.
        const int needed = label->sizeHint().width();
        if (label->width() < needed)
            cut << QString("%1: %2, %3 < %4").arg(label->objectName(), label->text()).arg(label->width()).arg(needed);
    }
    return cut;
}

QStringList cutControls(QWidget *window)
{
    QStringList cut;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && button->width() < button->sizeHint().width())
            cut << QString("%1: %2, %3 < %4").arg(button->objectName(), button->text()).arg(button->width())
                       .arg(button->sizeHint().width());
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (!list->isVisible() || list->currentText().isEmpty()) continue;
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        // The style draws the text a pixel in from each side of its field.
        const bool fits = list->fontMetrics().horizontalAdvance(list->currentText()) <= field.width() - 2;
        if (!fits && list->toolTip() != list->currentText())
            cut << QString("%1: %2, no tooltip").arg(list->objectName(), list->currentText());
    }
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || box->text().isEmpty() || box->parentWidget()->inherits("QComboBox")) continue;
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                   .marginsRemoved(box->textMargins());
        // The text, a pixel of margin each side and the cursor after it.
        const int needed = box->fontMetrics().horizontalAdvance(box->text()) + 3;
        if (contents.width() < needed)
            cut << QString("%1: %2, %3 < %4").arg(box->objectName(), box->text()).arg(contents.width()).arg(needed);
    }
    return cut;
}

namespace {

// The width a label asks for to show the text, with its font, frame and indent.
int widthFor(const QLabel *label, const QString &text)
{
    QLabel probe(text);
    probe.setFont(label->font());
    probe.setFrameStyle(label->frameStyle());
    probe.setLineWidth(label->lineWidth());
    probe.setMidLineWidth(label->midLineWidth());
    probe.setIndent(label->indent());
    probe.setMargin(label->margin());
    return probe.sizeHint().width();
}

int significantDigits(const QString &number)
{
    QString mantissa = number.section(QLatin1Char('E'), 0, 0);
    mantissa.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    mantissa.remove(QRegularExpression(QStringLiteral("^0+")));
    return int(mantissa.size());
}

} // namespace

QString placeText(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList narrowValueLabels(QWidget *window)
{
    QStringList narrow;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->frameShape() != QFrame::Panel || label->frameShadow() != QFrame::Sunken) continue;
        const Precision shows = significantDigits(label->text()) > 7 ? Precision::Double : Precision::Single;
        for (const QString &longest : longestShortTexts(shows))
            if (label->width() < widthFor(label, longest))
                narrow << QString("%1: %2 < %3 for %4").arg(label->objectName()).arg(label->width())
                              .arg(widthFor(label, longest)).arg(longest);
    }
    return narrow;
}

namespace {

// Whether the lists of the window that fit themselves to their items are at
// least as large as their items ask, within their greatest size (a layout
// may stretch them beyond).
bool listsFitted(QWidget *window)
{
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        if (list->sizeAdjustPolicy() != QComboBox::AdjustToContents || !list->isVisible()) continue;
        const QSize asked = list->sizeHint().boundedTo(list->maximumSize());
        if (list->width() < asked.width() || list->height() < asked.height()) return false;
    }
    return true;
}

// Counts the layout requests that the application delivers while it lives.
class LayoutRequests : public QObject {
public:
    LayoutRequests() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
};

// Waits until the window is laid out for what its lists hold: a pass over
// the pending events, and over those that the pass posted, lays nothing out
// any more, and the lists have fitted themselves to their items. False
// where a list did not fit itself.
bool settle(QWidget *window)
{
    return QTest::qWaitFor([window] {
        LayoutRequests requests;
        do {
            requests.count = 0;
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
        } while (requests.count > 0);
        return listsFitted(window);
    });
}

} // namespace

QStringList changedByMaximising(QWidget *window)
{
    const auto placeOf = [window](QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    // The places are taken once the window's lists have fitted themselves,
    // before and after maximising.
    QStringList changed;
    if (!settle(window)) changed << "a list did not fit itself to its items";
    QHash<QWidget *, QRect> before;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible()) before.insert(w, placeOf(w));
    const QSize normal = window->size();
    window->showMaximized();
    // The platform gives the window its new size as its events come in.
    const bool maximised = QTest::qWaitFor([window, normal] { return window->size() != normal; });
    if (!settle(window)) changed << "a list did not fit itself to its items";
    if (window->minimumSize() != window->maximumSize()) changed << "the window can be resized";
    // A frame that was not told which buttons to offer offers them all.
    const Qt::WindowFlags flags = window->windowFlags();
    if (!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMaximizeButtonHint))
        changed << "the window offers a maximise button";
    if (!maximised) changed << "the window was not maximised";
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (placeOf(it.key()) != it.value())
            changed << QString("%1: %2 -> %3").arg(it.key()->objectName(), placeText(it.value()),
                                                   placeText(placeOf(it.key())));
    window->showNormal();
    QApplication::processEvents();
    return changed;
}

ChildRun runThisProgram(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildRun run;
    run.finished = child.waitForFinished(60000);
    run.status = child.exitStatus();
    run.exitCode = child.exitCode();
    run.output = QString::fromUtf8(child.readAll());
    return run;
}

QStringList testArguments(const QMetaObject &testClass, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const qsizetype at = arguments.indexOf(QStringLiteral("-except"));
    if (at < 0) return arguments;
    const QStringList except = arguments.value(at + 1).split(u',', Qt::SkipEmptyParts);
    arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    // QtTest's test functions: the private slots without arguments, but for
    // the data functions and the four it calls around them.
    static const QStringList aroundTests{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QStringList functions;
    for (int i = 0; i < testClass.methodCount(); ++i) {
        const QMetaMethod m = testClass.method(i);
        const QString name = QString::fromLatin1(m.name());
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private && m.parameterCount() == 0
            && m.returnType() == QMetaType::Void && !name.endsWith("_data") && !aroundTests.contains(name))
            functions << name;
    }
    for (const QString &name : except) {
        if (functions.removeAll(name) > 0) continue;
        std::fprintf(stderr, "-except: %s is no test function of %s\n", qPrintable(name), testClass.className());
        return {};
    }
    if (functions.isEmpty()) {
        std::fprintf(stderr, "-except: no test function of %s is left\n", testClass.className());
        return {};
    }
    return arguments + functions;
}

void useOffscreenPlatform(QSize screen)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!screen.isValid() || qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    // The platform reads its screens from this file when the application starts.
    static QTemporaryFile config(QDir::tempPath() + "/vokar-offscreen-XXXXXX.json");
    if (!config.open()) qFatal("cannot write the offscreen platform's configuration");
    config.write(QString(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width()).arg(screen.height()).toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());
}
