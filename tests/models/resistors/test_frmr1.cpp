// The fixed composition resistor window through its real widgets, on the
// shipped reference data: the model-window contract end to end.
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/resistorformulas.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QLabel>

class TestFrmR1 : public QObject {
    Q_OBJECT
    frmR1 &w = form<frmR1>();

    PickList *list(const char *name) { return control<PickList>(&w, name); }
    QLineEdit *box(const char *name) { return control<QLineEdit>(&w, name); }
    QString label(const char *name) { return textOf(control<QLabel>(&w, name)); }
    void calculate() { press(control<QPushButton>(&w, "cmdcalcR1")); }
    // Counts the rows recorded so far, which is how the tests see whether a press of calculate
    // appended a result.
    int rows() { return queryRows("select count(*) from work_table")[0][0].toInt(); }

    void open()
    {
        // The window is also activated so that focus checks such as holdsFocus can observe where
        // the focus went.
        w.showForm();
        activate(&w);
    }
    // Everything the window needs for one row.
    void fill(const QString &quality, const QString &range, const QString &n, const QString &t,
              const QString &s)
    {
        // The range pick is the one that arms the window for a new row; the quality pick does not
        // arm it, as computesShowsAndRecordsOneRowPerArming shows.
        pick(list("cmbq"), quality);
        pick(list("cmbpr"), range);
        typeInto(box("txtnR1"), n);
        typeInto(box("txtt"), t);
        typeInto(box("txts"), s);
    }

private slots:
    void initTestCase()
    {
        SKIP_IF_NO_POSTGRES();
        openTestDataSource(true);
    }
    void init()
    {
        // The run values are set before open() because loading reads them; changing
        // environmentCode later only takes effect after closeForm() and a new open().
        resetRun();
        environmentCode = "GF";
        resistorType = "Fixed Composition";
        circuitName = "board";
        open();
    }

    void loadReadsTheEnvironmentAndFillsTheLists()
    {
        QCOMPARE(w.windowTitle(), QString("Fixed Composition"));
        // In environment GF the loaded environment factor is 3, and both lists open with nothing
        // picked.
        QCOMPARE(label("lblenv"), QString("3"));
        QCOMPARE(w.environmentFactor, 3.0f);
        QCOMPARE(itemsOf(list("cmbq")).first(), QString("S"));
        QCOMPARE(itemsOf(list("cmbpr")).size(), 4);
        QVERIFY(textOf(list("cmbq")).isEmpty());
        QVERIFY(textOf(list("cmbpr")).isEmpty());
    }

    void computesShowsAndRecordsOneRowPerArming()
    {
        // With πE 1, quality M, range R < 0.1 M and one part, every other factor is 1, so the
        // shown and recorded result equals the base rate itself.
        environmentCode = "GB"; // πE = 1
        w.closeForm();
        open();
        fill("M", "R < 0.1 M", "1", "25", "0.5");
        MessageWatcher watcher;
        calculate();
        QVERIFY(watcher.messages().isEmpty());
        const float lambdaB = fixedCompositionBaseRate(25, 0.5);
        // Checks the base rate at T 25 and S 0.5 against the window's own three-figure example,
        // 3.77e-4.
        QVERIFY(qAbs(lambdaB - 3.77e-4f) < 0.01e-4f);
        QCOMPARE(label("lblfr"), shortText(lambdaB));
        QCOMPARE(label("lblresR1"), shortText(lambdaB));
        const auto recorded = queryRows("select wt_name, wt_caption, wt_sub, wt_value from work_table");
        QCOMPARE(recorded.size(), 1);
        // The sub column is left empty and reads back as "<null>".
        QCOMPARE(recorded[0].mid(0, 3), (QStringList{"board", "Fixed Composition", "<null>"}));
        QCOMPARE(recorded[0][3].toDouble(), double(lambdaB));

        // A second press needs a new arming pick; the same range again arms.
        calculate();
        QCOMPARE(watcher.texts(), QStringList{"Press back button or choose next capacitor"});
        QCOMPARE(watcher.messages()[0].title, QString("Fixed Composition"));
        QCOMPARE(rows(), 1);
        pick(list("cmbq"), "S"); // quality does not arm
        calculate();
        QCOMPARE(rows(), 1);
        pick(list("cmbpr"), "R < 0.1 M");
        calculate();
        QCOMPARE(rows(), 2);
        // Switching the quality to S scales the second row by 0.03 against the first, while every
        // other factor stays the same.
        QCOMPARE(queryRows("select wt_value from work_table")[1][0].toFloat(), lambdaB * 0.03f);
    }

