// The part-stress contract on a small fixture window: boxes that compute a
// factor on leaving, the refusal kinds and readers, fixed-factor lists and
// steps after a pick, refusals partway through "Calculate", the window that
// records nothing, the environment sources and an environment factor that
// cannot be read, first focus, "Back" order, frames side by side and the
// product helper.
#include "core/partstress/environmentreading.h"
#include "core/partstress/menu.h"
#include "core/platform/numbers.h"
#include "core/runvalues.h"
#include "tests/support/fixturewindow.h"
#include "tests/support/testdatasource.h"
#include "tests/support/uidriver.h"

#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <limits>

namespace {

EnvironmentSource byType()
{
    return EnvironmentSource::byType("FX_ENV", "type", "PE", fixtureType);
}

} // namespace

class TestPartStressForm : public QObject {
    Q_OBJECT

    FixtureWindow &window(FixtureOptions options)
    {
        windows_ << new FixtureWindow(options);
        FixtureWindow &w = *windows_.last();
        w.setOpener(&form<frmPSM_base>()); // as the menu opens a window
        w.showForm();
        activate(&w);
        return w;
    }
    FixtureWindow &fixture() { return window({"frmFixture", byType()}); }
    static QString label(QWidget *w, const char *name) { return textOf(control<QLabel>(w, name)); }
    static int rows() { return queryRows("select count(*) from work_table")[0][0].toInt(); }

    QList<FixtureWindow *> windows_;

private slots:
    void initTestCase()
    {
        openTestDataSource(false);
        createFixtureTables();
    }
    void init()
    {
        resetRun();
        environmentCode = "GF";
        circuitName = "board";
    }
    void cleanup()
    {
        for (FixtureWindow *w : windows_) w->closeForm();
        qDeleteAll(windows_);
        windows_.clear();
    }

    // An accepted value computes the factor (double precision), runs the
    // step after the check and moves the focus on; a refused one computes
    // nothing, runs the step all the same and keeps the focus.
    void leaveFactorBox()
    {
        FixtureWindow &w = fixture();
        CONTROL(txtc, QLineEdit, &w, "txtc");
        LeaveOutcome ok = leaveWith(txtc, "1");
        QVERIFY(ok.messages.isEmpty());
        QCOMPARE(w.capacityFactor, 1.0 / 3);
        QCOMPARE(label(&w, "lblc"), shortText(1.0 / 3));
        QCOMPARE(label(&w, "lblc"), QString("0.333333333333333"));
        QCOMPARE(w.afterChecks, 1);
        QTRY_VERIFY(holdsFocus(control<QLineEdit>(&w, "txtn")));
        typeInto(control<QLineEdit>(&w, "txtn"), "2");

        LeaveOutcome refused = leaveWith(txtc, "0");
        QCOMPARE(refused.messages, QStringList{"Input value > 0"});
        QVERIFY(refused.focusKept);
        QCOMPARE(refused.text, QString());
        QCOMPARE(label(&w, "lblc"), QString("0.333333333333333"));
        QCOMPARE(w.afterChecks, 2);
    }

