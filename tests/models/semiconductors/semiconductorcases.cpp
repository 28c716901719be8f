// The transistor and diode windows' cases, and their rows of the shared
// checks.
#include "tests/models/semiconductors/semiconductorcases.h"

#include "core/runvalues.h"
#include "models/semiconductors/diodes.h"
#include "models/semiconductors/highfrequencytransistors.h"
#include "models/semiconductors/lowfrequencytransistors.h"
#include "models/semiconductors/semiconductorformulas.h"

namespace windowcases {

namespace {

// Family settings shared by each case in a list; transistorWindows and diodeWindows each pass one
// to inFamily together with their cases.
const WindowFamily transistors{"Cmb_TR1", &transistorType, "tr_PSM_PE", "type_tr", "pe"};
const WindowFamily diodes{"cmbD", &diodeType, "PSM_D", "type", "PE"};

// The text every transistor case expects when "Calculate" is pressed before the window is armed;
// the diode cases carry their own texts.
const QString notArmed = "Press back button or choose next transistor";
// Used as the focus of the high power window's first three refusals, whose messages leave the
// focus on "Calculate".
const char *const stays = "cmdcalc"; // a refusal that leaves the focus on the pressed button

// Builds an empty-box refusal for a count box. For example, countOf("txtnum", "TR", "2") expects
// "Input value for number of TR" and answers by typing 2 into txtnum.
Refusal countOf(const char *box, const char *of, const char *answer)
{
    return emptyBox(QString("Input value for number of %1").arg(of), box, answer);
}

// Shorthand for the rate lambdas: the junction temperature factor of one part's constant at a
// temperature, e.g. pt(kLowFrequencyBipolarT, 100).
double pt(TemperatureConstant c, double tj) { return junctionTemperatureFactor(c, tj); }

// The count and temperature boxes of the transistor windows (frmtr8 and the
// diodes empty a refused count), then each window's boxes.
void addLeavingABoxRows()
{
    QList<WindowCase> emptiedOrOtherMessage, shared;
    // The high frequency Si FET window is left out of the shared count and temperature rows; its
    // own rows below cover its Tj and count boxes.
    for (const WindowCase &c : transistorWindows())
        if (c.key != highFrequencySiFet) shared << c;
    addCountAndTemperatureRows(shared);
    // Short aliases so each row below fits on a line; every alias is a window's caption or key.
    const QString tr1 = lowFrequencyBipolar, tr2 = lowFrequencySiFet, tr4 = unijunction, tr5 = lowNoise,
                  tr6 = highPower, tr7 = gaasFet, tr8 = highFrequencySiFet;
    const QString range500 = "must be smaller then 500 and begger then 0";
    // Columns per row: window key, box objectName, typed text, expected message (empty when
    // accepted), a flag set only for the count rows refused with "enter number of …", and the text
    // the box should hold afterwards.
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    // Low-frequency bipolar: the temperature read up to a comma, no
    // lower bound; a rated power of 0 refused like the values out of range.
    row("frmtr1 Tj 176") << tr1 << "txtpt" << "176" << "Tj must be smaller than 175" << false << "176";
    // 175 is accepted while 176 is refused, so the upper bound is inclusive.
    row("frmtr1 Tj 175") << tr1 << "txtpt" << "175" << "" << false << "175";
    row("frmtr1 Tj -40") << tr1 << "txtpt" << "-40" << "" << false << "-40";
    // Zero, 501 and -1 all get the same range message; 500 and "0,05" pass, and an empty box is
    // left without any message.
    row("frmtr1 Pr 0") << tr1 << "Txtpr" << "0" << range500 << false << "0";
    row("frmtr1 Pr empty") << tr1 << "Txtpr" << "" << "" << false << "";
    row("frmtr1 Pr 501") << tr1 << "Txtpr" << "501" << range500 << false << "501";
    row("frmtr1 Pr -1") << tr1 << "Txtpr" << "-1" << range500 << false << "-1";
    row("frmtr1 Pr 500") << tr1 << "Txtpr" << "500" << "" << false << "500";
    row("frmtr1 Pr 0,05") << tr1 << "Txtpr" << "0,05" << "" << false << "0,05";
    // A non-number is kept as typed, while an out-of-range Vs leaves a single space in the box.
    row("frmtr1 Vs x") << tr1 << "txtvf" << "x" << "enter number" << false << "x";
    row("frmtr1 Vs 1.01") << tr1 << "txtvf" << "1.01" << "Vs must be between 0 and 1" << false << " ";
    row("frmtr1 Vs -0.1") << tr1 << "txtvf" << "-0.1" << "Vs must be between 0 and 1" << false << " ";
    row("frmtr1 Vs 0") << tr1 << "txtvf" << "0" << "" << false << "0";
    row("frmtr1 Vs 1") << tr1 << "txtvf" << "1" << "" << false << "1";
    // Unlike frmtr1, this window empties the box after refusing 176.
    row("frmtr2 Tj 176") << tr2 << "txtTj" << "176" << "Input value < 175" << false << "";
    row("frmtr2 Tj 0") << tr2 << "txtTj" << "0" << "" << false << "0";
    // Both ends of 25..175 are inclusive here, and refused values stay in the box.
    row("frmtr4 Tj 24.9") << tr4 << "txttj1" << "24.9" << "Input value between 25 and 175" << false << "24.9";
    row("frmtr4 Tj 176") << tr4 << "txttj1" << "176" << "Input value between 25 and 175" << false << "176";
    row("frmtr4 Tj 25") << tr4 << "txttj1" << "25" << "" << false << "25";
    row("frmtr4 Tj 175") << tr4 << "txttj1" << "175" << "" << false << "175";
    // Here a refused non-number empties the box, whereas frmtr1 keeps it.
    row("frmtr5 Tj x") << tr5 << "txtTj" << "x" << "enter number" << false << "";
    row("frmtr5 Tj 24") << tr5 << "txtTj" << "24" << "Input value between 25 and 175" << false << "24";
    row("frmtr5 Tj 176") << tr5 << "txtTj" << "176" << "Input value between 25 and 175" << false << "176";
    // "0,95" is read as 0.95 and refused, while 0.9 on the bound passes, so the power limit is
    // inclusive.
    row("frmtr5 Pr 0,95") << tr5 << "Txtpr" << "0,95" << "must be smaller then 0.9" << false << "";
    row("frmtr5 Pr 0.9") << tr5 << "Txtpr" << "0.9" << "" << false << "0.9";
    row("frmtr5 Pr x") << tr5 << "Txtpr" << "x" << "enter number" << false << "";
    // "1,5" is read as 1.5, above 1, and leaves a single space like frmtr1's Vs.
    row("frmtr5 Vs 1,5") << tr5 << "txtvs" << "1,5" << "Vs must be between 0 and 1" << false << " ";
    row("frmtr5 Vs x") << tr5 << "txtvs" << "x" << "enter number" << false << "";
    // A non-number is kept, while an out-of-range value empties the box.
    row("frmtr6 F x") << tr6 << "txtf" << "x" << "enter number" << false << "x";
    row("frmtr6 F 6") << tr6 << "txtf" << "6" << "Input value between 0 and 5" << false << "";
    row("frmtr6 F 5") << tr6 << "txtf" << "5" << "" << false << "5";
    row("frmtr6 P 601") << tr6 << "txtP" << "601" << "Input value between 0 and 600" << false << "";
    row("frmtr6 Tj 176") << tr6 << "txtTj" << "176" << "Input value < 175" << false << "";
    // 0.6 is refused and emptied, but the same value written with a comma is accepted and kept.
    row("frmtr6 Vs 0.6") << tr6 << "txtvs" << "0.6" << "Input value between 0 and 0.55" << false << "";
    row("frmtr6 Vs 0,6") << tr6 << "txtvs" << "0,6" << "" << false << "0,6";
    // The frequency range starts at 1, so 0.5 is refused; a non-number is kept.
    row("frmtr7 F 0.5") << tr7 << "txtf" << "0.5" << "Input value between 1 and 10" << false << "";
    row("frmtr7 F x") << tr7 << "txtf" << "x" << "enter number" << false << "x";
    row("frmtr7 P 6.5") << tr7 << "txtP" << "6.5" << "Input value between 0 and 6" << false << "";
    row("frmtr7 Tj 176") << tr7 << "txtTj" << "176" << "Input value < 175" << false << "176";
    // Tj 176 is kept, while a refused count of 0 is emptied. "3x" gets the count's own message and
    // the flag, and "2.5" is accepted as a count.
    row("frmtr8 Tj 176") << tr8 << "txtTj" << "176" << "Input value < 175" << false << "176";
    row("frmtr8 count 0") << tr8 << "txtnum9" << "0" << "number must be positive" << false << "";
    row("frmtr8 count 3x") << tr8 << "txtnum9" << "3x" << "enter number of TR" << true << "";
    row("frmtr8 count 2.5") << tr8 << "txtnum9" << "2.5" << "" << false << "2.5";
    // A text in which the box's reader finds no number, or a number that
    // reads as infinity, is refused with "enter number" and kept; the
    // box's own range test comes first.
    const QString huge = "12e99999999999999999999";
    row("frmtr1 Tj abc") << tr1 << "txtpt" << "abc" << "enter number" << false << "abc";
    row("frmtr1 Tj -huge") << tr1 << "txtpt" << "-" + huge << "enter number" << false << "-" + huge;
    row("frmtr1 Tj huge") << tr1 << "txtpt" << huge << "Tj must be smaller than 175" << false << huge;
    row("frmtr2 Tj nan") << tr2 << "txtTj" << "nan" << "enter number" << false << "nan";
    // Infinity fails the 25..175 range here, so the range message appears instead of "enter
    // number", and the text is kept.
    row("frmtr4 Tj inf") << tr4 << "txttj1" << "inf" << "Input value between 25 and 175" << false << "inf";
    row("frmtr6 Tj abc") << tr6 << "txtTj" << "abc" << "enter number" << false << "abc";
    row("frmtr6 Tj nan") << tr6 << "txtTj" << "nan" << "enter number" << false << "nan";
    // Both frmtr6 and frmtr7 refuse 176, yet accept "175,9" and keep it.
    row("frmtr6 Tj 175,9") << tr6 << "txtTj" << "175,9" << "" << false << "175,9";
    row("frmtr6 Vs abc") << tr6 << "txtvs" << "abc" << "enter number" << false << "abc";
    // Minus infinity is below 0, so frmtr6's Vs range message comes first and the box is emptied.
    row("frmtr6 Vs -huge") << tr6 << "txtvs" << "-" + huge << "Input value between 0 and 0.55" << false << "";
    row("frmtr7 Tj abc") << tr7 << "txtTj" << "abc" << "enter number" << false << "abc";
    row("frmtr7 Tj nan") << tr7 << "txtTj" << "nan" << "enter number" << false << "nan";
    // Fullwidth digits are not read as a number, so they get "enter number" and stay in the box.
    row("frmtr7 Tj fullwidth 12") << tr7 << "txtTj" << "\uFF11\uFF12" << "enter number" << false
                                  << "\uFF11\uFF12";
    row("frmtr7 Tj 175,9") << tr7 << "txtTj" << "175,9" << "" << false << "175,9";
    // Unlike frmtr4, this window answers infinity with "enter number", not its range message.
    row("frmtr8 Tj inf") << tr8 << "txtTj" << "inf" << "enter number" << false << "inf";
    row("frmtr8 Tj %") << tr8 << "txtTj" << "%" << "enter number" << false << "%";
    // An empty Tj is left without a message, which the focus rows below rely on.
    row("frmtr8 Tj empty") << tr8 << "txtTj" << "" << "" << false << "";
    // The diode windows' count and junction temperature.
    for (const WindowCase &c : diodeWindows()) {
        // Row names start with the window's objectName, so each diode gets its own rows.
        const QString name = c.window().objectName(), range = "Input value between 0 and 175";
        auto drow = [&](const QString &what) -> QTestData & { return QTest::newRow(qPrintable(name + " " + what)); };
        drow("count 0") << QString(c.key) << c.controls.count << "0" << "number must be positive" << false << "0";
        // Unlike frmtr1's empty power box, an empty diode count is refused as not positive.
        drow("count empty") << QString(c.key) << c.controls.count << "" << "number must be positive" << false << "";
        drow("count 3x") << QString(c.key) << c.controls.count << "3x" << "enter number of D" << true << "";
        drow("count 2.5") << QString(c.key) << c.controls.count << "2.5" << "" << false << "2.5";
        // An empty T gets "enter number", and out-of-range values are emptied, not kept.
        drow("T empty") << QString(c.key) << "txtt" << "" << "enter number" << false << "";
        drow("T -0.5") << QString(c.key) << "txtt" << "-0.5" << range << false << "";
        drow("T 176") << QString(c.key) << "txtt" << "176" << range << false << "";
        drow("T 0") << QString(c.key) << "txtt" << "0" << "" << false << "0";
        drow("T 175") << QString(c.key) << "txtt" << "175" << "" << false << "175";
        drow("T 25,5") << QString(c.key) << "txtt" << "25,5" << "" << false << "25,5";
    }
}

// Leaving the GaAs FET window's power box arms it, so a click on
// "Calculate" from that box records the part again.
void addCalculateFromABoxRows()
{
    // The last column tells whether "Calculate" pressed from that box records the part again. Only
    // the GaAs FET power box does; the frequency and temperature boxes do not.
    QTest::newRow("frmtr7 power") << gaasFet << "txtP" << true;
    QTest::newRow("frmtr7 frequency") << gaasFet << "txtf" << false;
    QTest::newRow("frmtr1 temperature") << lowFrequencyBipolar << "txtpt" << false;
    QTest::newRow("frmD1 temperature") << highFrequencyDiode << "txtt" << false;
}

// The boxes whose accepted value moves the focus on: only a key does.
void addFocusMovesOnlyByKeyRows()
{
    // Columns: window key, box, a text the box accepts, one it refuses, and the objectName the
    // focus should move to after the accepted text is confirmed by key.
    QTest::newRow("frmtr1 Tj") << lowFrequencyBipolar << "txtpt" << "100" << "176" << "Txtpr";
    QTest::newRow("frmtr1 Vs") << lowFrequencyBipolar << "txtvf" << "0.5" << "x" << "txtnum";
    QTest::newRow("frmtr2 Tj") << lowFrequencySiFet << "txtTj" << "100" << "176" << "cmbq";
    QTest::newRow("frmtr4 Tj") << unijunction << "txttj1" << "100" << "24" << "cmbq1";
    QTest::newRow("frmtr5 Tj") << lowNoise << "txtTj" << "100" << "24" << "cmbq";
    QTest::newRow("frmtr8 Tj") << highFrequencySiFet << "txtTj" << "100" << "176" << "cmbq";
    // An empty Tj counts as accepted on this window, as in its empty-text row above, so the focus
    // still moves to cmbq.
    QTest::newRow("frmtr8 Tj empty") << highFrequencySiFet << "txtTj" << "" << "176" << "cmbq";
}

} // namespace

// Each window's part in environment GF, where πE is 6 for the low-frequency
// transistors and diodes and 2 for the high-frequency ones.
const QList<WindowCase> &transistorWindows()
{
    // Built once, on the first call, as a function-local static and returned by reference.
    // inFamily combines the transistor family with each case. In every case, arm lists the acts
    // that make the window ready to add, refusals are the messages "Calculate" shows while parts
    // are missing, with the answer that clears each, and the arming flag is set for the acts that
    // arm the window, as with frmtr7's power box.
    static const QList<WindowCase> cases = inFamily(
        transistors,
        {
            {.key = "Transistors, Low frequency, Bipolar -NPN and PNP",
             .window = &windowOf<frmtr1>,
             .caption = lowFrequencyBipolar,
             .controls =
                 {.calculate = "cmdcalc", .back = "cmdb", .result = "lblres1", .count = "txtnum", .quality = "cmbpq"},
             .notArmed = notArmed,
             .arm = {{"cmbapl", "Switching"}, typedAndLeft("txtpt", "100")},
             .refusals = {countOf("txtnum", "TR", "2"), emptyBox("Enter Vs", "txtvf", "0.8"),
                          emptyBox("Enter Pr", "Txtpr", "10"), missingChoice(" Choise QF", "cmbpq", "JAN")},
             .rate =
                 [] {
                     // The inputs come from the case: 2 from the count answer, Pr 10 and Vs 0.8
                     // from the refusal answers, Tj 100 from the arm, and 6 is πE in GF.
                     return double(lowFrequencyBipolarPartRate(2, powerRatingFactor(10), pt(kLowFrequencyBipolarT, 100),
                                                               voltageStressFactor(0.8), 2.4f, 6, 0.00074, 0.7f));
                 },
             .arming = {picked("cmbpq", "JANTX", false), picked("cmbapl", "Linear Amplification", true),
                        left("txtpt", "25", false), left("Txtpr", "1", false), left("txtvf", "0.5", false),
                        left("txtnum", "2", false)}},
            {.key = "Transistors, Low Frequency, SI FET -MOSFET/JFET",
             .window = &windowOf<frmtr2>,
             .caption = "Transistors, Low Frequency, SI FET -MOSFET and JFET",
             .controls = {.calculate = "cmdcalc", .back = "cmdb", .result = "lblres2", .count = "txtnum2"},
             .notArmed = notArmed,
             // The application moves the focus to the count, which an empty
             // text cannot leave: the count is given with the arming.
             .arm = {{"cmbapp", "Power FET, non-linear, 5 <= Pr < 50 W"}, {"txtnum2", "3"}},
             .refusals = {missingChoice(" Choise QF", "cmbq", "Lower"),
                          missingChoice(" Choise type of TR", "cmbtype", "JFET"),
                          emptyBox("Input value for Tj", "txtTj", "130")},
             .rate =
                 [] {
                     // Tj 130 is the answer to the Tj refusal, 3 is the count typed during arming,
                     // and 6 is πE in GF.
                     return double(
                         lowFrequencySiFetPartRate(4, 5.5f, 6, 0.0045f, float(pt(kLowFrequencySiFetT, 130)), 3));
                 },
             .arming = {picked("cmbq", "JAN", false), picked("cmbtype", "MOSFET", false),
                        picked("cmbapp", "Small signal switching", true), left("txtTj", "100", false),
                        left("txtnum2", "2", false)}},
            {.key = "Transistors, Unijunction",
             .window = &windowOf<frmtr4>,
             .caption = unijunction,
             .controls = {.calculate = "cmdcalc1",
                          .back = "cmdb1",
                          .result = "lblres1",
                          .count = "txtnum1",
                          .quality = "cmbq1",
                          .environment = "lblenv1"},
             .notArmed = notArmed,
             // The quality moves the focus to the count, which an empty text
             // cannot leave.
             .arm = {typedAndLeft("txttj1", "150"), {"cmbq1", "Plastic"}, {"txtnum1", "1"}},
             .rate = [] { return double(unijunctionPartRate(6, 8, float(pt(kUnijunctionT, 150)), 0.0083, 1)); },
             .arming = {left("txttj1", "100", false), picked("cmbq1", "JAN", true), left("txtnum1", "2", false)}},
            {.key = "Transistors, Low Noise, High Frequene, Bipolar",
             .window = &windowOf<frmtr5>,
             .caption = lowNoise,
             .controls = {.calculate = "cmdcalc", .back = "cmdb", .result = "lblres5", .count = "txtnum5"},
             .notArmed = notArmed,
             .arm = {{"cmbq", "JANTX"}},
             .refusals = {countOf("txtnum5", "TR", "4"), emptyBox("Input value for Tj", "txtTj", "100"),
                          emptyBox("Input value for Vs", "txtvs", "0.7"),
                          emptyBox("Input value for Pr", "Txtpr", "0.9")},
             .rate =
                 [] {
                     // Tj 100, Pr 0.9 and Vs 0.7 are the refusal answers, and the last argument 4
                     // is the count answer.
                     return double(lowNoiseBipolarPartRate(float(pt(kLowNoiseBipolarT, 100)), 0.18,
                                                           powerRatingFactor(0.9), voltageStressFactor(0.7), 2, 1, 4));
                 },
             .arming = {picked("cmbq", "JAN", true), left("txtTj", "50", false), left("txtvs", "0.5", false),
                        left("Txtpr", "0.5", false), left("txtnum5", "2", false)}},
            // A pulsed part of duty factor 50 %: πA 2.2, as for 30 %.
            {.key = "Transistors, High Power, High Frequency, Bipolar",
             .window = &windowOf<frmtr6>,
             .caption = highPower,
             .controls = {.calculate = "cmdcalc", .back = "cmdb6", .result = "lblres", .count = "txtnum6"},
             .notArmed = notArmed,
             .arm = {{"cmbappl", "Pulsed"}, {"txtdf", "50"}, {"txtP", "100"}},
             .refusals =
                 {{.message = "Choose type of metalization",
                   .focus = stays,
                   .answer = {"cmbmet", "Aluminum Metalization"}},
                  {.message = "Input value for Vs and Tj", .focus = stays, .answer = {"txtvs", "0.5"}},
                  {.message = "Input value for frequency and Output value", .focus = stays, .answer = {"txtf", "2"}},
                  emptyBox("Input value for Tj", "txtTj", "60"),
                  countOf("txtnum6", "TR", "1"),
                  missingChoice(" Choise matching", "cmbM", "Input Only"),
                  missingChoice(" Choise Quality", "cmbq", "JAN")},
             .rate =
                 [] {
                     // Aluminum, Vs 0.5 and Tj 60 are the refusal answers behind the temperature
                     // factor. The base rate uses frequency 2 from the answer and power 100 from
                     // the arm, and 2.2 is the pulsed πA noted above.
                     return double(
                         highPowerBipolarPartRate(*highPowerTemperatureFactor(Metallization::Aluminum, 0.5, 60),
                                                  highPowerBaseRate(2, 100), 2.2f, 2, 2, 2, 1));
                 },
             .arming = {picked("cmbmet", "Gold Metalization", false), picked("cmbq", "JANTX", true),
                        picked("cmbappl", "CW", true), picked("cmbM", "None", true), left("txtf", "1", false),
                        left("txtP", "10", false), left("txtTj", "100", false), left("txtvs", "0.3", false),
                        left("txtnum6", "2", false), left("txtdf", "10", false)}},
            {.key = "Transistors, High Frequency, GaAs FET",
             .window = &windowOf<frmtr7>,
             .caption = gaasFet,
             .controls = {.calculate = "cmdcalc", .back = "cmdb", .result = "lblres7", .count = "txtnum7"},
             .notArmed = notArmed,
             .arm = {typedAndLeft("txtTj", "130"), typedAndLeft("txtf", "1"), typedAndLeft("txtP", "0.05")},
             .refusals = {countOf("txtnum7", "TR", "2"), missingChoice(" Choise matching", "cmbM", "None"),
                          missingChoice(" Choise Application", "cmbappl", "All Low Power and Pulsed"),
                          missingChoice(" Choise Quality", "cmbq", "Lower")},
             .rate =
                 [] {
                     // The base rate uses frequency 1 and power 0.05 from the arm, and the
                     // temperature factor uses the Tj of 130 typed in the arm.
                     return double(
                         gaasFetPartRate(2, 2, 5, 4, 1, float(pt(kGaAsFetT, 130)), *gaasFetBaseRate(1, 0.05)));
                 },
             .arming = {picked("cmbq", "JAN", true), picked("cmbappl", "CW", true), picked("cmbM", "Input Only", true),
                        left("txtP", "0.05", true), left("txtP", "7", true), left("txtf", "5", false),
                        left("txtTj", "100", false), left("txtnum7", "2", false)}},
            {.key = "Transistors, High frequency, Si FET",
             .window = &windowOf<frmtr8>,
             .caption = highFrequencySiFet,
             .controls = {.calculate = "cmdcalc", .back = "cmdb", .result = "Lblres9", .count = "txtnum9"},
             .notArmed = notArmed,
             .arm = {{"cmbtype", "MOSFET"}, typedAndLeft("txtTj", "150")},
             .refusals = {countOf("txtnum9", "TR", "10"), missingChoice(" Choise QF", "cmbq", "JANTXV")},
             .rate =
                 [] {
                     // Tj 150 comes from the arm and 10 from the count answer; sub holds the type
                     // picked in the arm, MOSFET.
                     return double(
                         highFrequencySiFetPartRate(2, 0.5f, 0.06f, float(pt(kHighFrequencySiFetT, 150)), 10));
                 },
             .sub = "MOSFET",
             .arming = {picked("cmbq", "JAN", false), picked("cmbtype", "JFET", true), left("txtTj", "100", false),
                        left("txtnum9", "2", false)}},
        });
    return cases;
}

const QList<WindowCase> &diodeWindows()
{
    // Built once like the transistor list, with the diode family; each diode window carries its
    // own notArmed text and a temperature limit of 175.
    static const QList<WindowCase> cases = inFamily(
        diodes,
        {
            {.key = "High Frequency (Microwave, RF)",
             .window = &windowOf<frmD1>,
             .caption = highFrequencyDiode,
             .controls = {.calculate = "cmdcalcd1", .back = "cmdbd1", .result = "lblresD1", .count = "txtnD1"},
             .notArmed = "Press back button or choose next diod",
             .temperatureLimit = 175,
             .arm = {{"cmbstyle", kImpattDiodeText}},
             .refusals = {missingChoice(" Choise QF", "cmbq", "JAN"), countOf("txtnD1", "D", "1"),
                          missingChoice(" Choise Rated power", "cmbpr", "all other diodes"),
                          missingChoice(" Choise Application", "cmbpa", "Varactor, multiplier"),
                          emptyBox("Input value for T", "txtt", "130")},
             .rate =
                 [] {
                     // T 130 and count 1 are the refusal answers; sub is the IMPATT style picked
                     // in the arm.
                     return double(highFrequencyDiodePartRate(2, 5, 1, 0.22f, 2.5f, float(pt(kImpattDiodeT, 130)), 1));
                 },
             .sub = kImpattDiodeText,
             .arming = {picked("cmbq", "JANTX", false), picked("cmbpr", "PIN, Pr <= 10", false),
                        picked("cmbpa", "All other diodes", false), picked("cmbstyle", "PIN", true),
                        left("txtnD1", "2", false), left("txtt", "100", false)}},
            {.key = "Low Frequency",
             .window = &windowOf<frmD2>,
             .caption = "Diodes, Low Frequency",
             .controls = {.calculate = "cmdcalcD2", .back = "cmdbD2", .result = "lblresD2", .count = "txtnD2"},
             .notArmed = "Press back button or choose next microcircuit",
             .temperatureLimit = 175,
             .arm = {{"cmbstyle", "General purpose analog"}},
             .refusals = {missingChoice(" Choise QF", "cmbq", "Lower"), countOf("txtnD2", "D", "2"),
                          missingChoice(" Choise stress", "cmbstress", "0.7"),
                          missingChoice(" Choise contact construction", "cmbcont",
                                        "Non-metallurgically bonded and spring loaded contacts"),
                          emptyBox("Input value for T", "txtt", "75")},
             .rate =
                 [] {
                     // 6 is πE in GF for low-frequency diodes, T 75 is the temperature answer, and
                     // 2 is the count answer.
                     return double(
                         lowFrequencyDiodePartRate(6, 5.5f, 2, 2, 0.42f, float(pt(kLowFrequencyDiodeT, 75)), 0.0038f));
                 },
             .sub = "General purpose analog",
             .arming = {picked("cmbq", "JAN", false), picked("cmbstress", "0.5", false),
                        picked("cmbcont", "Metallurgically bonded", false), picked("cmbstyle", "Switching", true),
                        left("txtnD2", "2", false), left("txtt", "25", false)}},
        });
    return cases;
}

const QList<WindowCase> &semiconductorWindows()
{
    // Built on the first call, which builds both lists first; transistors come before diodes in
    // the combined list.
    static const QList<WindowCase> all = transistorWindows() + diodeWindows();
    return all;
}

// Hands the shared window checks this table's name, its windows, and the three row builders above.
const CaseTable semiconductorTable{.name = "semiconductors",
                                   .windows = &semiconductorWindows,
                                   .addLeavingABoxRows = &addLeavingABoxRows,
                                   .addCalculateFromABoxRows = &addCalculateFromABoxRows,
                                   .addFocusMovesOnlyByKeyRows = &addFocusMovesOnlyByKeyRows};

} // namespace windowcases
