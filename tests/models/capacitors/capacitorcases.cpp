// The nineteen capacitor windows' cases. Each window's part is recorded in
// environment GF with 2 parts, at the windows' own example points (the
// rated temperature with S = S0 in 10.1 to 10.7, T = 40 and S = 0.5
// elsewhere, 25 C in 10.10); the recorded value must equal the window's
// formula on the shipped factors to the last bit.
#include "tests/models/capacitors/capacitorcases.h"

#include "core/partstress/product.h"
#include "core/runvalues.h"
#include "models/capacitors/capacitorwindows.h"

namespace windowcases {

namespace {

// The family that inFamily at the head of capacitorWindows applies to the cases built in its
// lambda.
const WindowFamily capacitors{"cmbcap", &capacitorType, "PSM_CAPACITORS", "type", "PE"};
// Every one of the nineteen cases below shares this one notArmed text.
const QString notArmed = "Press back button or choose next capacitor";

// The refusal helpers fix each prompt and control. The value each one takes is the same value that
// case's rate lambda uses: for example, frmC1 has temperature("85") and stress("0.4") alongside
// partRate(..., 85, 0.4, 1). count always passes "2", which is the part count multiplied into
// partRate.
Refusal quality(const char *item) { return missingChoice(" Choise QF", "cmbq", item); }
Refusal count(const char *box) { return emptyBox("Input value for number of C", box, "2"); }
Refusal capacitance(const char *box, const char *c) { return emptyBox("Input value for Cap", box, c); }
Refusal style(const char *list, const QString &item) { return missingChoice(" Choise style of C", list, item); }
// Every window's temperature box is txtt and every stress box is txts, so only the value varies
// between windows.
Refusal temperature(const char *t) { return emptyBox("Input value for T", "txtt", t); }
Refusal stress(const char *s) { return emptyBox("Input value for S", "txts", s); }

// Dereferences the looked-up model without a check, so every window name passed here must be one
// that capacitorModel knows.
const CapacitorModel &modelOf(const char *window) { return *capacitorModel(QLatin1String(window)); }

// A style text of a window, by its place in the list.
QString styleOf(const char *window, int index) { return QString::fromLatin1(modelOf(window).ratings.at(index).style); }

// λp of 2 parts as the window computes it: its base rate and capacitance
// factor from the typed values, times the factors of the shipped tables.
double partRate(const char *window, int style, float pe, float pq, double t, double s, double c = 0,
                float extra = 1)
{
    // Style is an index into the model's ratings. The cases keep it equal to the index they give
    // styleOf for .sub. For example, frmC1 passes 1 both to styleOf and as style here.
    const CapacitorModel &m = modelOf(window);
    // The base rate takes the chosen rating's tm together with the typed T and S, so a different
    // style index alters λb through tm alone.
    const double lambdaB = capacitorBaseRate(m.baseRate, m.ratings.at(style).tm, t, s);
    // Without a capacitance table the factor is 1.0 and c is ignored. This is why frmc16 to frmc18
    // leave c at its default of 0.
    const double cv = m.capacitance ? double(capacitanceFactor(*m.capacitance, c)) : 1.0;
    // The six factors are multiplied and rounded once, with the 2 parts as one of them. For frmC1,
    // pe = 2, pq = 7 and the count 2 give 28 × λb × cv. extra stays 1 except in frmc12 (0.13f),
    // frmc13 (2.5f) and frmc19 (0.1f).
    return productRoundedOnce({pe, pq, 2, lambdaB, cv, extra});
}

// The events after a recorded part: the arming list's pick arms, the other
// lists' picks and the boxes do not.
QList<ArmingEvent> arming(const Act &arms, const QList<Act> &others, const char *count, const char *cap)
{
    // Only this first event is flagged true. It is the pick on the list that arms the window.
    QList<ArmingEvent> events{picked(arms.control, qPrintable(arms.text), true)};
    // Every other list pick is flagged false. In frmc13 and frmc19 this yields two non-arming
    // picks.
    for (const Act &a : others) events << picked(a.control, qPrintable(a.text), false);
    // New values in the count, temperature and stress boxes come after the picks, and none of them
    // arm.
    events << left(count, "3", false) << left("txtt", "20", false) << left("txts", "0.3", false);
    // cap is null for frmc16 to frmc19, so those windows get no capacitance-box event.
    if (cap) events << left(cap, "2", false);
    return events;
}

// The count and temperature boxes of every window (frmc6 bounds T itself),
// then the stress, temperature and capacitance boxes.
void addLeavingABoxRows()
{
    // The shared count and temperature rows cover all nineteen windows, frmc6 included. The rows
    // added in the loop below are specific to each window.
    addCountAndTemperatureRows(capacitorWindows());
    for (const WindowCase &c : capacitorWindows()) {
        // The window's object name decides which of the special cases in this loop apply.
        const QString w = c.window().objectName();
        // Each row supplies the key, box, typed text, expected message, a fixed false flag and the
        // after text. In every row here where the message is empty, after equals the typed text.
        auto row = [&](const char *box, const QString &text, const QString &message, const QString &after) {
            QTest::addRow("%s %s '%s'", qPrintable(w), box, qPrintable(text))
                << QString(c.key) << QString(box) << text << message << false << after;
        };
        // 0.95 lies above the stated 0.9 bound, so it is refused and after is empty.
        row("txts", "0.95", "Input value between 0 and 0.9", "");
        // Non-numeric stress produces "enter number", and after keeps "x" in every window.
        row("txts", "x", "enter number", "x");
        // A comma decimal is accepted with no message.
        row("txts", "0,45", "", "0,45");
        // Zero stress is accepted, in contrast to the capacitance box below, where 0 is refused.
        row("txts", "0", "", "0");
        // frmc6 gets no T rows because its case sets temperatureLimit = 125.
        if (w != "frmc6") {
            row("txtt", "-1", "Input value > 0 ", "");
            // After a non-numeric T, frmC1 keeps "x", while every other window ends with an empty
            // after.
            row("txtt", "x", "enter number", w == "frmC1" ? "x" : "");
            row("txtt", "0", "", "0");
            // 500 passes the box itself. Any check against the style's rating is left to the
            // Calculate step.
            row("txtt", "500", "", "500"); // "Calculate" tests the rating
        }
        // Windows whose model has no capacitance table get no capacitance rows. This matches the
        // null cap those cases pass to arming.
        if (!capacitorModel(w)->capacitance) continue;
        // frmC1 names its capacitance box txtcap, the same name its capacitance refusal and arming
        // use. Every other window uses txtf.
        const char *cap = w == "frmC1" ? "txtcap" : "txtf";
        // The below-zero message text differs only for frmc6.
        const QString below = w == "frmc6" ? "Input value >0" : "Input value > 0";
        row(cap, "-1", below, "");
        row(cap, "0", below, ""); // would record a failure rate of 0
        // frmc6 empties the box after non-numeric capacitance text, while the others keep "x".
        row(cap, "x", "enter number", w == "frmc6" ? "" : "x");
        row(cap, "0,5", "", "0,5");
    }
}

} // namespace

// πE in GF (shipped rows): 2 in 10.1 to 10.5 and 10.7 to 10.15, 4 in 10.6,
// 3 in 10.16 to 10.19.
const QList<WindowCase> &capacitorWindows()
{
    // The static list is built once, on the first call, from the immediately invoked lambda, and
    // every later call returns the same list.
    static const QList<WindowCase> cases = inFamily(capacitors, [] {
        QList<WindowCase> r;
        // ca (index 1) is frmC1's armed style and the style its rate uses. cp (index 0) is the
        // style picked later without arming.
        const QString ca = styleOf("frmC1", 1), cp = styleOf("frmC1", 0);
        // Unlike most windows, frmC1 arms through its quality list and refuses on a missing style.
        // Its rate is pe 2, pq 7, T 85, S 0.4 and C 1.
        r << WindowCase{.key = "Fixed Paper By-Pass",
                        .window = &windowOf<frmC1>,
                        .caption = "Fixed Paper By-Pass",
                        .controls = {.calculate = "cmdcalc1", .back = "cmdb1", .result = "lblresc1", .count = "txtnC1"},
                        .notArmed = notArmed,
                        .arm = {{"cmbq", "Lower"}},
                        .refusals = {count("txtnC1"), capacitance("txtcap", "1"), style("cmbst", ca), temperature("85"),
                                     stress("0.4")},
                        .rate = [] { return partRate("frmC1", 1, 2, 7, 85, 0.4, 1); },
                        .sub = ca,
                        .arming = arming({"cmbq", "MIL-SPEC"}, {{"cmbst", cp}}, "txtnC1", "txtcap")};
        // p is index 1, the index the rate uses. The arming pick moves to index 2 on the same
        // list.
        const QString p = styleOf("frmC2", 1);
        r << WindowCase{
            .key = "Fixed Paper Feed-Through",
            .window = &windowOf<frmC2>,
            .caption = "Fixed Paper Feed-Through",
            .controls = {.calculate = "cmdcalc2", .back = "cmdb", .result = "lblresc2", .count = "txtnC2"},
            .notArmed = notArmed,
            .arm = {{"cmbchar", p}},
            .refusals = {quality("M"), count("txtnC2"), capacitance("txtf", "1"), temperature("150"), stress("0.4")},
            .rate = [] { return partRate("frmC2", 1, 2, 1, 150, 0.4, 1); },
            .sub = p,
            .arming = arming({"cmbchar", styleOf("frmC2", 2)}, {{"cmbq", "Lower"}}, "txtnC2", "txtf")};
        // Index 2 is both the sub-style and the style passed to partRate. The arming pick uses
        // index 3.
        const QString c3 = styleOf("frmc3", 2);
        r << WindowCase{
            .key = "Fixed Paper and Plastic Film",
            .window = &windowOf<frmc3>,
            .caption = "Fixed Paper and Plastic Film",
            .controls = {.calculate = "cmdcalc3", .back = "cmdb", .result = "lblresc3", .count = "txtnc3"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c3}},
            .refusals = {quality("L"), count("txtnc3"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
            .rate = [] { return partRate("frmc3", 2, 2, 3, 125, 0.4, 1); },
            .sub = c3,
            .arming = arming({"cmbstyle", styleOf("frmc3", 3)}, {{"cmbq", "M"}}, "txtnc3", "txtf")};
        // This case's arming pick is c4, the same style as its .arm.
        const QString c4 = styleOf("frmc4", 1);
        r << WindowCase{
            .key = "Fixed Metallized Paper-Plastic and Plastic",
            .window = &windowOf<frmc4>,
            .caption = "Fixed Metallized Paper Paper-Plastic and Plastic",
            .controls = {.calculate = "cmdcalc4", .back = "cmdb", .result = "lblresc4", .count = "txtnc4"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c4}},
            .refusals = {quality("M"), count("txtnc4"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
            .rate = [] { return partRate("frmc4", 1, 2, 1, 125, 0.4, 1); },
            .sub = c4,
            .arming = arming({"cmbstyle", c4}, {{"cmbq", "S"}}, "txtnc4", "txtf")};
        // The pq of 0.03f is passed as a float, like the pe parameter it sits beside.
        const QString c5 = styleOf("frmC5", 1);
        r << WindowCase{.key = "Fixed Plastic and Metallized Plastic",
                        .window = &windowOf<frmC5>,
                        .caption = "Fixed Plastic and Metallized Plastic",
                        .controls = {.calculate = "cmdcalc5", .back = "cmdb", .result = "lblresc5", .count = "txtnC5"},
                        .notArmed = notArmed,
                        .arm = {{"cmbstyle", c5}},
                        .refusals = {quality("S (CFR)"), count("txtnC5"), capacitance("txtf", "1"), temperature("125"),
                                     stress("0.4")},
                        .rate = [] { return partRate("frmC5", 1, 2, 0.03f, 125, 0.4, 1); },
                        .sub = c5,
                        .arming = arming({"cmbstyle", styleOf("frmC5", 0)}, {{"cmbq", "M"}}, "txtnC5", "txtf")};
        // Its temperature box bounds T to 0..125 itself.
        r << WindowCase{.key = "Fixed Super-Metallized Plastic",
                        .window = &windowOf<frmc6>,
                        .caption = "Fixed Super-Metallized plastic",
                        .controls = {.calculate = "cmdcalc6", .back = "cmdb", .result = "lblresC6", .count = "txtnC6"},
                        .notArmed = notArmed,
                        .temperatureLimit = 125,
                        .arm = {{"cmbq", "S (CRH)"}},
                        .refusals = {count("txtnC6"), capacitance("txtf", "1"), temperature("125"), stress("0.4")},
                        .rate = [] { return partRate("frmc6", 0, 4, 0.02f, 125, 0.4, 1); },
                        .arming = arming({"cmbq", "Lower"}, {}, "txtnC6", "txtf")};
        // Mica uses C = 100 both in the refusal and in the rate.
        const QString c7 = styleOf("frmc7", 0);
        r << WindowCase{.key = "Fixed Mica",
                        .window = &windowOf<frmc7>,
                        .caption = "Fixed Mica",
                        .controls = {.calculate = "cmdcalc7", .back = "cmdb", .result = "lblresc7", .count = "txtnc7"},
                        .notArmed = notArmed,
                        .arm = {{"cmbstyle", c7}},
                        .refusals = {quality("MIL-SPEC (MIL-C-5, non-ER, dipped)"), count("txtnc7"),
                                     capacitance("txtf", "100"), temperature("70"), stress("0.4")},
                        .rate = [] { return partRate("frmc7", 0, 2, 3, 70, 0.4, 100); },
                        .sub = c7,
                        .arming = arming({"cmbstyle", styleOf("frmc7", 3)}, {{"cmbq", "Lower"}}, "txtnc7", "txtf")};
        // At T = 40 and S = 0.5, the temperature and stress refusals and the rate all use these
        // values.
        const QString c8 = styleOf("frmc8", 0);
        r << WindowCase{.key = "Fixed Mica Button",
                        .window = &windowOf<frmc8>,
                        .caption = "Fixed Mica Button",
                        .controls = {.calculate = "cmdcalc8", .back = "cmdb", .result = "lblresc8", .count = "txtnc8"},
                        .notArmed = notArmed,
                        .arm = {{"cmbstyle", c8}},
                        .refusals = {quality("Lower"), count("txtnc8"), capacitance("txtf", "100"), temperature("40"),
                                     stress("0.5")},
                        .rate = [] { return partRate("frmc8", 0, 2, 15, 40, 0.5, 100); },
                        .sub = c8,
                        .arming = arming({"cmbstyle", styleOf("frmc8", 1)}, {{"cmbq", "MIL-SPEC (MIL-C-10950)"}},
                                         "txtnc8", "txtf")};
        // The pq of 0.1f and C = 100 appear in the same positions as in the other cases.
        const QString c9 = styleOf("frmc9", 1);
        r << WindowCase{
            .key = "Fixed Glass",
            .window = &windowOf<frmc9>,
            .caption = "Fixed Glass",
            .controls = {.calculate = "cmdcalc9", .back = "cmdb", .result = "lblresc9", .count = "txtnc9"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c9}},
            .refusals = {quality("R"), count("txtnc9"), capacitance("txtf", "100"), temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc9", 1, 2, 0.1f, 40, 0.5, 100); },
            .sub = c9,
            .arming = arming({"cmbstyle", styleOf("frmc9", 0)}, {{"cmbq", "M"}}, "txtnc9", "txtf")};
        // This is the only case at T = 25. It arms by the quality pick "P" and refuses on a
        // missing style.
        const QString c10 = styleOf("frmc10", 1);
        r << WindowCase{
            .key = "Fixed Ceramic General Purpose",
            .window = &windowOf<frmc10>,
            .caption = "Fixed Ceramic General Purpose",
            .controls = {.calculate = "cmdcalc10", .back = "cmdb", .result = "lblresc10", .count = "txtnc10"},
            .notArmed = notArmed,
            .arm = {{"cmbq", "P"}},
            .refusals = {count("txtnc10"), capacitance("txtf", "1000"), style("cmbstyle", c10), temperature("25"),
                         stress("0.5")},
            .rate = [] { return partRate("frmc10", 1, 2, 0.3f, 25, 0.5, 1000); },
            .sub = c10,
            .arming = arming({"cmbq", "M"}, {{"cmbstyle", styleOf("frmc10", 2)}}, "txtnc10", "txtf")};
        // Index 1 of frmc11's styles is the sub-style and the rate's style. The arming pick is
        // index 0.
        const QString c11 = styleOf("frmc11", 1);
        r << WindowCase{
            .key = "Fixed Ceramic Temperature Compensating and Chip",
            .window = &windowOf<frmc11>,
            .caption = "Fixed Ceramic Temperature Compensating and Chip",
            .controls = {.calculate = "cmdcalc11", .back = "cmdb", .result = "lblresc11", .count = "txtnc11"},
            .notArmed = notArmed,
            .arm = {{"cmbq", "M"}},
            .refusals = {count("txtnc11"), capacitance("txtf", "1000"), style("cmbstyle", c11), temperature("40"),
                         stress("0.5")},
            .rate = [] { return partRate("frmc11", 1, 2, 1, 40, 0.5, 1000); },
            .sub = c11,
            .arming = arming({"cmbq", "S"}, {{"cmbstyle", styleOf("frmc11", 0)}}, "txtnc11", "txtf")};
        // There is no .sub here, and the rate uses rating 0. The extra 0.13f enters the product as
        // a sixth factor.
        r << WindowCase{
            .key = "Fixed Electrolytic Tantalum Solid",
            .window = &windowOf<frmc12>,
            .caption = "Fixed Electrolytic Tantalum Solid",
            .controls = {.calculate = "cmdcalc12", .back = "cmdb", .result = "lblresc12", .count = "txtnc12"},
            .notArmed = notArmed,
            .arm = {{"cmbq", "L"}},
            .refusals = {count("txtnc12"), capacitance("txtf", "1"),
                         missingChoice(" Choise Circuit Resistance", "cmbr", ">0.4 to 0.6"), temperature("40"),
                         stress("0.5")},
            .rate = [] { return partRate("frmc12", 0, 2, 1.5f, 40, 0.5, 1, 0.13f); },
            .arming = arming({"cmbq", "D"}, {{"cmbr", ">0.8"}}, "txtnc12", "txtf")};
        // Without a construction type the part would be recorded as 0.
        const QString c13 = styleOf("frmc13", 2);
        // Rating 2 is used with C = 10 and an extra of 2.5f. The arming adds a construction pick
        // that does not arm.
        r << WindowCase{
            .key = "Fixed Electrolytic Tantalum Non-Solid",
            .window = &windowOf<frmc13>,
            .caption = "Fixed Electrolytic Tantalum Non-Solid",
            .controls = {.calculate = "cmdcalc13", .back = "cmdb", .result = "lblresc13", .count = "txtnc13"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c13}},
            .refusals = {quality("M"), count("txtnc13"), capacitance("txtf", "10"),
                         missingChoice(" Choise construction type", "cmbtype", "Foil, non-hermetic"), temperature("40"),
                         stress("0.5")},
            .rate = [] { return partRate("frmc13", 2, 2, 1, 40, 0.5, 10, 2.5f); },
            .sub = c13,
            .arming = arming({"cmbstyle", styleOf("frmc13", 0)}, {{"cmbq", "Lower"}, {"cmbtype", "Slug, hermetic"}},
                             "txtnc13", "txtf")};
        // Aluminum takes pq 10 with C = 1000.
        const QString c14 = styleOf("frmc14", 1);
        r << WindowCase{
            .key = "Fixed Electrolytic Aluminum",
            .window = &windowOf<frmc14>,
            .caption = "Fixed Electrolytic Aluminum",
            .controls = {.calculate = "cmdcalc14", .back = "cmdb", .result = "lblresc14", .count = "txtnc14"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c14}},
            .refusals = {quality("Lower"), count("txtnc14"), capacitance("txtf", "1000"), temperature("40"),
                         stress("0.5")},
            .rate = [] { return partRate("frmc14", 1, 2, 10, 40, 0.5, 1000); },
            .sub = c14,
            .arming = arming({"cmbstyle", styleOf("frmc14", 2)}, {{"cmbq", "M"}}, "txtnc14", "txtf")};
        // Like frmc12, this case has no .sub. It arms through the quality list and uses rating 0
        // with C = 100.
        r << WindowCase{
            .key = "Fixed Electrolytic (Dry) Aluminum",
            .window = &windowOf<frmc15>,
            .caption = "Fixed Electrolytic (Dry) Aluminum",
            .controls = {.calculate = "cmdcalc15", .back = "cmdb", .result = "lblresc15", .count = "txtnc15"},
            .notArmed = notArmed,
            .arm = {{"cmbq", "MIL-SPEC"}},
            .refusals = {count("txtnc15"), capacitance("txtf", "100"), temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc15", 0, 2, 3, 40, 0.5, 100); },
            .arming = arming({"cmbq", "Lower"}, {}, "txtnc15", "txtf")};
        // No capacitance refusal is given and c is left at its default. The part count is still 2
        // while pe becomes 3.
        const QString c16 = styleOf("frmc16", 0);
        r << WindowCase{
            .key = "Variable Ceramic",
            .window = &windowOf<frmc16>,
            .caption = "Variable Ceramic",
            .controls = {.calculate = "cmdcalc16", .back = "cmdb", .result = "lblresc16", .count = "txtnc16"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c16}},
            .refusals = {quality("MIL-SPEC"), count("txtnc16"), temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc16", 0, 3, 4, 40, 0.5); },
            .sub = c16,
            .arming = arming({"cmbstyle", styleOf("frmc16", 1)}, {{"cmbq", "Lower"}}, "txtnc16", nullptr)};
        // Piston type uses rating 1 with pq 10, and its arming passes a null cap.
        const QString c17 = styleOf("frmc17", 1);
        r << WindowCase{
            .key = "Variable Piston Type",
            .window = &windowOf<frmc17>,
            .caption = "Variable Piston Type",
            .controls = {.calculate = "cmdcalc17", .back = "cmdb", .result = "lblresc17", .count = "txtnc17"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c17}},
            .refusals = {quality("Lower"), count("txtnc17"), temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc17", 1, 3, 10, 40, 0.5); },
            .sub = c17,
            .arming = arming({"cmbstyle", styleOf("frmc17", 0)}, {{"cmbq", "MIL-SPEC"}}, "txtnc17", nullptr)};
        // Air trimmer has no style list, so rating 0 is used and the case carries only count,
        // temperature and stress refusals.
        r << WindowCase{
            .key = "Variable Air Trimmer",
            .window = &windowOf<frmc18>,
            .caption = "Variable Air Trimmer",
            .controls = {.calculate = "cmdcalc18", .back = "cmdb", .result = "lblresc18", .count = "txtnc18"},
            .notArmed = notArmed,
            .arm = {{"cmbq", "MIL-SPEC"}},
            .refusals = {count("txtnc18"), temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc18", 0, 3, 5, 40, 0.5); },
            .arming = arming({"cmbq", "Lower"}, {}, "txtnc18", nullptr)};
        // c is given as 0 only to reach the extra argument 0.1f. Its configuration pick "Variable"
        // does not arm.
        const QString c19 = styleOf("frmc19", 1);
        r << WindowCase{
            .key = "Variable and Fixed Gas or Vacuum",
            .window = &windowOf<frmc19>,
            .caption = "Variable and Fixed GAs or Vacuum",
            .controls = {.calculate = "cmdcalc19", .back = "cmdb", .result = "lblresc19", .count = "txtnc19"},
            .notArmed = notArmed,
            .arm = {{"cmbstyle", c19}},
            .refusals = {quality("Lower"), count("txtnc19"), missingChoice(" Choise configuration", "cmbCF", "Fixed"),
                         temperature("40"), stress("0.5")},
            .rate = [] { return partRate("frmc19", 1, 3, 20, 40, 0.5, 0, 0.1f); },
            .sub = c19,
            .arming = arming({"cmbstyle", styleOf("frmc19", 2)}, {{"cmbq", "MIL-SPEC"}, {"cmbCF", "Variable"}},
                             "txtnc19", nullptr)};
        // The nineteen cases are returned in the order they were appended.
        return r;
    }());
    return cases;
}

// The table connects the case list and the per-window box rows under the name "capacitors".
const CaseTable capacitorTable{
    .name = "capacitors", .windows = &capacitorWindows, .addLeavingABoxRows = &addLeavingABoxRows};

} // namespace windowcases
