// Every model window of the models' table: the menu's key opens it, and it
// fits a 1366x768 laptop screen (1366x700 left by the task bar) with no list
// or label cutting its text.
#include "core/partstress/menu.h"
#include "core/runvalues.h"
#include "models/registry.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>
#include <QScreen>

class TestRegistry : public QObject {
    Q_OBJECT

    static void addWindowRows()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < modelWindows().size(); ++i)
            QTest::newRow(modelWindows()[i].window) << int(i);
    }

    // The width a list needs to show its longest item whole.
    static int neededWidth(PickList *list)
    {
        const QComboBox::SizeAdjustPolicy policy = list->sizeAdjustPolicy();
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        const int width = list->sizeHint().width();
        list->setSizeAdjustPolicy(policy);
        return width;
    }

private slots:
    void initTestCase() { openTestDataSource(true); }
    void init()
    {
        resetRun();
        environmentCode = "GF";
        circuitName = "board";
    }

    // Each window that the menu's keys name and the table holds opens
    // through the menu's dispatch.
    void menuKeysOpenTheTablesWindows()
    {
        int wired = 0;
        for (const MenuControl &control : partStressMenu())
            for (const MenuWindow &w : control.windows) {
                QCOMPARE(w.open == nullptr, modelWindowOpener(w.window) == nullptr && qstrcmp(w.window, "Form1") != 0);
                if (modelWindowOpener(w.window)) ++wired;
            }
        QCOMPARE(wired, int(modelWindows().size()));
    }

    void fitsTheScreen_data() { addWindowRows(); }
    void fitsTheScreen()
    {
        QFETCH(int, index);
        MessageWatcher watcher;
        const ModelWindow &entry = modelWindows()[std::size_t(index)];
        Form &w = entry.form();
        QCOMPARE(w.objectName(), QString(entry.window));
        entry.open();
        QVERIFY(w.isVisible());
        QApplication::processEvents();
        QVERIFY2(w.width() <= 1366 && w.height() <= 700,
                 qPrintable(QString("%1x%2").arg(w.width()).arg(w.height())));
        // Centred at the size it is shown with, to the twip (the GaAs window keeps its place).
        if (w.objectName() != "fmmGaAs") {
            const QPoint offset = w.frameGeometry().center() - w.screen()->geometry().center();
            QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3,
                     qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
        }
        for (PickList *list : w.findChildren<PickList *>())
            QVERIFY2(list->width() >= neededWidth(list),
                     qPrintable(QString("%1: %2 < %3").arg(list->objectName()).arg(list->width()).arg(neededWidth(list))));
        for (QLabel *label : w.findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->wordWrap()) continue;
            const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->frameWidth();
            QVERIFY2(label->width() >= needed,
                     qPrintable(QString("%1: %2 < %3, window %4").arg(label->text()).arg(label->width()).arg(needed).arg(w.width())));
        }
        w.closeForm();
    }
};

VOKAR_TEST_MAIN(TestRegistry)
#include "test_registry.moc"
