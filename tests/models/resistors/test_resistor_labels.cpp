// The fixed texts of the resistor windows, typos included, and the list each
// window opens on.
#include "core/runvalues.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>

// Data-driven Qt Test case. Each row of fixedTexts_data names one resistor window and feeds the
// single test fixedTexts.
class TestResistorLabels : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first row, so every row reads from the same data source.
    void initTestCase() { openTestDataSource(true); }
    // Runs before every row of fixedTexts, so each window opens on the same run values.
    void init()
    {
        resetRun();
        // Set after resetRun, so each row starts from environment "GB" whatever the reset leaves.
        environmentCode = "GB";
    }

    // open yields the window; menuKey is stored in resistorType before opening; texts must each
    // match a label's whole text; firstList is the objectName of the control expected to hold
    // focus once shown.
    void fixedTexts_data()
    {
        QTest::addColumn<FormRef>("open");
        QTest::addColumn<QString>("menuKey");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("firstList");
        // The texts are compared character for character, so each is written exactly as the window
        // shows it.
        QTest::newRow("frmR1") << &formRef<frmR1> << "Fixed Composition"
                               << QStringList{"Ambient Temperature", "Ratio of Operating Power to Rated Power",
                                              "Base Failure Rate", "Failures/mil Hours", "Quality",
                                              "Quality Factor", "Resistance Range (ohms)", "Resistance Factor",
                                              "Environment Factor", "Number of R"}
                               << "cmbq";
        QTest::newRow("frmr4") << &formRef<frmr4> << "Network Fixed Film"
                               << QStringList{"Case Temperature", "Temperature Factor",
                                              "Number of Resistors Factor=Number of Film resistors in Use"}
                               << "cmbq";
        QTest::newRow("frmr8") << &formRef<frmr8> << "Thermistor" << QStringList{"Type", "Base Failure Rate"}
                               << "cmbstyle";
        QTest::newRow("frmr10") << &formRef<frmr10> << "Variable Wirewound Precision"
                                << QStringList{"Numbers of Potentiometer Taps, including the Wiper and Terminations",
                                               "Construction Class", "Construction Class Factor"}
                                << "cmbq";
        QTest::newRow("frmr11") << &formRef<frmr11> << "Variable Wirewound Semiprecision"
                                << QStringList{"Resistance Range", "Number of Potentiometer Taps"} << "cmbq";
        QTest::newRow("frmr15") << &formRef<frmr15> << "Variable Nonwirewound"
                                << QStringList{"Ratio of Operating top Rated Power", "Potenriometer Taps Factor"}
                                << "cmbq";
        QTest::newRow("frmr13") << &formRef<frmr13> << "Variable Nonwirewound Film and Precision"
                                << QStringList{"Style", "Ratio of Operating Power to Rated Power"} << "cmbstyle";
    }
    // Opens one window the way the menu would, then checks its labels and which list takes focus
    // first.
    void fixedTexts()
    {
        QFETCH(FormRef, open);
        QFETCH(QString, menuKey);
        QFETCH(QStringList, texts);
        QFETCH(QString, firstList);
        // Set before open(), so the window finds the chosen menu text in the run values while it
        // is built.
        resistorType = menuKey;
        Form &w = open();
        w.showForm();
        QStringList shown;
        // findChildren searches recursively, so labels inside nested frames and group boxes are
        // collected too.
        for (QLabel *l : w.findChildren<QLabel *>()) shown << l->text();
        // QStringList::contains needs an exact, case-sensitive match; the failure message names
        // the missing text.
        for (const QString &t : texts) QVERIFY2(shown.contains(t), qPrintable(t));
        // Expected to be "cmbq" for most rows and "cmbstyle" for the thermistor and film and
        // precision windows.
        QCOMPARE(w.focusWidget()->objectName(), firstList);
        // QVERIFY2 and QCOMPARE return from the function on failure, so closeForm runs only when
        // every check passed.
        w.closeForm();
    }
};

// The test class is declared in this .cpp, so its moc output is included at the end of the file.
VOKAR_TEST_MAIN(TestResistorLabels)
#include "test_resistor_labels.moc"
