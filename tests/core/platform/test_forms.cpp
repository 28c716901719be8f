// The window machinery: loading and unloading, pick lists, boxes at the
// width of what they hold, a window larger than its screen, Enter and Esc,
// and the check that runs before the focus leaves a box.
#include "core/platform/form.h"
#include "core/platform/messages.h"
#include "core/platform/widgets.h"
#include "tests/support/uidriver.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

class CheckedWindow : public Form {
public:
    CheckedWindow() : Form("CheckedWindow", "Checked window") {}
    int loads = 0, unloads = 0, presses = 0, escapes = 0;
    QStringList picks;
    QString kept; // a member value that outlives the controls

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QVBoxLayout(body);
        auto *checked = makeBox(body, "txtChecked");
        auto *other = makeBox(body, "txtOther");
        auto *list = makePickList(body, "cmbList");
        auto *button = makeButton(body, "cmdPress", "Press");
        auto *cancel = makeButton(body, "cmdCancel", "Cancel");
        for (QWidget *w : {static_cast<QWidget *>(checked), static_cast<QWidget *>(other),
                           static_cast<QWidget *>(list), static_cast<QWidget *>(button),
                           static_cast<QWidget *>(cancel)})
            layout->addWidget(w);
        addLeaveCheck(checked, [this, checked](Leave) {
            if (checked->text() != "bad") return true;
            showMessage(this, "refused", MsgTitle::Program);
            return false;
        });
        connect(list, &PickList::picked, this, [this](const QString &t) { picks << t; });
        connect(button, &QPushButton::clicked, this, [this] { ++presses; });
        connect(cancel, &QPushButton::clicked, this, [this] { ++escapes; });
        setDefaultButton(button);
        setCancelButton(cancel);
    }
    void onLoad() override
    {
        ++loads;
        CONTROL(cmbList, PickList, this, "cmbList");
        cmbList->addItems({"a", "b"});
    }
    void onUnload() override { ++unloads; }
};

// A window whose controls ask for more room than the test's screen (800x800)
// has: fixed-size or resizable, with a button at its far corner.
template <bool fixed>
class LargeWindow : public Form {
public:
    LargeWindow() : Form(fixed ? "FixedLargeWindow" : "ResizableLargeWindow", "Large window")
    {
        if (fixed) fixSizeToControls();
    }

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QGridLayout(body);
        auto *area = new QWidget(body);
        area->setObjectName("area");
        area->setMinimumSize(fixed ? QSize(1200, 900) : QSize(300, 200));
        layout->addWidget(area, 0, 0);
        layout->addWidget(makeButton(body, "cmdCorner", "Corner"), 1, 1);
    }
    QSize sizeHint() const override { return fixed ? Form::sizeHint() : QSize(1500, 1100); }
};

// A window where it fits.
class SmallWindow : public Form {
public:
    SmallWindow() : Form("SmallWindow", "Small window") { fixSizeToControls(); }

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QVBoxLayout(body);
        layout->addWidget(makeButton(body, "cmdOnly", "Only"));
    }
};

// A fixed-size window of rows of boxes above a row of buttons that stays in
// view, a filler of `fillerHeight` below the rows, with a list as wide as
// `listWidth` among them. "Go" refuses
// as "Calculate" does: a message, then the focus on the last box.
class RowsWindow : public Form {
public:
    RowsWindow() : Form("RowsWindow", "Rows window") { fixSizeToControls(); }
    static inline int rowCount = 10, listWidth = 100;

protected:
    void buildControls(QWidget *body) override
    {
        auto *layout = new QVBoxLayout(body);
        auto *rows = new QWidget(body);
        rows->setObjectName("rows");
        auto *grid = new QGridLayout(rows);
        for (int i = 0; i < rowCount; ++i) {
            grid->addWidget(new QLabel(QString("Row %1").arg(i), rows), i, 0);
            grid->addWidget(makeBox(rows, qPrintable(QString("txt%1").arg(i))), i, 1);
        }
        PickList *list = makePickList(rows, "cmbWide");
        list->addItem(QString("w").repeated(std::max(1, listWidth / list->fontMetrics().horizontalAdvance('w'))));
        list->fitToItems();
        grid->addWidget(list, rowCount, 1, Qt::AlignLeft);
        auto *filler = new QWidget(rows);
        filler->setObjectName("filler");
        grid->addWidget(filler, rowCount + 1, 1);
        layout->addWidget(rows);
        auto *buttons = new QHBoxLayout;
        QPushButton *go = makeButton(body, "cmdGo", "Go");
        buttons->addWidget(go);
        buttons->addStretch();
        layout->addLayout(buttons);
        connect(go, &QPushButton::clicked, this, [this, last = rowCount - 1] {
            showMessage(this, "refused", MsgTitle::Program);
            findChild<QLineEdit *>(QString("txt%1").arg(last))->setFocus();
        });
        setScrollingPart(rows);
        filler->setFixedHeight(fillerHeight);
    }

public:
    static inline int fillerHeight = 1;
};

