// The test helpers' own failures: a control that a window lacks, an item
// that a list lacks and a window that does not become active fail the test
// that met them, at the test's line and with the names, and the test program
// goes on with the next test. The failing tests run in a child process of
// this program (argument --failing), whose report is read here. And the
// arguments that run a part of a test program's functions.
#include "tests/support/uidriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cstring>

namespace {

// A window with a box, a button and a list of two items.
struct Probe : QWidget {
    Probe()
    {
        setObjectName("frmProbe");
        auto *box = new QLineEdit(this);
        box->setObjectName("txtBox");
        auto *list = new QComboBox(this);
        list->setObjectName("cmbList");
        list->addItems({"one", "two"});
        list->move(0, 40);
        show();
    }
};

} // namespace

// The tests of the child process: each meets one missing thing; the lines
// after it are not reached.
class FailingTests : public QObject {
    Q_OBJECT

private slots:
    void missingControlEndsTheTest()
    {
        Probe probe;
        CONTROL(box, QLineEdit, &probe, "txtMissing"); // line of the missing control
        box->setText("x");
        QFAIL("reached after the missing control");
    }
    void missingControlInAHelperFailsTheTest()
    {
        Probe probe;
        press(control<QPushButton>(&probe, "cmdMissing")); // line of the missing button
    }
    void missingItemFailsTheTest()
    {
        Probe probe;
        CONTROL(list, QComboBox, &probe, "cmbList");
        pick(list, "three"); // line of the missing item
        QCOMPARE(list->currentText(), QString("one"));
    }
    void windowThatDoesNotBecomeActiveFailsTheTest()
    {
        QWidget hidden;
        hidden.setObjectName("frmHidden");
        if (!activate(&hidden)) return; // line of the activation
        QFAIL("reached after the failed activation");
    }
    void testAfterTheFailuresRuns()
    {
        Probe probe;
        CONTROL(box, QLineEdit, &probe, "txtBox");
        typeInto(box, "12");
        QCOMPARE(box->text(), QString("12"));
    }
};

class TestUiDriver : public QObject {
    Q_OBJECT

    // The number of the source line that holds the text.
    static int lineOf(const char *text)
    {
        QFile source(QStringLiteral(__FILE__));
        if (!source.open(QIODevice::ReadOnly)) return -1;
        const QList<QByteArray> lines = source.readAll().split('\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i + 1;
        return -1;
    }

private slots:
    void failuresStayInTheirTest()
    {
        const ChildRun child = runThisProgram({"--failing"});
        QVERIFY(child.finished);
        const QString &report = child.output;
        QVERIFY2(child.status == QProcess::NormalExit, qPrintable(report));
        // QtTest's exit code: the number of failed tests.
        QCOMPARE(child.exitCode, 4);
        const struct {
            const char *test, *message, *line;
        } failures[] = {
            {"missingControlEndsTheTest", "control \"txtMissing\" not found in frmProbe",
             "// line of the missing control"},
            {"missingControlInAHelperFailsTheTest", "control \"cmdMissing\" not found in frmProbe",
             "// line of the missing button"},
            {"missingItemFailsTheTest", "no item \"three\" in cmbList", "// line of the missing item"},
            {"windowThatDoesNotBecomeActiveFailsTheTest", "window frmHidden did not become active",
             "// line of the activation"},
        };
        for (const auto &f : failures) {
            const QString expected = QString("FAIL!  : FailingTests::%1() %2\n   Loc: [%3(%4)]")
                                         .arg(f.test, f.message, __FILE__)
                                         .arg(lineOf(f.line));
            QVERIFY2(report.contains(expected), qPrintable(expected + "\nnot in:\n" + report));
            // One failure each: the test ended where it met the missing thing.
            QCOMPARE(report.count(QString("FAIL!  : FailingTests::%1()").arg(f.test)), 1);
        }
        QVERIFY2(!report.contains("reached after"), qPrintable(report));
        QVERIFY2(report.contains("PASS   : FailingTests::testAfterTheFailuresRuns()"), qPrintable(report));
        QVERIFY2(report.contains("Totals: 3 passed, 4 failed"), qPrintable(report));
    }

    // "-except" stands for every other test function of the class, in the
    // order of the class; a name that is no test function, or no function
    // left, stops the program before any test runs.
    void exceptNamesTheOtherFunctions_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"missingControlEndsTheTest", "missingControlInAHelperFailsTheTest",
                              "missingItemFailsTheTest", "windowThatDoesNotBecomeActiveFailsTheTest",
                              "testAfterTheFailuresRuns"};
        QTest::newRow("none") << QStringList{"-o", "x"} << QStringList{"-o", "x"};
        QTest::newRow("two") << QStringList{"-except", "missingItemFailsTheTest,testAfterTheFailuresRuns", "-o", "x"}
                             << QStringList{"-o", "x", all[0], all[1], all[3]};
        QTest::newRow("unknown") << QStringList{"-except", "missingItemFailsTheTest,noSuchTest"} << QStringList();
        QTest::newRow("all") << QStringList{"-except", all.join(",")} << QStringList();
    }
    void exceptNamesTheOtherFunctions()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QList<QByteArray> texts{"test_uidriver"};
        for (const QString &g : given) texts << g.toUtf8();
        QList<char *> argv;
        for (QByteArray &t : texts) argv << t.data();
        const QStringList arguments = testArguments(FailingTests::staticMetaObject, int(argv.size()), argv.data());
        QCOMPARE(arguments, expected.isEmpty() ? QStringList() : QStringList{"test_uidriver"} + expected);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--failing") == 0) {
        argv[1] = argv[0];
        return runWindowTest<FailingTests>(argc - 1, argv + 1);
    }
    return runWindowTest<TestUiDriver>(argc, argv);
}

#include "test_uidriver.moc"