    // What each refusal does to the text, its title, and the reader.
    void refusalKindsAndReaders_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<bool>("captionTitle");
        QTest::addColumn<QString>("after");
        QTest::newRow("emptied") << "txtc" << "x" << "enter number" << false << "";
        QTest::newRow("one blank") << "txtv" << "2" << "Vs must be between 0 and 1" << false << " ";
        // The count reader stops at the comma: "0,5" reads 0.
        QTest::newRow("count reader") << "txtv" << "0,5" << "" << false << "0,5";
        QTest::newRow("kept") << "txtd" << "y" << "enter number" << false << "y";
        QTest::newRow("empty passes") << "txtd" << "" << "" << false << "";
        QTest::newRow("locale reader, caption") << "txtl" << "12" << "Input value < 10" << true << "12";
        QTest::newRow("locale reader, accepted") << "txtl" << "9.5" << "" << false << "9.5";
        QTest::newRow("count, not positive") << "txtn" << "0" << "number must be positive" << false << "0";
        QTest::newRow("count, not a number") << "txtn" << "2x" << "enter number of TR" << true << "";
        // After the box's own tests: no number where the reader looks for
        // one, or a number that reads as infinity.
        QTest::newRow("no number after the range") << "txtv" << "abc" << "enter number" << false << "abc";
        QTest::newRow("nan after the range") << "txtv" << "nan" << "enter number" << false << "nan";
        QTest::newRow("infinite below the range") << "txtv" << "-12e99999999999999999999"
                                                  << "Vs must be between 0 and 1" << false << " ";
        QTest::newRow("locale reads no inf") << "txtl" << "inf" << "enter number" << false << "inf";
    }

    // How a box's reader reads a text, and what it finds no number in.
    void boxReaders()
    {
        const QLocale old;
        QLocale::setDefault(QLocale::c());
        const double inf = std::numeric_limits<double>::infinity();
        const QString huge = "12e99999999999999999999";
        QCOMPARE(numberIn(Reader::Decimal, huge), std::optional<double>(inf));
        QCOMPARE(numberIn(Reader::Count, "-" + huge), std::optional<double>(-inf));
        QCOMPARE(numberIn(Reader::Locale, huge), std::nullopt);
        QCOMPARE(readWith(Reader::Locale, huge), 0.0);
        for (const Reader r : {Reader::Decimal, Reader::Count, Reader::Locale})
            for (const char *text : {"", "abc", "nan", "inf", "-", "%"})
                QVERIFY2(!numberIn(r, text), text);
        QCOMPARE(numberIn(Reader::Decimal, "0,5"), std::optional<double>(0.5));
        QCOMPARE(numberIn(Reader::Count, "0,5"), std::optional<double>(0));
        QCOMPARE(numberIn(Reader::Locale, "0,5"), std::nullopt);
        QCOMPARE(numberIn(Reader::Locale, " 2.5 "), std::optional<double>(2.5));
        QLocale::setDefault(old);
    }

    // A value label shows a finite value only.
    void valueLabelsShowFiniteValuesOnly()
    {
        QLabel label("0.5");
        showValue(&label, std::numeric_limits<float>::infinity());
        QCOMPARE(label.text(), QString());
        showValue(&label, 2.5f);
        QCOMPARE(label.text(), QString("2.5"));
        showValue(&label, std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(label.text(), QString());
        showValue(&label, -std::numeric_limits<double>::infinity());
        QCOMPARE(label.text(), QString());
        showValue(&label, 1.0 / 3);
        QCOMPARE(label.text(), QString("0.333333333333333"));
    }
    void refusalKindsAndReaders()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, captionTitle);
        QFETCH(QString, after);
        FixtureWindow &w = fixture();
        CONTROL(b, QLineEdit, &w, qPrintable(box));
        b->setReadOnly(false);
        const LeaveOutcome out = leaveWith(b, typed);
        QCOMPARE(out.messages, message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(out.titles.first(), captionTitle ? w.caption() : programName());
            QVERIFY(out.focusKept);
        }
        QCOMPARE(out.text, after);
    }

    // A fixed list sets its constant factor and label; its steps make a box
    // editable and give it the focus.
    void fixedFactorListAndStepsAfterPick()
    {
        FixtureWindow &w = fixture();
        CONTROL(txtd, QLineEdit, &w, "txtd");
        QVERIFY(txtd->isReadOnly());
        pick(control<PickList>(&w, "cmbk"), "High");
        QCOMPARE(w.stressFactor, 0.7f);
        QCOMPARE(label(&w, "lblk"), QString("0.7"));
        QVERIFY(!txtd->isReadOnly());
        QVERIFY(holdsFocus(txtd));
        QVERIFY(!w.readyToAdd); // this list does not arm
        QCOMPARE(itemsOf(control<PickList>(&w, "cmbsrc")), (QStringList{"MIL-SPEC", "LOWER QUALITY"}));
    }

    // The checks run in the window's order; the window's own step refuses
    // with a fixed title, empties and focuses its box, records nothing and
    // leaves the window armed; then the part is recorded with lastRate.
    void calculateStepsInOrder()
    {
        FixtureWindow &w = fixture();
        MessageWatcher watcher;
        press(control<QPushButton>(&w, "cmdcalc"));
        QCOMPARE(watcher.texts(), QStringList{"Press back button or choose next part"});
        pick(control<PickList>(&w, "cmbq"), "B");
        QCOMPARE(label(&w, "lblq"), QString("3"));
        pick(control<PickList>(&w, "cmbk"), "High");
        typeInto(control<QLineEdit>(&w, "txtc"), "9");
        press(control<QPushButton>(&w, "cmdcalc"));
        QCOMPARE(watcher.texts().last(), QString("Capacitance too high"));
        QCOMPARE(watcher.messages().last().title, QString("Caution!"));
        CONTROL(txtc, QLineEdit, &w, "txtc");
        QCOMPARE(txtc->text(), QString());
        QVERIFY(holdsFocus(control<QLineEdit>(&w, "txtc")));
        QVERIFY(w.readyToAdd);
        QCOMPARE(rows(), 0);

        typeInto(control<QLineEdit>(&w, "txtc"), "3");
        press(control<QPushButton>(&w, "cmdcalc"));
        QCOMPARE(watcher.texts().last(), QString("Input value for number of parts"));
        QCOMPARE(watcher.messages().last().title, programName());
        QVERIFY(holdsFocus(control<QLineEdit>(&w, "txtn")));
        typeInto(control<QLineEdit>(&w, "txtn"), "2");
        const int seen = watcher.messages().size();
        press(control<QPushButton>(&w, "cmdcalc"));
        QCOMPARE(watcher.messages().size(), seen);
        const float rate = float(2.0 * 3 * 1 * 2);
        QCOMPARE(w.lastRate, double(rate));
        QCOMPARE(label(&w, "lblres"), shortText(rate));
        QCOMPARE(rows(), 1);
        QVERIFY(!w.readyToAdd);
        w.closeForm();
        w.showForm();
        QCOMPARE(w.lastRate, 0.0);
        QCOMPARE(w.capacityFactor, 0.0);
        QCOMPARE(w.stressFactor, 0.0f);
    }

    // The window that records nothing: no arming, its own button texts, no
    // unit label; it shows its result, 0 included, and stores no row.
    void windowThatRecordsNothing()
    {
        FixtureOptions o{"frmFixtureShows", byType()};
        o.recordsNothing = true;
        o.precision = Precision::Double;
        FixtureWindow &w = window(o);
        CONTROL(cmdcalc, QPushButton, &w, "cmdcalc");
        QCOMPARE(cmdcalc->text(), QString("CALCULATE"));
        CONTROL(cmdb, QPushButton, &w, "cmdb");
        QCOMPARE(cmdb->text(), QString("BACK"));
        for (QLabel *l : w.findChildren<QLabel *>()) QVERIFY(l->text() != "Failures/mil Hours");
        MessageWatcher watcher;
        pick(control<PickList>(&w, "cmbq"), "A");
        leaveWith(control<QLineEdit>(&w, "txtc"), "1");
        typeInto(control<QLineEdit>(&w, "txtn"), "3");
        press(control<QPushButton>(&w, "cmdcalc"));
        QVERIFY(watcher.texts().isEmpty());
        QCOMPARE(label(&w, "lblres"), shortText(2 * 0.5 * (1.0 / 3) * 3));
        press(control<QPushButton>(&w, "cmdcalc"));
        QVERIFY(watcher.texts().isEmpty()); // no arming to lose
        QCOMPARE(rows(), 0);
    }

    // πE by type, by environment (first row: the field's text) or its last
    // row, or at "Calculate" from the table the list names.
    void environmentSources()
    {
        FixtureWindow &typed = fixture();
        QCOMPARE(typed.environmentFactor, 2.0f);
        CONTROL(E, QLabel, &typed, "E");
        QCOMPARE(E->text(), QString("Environment Factor"));
        FixtureWindow &first = window({"frmFixtureFirst", EnvironmentSource::byEnvironment("FX_ENVROWS", "envir", "pe")});
        QCOMPARE(first.environmentFactor, 4.0f);
        QCOMPARE(label(&first, "lblenv"), QString("4"));
        FixtureWindow &last = window({"frmFixtureLast", EnvironmentSource::byEnvironmentLastRow("FX_ENVROWS", "envir", "pe")});
        QCOMPARE(last.environmentFactor, 5.0f);
        QCOMPARE(label(&last, "lblenv"), QString("5"));

        FixtureOptions o{"frmFixtureListed", {}};
        o.environmentAtCalculate = true;
        FixtureWindow &listed = window(o);
        QCOMPARE(listed.environmentFactor, 0.0f);
        MessageWatcher watcher;
        pick(control<PickList>(&listed, "cmbq"), "A");
        leaveWith(control<QLineEdit>(&listed, "txtc"), "3");
        typeInto(control<QLineEdit>(&listed, "txtn"), "1");
        pick(control<PickList>(&listed, "cmbsrc"), "LOWER QUALITY");
        press(control<QPushButton>(&listed, "cmdcalc"));
        QCOMPARE(listed.environmentFactor, 5.0f);
        QCOMPARE(label(&listed, "lblres"), shortText(float(5 * 0.5)));
        listed.readyToAdd = true;
        pick(control<PickList>(&listed, "cmbsrc"), "MIL-SPEC");
        press(control<QPushButton>(&listed, "cmdcalc"));
        QCOMPARE(listed.environmentFactor, 2.0f);
        QCOMPARE(label(&listed, "lblenv"), QString("2"));
        QVERIFY(watcher.texts().isEmpty());
    }

    // An environment factor that cannot be read at Load: reported, the
    // factor 0 and its label empty; the window's checks still run in their
    // order, then every "Calculate" of the visit is refused as an invalid
    // result, whether the window records or only shows its result. The next
    // visit reads the factor again.
    void unreadableEnvironmentFactorRefusesTheVisit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("recordsNothing");
        QTest::newRow("text") << "'x'" << "is not a number." << false;
        QTest::newRow("below 0") << "-2" << "is negative." << false;
        QTest::newRow("null, window that records nothing") << "null" << "is not a number." << true;
    }
    void unreadableEnvironmentFactorRefusesTheVisit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fault);
        QFETCH(bool, recordsNothing);
        static const QString unread = "Unread";
        execSql(QString("insert into FX_ENV values ('Unread', 'GF', %1)").arg(stored));
        const auto cleanup = qScopeGuard([] { execSql("delete from FX_ENV where type = 'Unread'"); });
        FixtureOptions o{recordsNothing ? "frmFixtureUnreadShows" : "frmFixtureUnread",
                         EnvironmentSource::byType("FX_ENV", "type", "PE", unread)};
        o.recordsNothing = recordsNothing;
        MessageWatcher watcher;
        FixtureWindow &w = window(o);
        QCOMPARE(watcher.texts(), QStringList{"The value of PE in table FX_ENV for \"Unread\", \"GF\" " + fault});
        QCOMPARE(w.environmentFactor, 0.0f);
        QCOMPARE(label(&w, "lblenv"), QString());
        CONTROL(cmdcalc, QPushButton, &w, "cmdcalc");
        pick(control<PickList>(&w, "cmbq"), "A");
        typeInto(control<QLineEdit>(&w, "txtn"), "2");
        press(cmdcalc);
        QCOMPARE(watcher.texts().last(), QString("Input value for C"));
        leaveWith(control<QLineEdit>(&w, "txtc"), "3");
        for (int i = 0; i < 2; ++i) {
            press(cmdcalc);
            QCOMPARE(watcher.texts().last(), invalidResultMessage);
            QCOMPARE(watcher.messages().last().title, w.caption());
            QCOMPARE(label(&w, "lblres"), QString());
            QCOMPARE(w.lastRate, 0.0);
            if (!recordsNothing) QVERIFY(w.readyToAdd);
        }
        QCOMPARE(watcher.messages().size(), 4);
        // Repaired, the factor counts from the next Load on.
        execSql("update FX_ENV set PE = 4 where type = 'Unread'");
        press(cmdcalc);
        QCOMPARE(watcher.messages().size(), 5);
        w.closeForm();
        w.showForm();
        activate(&w);
        QCOMPARE(label(&w, "lblenv"), QString("4"));
        pick(control<PickList>(&w, "cmbq"), "A");
        typeInto(control<QLineEdit>(&w, "txtn"), "2");
        leaveWith(control<QLineEdit>(&w, "txtc"), "3");
        press(control<QPushButton>(&w, "cmdcalc"));
        QCOMPARE(watcher.messages().size(), 5);
        QCOMPARE(label(&w, "lblres"), QString("4"));
        QCOMPARE(rows(), recordsNothing ? 0 : 1);
    }

    // Read at "Calculate" from the table that the list's item names: a
    // factor that cannot be read refuses that press, and no factor of an
    // earlier press stands in for it; a reading that succeeds counts again.
    void unreadableEnvironmentFactorAtCalculate()
    {
        execSql("insert into FX_ENVROWS values ('GF', -1)");
        const auto cleanup = qScopeGuard([] { execSql("delete from FX_ENVROWS where pe < 0"); });
        FixtureOptions o{"frmFixtureListedUnread", {}};
        o.environmentAtCalculate = true;
        FixtureWindow &w = window(o);
        MessageWatcher watcher;
        CONTROL(cmdcalc, QPushButton, &w, "cmdcalc");
        CONTROL(cmbsrc, PickList, &w, "cmbsrc");
        pick(control<PickList>(&w, "cmbq"), "A");
        typeInto(control<QLineEdit>(&w, "txtn"), "1");
        leaveWith(control<QLineEdit>(&w, "txtc"), "3");
        pick(cmbsrc, "MIL-SPEC");
        press(cmdcalc);
        QCOMPARE(label(&w, "lblenv"), QString("2"));
        QCOMPARE(rows(), 1);
        pick(control<PickList>(&w, "cmbq"), "A");
        pick(cmbsrc, "LOWER QUALITY");
        press(cmdcalc);
        QCOMPARE(watcher.texts(), (QStringList{"The value of pe in table FX_ENVROWS for \"GF\" is negative.",
                                               invalidResultMessage}));
        QCOMPARE(w.environmentFactor, 0.0f);
        QCOMPARE(label(&w, "lblenv"), QString());
        QCOMPARE(label(&w, "lblres"), QString());
        QCOMPARE(rows(), 1);
        QVERIFY(w.readyToAdd);
        pick(cmbsrc, "MIL-SPEC");
        press(cmdcalc);
        QCOMPARE(watcher.messages().size(), 2);
        QCOMPARE(label(&w, "lblenv"), QString("2"));
        QCOMPARE(rows(), 2);
    }

    // The first focus where the window names it; "Back" in each order; the
    // frames the window places side by side.
    // A spanned row puts its control right after its caption, left of the
    // column where the frame's other controls start.
    void spannedRow()
    {
        FixtureWindow &w = fixture();
        CONTROL(cmbq, PickList, &w, "cmbq");
        CONTROL(cmbsrc, PickList, &w, "cmbsrc");
        QLabel *source = nullptr;
        CONTROL(fa, QGroupBox, &w, "fa");
        for (QLabel *l : fa->findChildren<QLabel *>())
            if (l->text() == "Source") source = l;
        QVERIFY(source);
        QVERIFY(cmbsrc->x() < cmbq->x());
        QVERIFY(cmbsrc->x() >= source->x() + source->width());
        QVERIFY(cmbsrc->y() > cmbq->y());
    }

    // The base failure rate under the window's own caption, without a unit.
    void baseRateLabelCaption()
    {
        FixtureWindow &w = fixture();
        CONTROL(fb, QGroupBox, &w, "fb");
        QStringList texts;
        for (QLabel *l : fb->findChildren<QLabel *>()) texts << l->text();
        QVERIFY(texts.contains("Base Rate"));
        QVERIFY(!texts.contains("Base Failure Rate"));
        QVERIFY(!texts.contains("Failures/mil Hours"));
        CONTROL(lblfr, QLabel, fb, "lblfr");
        QVERIFY(lblfr->text().isEmpty());
    }

    void focusBackAndFrames()
    {
        FixtureWindow &w = fixture();
        QVERIFY(holdsFocus(control<PickList>(&w, "cmbq")));
        CONTROL(fa, QGroupBox, &w, "fa");
        CONTROL(fb, QGroupBox, &w, "fb");
        QCOMPARE(fa->y(), fb->y());
        QVERIFY(fb->x() >= fa->x() + fa->width());

        FixtureOptions o{"frmFixtureFocus", byType()};
        o.firstFocus = "cmbk";
        o.backOrder = BackOrder::MenuOnly;
        FixtureWindow &focused = window(o);
        QVERIFY(holdsFocus(control<PickList>(&focused, "cmbk")));
        press(control<QPushButton>(&focused, "cmdb"));
        QVERIFY(form<frmPSM_base>().isVisible());
        QVERIFY(focused.isVisible());

        for (BackOrder order : {BackOrder::MenuThenClose, BackOrder::CloseThenMenu}) {
            FixtureOptions b{order == BackOrder::MenuThenClose ? "frmFixtureBack1" : "frmFixtureBack2", byType()};
            b.backOrder = order;
            FixtureWindow &closing = window(b);
            press(control<QPushButton>(&closing, "cmdb"));
            QVERIFY(form<frmPSM_base>().isVisible());
            QVERIFY(!closing.isVisible());
            QVERIFY(!closing.isLoaded());
        }
    }

    // A factor list's label below the list, or beside it on its row where
    // the window places it so; the pick shows the factor either way.
    void factorLabelBesideItsList()
    {
        FixtureWindow &below = fixture();
        CONTROL(lblq, QLabel, &below, "lblq");
        CONTROL(cmbq, PickList, &below, "cmbq");
        QVERIFY(lblq->y() > cmbq->y());
        FixtureOptions o{"frmFixtureBeside", byType()};
        o.factorLabelsBeside = true;
        FixtureWindow &w = window(o);
        CONTROL(besideList, PickList, &w, "cmbq");
        CONTROL(besideLabel, QLabel, &w, "lblq");
        QVERIFY(qAbs(besideLabel->geometry().center().y() - besideList->geometry().center().y()) <= 2);
        QVERIFY(besideLabel->x() >= besideList->x() + besideList->width());
        pick(besideList, "B");
        QCOMPARE(besideLabel->text(), QString("3"));
        // Each Load declares the window anew.
        press(control<QPushButton>(&w, "cmdb"));
        w.showForm();
        activate(&w);
        CONTROL(declaredLabel, QLabel, &w, "lblq");
        CONTROL(declaredList, PickList, &w, "cmbq");
        QVERIFY(qAbs(declaredLabel->geometry().center().y() - declaredList->geometry().center().y()) <= 2);
    }

    // What a window keeps of a computed rate, with no window and no data
    // source: the rate at its precision, accepted where it is finite at that
    // precision and, for a window that records, above 0.
    void storeRule_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("records");
        QTest::addColumn<double>("kept");
        QTest::addColumn<bool>("accepted");
        const double third = 1.0 / 3, big = 1e300, inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("single rounds once") << third << true << true << double(float(third)) << true;
        QTest::newRow("double keeps") << third << false << true << third << true;
        QTest::newRow("0 not recorded") << 0.0 << true << true << 0.0 << false;
        QTest::newRow("below 0 not recorded") << -0.5 << false << true << -0.5 << false;
        QTest::newRow("0 shown where nothing is recorded") << 0.0 << true << false << 0.0 << true;
        QTest::newRow("negative shown where nothing is recorded") << -2.0 << false << false << -2.0 << true;
        QTest::newRow("beyond single") << big << true << true << inf << false;
        QTest::newRow("beyond single, nothing recorded") << big << true << false << inf << false;
        QTest::newRow("within double") << big << false << true << big << true;
        QTest::newRow("infinite") << inf << false << false << inf << false;
        QTest::newRow("not a number") << nan << true << true << nan << false;
    }
    void storeRule()
    {
        QFETCH(double, rate);
        QFETCH(bool, single);
        QFETCH(bool, records);
        QFETCH(double, kept);
        QFETCH(bool, accepted);
        const StoredRate stored = ::storeRule(rate, single ? Precision::Single : Precision::Double, records);
        QCOMPARE(stored.accepted, accepted);
        if (std::isnan(kept))
            QVERIFY(std::isnan(stored.value));
        else
            QCOMPARE(stored.value, kept);
    }

    // The environment factor that a reading gives: the factor with its
    // label's text, none where the window keeps what it holds, or a factor
    // that could not be read.
    void environmentReadings()
    {
        execSql("insert into FX_ENV values ('Broken', 'GF', 'x')");
        const auto cleanup = qScopeGuard([] { execSql("delete from FX_ENV where type = 'Broken'"); });
        const QString broken = "Broken";
        const auto shown = [](const EnvironmentReading &r) {
            if (r.unreadable) return QString("unreadable");
            return r.factor ? QString("%1 '%2'").arg(double(r.factor->value)).arg(r.factor->text) : QString("none");
        };
        const auto read = [&](const EnvironmentSource &source, const QString &environment) {
            return shown(readEnvironmentFactor(source, environment));
        };
        MessageWatcher watcher;
        QCOMPARE(read(byType(), "GF"), QString("2 '2'"));
        QCOMPARE(read(byType(), "CL"), QString("none"));
        QCOMPARE(read(EnvironmentSource::byEnvironment("FX_ENVROWS", "envir", "pe"), "GF"), QString("4 '4'"));
        QCOMPARE(read(EnvironmentSource::byEnvironmentLastRow("FX_ENVROWS", "envir", "pe"), "GF"), QString("5 '5'"));
        QCOMPARE(read(EnvironmentSource::byEnvironmentLastRow("FX_ENVROWS", "envir", "pe"), "CL"), QString("none"));
        QVERIFY(watcher.messages().isEmpty());
        // A factor that cannot be read, reported: by type, and the row that a
        // read by environment alone expects.
        QCOMPARE(read(EnvironmentSource::byType("FX_ENV", "type", "PE", broken), "GF"), QString("unreadable"));
        QCOMPARE(watcher.messages().size(), 1);
        QCOMPARE(read(EnvironmentSource::byEnvironment("FX_ENVROWS", "envir", "pe"), "CL"), QString("unreadable"));
        QCOMPARE(watcher.texts().last(), QString("Table FX_ENVROWS has no row for \"CL\"."));
        // At "Calculate", from the table that the picked item names.
        const std::vector<ListedEnvironment> tables{{"MIL-SPEC", "FX_ENV", "envir", "PE"},
                                                    {"LOWER QUALITY", "FX_ENVROWS", "envir", "pe"}};
        QCOMPARE(shown(readListedEnvironment(tables, "LOWER QUALITY", "GF")), QString("5 '5'"));
        QCOMPARE(shown(readListedEnvironment(tables, "", "GF")), QString("none"));
        QCOMPARE(shown(readListedEnvironment(tables, "MIL-SPEC", "GF")), QString("unreadable"));
        QCOMPARE(watcher.messages().size(), 3);
        // The named table is expected to hold the environment's row.
        QCOMPARE(shown(readListedEnvironment(tables, "LOWER QUALITY", "CL")), QString("unreadable"));
        QCOMPARE(watcher.texts().last(), QString("Table FX_ENVROWS has no row for \"CL\"."));
    }

    // The product in the stated order in double precision, rounded once.
    void productHelper()
    {
        const double big = std::numeric_limits<double>::max();
        QVERIFY(std::isinf(productInOrder({big, 10, 0.01})));
        QVERIFY(std::isfinite(productInOrder({big, 0.01, 10})));
        const float a = 1.0f + 1e-7f, b = 3.0f, c = 1.0f / 3.0f;
        QCOMPARE(productRoundedOnce({a, b, c}), float(double(a) * b * c));
        QCOMPARE(productInOrder({2}), 2.0);
    }
};

VOKAR_TEST_MAIN(TestPartStressForm)
#include "test_partstressform.moc"
