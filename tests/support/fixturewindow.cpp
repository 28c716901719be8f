/*
 * Builds a model part-stress window for the tests, on the tables that createFixtureTables makes.
 * The constructor passes the options' class name, environment and precision to PartStressForm.
 * declare lays out a quality list read from FX_Q, a fixed stress list, a source list, four checked
 * boxes, a count box and the buttons, then adds the steps checked at calculation. onLoad runs the
 * base Load before moving focus, and computeRate hands the environment, quality and capacitance
 * factors and the part count, in that order, to productInOrder.
 */
#include "tests/support/fixturewindow.h"

#include "tests/support/testdatasource.h"

#include <QGroupBox>
#include <QLineEdit>

// Matches the type column of every FX_ENV row, for reading the environment by type.
QString fixtureType = QStringLiteral("Fixture");

void createFixtureTables()
{
    execSql("create table FX_ENV (type text, envir text, PE real)");
    execSql("insert into FX_ENV values ('Fixture', 'GF', 2), ('Fixture', 'GB', 1)");
    // Two rows for GF: the first and the last differ.
    execSql("create table FX_ENVROWS (envir text, pe real)");
    execSql("insert into FX_ENVROWS values ('GF', 4), ('GB', 9), ('GF', 5)");
    execSql("create table FX_Q (quality text, pq real)");
    execSql("insert into FX_Q values ('A', 0.5), ('B', 3)");
}

FixtureWindow::FixtureWindow(FixtureOptions options)
    : PartStressForm(QLatin1String(options.className), QStringLiteral("Fixture Window"),
                     options.environment, options.precision),
      options_(options)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next part"));
    if (options_.recordsNothing) setRecordsNothing();
}

void FixtureWindow::declare(QWidget *body)
{
    QGroupBox *fa = addFrame(body, "fa", QStringLiteral("fa"));
    if (options_.factorLabelsBeside) setFactorLabels(FactorLabels::Beside);
    PickList *cmbq = addFactorList(fa, "cmbq", QStringLiteral("Quality"),
                                   {QStringLiteral("FX_Q"), QStringLiteral("quality"), QStringLiteral("pq")},
                                   qualityFactor, "lblq", QStringLiteral("Quality Factor"), true);
    PickList *cmbk = addFixedFactorList(fa, "cmbk", QStringLiteral("Stress"),
                                        {{QStringLiteral("Low"), 1.5}, {QStringLiteral("High"), 0.7}},
                                        stressFactor, "lblk", QStringLiteral("Stress Factor"), false);
    PickList *cmbsrc = addPlainList(fa, "cmbsrc", QStringLiteral("Source"),
                                    {QStringLiteral("MIL-SPEC"), QStringLiteral("LOWER QUALITY")});

    spanRow(cmbsrc);

    QGroupBox *fb = addFrame(body, "fb", QStringLiteral("fb"), FramePlace::Beside);
    BoxOptions capacity;
    // A text that is not a number empties the box, and a value below 0 is refused with its message
    // and also empties it.
    capacity.tests = {boxtests::notNumber(OnRefusal::Empty),
                      boxtests::below(Reader::Decimal, 0, QStringLiteral("Input value > 0"), OnRefusal::Empty,
                                      true)};
    // The factor is the value over three: 9 in txtc gives 3, which the step at calculation refuses
    // under high stress.
    capacity.factor = LeaveFactor{[](double v) { return v / 3; }, capacityFactor, "lblc",
                                  QStringLiteral("Capacitance Factor")};
    capacity.afterCheck = [this] { ++afterChecks; };
    capacity.next = "txtn";
    QLineEdit *txtc = addBox(fb, "txtc", QStringLiteral("Capacitance"), std::move(capacity));
    addBox(fb, "txtv", QStringLiteral("Voltage"),
           {boxtests::outside(Reader::Count, 0, 1, QStringLiteral("Vs must be between 0 and 1"),
                              OnRefusal::Blank)});
    QLineEdit *txtd = addBox(fb, "txtd", QStringLiteral("Duty"),
                             boxtests::allowEmpty({boxtests::notNumber(OnRefusal::Keep)}));
    // txtd stays read-only until a stress is picked on cmbk, and then focus goes to txtd.
    txtd->setReadOnly(true);
    addBox(fb, "txtl", QStringLiteral("Length"),
           {boxtests::above(Reader::Locale, 10, QStringLiteral("Input value < 10"), OnRefusal::Keep, false,
                            MsgTitle::Caption)});
    addUnitRow(fb, QStringLiteral("Base Rate"), "lblfr", QString());
    afterPick(cmbk, [txtd] { txtd->setReadOnly(false); });
    focusAfterPick(cmbk, "txtd");

    addEnvironmentLabel(body, "lblenv", QStringLiteral("Environment Factor"), "E");
    QLineEdit *txtn = addCountBox(body, "txtn", QStringLiteral("Number of parts"));
    ButtonTexts texts;
    // With recordsNothing only the first two buttons get texts, calculate and back; the other two
    // stay empty.
    if (options_.recordsNothing) texts = {QStringLiteral("CALCULATE"), QStringLiteral("BACK"), QString(), QString()};
    addButtons(body, "cmdcalc", "cmdb", "lblres", options_.backOrder, texts);

    // MIL-SPEC reads PE from FX_ENV and LOWER QUALITY reads pe from FX_ENVROWS, where GF has two
    // rows.
    if (options_.environmentAtCalculate)
        addEnvironmentReading(cmbsrc, {{QStringLiteral("MIL-SPEC"), QStringLiteral("FX_ENV"),
                                        QStringLiteral("envir"), QStringLiteral("PE")},
                                       {QStringLiteral("LOWER QUALITY"), QStringLiteral("FX_ENVROWS"),
                                        QStringLiteral("envir"), QStringLiteral("pe")}});
    requireFactor(qualityFactor, QStringLiteral("Choose quality"), cmbq);
    // A high stress allows no capacitance factor above 2.
    addStep([this, txtc] {
        // stressFactor is a float, so the check compares with 0.7f, since the double 0.7 would
        // never equal it. With High stress and capacitance 9 (factor 3), refuse empties txtc and
        // its result becomes the step's.
        return !(stressFactor == 0.7f && capacityFactor > 2)
            || refuse(QStringLiteral("Capacitance too high"), "Caution!", txtc, OnRefusal::Empty);
    });
    requireText(txtn, QStringLiteral("Input value for number of parts"));
    requireText(txtc, QStringLiteral("Input value for C"));
}

void FixtureWindow::onLoad()
{
    PartStressForm::onLoad();
    // firstFocus is an object name; when it is null, focus stays where the base Load left it.
    if (options_.firstFocus) findChild<QWidget *>(QLatin1String(options_.firstFocus))->setFocus();
}

std::optional<double> FixtureWindow::computeRate()
{
    return productInOrder({environmentFactor, qualityFactor, capacityFactor, partCount()});
}
