// Every window of the program on a scaled laptop screen: 1366x768 at 125 %
// leaves 1093x614 logical pixels. Each window opens within the screen, frame
// included; a model window larger than the screen shows its controls in an
// area that scrolls, and a whole part is still entered, scrolled into sight
// control by control, calculated and recorded (shown only, where the window
// records nothing).
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/models/casetables.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QScreen>
#include <QScrollArea>

using namespace windowcases;

namespace {

const QSize laptop(1093, 614);

// Scrolls the whole control into sight where its window scrolls, as the
// user does; false where it stays out of sight.
bool scrollIntoSight(QWidget &window, QWidget *control)
{
    auto *scroller = window.findChild<QScrollArea *>();
    if (!scroller || !control) return true;
    const QRect place(control->mapTo(scroller->widget(), QPoint(0, 0)), control->size());
    scroller->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
    const QRect seen(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    return scroller->viewport()->rect().contains(seen);
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

    // Opens the part-stress menu, as the windows are opened from it.
    static frmPSM_base &menu()
    {
        environmentCode = "GF";
        circuitName = "board";
        frmPSM_base &m = form<frmPSM_base>();
        m.showForm();
        return m;
    }

    static void verifyWithinTheScreen(QWidget &w)
    {
        QApplication::processEvents();
        const QRect area = w.screen()->availableGeometry();
        QVERIFY2(area.contains(w.frameGeometry()),
                 qPrintable(placeText(w.frameGeometry()) + " outside " + placeText(area)));
    }

private slots:
    void initTestCase()
    {
        openTestDataSource(true);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), laptop);
    }
    void init() { resetRun(); }

    void modelWindowOpensWithinTheScreen_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < modelWindows().size(); ++i) QTest::newRow(qPrintable(modelWindows()[i].form().objectName())) << int(i);
    }
    void modelWindowOpensWithinTheScreen()
    {
        QFETCH(int, index);
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        MessageWatcher watcher;
        const WindowCase *c = caseOf(entry.form());
        if (c && c->family->menuType) *c->family->menuType = c->key;
        entry.open(&menu());
        auto &w = static_cast<PartStressForm &>(entry.form());
        activate(&w);
        verifyWithinTheScreen(w);
        QCOMPARE(w.minimumSize(), w.maximumSize());
        auto *scroller = w.findChild<QScrollArea *>();
        // A window scrolls only where its controls need more room than the
        // screen has.
        const QSize controls = scroller ? scroller->widget()->size() : w.size();
        const QSize room = w.screen()->availableGeometry().size()
                           - (w.frameGeometry().size() - w.size());
        QCOMPARE(scroller != nullptr, controls.width() > room.width() || controls.height() > room.height());
        if (!c) return;
        for (const Act &a : partActs(*c)) {
            QWidget *target = w.findChild<QWidget *>(a.control);
            QVERIFY2(scrollIntoSight(w, target), a.control);
            act(w, a);
        }
        QVERIFY(scrollIntoSight(w, w.findChild<QWidget *>(c->controls.calculate)));
        calculate(w, *c);
        QVERIFY(!label(w, c->controls.result).isEmpty());
        QCOMPARE(rows(), c->records() ? 1 : 0);
        QCOMPARE(watcher.messages().size(), 0);
        w.closeForm();
    }

    // The program's other windows, the report with a circuit of 70 rows
    // chosen.
    void otherWindowOpensWithinTheScreen_data() { addOtherWindowRows(); }
    void otherWindowOpensWithinTheScreen()
    {
        MessageWatcher watcher;
        Form &w = openOtherWindow();
        verifyWithinTheScreen(w);
        w.closeForm();
    }
};

VOKAR_TEST_MAIN_ON_SCREEN(TestSmallScreen, laptop)
#include "test_smallscreen.moc"