    // Calculate checks its inputs in a fixed order. The arming range comes first, then the
    // quality, the count, T and S. Each refusal moves the focus to the control that needs input,
    // and nothing is recorded until all of them pass.
    void calculateChecksInOrder()
    {
        MessageWatcher watcher;
        calculate();
        pick(list("cmbpr"), "R >= 10 M");
        calculate();
        QVERIFY(holdsFocus(list("cmbq")));
        pick(list("cmbq"), "P");
        calculate();
        QVERIFY(holdsFocus(box("txtnR1")));
        typeInto(box("txtnR1"), "2");
        calculate();
        QVERIFY(holdsFocus(box("txtt")));
        typeInto(box("txtt"), "40");
        calculate();
        QVERIFY(holdsFocus(box("txts")));
        QCOMPARE(watcher.texts(), (QStringList{"Press back button or choose next capacitor", " Choise QF",
                                               "Input value for number of C", "Input value for T",
                                               "Input value for S"}));
        // The first two messages carry the window caption, and the checks on the typed boxes carry
        // the program title.
        const QStringList titles{"Fixed Composition", "Fixed Composition", "Tarkesh", "Tarkesh", "Tarkesh"};
        for (int i = 0; i < titles.size(); ++i) QCOMPARE(watcher.messages()[i].title, titles[i]);
        QCOMPARE(rows(), 0);
        // S accepts a comma as its decimal sign.
        typeInto(box("txts"), "0,45");
        calculate();
        QCOMPARE(rows(), 1);
        // Worked case: GF gives πE 3, quality P gives 0.3, range R >= 10 M gives πR 2.5, with 2
        // parts at T 40 and S 0.45.
        const float expected = fixedCompositionPartRate(3, 0.3f, 2, fixedCompositionBaseRate(40, 0.45), 2.5f);
        QCOMPARE(queryRows("select wt_value from work_table")[0][0].toFloat(), expected);
    }

