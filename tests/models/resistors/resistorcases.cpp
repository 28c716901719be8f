// The thirteen resistor windows' cases: each window's part in environment GF
// (2 parts, T = 40, S = 0.5, 3 taps), its refusals, its row and its arming
// events, and the resistor rows of the shared checks.
#include "tests/models/resistors/resistorcases.h"

#include "core/runvalues.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/resistorformulas.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"

namespace windowcases {

namespace {

// Describes the thirteen resistor windows as data for the shared, data-driven window checks.
// resistorWindows builds the case list once through inFamily with this family, whose fields are
// the "cmbres" list, resistorType and the names shown. Each case joins a window's widget names,
// the refusals it must give when a choice or box is left empty, a lambda that computes the
// expected rate from the models/resistors formulas, and the window's arming events. The small
// helpers below fix the message text and the list or box of a refusal, so each case names only the
// item. resistorTable hands the list and the two row builders to the common checks.
const WindowFamily resistors{"cmbres", &resistorType, "PSM_RESISTORS", "type", "PE"};

// quality, style, range and constructionClass each pair a fixed message with one list (cmbq,
// cmbstyle, cmbpr, cmbconcl) and take only the item. For example, quality("Lower") serves most
// windows and quality("M") serves Fixed Film.
Refusal quality(const char *item) { return missingChoice(" Choise QF", "cmbq", item); }
Refusal style(const char *item) { return missingChoice(" Choise style", "cmbstyle", item); }
Refusal range(const char *item) { return missingChoice(" Choise resistance range", "cmbpr", item); }
Refusal constructionClass(const char *item) { return missingChoice(" Choise Construction Calss", "cmbconcl", item); }
// The voltage helper takes the list as well, because Variable Wirewound names its voltage list
// cmbv while the other variable windows use cmbpv.
Refusal voltage(const char *list, const char *item)
{
    return missingChoice(" Choise appl. voltage/rated voltage", list, item);
}
// Builds the message from the unit letter, so count("txtnr10", "R") gives "Input value for number
// of R". The "2" equals the third argument that every rate lambda passes.
Refusal count(const char *box, const char *of)
{
    return emptyBox(QString("Input value for number of %1").arg(of), box, "2");
}
// "40" and "0.5" are the T and S that each rate lambda gives its base-rate formula, so a filled
// box agrees with the expected rate.
const Refusal temperature = emptyBox("Input value for T", "txtt", "40");
const Refusal stress = emptyBox("Input value for S", "txts", "0.5");

// The shared not-armed text. Fixed Composition and Variable Wirewound Precision set their own text
// instead.
const QString resistorNotArmed = "Press back button or choose next resistor";
// rlr is used three times for Fixed Film: as its style refusal item, as its sub, and as its picked
// style event. This matches FixedFilmStyle::RlrRl in its rate.
const char *const rlr = kFixedFilmStyleRlrText;
// topVoltage is the voltage refusal item of six variable windows and part of the arm of Variable
// Nonwirewound. topRange1415 is the range refusal item of Variable Composition and of Variable
// Nonwirewound Film and Precision.
const char *const topVoltage = ">0.9 to 1.0";
const char *const topRange1415 = "RV >500K to 1M; RQ,RVC >1M";
// Computed once during static initialization and passed to the rate of all seven variable windows.
// Each of them has a taps box set to "3" in its arm, which matches this factor.
const float taps3 = potentiometerTapsFactor(3);

// The count and temperature boxes of every window, then the stress and taps
// boxes.
void addLeavingABoxRows()
{
    // The first call covers the count and temperature boxes of all thirteen windows. The rows
    // after it test stress and taps only on Fixed Film Power, Variable Wirewound and Variable
    // Composition. Each row gives the window key, the box, the typed text, the expected message
    // (empty when there is none), a flag that is false in every row here, and a last text that
    // either repeats the typed text or is empty.
    addCountAndTemperatureRows(resistorWindows());
    const QString r3 = "Fixed Film Power", r9 = "Variable Wirewound", r12 = "Variable Composition";
    // "0,45" uses a comma as the decimal mark, yet it draws no message and keeps its text.
    QTest::newRow("frmr3 S 0,45") << r3 << "txts" << "0,45" << "" << false << "0,45";
    // For Fixed Film Power, 0.95 is over the 0.9 bound. Unlike the non-number rows, it ends with
    // an empty last column.
    QTest::newRow("frmr3 S 0.95") << r3 << "txts" << "0.95" << "Input value between 0 and 0.9" << false << "";
    QTest::newRow("frmr3 S x") << r3 << "txts" << "x" << "enter number" << false << "x";
    // 1e39 is above the single-precision maximum of about 3.4e38. It is therefore refused as
    // "enter number" rather than as out of range.
    QTest::newRow("frmr3 S beyond single") << r3 << "txts" << "1e39" << "enter number" << false << "1e39";
    // Variable Composition accepts 0.9 and also 0 with no message.
    QTest::newRow("frmr12 S 0.9") << r12 << "txts" << "0.9" << "" << false << "0.9";
    QTest::newRow("frmr12 S 0") << r12 << "txts" << "0" << "" << false << "0";
    // Variable Wirewound names its taps box txttaps, not txtntaps. Its "x" row ends empty, while
    // the Variable Composition "x" row keeps "x".
    QTest::newRow("frmr9 taps x") << r9 << "txttaps" << "x" << "enter number" << false << "";
    // -1 is refused with "Input value > 0", but the next row shows that 0 passes the same taps
    // box.
    QTest::newRow("frmr9 taps -1") << r9 << "txttaps" << "-1" << "Input value > 0" << false << "";
    QTest::newRow("frmr9 taps 0") << r9 << "txttaps" << "0" << "" << false << "0";
    QTest::newRow("frmr12 taps x") << r12 << "txtntaps" << "x" << "enter number" << false << "x";
    QTest::newRow("frmr12 taps -1") << r12 << "txtntaps" << "-1" << "Input value > 0" << false << "";
    // A comma decimal such as "2,5" passes the taps check and keeps its text.
    QTest::newRow("frmr12 taps 2,5") << r12 << "txtntaps" << "2,5" << "" << false << "2,5";
    // -1e39 is below the lowest single-precision value. It draws "enter number" and not "Input
    // value > 0".
    QTest::newRow("frmr12 taps beyond single") << r12 << "txtntaps" << "-1e39" << "enter number" << false
                                               << "-1e39";
}

// With the focus in a box that arms on leaving, a click on "Calculate"
// first runs the box's check, which arms: the click records the part again
// right after a recorded one.
void addCalculateFromABoxRows()
{
    // Each row's flag matches the flag that the same box's left() event carries in that window's
    // arming list. For example, Variable Wirewound Precision leaves txtt with false and its other
    // boxes with true. The row names use class numbers, so frmr13 is Film and Precision and frmr15
    // is Variable Nonwirewound.
    const QString r10 = "Variable Wirewound Precision", r12 = "Variable Composition",
                  r13 = "Variable Nonwirewound Film and Precision";
    QTest::newRow("frmr10 count") << r10 << "txtnr10" << true;
    QTest::newRow("frmr10 stress") << r10 << "txts" << true;
    QTest::newRow("frmr10 taps") << r10 << "txtntaps" << true;
    QTest::newRow("frmr10 temperature") << r10 << "txtt" << false;
    QTest::newRow("frmr11 taps") << "Variable Wirewound Semiprecision" << "txtntaps" << true;
    QTest::newRow("frmr14 taps") << "Variable Wirewound Power" << "txtntaps" << true;
    QTest::newRow("frmr12 stress") << r12 << "txts" << true;
    QTest::newRow("frmr12 taps") << r12 << "txtntaps" << true;
    QTest::newRow("frmr13 stress") << r13 << "txts" << true;
    QTest::newRow("frmr13 taps") << r13 << "txtntaps" << true;
    // This row is false because Variable Nonwirewound leaves txtntaps with false, even though
    // txtntaps is in its arm.
    QTest::newRow("frmr15 taps") << "Variable Nonwirewound" << "txtntaps" << false;
}

} // namespace

// πE in environment GF (shipped rows): Fixed Composition 3, Fixed Film 2, Fixed Film Power 2,
// Network Fixed Film 2, Fixed Wirewound 2, Thermistor 5, Variable Wirewound
// 2, its Precision 2, Semiprecision 2, Power 3, Variable Nonwirewound 3,
// Variable Composition 2, Film and Precision 3.
const QList<WindowCase> &resistorWindows()
{
    // A function-local static, built on the first call, so the returned reference stays valid for
    // the rest of the run. Fields left out of a designated initializer keep their defaults.
    // Thermistor sets no temperatureLimit. Only Fixed Film Power, Network Fixed Film and Fixed
    // Wirewound set doublePrecision, and their rate lambdas return the formula result with no
    // cast. In Fixed Composition, 3 is πE GF from the list above, and 2.5f is its own last factor.
    static const QList<WindowCase> cases = inFamily(
        resistors,
        {
            {.key = "Fixed Composition",
             .window = &windowOf<frmR1>,
             .caption = "Fixed Composition",
             .controls = {.calculate = "cmdcalcR1", .back = "cmdbR1", .result = "lblresR1", .count = "txtnR1"},
             .notArmed = "Press back button or choose next capacitor",
             .temperatureLimit = 125,
             .arm = {{"cmbpr", "R >= 10 M"}},
             .refusals = {quality("Lower"), count("txtnR1", "C"), temperature, stress},
             .rate = [] { return double(fixedCompositionPartRate(3, 15, 2, fixedCompositionBaseRate(40, 0.5), 2.5f)); },
             .arming = {picked("cmbq", "S", false), picked("cmbpr", "R < 0.1 M", true), left("txtnR1", "2", false),
                        left("txts", "0.5", false), left("txtt", "40", false)}},
            {.key = "Fixed Film",
             .window = &windowOf<frmR2>,
             .caption = "Fixed Film",
             .controls = {.calculate = "cmdcalcr2", .back = "cmdbr2", .result = "lblresr2", .count = "txtnr2"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 170,
             .arm = {{"cmbpr", "R >= 10 M"}},
             .refusals = {quality("M"), count("txtnr2", "C"), temperature, stress, style(rlr)},
             .rate =
                 [] {
                     // The style argument RlrRl matches the rlr style the case picks. The float
                     // result is widened to double, as in every case that does not set
                     // doublePrecision.
                     return double(fixedFilmPartRate(2, 1, 2, fixedFilmBaseRate(FixedFilmStyle::RlrRl, 40, 0.5), 2.5f));
                 },
             .sub = rlr,
             .arming = {picked("cmbq", "S", false), picked("cmbpr", "R < 0.1 M", true), picked("cmbstyle", rlr, true),
                        left("txtnr2", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
            {.key = "Fixed Film Power",
             .window = &windowOf<frmr3>,
             .caption = "Fixed Film Power",
             .controls = {.calculate = "cmdcalcr3", .back = "cmdbr3", .result = "lblresr3", .count = "txtnr3"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 170,
             .arm = {{"cmbpr", ">1M"}},
             .refusals = {quality("Lower"), count("txtnr3", "C"), temperature, stress},
             .rate = [] { return fixedFilmPowerPartRate(2, 3, 2, fixedFilmPowerBaseRate(40, 0.5), 3.5f); },
             .doublePrecision = true,
             .arming = {picked("cmbq", "MIL-SPEC", false), picked("cmbpr", "10 to 100", true),
                        left("txtnr3", "2", false), left("txts", "0.5", false), left("txtt", "40", false)}},
            {.key = "Network Fixed Film",
             .window = &windowOf<frmr4>,
             .caption = "Network Fixed Film",
             .controls = {.calculate = "cmdcalcr4", .back = "cmdbr4", .result = "lblresr4", .count = "txtnr"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 125,
             .arm = {{"cmbq", "Lower"}},
             .refusals = {count("txtnr", "C"), temperature},
             .rate = [] { return networkFixedFilmPartRate(3, 2, 2, networkFixedFilmTemperatureFactor(40)); },
             .doublePrecision = true,
             .arming = {picked("cmbq", "MIL-SPEC", true), left("txtnr", "2", false), left("txtt", "40", false)}},
            {.key = "Fixed Wirewound",
             .window = &windowOf<frmr5>,
             .caption = "Fixed Wirewound",
             .controls = {.calculate = "cmdcalcr5", .back = "cmdbr5", .result = "lblresr5", .count = "txtnr5"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 140,
             .arm = {{"cmbpr", ">1M"}},
             .refusals = {quality("Lower"), count("txtnr5", "C"), temperature, stress},
             .rate = [] { return fixedWirewoundPartRate(2, 15, 2, fixedWirewoundBaseRate(40, 0.5), 5); },
             .doublePrecision = true,
             .arming = {picked("cmbq", "S", false), picked("cmbpr", "up to 10K", true), left("txtnr5", "2", false),
                        left("txts", "0.5", false), left("txtt", "40", false)}},
            {.key = "Thermistor",
             .window = &windowOf<frmr8>,
             .caption = "Thermistor",
             .controls = {.calculate = "cmdcalcr8", .back = "cmdbr8", .result = "lblresr8", .count = "txtnr8"},
             .notArmed = resistorNotArmed,
             .arm = {{"cmbstyle", "Disk"}},
             .refusals = {quality("Lower"), count("txtnr8", "C")},
             .rate = [] { return double(thermistorPartRate(5, 15, 2, 0.065f)); },
             .sub = "Disk",
             .arming = {picked("cmbq", "MIL-SPEC", false), picked("cmbstyle", "Rod", true),
                        left("txtnr8", "2", false)}},
            {.key = "Variable Wirewound",
             .window = &windowOf<frmr9>,
             .caption = "Variable Wirewound",
             .controls = {.calculate = "cmdcalcr9", .back = "cmdbr9", .result = "lblresr9", .count = "txtnr9"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 170,
             .arm = {{"cmbpr", ">5K to 20K"}, {"txttaps", "3"}},
             .refusals = {quality("Lower"), voltage("cmbv", topVoltage), count("txtnr9", "C"), temperature, stress},
             .rate =
                 [] {
                     // Besides taps3, this rate takes three more 2s after the base rate. The arm
                     // pairs a range choice with the txttaps box, and txttaps is the only taps box
                     // with that name.
                     return double(
                         variableWirewoundPartRate(2, 10, 2, variableWirewoundBaseRate(40, 0.5), 2, taps3, 2));
                 },
             .arming = {picked("cmbq", "S", false), picked("cmbpr", "10 to 2K", true),
                        picked("cmbv", "0 to 0.1", false), left("txtnr9", "2", false), left("txts", "0.5", false),
                        left("txttaps", "3", false), left("txtt", "40", false)}},
            {.key = "Variable Wirewound Precision",
             .window = &windowOf<frmr10>,
             .caption = "Variable Wirewound Precision",
             .controls = {.calculate = "cmdcalcr10", .back = "cmdbr10", .result = "lblresr10", .count = "txtnr10"},
             .notArmed = "Press back button or choose next resisror",
             .temperatureLimit = 140,
             .arm = {{"txtntaps", "3"}},
             .refusals = {quality("Lower"), range(">200K to 500K"), constructionClass("Class 4"),
                          voltage("cmbpv", topVoltage), count("txtnr10", "R"), temperature, stress},
             .rate =
                 [] {
                     // This window's arming list leaves txtnr10, txts and txtntaps twice each:
                     // once with the case value and once with another text, all flagged true. Only
                     // txtt is flagged false. Its count refusal uses the unit R.
                     return double(variableWirewoundPrecisionPartRate(
                         2, 5, 2, variableWirewoundPrecisionBaseRate(40, 0.5), taps3, 3, 3.5f, 2));
                 },
             .arming = {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "100 to 10K", true),
                        picked("cmbconcl", "Class 2", true), picked("cmbpv", "0 to 0.1", true),
                        left("txtnr10", "2", true), left("txtnr10", "0", true), left("txts", "0.5", true),
                        left("txts", "0.95", true), left("txtntaps", "3", true), left("txtntaps", "-1", true),
                        left("txtt", "40", false)}},
            {.key = "Variable Wirewound Semiprecision",
             .window = &windowOf<frmr11>,
             .caption = "Variable, Wirewound, Semiprecision",
             .controls = {.calculate = "cmdcalcr11", .back = "cmdb11", .result = "lblresr11", .count = "txtnr11"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 130,
             .arm = {{"txtntaps", "3"}},
             .refusals = {quality("Lower"), range(">5K to 10K"), voltage("cmbpv", topVoltage), count("txtnr11", "C"),
                          temperature, stress},
             // πQ of "Lower" is 4 (QR11, the table the list shows).
             .rate =
                 [] {
                     // The caption "Variable, Wirewound, Semiprecision" differs from the key and
                     // is kept as it stands. Its back button is cmdb11, without the r the other
                     // names carry.
                     return double(variableWirewoundSemiprecisionPartRate(
                         2, 4, 2, variableWirewoundSemiprecisionBaseRate(40, 0.5), taps3, 2, 2));
                 },
             .arming = {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "10 to 2K", true),
                        picked("cmbpv", "0 to 0.1", false), left("txtnr11", "2", false), left("txts", "0.5", false),
                        left("txtntaps", "3", true), left("txtntaps", "x", true), left("txtt", "40", false)}},
            {.key = "Variable Wirewound Power",
             .window = &windowOf<frmr14>,
             .caption = "Variable Wirewound Power",
             .controls = {.calculate = "cmdcalcr12", .back = "cmdbr12", .result = "lblresr12", .count = "txtnr12"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 120,
             .arm = {{"txtntaps", "3"}},
             .refusals = {quality("Lower"), range(">5K to 10K"), constructionClass("Enclosed"),
                          voltage("cmbpv", topVoltage), count("txtnr12", "C"), temperature, stress},
             .rate =
                 [] {
                     // The frmr14 window's controls use the r12 names (cmdcalcr12, txtnr12,
                     // lblresr12). Its back name cmdbr12 is also given to Variable Composition.
                     return double(variableWirewoundPowerPartRate(3, 4, 2, variableWirewoundPowerBaseRate(40, 0.5),
                                                                  taps3, 2, 2, 2));
                 },
             .arming = {picked("cmbq", "MIL-SPEC", false), picked("cmbpr", "1 to 2K", false),
                        picked("cmbconcl", "Unenclosed", false), picked("cmbpv", "0 to 0.1", true),
                        left("txtnr12", "2", false), left("txts", "0.5", false), left("txtntaps", "3", true),
                        left("txtntaps", "-1", true), left("txtt", "40", false)}},
            {.key = "Variable Composition",
             .window = &windowOf<frmr12>,
             .caption = "Variable Composition",
             .controls = {.calculate = "cmdcalcr14", .back = "cmdbr12", .result = "lblresr14", .count = "txtnr14"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 110,
             .arm = {{"txtntaps", "3"}},
             .refusals = {quality("Lower"), range(topRange1415), voltage("cmbpv", topVoltage), count("txtnr14", "R"),
                          temperature, stress},
             .rate =
                 [] {
                     // The frmr12 window uses r14 names for calculate, result and count. The
                     // factors 1.8f and 1.2f after taps3 also appear in the Variable Nonwirewound
                     // rate and in the Film and Precision rate.
                     return double(
                         variableCompositionPartRate(2, 5, 2, variableCompositionBaseRate(40, 0.5), taps3, 1.8f, 1.2f));
                 },
             .arming = {picked("cmbq", "MIL-SPEC", true), picked("cmbpr", "RV 50 to 50K; RQ,RVC up to 10K", true),
                        picked("cmbpv", "0 to 0.8", true), left("txtnr14", "2", false), left("txts", "0.5", true),
                        left("txts", "0.95", true), left("txtntaps", "3", true), left("txtntaps", "-1", true),
                        left("txtt", "40", false)}},
            {.key = "Variable Nonwirewound",
             .window = &windowOf<frmr15>,
             .caption = "Variable, Nonwirewound ",
             .controls = {.calculate = "cmdcalcr13", .back = "cmdbr13", .result = "lblresr13", .count = "txtnr13"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 140,
             .arm = {{"cmbpv", topVoltage}, {"txtntaps", "3"}},
             .refusals = {quality("Lower"), range(">500K to 1M"), count("txtnr13", "R"), temperature, stress},
             .rate =
                 [] {
                     // The caption keeps its trailing space. Its arm sets the voltage list to
                     // topVoltage as well as the taps box, and it leaves txtntaps with false.
                     return double(variableNonwirewoundPartRate(3, 10, 2, variableNonwirewoundBaseRate(40, 0.5), taps3,
                                                                1.8f, 1.2f));
                 },
             .arming = {picked("cmbq", "S", false), picked("cmbpr", "10 to 50K", true),
                        picked("cmbpv", "0 to 0.8", true), left("txtnr13", "2", false), left("txts", "0.5", false),
                        left("txtntaps", "3", false), left("txtt", "40", false)}},
            {.key = "Variable Nonwirewound Film and Precision",
             .window = &windowOf<frmr13>,
             .caption = "Variable Nonwirewound Film and Precision",
             .controls = {.calculate = "cmdcalcr15", .back = "cmdb15", .result = "lblresr15", .count = "txtnr15"},
             .notArmed = resistorNotArmed,
             .temperatureLimit = 170,
             .arm = {{"txtntaps", "3"}},
             .refusals = {quality("Lower"), style("Film Precision"), range(topRange1415), voltage("cmbpv", topVoltage),
                          count("txtnr15", "R"), temperature, stress},
             .rate =
                 [] {
                     // The base rate is computed first for the FilmPrecision style, which matches
                     // the "Film Precision" sub and style refusal. It is then passed to
                     // variableFilmPartRate as lambdaB.
                     const float lambdaB = variableFilmBaseRate(VariableFilmStyle::FilmPrecision, 40, 0.5);
                     return double(variableFilmPartRate(3, 4, 2, lambdaB, taps3, 1.8f, 1.2f));
                 },
             .sub = "Film Precision",
             .arming = {picked("cmbq", "MIL-SPEC", true), picked("cmbstyle", "Film", true),
                        picked("cmbpr", "RV 50 to 50K; RQ,RVC up to 10K", true), picked("cmbpv", "0 to 0.8", true),
                        left("txtnr15", "2", false), left("txts", "0.5", true), left("txts", "x", true),
                        left("txtntaps", "3", true), left("txtt", "40", false)}},
        });
    // Every caller gets the same list, since it is built only once.
    return cases;
}

// The two row builders live in the unnamed namespace, so this table is the only way the shared
// checks reach them, alongside the window list.
const CaseTable resistorTable{.name = "resistors",
                               .windows = &resistorWindows,
                               .addLeavingABoxRows = &addLeavingABoxRows,
                               .addCalculateFromABoxRows = &addCalculateFromABoxRows};

} // namespace windowcases