// Whether the control is whole within what its window shows of it.
bool wholeInView(QWidget *control)
{
    const QRect place(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    if (!control->window()->rect().contains(place)) return false;
    auto *scroller = control->window()->findChild<QScrollArea *>();
    if (!scroller || !scroller->widget()->isAncestorOf(control)) return true;
    return scroller->viewport()->rect().contains(QRect(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size()));
}

// A window whose Load closes it again while `refuses` is set, as a window
// does whose first statement fails.
class RefusingWindow : public Form {
public:
    RefusingWindow() : Form("RefusingWindow", "Refusing window") {}
    bool refuses = false;

protected:
    void buildControls(QWidget *body) override { new QVBoxLayout(body); }
    void onLoad() override
    {
        if (refuses) closeForm();
    }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT
    CheckedWindow &w = form<CheckedWindow>();

    void open()
    {
        w.closeForm();
        w.showForm();
        activate(&w);
    }

private slots:
    void init() { open(); }

    void loadingAndUnloading()
    {
        QCOMPARE(w.objectName(), QString("CheckedWindow"));
        QCOMPARE(w.windowTitle(), QString("Checked window"));
        const int loads = w.loads;
        CONTROL(box, QLineEdit, &w, "txtOther");
        box->setText("typed");
        w.kept = "value";
        w.showForm(); // already loaded: only raised
        QCOMPARE(w.loads, loads);
        QCOMPARE(box->text(), QString("typed"));

        w.closeForm();
        QVERIFY(!w.isLoaded());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.findChild<QLineEdit *>("txtOther"), nullptr);
        w.hideForm();
        w.showForm();
        QCOMPARE(w.loads, loads + 1);
        CONTROL(txtOther, QLineEdit, &w, "txtOther");
        QVERIFY(txtOther->text().isEmpty());
        QCOMPARE(w.kept, QString("value"));

        // The close box unloads like closeForm; hiding keeps the window loaded.
        const int unloads = w.unloads;
        w.close();
        QCOMPARE(w.unloads, unloads + 1);
        w.showForm();
        w.hideForm();
        QVERIFY(w.isLoaded());
    }

    // A Load that closes its window leaves it unloaded and hidden, the first
    // time and after the window was shown and closed before.
    void aLoadThatClosesItsWindowUnloadsIt()
    {
        RefusingWindow &refusing = form<RefusingWindow>();
        for (const bool shownBefore : {false, true}) {
            if (shownBefore) {
                refusing.refuses = false;
                refusing.showForm();
                QVERIFY(refusing.isVisible());
                refusing.closeForm();
            }
            refusing.refuses = true;
            refusing.showForm();
            QVERIFY2(!refusing.isLoaded(), shownBefore ? "shown before" : "first time");
            QVERIFY(!refusing.isVisible());
        }
    }

    void pickListShowsOnlyPicks()
    {
        CONTROL(list, PickList, &w, "cmbList");
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(list->text().isEmpty());
        pick(list, "b");
        pick(list, "b"); // the same item again is a pick again
        QCOMPARE(w.picks.mid(w.picks.size() - 2), (QStringList{"b", "b"}));
        QCOMPARE(list->text(), QString("b"));
        list->addItem("c"); // adding keeps the pick
        QCOMPARE(list->text(), QString("b"));
        list->clearText();
        QVERIFY(list->text().isEmpty());
        QCOMPARE(list->count(), 3);
    }

    // A list fitted to its items is as wide as its longest item. Narrowed
    // by its window, a longer item shows whole in the open list, also in a
    // style whose open list is only as wide as the list itself; chosen, it
    // ends in "…" within the list and shows whole in the tooltip. A text the
    // list shows whole needs neither.
    void pickListShowsALongItemWhole()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        PickList *fitting = makePickList(&window, "cmbFitting");
        PickList *capped = makePickList(&window, "cmbCapped");
        const QString longItem = QString("Hermetic:SMT, DIPs w/Solder or Weld Seal; ").repeated(4);
        fitting->addItems({"short", "a longer item"});
        capped->addItems({"short", longItem});
        std::unique_ptr<QStyle> narrowPopups(QStyleFactory::create("Windows"));
        capped->setStyle(narrowPopups.get());
        for (PickList *list : {fitting, capped}) {
            list->fitToItems();
            layout->addWidget(list);
        }
        QCOMPARE(fitting->width(), fitting->sizeHint().width()); // AdjustToContents: its longest item
        QCOMPARE(capped->width(), capped->naturalWidth());
        QVERIFY(capped->width() > capped->fontMetrics().horizontalAdvance(longItem));
        capped->setFixedWidth(capped->width() / 3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        capped->showPopup();
        QAbstractItemView *items = capped->view();
        QVERIFY(items->isVisible());
        QVERIFY2(items->viewport()->width() >= capped->fontMetrics().horizontalAdvance(longItem),
                 qPrintable(QString::number(items->viewport()->width())));
        capped->hidePopup();

        pick(capped, longItem);
        QCOMPARE(capped->toolTip(), longItem);
        const QString shown = capped->shownText();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && longItem.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY(shown.size() > 2);
        QCOMPARE(cutControls(&window), QStringList()); // whole in the tooltip
        pick(capped, "short");
        QVERIFY(capped->toolTip().isEmpty());
        QCOMPARE(capped->shownText(), QString("short"));
        pick(fitting, "a longer item");
        QVERIFY(fitting->toolTip().isEmpty());
        QCOMPARE(fitting->shownText(), QString("a longer item"));
        capped->setStyle(nullptr);
    }

    // Items added to a list that shows nothing leave it showing nothing and
    // without a tooltip, also where the first of them is longer than the
    // list; added to a list with a pick, before it or after it, they keep
    // the pick and its tooltip.
    void pickListTooltipFollowsWhatItShows()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        PickList *list = makePickList(&window, "cmbCapped");
        layout->addWidget(list);
        const QString longItem = QString("Hermetic:SMT, DIPs w/Solder or Weld Seal; ").repeated(4);
        list->addItems({longItem, "short"});
        list->setFixedWidth(list->fontMetrics().horizontalAdvance(longItem) / 3);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(list->width() < list->fontMetrics().horizontalAdvance(longItem));
        QVERIFY(list->text().isEmpty());
        QVERIFY(list->toolTip().isEmpty());
        list->addItems({longItem + " too", "short too"});
        QVERIFY(list->text().isEmpty());
        QVERIFY(list->toolTip().isEmpty());

        pick(list, longItem);
        QCOMPARE(list->toolTip(), longItem);
        list->insertItem(0, "first");
        list->addItem("last");
        QCOMPARE(list->text(), longItem);
        QCOMPARE(list->toolTip(), longItem);
        pick(list, "short");
        QVERIFY(list->toolTip().isEmpty());
        list->insertItem(0, longItem + " first");
        QCOMPARE(list->text(), QString("short"));
        QVERIFY(list->toolTip().isEmpty());

        pick(list, longItem + " too");
        QCOMPARE(list->toolTip(), longItem + " too");
        list->clearText();
        QVERIFY(list->toolTip().isEmpty());
    }

    // A box fitted to what it holds shows the longest such text whole, and
    // one character more no longer: counts and temperatures are narrower
    // than decimals of single precision, and those than decimals of double
    // precision, still well within the width of a box that is not fitted.
    void boxIsAsWideAsWhatItHolds()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        const struct {
            BoxHolds holds;
            const char *longest;
        } kinds[] = {{BoxHolds::Count, "999999"},
                     {BoxHolds::Temperature, "-273.15"},
                     {BoxHolds::Single, "-0.1234567"},
                     {BoxHolds::Double, "-0.123456789012345"}};
        QList<QLineEdit *> boxes;
        for (const auto &k : kinds) {
            QLineEdit *box = makeBox(&window, k.longest);
            fitBoxTo(box, k.holds);
            box->setText(k.longest);
            layout->addWidget(box, 0, Qt::AlignLeft);
            boxes << box;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(cutControls(&window), QStringList());
        QVERIFY(boxes[0]->width() < boxes[2]->width());
        QVERIFY(boxes[1]->width() < boxes[2]->width());
        QVERIFY(boxes[2]->width() < boxes[3]->width());
        QVERIFY(boxes.last()->width() < QLineEdit().sizeHint().width() * 3 / 2);
        for (QLineEdit *box : std::as_const(boxes)) box->setText(box->text() + "8");
        QCOMPARE(cutControls(&window).size(), boxes.size());
    }

    // A fixed-size window larger than the screen opens within the screen's
    // available area, frame included: its controls keep their size and
    // scroll, and the far corner can be scrolled into sight. Reopened, it
    // does so again; a window that fits stays fixed-size and centred, with
    // no scrolling; a resizable one is made as small as the screen.
    void windowLargerThanTheScreenOpensWithinIt()
    {
        auto &large = form<LargeWindow<true>>();
        for (int opening = 0; opening < 2; ++opening) {
            large.showForm();
            QVERIFY(QTest::qWaitForWindowExposed(&large));
            const QRect screenArea = large.screen()->availableGeometry();
            QVERIFY2(screenArea.contains(large.frameGeometry()), qPrintable(placeText(large.frameGeometry())));
            QCOMPARE(large.minimumSize(), large.maximumSize());
            QCOMPARE(large.findChildren<QScrollArea *>().size(), 1);
            auto *scroller = large.findChild<QScrollArea *>();
            CONTROL(controls, QWidget, &large, "area");
            QCOMPARE(controls->size(), QSize(1200, 900));
            CONTROL(corner, QPushButton, &large, "cmdCorner");
            scroller->ensureWidgetVisible(corner);
            const QRect seen(corner->mapTo(scroller->viewport(), QPoint(0, 0)), corner->size());
            QVERIFY(scroller->viewport()->rect().contains(seen));
            large.closeForm();
        }

        auto &small = form<SmallWindow>();
        small.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        QVERIFY(small.findChildren<QScrollArea *>().isEmpty());
        QCOMPARE(small.size(), small.sizeHint());
        const QPoint offset = small.frameGeometry().center() - small.screen()->geometry().center();
        QVERIFY(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3);
        small.closeForm();

        auto &resizable = form<LargeWindow<false>>();
        resizable.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&resizable));
        QVERIFY(resizable.screen()->availableGeometry().contains(resizable.frameGeometry()));
        QVERIFY(resizable.findChildren<QScrollArea *>().isEmpty());
        resizable.closeForm();
    }

    // A window that misses the screen by a few pixels gives up some of its
    // spacing and fits: no control changes its size, and nothing scrolls. A
    // window that misses it by far scrolls instead, with its spacing as
    // built.
    void windowALittleTooLargeFitsByItsSpacing()
    {
        auto &rows = form<RowsWindow>();
        const auto sizes = [&rows] {
            QList<QSize> s;
            for (QWidget *c : rows.findChildren<QWidget *>())
                if (qobject_cast<QLineEdit *>(c) || qobject_cast<QPushButton *>(c) || c->objectName() == "filler")
                    s << c->size();
            return s;
        };
        const auto gap = [&rows]() -> int {
            QLineEdit *first = control<QLineEdit>(&rows, "txt0");
            QLineEdit *second = control<QLineEdit>(&rows, "txt1");
            return first && second ? second->y() - first->geometry().bottom() : -1;
        };
        RowsWindow::rowCount = 10;
        RowsWindow::fillerHeight = 1;
        rows.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QVERIFY(rows.findChildren<QScrollArea *>().isEmpty());
        const int spaced = gap();
        const QList<QSize> asBuilt = sizes();
        // The room of the screen, less the frame.
        const int room = rows.screen()->availableGeometry().height() - (rows.frameGeometry().height() - rows.height());
        const int lowest = rows.height();
        rows.closeForm();

        RowsWindow::fillerHeight = 1 + room - lowest + 12;
        rows.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QVERIFY(rows.findChildren<QScrollArea *>().isEmpty());
        QVERIFY(rows.screen()->availableGeometry().contains(rows.frameGeometry()));
        QVERIFY2(gap() < spaced, qPrintable(QString("%1, as built %2").arg(gap()).arg(spaced)));
        QVERIFY(gap() > 0);
        const QList<QSize> fitted = sizes();
        QCOMPARE(fitted.size(), asBuilt.size());
        for (int i = 0; i < fitted.size(); ++i)
            if (fitted[i].height() != RowsWindow::fillerHeight) QCOMPARE(fitted[i], asBuilt[i]);
        rows.closeForm();

        RowsWindow::fillerHeight = 1 + room - lowest + 400;
        rows.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QCOMPARE(rows.findChildren<QScrollArea *>().size(), 1);
        QCOMPARE(gap(), spaced);
        rows.closeForm();
        RowsWindow::fillerHeight = 1;
    }

    // A window too low for its screen scrolls its rows only, one way: its
    // buttons stay in view, the area takes no focus of its own, and whatever
    // gives a row's control the focus brings it whole into view: the
    // program, Tab, a click, a message's return. A list too wide for the
    // screen is narrowed, not scrolled to.
    void scrolledRowsFollowTheFocus()
    {
        auto &rows = form<RowsWindow>();
        RowsWindow::rowCount = 40;
        RowsWindow::listWidth = 1200;
        rows.showForm();
        activate(&rows);
        RowsWindow::rowCount = 10;
        RowsWindow::listWidth = 100;
        auto *scroller = rows.findChild<QScrollArea *>();
        QVERIFY(scroller);
        QCOMPARE(scroller->widget()->objectName(), QString("rows"));
        QCOMPARE(scroller->focusPolicy(), Qt::NoFocus);
        QVERIFY(rows.screen()->availableGeometry().contains(rows.frameGeometry()));
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        CONTROL(go, QPushButton, &rows, "cmdGo");
        CONTROL(wide, PickList, &rows, "cmbWide");
        QVERIFY(wholeInView(go));
        QVERIFY(wide->width() <= scroller->viewport()->width());
        QVERIFY(wide->width() < wide->naturalWidth());
        pick(wide, wide->itemText(0));
        QVERIFY(wide->shownText().endsWith(QChar(0x2026)));

        CONTROL(first, QLineEdit, &rows, "txt0");
        CONTROL(last, QLineEdit, &rows, "txt39");
        // The program.
        last->setFocus();
        QVERIFY(wholeInView(last));
        first->setFocus();
        QVERIFY(wholeInView(first));
        // A box that shows all but the lower edge of its frame: the whole
        // box comes into view, not only its text.
        QScrollBar *bar = scroller->verticalScrollBar();
        bar->setValue(last->mapTo(scroller->widget(), QPoint(0, last->height())).y() - scroller->viewport()->height()
                      - 1);
        QVERIFY(!wholeInView(last));
        last->setFocus();
        QVERIFY(wholeInView(last));
        first->setFocus();
        // Tab, every step of the way and round again.
        for (int step = 0; step < 45; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && focus != scroller);
            QVERIFY2(wholeInView(focus), qPrintable(focus->objectName()));
        }
        // A click on a box that shows only in part, at the viewport's edge:
        // the box takes the click, then comes whole into view.
        first->setFocus();
        QLineEdit *cut = nullptr;
        for (QLineEdit *box : rows.findChildren<QLineEdit *>()) {
            const QRect seen(box->mapTo(scroller->viewport(), QPoint(0, 0)), box->size());
            if (seen.top() < scroller->viewport()->height() && seen.bottom() >= scroller->viewport()->height()) cut = box;
        }
        if (!cut) {
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->value() + 7);
            for (QLineEdit *box : rows.findChildren<QLineEdit *>()) {
                const QRect seen(box->mapTo(scroller->viewport(), QPoint(0, 0)), box->size());
                if (seen.top() < scroller->viewport()->height() && seen.bottom() >= scroller->viewport()->height())
                    cut = box;
            }
        }
        QVERIFY(cut);
        QTest::mouseClick(cut, Qt::LeftButton, {}, QPoint(5, 3));
        QVERIFY(cut->hasFocus());
        QTRY_VERIFY(wholeInView(cut));
        // A message's return.
        first->setFocus();
        QVERIFY(!wholeInView(last));
        {
            MessageWatcher watcher;
            press(go);
            QTRY_COMPARE(watcher.texts(), QStringList{"refused"});
        }
        QVERIFY(holdsFocus(last));
        QTRY_VERIFY(wholeInView(last));
        rows.closeForm();
    }

    void wheelNeitherPicksNorLeavesABox()
    {
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        CONTROL(list, PickList, &w, "cmbList");
        typeInto(checked, "bad");
        const int picks = int(w.picks.size());
        MessageWatcher watcher;
        QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
        QCOMPARE(w.picks.size(), picks);
        QVERIFY(list->text().isEmpty());
        QVERIFY(holdsFocus(checked));
        QVERIFY(watcher.messages().isEmpty());
    }

    void refusedBoxKeepsTheFocusAndBlocksTheAction()
    {
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        CONTROL(button, QPushButton, &w, "cmdPress");
        CONTROL(list, PickList, &w, "cmbList");
        typeInto(checked, "bad");
        QVERIFY(holdsFocus(checked));
        const int presses = w.presses;
        const int picks = int(w.picks.size());
        {
            MessageWatcher watcher;
            press(button);
            pick(list, "a");
            leaveBox(checked);
            typeInto(control<QLineEdit>(&w, "txtOther"), "x");
            QCOMPARE(watcher.texts(), (QStringList{"refused", "refused", "refused", "refused"}));
        }
        QCOMPARE(w.presses, presses);
        QCOMPARE(w.picks.size(), picks);
        QVERIFY(list->text().isEmpty());
        QVERIFY(holdsFocus(checked));
        CONTROL(txtOther, QLineEdit, &w, "txtOther");
        QVERIFY(txtOther->text().isEmpty());

        typeInto(checked, "good");
        MessageWatcher watcher;
        press(button);
        QCOMPARE(w.presses, presses + 1);
        QVERIFY(watcher.messages().isEmpty());
    }

    void enterAndEscapePressTheWindowsButtons()
    {
        CONTROL(other, QLineEdit, &w, "txtOther");
        typeInto(other, "1");
        const int presses = w.presses, escapes = w.escapes;
        QTest::keyClick(other, Qt::Key_Return);
        QTest::keyClick(other, Qt::Key_Escape);
        QCOMPARE(w.presses, presses + 1);
        QCOMPARE(w.escapes, escapes + 1);
        // Enter on a refused box runs its check and presses nothing.
        CONTROL(checked, QLineEdit, &w, "txtChecked");
        typeInto(checked, "bad");
        MessageWatcher watcher;
        QTest::keyClick(checked, Qt::Key_Return);
        QCOMPARE(w.presses, presses + 1);
        QCOMPARE(watcher.texts(), QStringList{"refused"});
    }
};

VOKAR_TEST_MAIN(TestForms)
#include "test_forms.moc"