    void checksOnLeavingEachBox_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("after");
        const QString caption = "Fixed Composition", program = "Tarkesh";
        // A count of zero, a negative or unreadable count, or an empty box is refused with the
        // program title, and its text is kept.
        for (const char *t : {"0", "-3", "abc", ""})
            QTest::newRow(qPrintable(QString("count %1").arg(t)))
                << "txtnR1" << t << "number must be positive" << program << t;
        // Trailing letters, or a value beyond single precision such as 1e39, are refused with the
        // caption as title, and the box is cleared.
        QTest::newRow("count 3abc") << "txtnR1" << "3abc" << "enter number of TR" << caption << "";
        // Fractional counts are accepted as typed.
        QTest::newRow("count 2.5") << "txtnR1" << "2.5" << "" << "" << "2.5";
        QTest::newRow("count beyond single") << "txtnR1" << "1e39" << "enter number of TR" << caption << "";
        QTest::newRow("S 0,45") << "txts" << "0,45" << "" << "" << "0,45";
        QTest::newRow("S 0") << "txts" << "0" << "" << "" << "0";
        QTest::newRow("S 0.9") << "txts" << "0.9" << "" << "" << "0.9";
        // S is accepted from 0 to 0.9 inclusive. Above that range it is cleared, while text that
        // is not a number is kept.
        QTest::newRow("S 0.95") << "txts" << "0.95" << "Input value between 0 and 0.9" << program << "";
        QTest::newRow("S x") << "txts" << "x" << "enter number" << program << "x";
        QTest::newRow("S inf") << "txts" << "inf" << "enter number" << program << "inf";
        QTest::newRow("T 125") << "txtt" << "125" << "" << "" << "125";
        QTest::newRow("T 0") << "txtt" << "0" << "" << "" << "0";
        // T is accepted from 0 to 125 inclusive. Out-of-range or unreadable input clears the box.
        QTest::newRow("T 126") << "txtt" << "126" << "Input value between 0 and 125" << program << "";
        QTest::newRow("T -1") << "txtt" << "-1" << "Input value between 0 and 125" << program << "";
        QTest::newRow("T abc") << "txtt" << "abc" << "enter number" << program << "";
        QTest::newRow("T 1e39") << "txtt" << "1e39" << "enter number" << program << "";
        // Exponents beyond any integer: refused like 1e39, or read as 0.
        QTest::newRow("T huge exponent") << "txtt" << "12e99999999999999999999" << "enter number" << program << "";
        // An underflowing exponent is accepted and its text kept, while an overflowing one is
        // refused as for 1e39.
        QTest::newRow("T tiny exponent") << "txtt" << "0.0001e-99999999999999999999" << "" << ""
                                         << "0.0001e-99999999999999999999";
        QTest::newRow("count huge exponent") << "txtnR1" << "12e99999999999999999999" << "enter number of TR"
                                             << caption << "";
    }
    void checksOnLeavingEachBox()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, after);
        QLineEdit *b = box(qPrintable(boxName));
        typeInto(b, text);
        // The watcher starts after typing, so only messages raised by leaving the box are counted.
        MessageWatcher watcher;
        leaveBox(b);
        if (message.isEmpty()) {
            QVERIFY(watcher.messages().isEmpty());
            QVERIFY(!holdsFocus(b));
        } else {
            QCOMPARE(watcher.texts(), QStringList{message});
            QCOMPARE(watcher.messages()[0].title, title);
            QVERIFY(holdsFocus(b));
        }
        QCOMPARE(b->text(), after);
    }

    void refusedBoxBlocksCalculateAndBack()
    {
        fill("M", "R < 0.1 M", "1", "25", "0.5");
        typeInto(box("txtt"), "130");
        MessageWatcher watcher;
        // Both calculate and back repeat the refusal of T, and neither records a row or closes the
        // window.
        calculate();
        typeInto(box("txtt"), "-5");
        press(control<QPushButton>(&w, "cmdbR1"));
        QCOMPARE(watcher.texts(), (QStringList{"Input value between 0 and 125", "Input value between 0 and 125"}));
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
        QVERIFY(w.isVisible());
        // Enter presses no button here, so it does not leave the box.
        typeInto(box("txtt"), "abc");
        // Because Enter presses no button here, no check runs: the message count stays at two and
        // "abc" stays in the box.
        QTest::keyClick(box("txtt"), Qt::Key_Return);
        QCOMPARE(watcher.messages().size(), 2);
        QCOMPARE(textOf(box("txtt")), QString("abc"));
    }

    void opensOnItsFirstListAndCountsPartsAsTyped()
    {
        // Opening puts the focus on the quality list.
        QVERIFY(holdsFocus(list("cmbq")));
        environmentCode = "GB";
        w.closeForm();
        open();
        // Worked case: "3,5" counts as 3 parts, so with every factor 1 the row is three times the
        // base rate.
        fill("M", "R < 0.1 M", "3,5", "25", "0.5"); // the comma ends the count: 3 parts
        calculate();
        QCOMPARE(queryRows("select wt_value from work_table")[0][0].toFloat(),
                 fixedCompositionPartRate(1, 1, 3, fixedCompositionBaseRate(25, 0.5), 1));
    }

    void reopenedWindowComputesOnlyWithWhatItShows()
    {
        fill("Lower", "R < 0.1 M", "1", "25", "0.5");
        // Back unloads the window, so the next open() starts from nothing picked.
        press(control<QPushButton>(&w, "cmdbR1"));
        QVERIFY(!w.isLoaded());
        open();
        QVERIFY(textOf(list("cmbq")).isEmpty());
        QCOMPARE(label("lblq"), QString());
        // The quality factor is reset to 0 along with the list and its label.
        QCOMPARE(w.qualityFactor, 0.0f);
        MessageWatcher watcher;
        calculate(); // the arming of the last visit is gone
        pick(list("cmbpr"), "R < 0.1 M");
        typeInto(box("txtnR1"), "1");
        typeInto(box("txtt"), "25");
        typeInto(box("txts"), "0.5");
        calculate(); // the quality of the last visit is gone too
        QCOMPARE(watcher.texts(), (QStringList{"Press back button or choose next capacitor", " Choise QF"}));
        QCOMPARE(rows(), 0);
    }

    void resultThatIsNoFailureRateIsNotRecorded()
    {
        // No factor exists for XX, so πE stays 0 and the product cannot be a failure rate. It is
        // reported, left unshown and unrecorded, and the window stays armed.
        environmentCode = "XX"; // no environment factor: πE stays 0
        w.closeForm();
        open();
        QCOMPARE(label("lblenv"), QString());
        fill("M", "R < 0.1 M", "1", "25", "0.5");
        MessageWatcher watcher;
        calculate();
        QCOMPARE(watcher.texts(), QStringList{"Result is not valid: check the chosen factors and the typed values"});
        QCOMPARE(watcher.messages()[0].title, QString("Fixed Composition"));
        QCOMPARE(label("lblresR1"), QString());
        QCOMPARE(rows(), 0);
        QVERIFY(w.readyToAdd);
    }

    void unreadableFactorNeitherCountsNorArms()
    {
        // The test stores text in a numeric factor column, which PostgreSQL does not allow.
        if (testsRunOnPostgres()) QSKIP("PostgreSQL stores no text in a number column");
        execSql("insert into RR1_2 (resrange, pR) values ('unreadable', 'abc')");
        w.closeForm();
        // The window is reopened so that its range list holds the inserted row.
        open();
        {
            MessageWatcher unreadable;
            fill("M", "unreadable", "1", "25", "0.5");
            QCOMPARE(unreadable.texts(),
                     QStringList{"The value of pR in table RR1_2 for \"unreadable\" is not a number."});
        }
        // The row is removed right after the pick so that it does not reach later tests.
        execSql("delete from RR1_2 where resrange = 'unreadable'");
        QCOMPARE(label("lblpr"), QString());
        // An unreadable factor leaves πR at 0 and its label empty. The pick does not arm, so
        // calculate reports the missing arming.
        QCOMPARE(w.resistanceFactor, 0.0f);
        MessageWatcher watcher;
        calculate();
        QCOMPARE(watcher.texts(), QStringList{"Press back button or choose next capacitor"});
        QCOMPARE(rows(), 0);
    }

    void failedAppendKeepsTheWindowArmed()
    {
        fill("M", "R < 0.1 M", "1", "25", "0.5");
        // Renaming the table makes the append fail; it is renamed back before the checks so that
        // later rows can be written.
        execSql("alter table work_table rename to work_table_away");
        MessageWatcher watcher;
        calculate();
        execSql("alter table work_table_away rename to work_table");
        QCOMPARE(watcher.messages().size(), 1);
        QVERIFY(watcher.texts()[0].startsWith("The data source \"vokar\" failed:"));
        QCOMPARE(label("lblresR1"), QString());
        // A failed append shows no result and keeps the window armed, so the next press records
        // the row and only then disarms the window.
        QVERIFY(w.readyToAdd);
        calculate();
        QCOMPARE(rows(), 1);
        QVERIFY(!w.readyToAdd);
    }
};

VOKAR_TEST_MAIN(TestFrmR1)
#include "test_frmr1.moc"
