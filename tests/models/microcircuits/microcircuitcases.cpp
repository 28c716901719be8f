// The microcircuit windows' cases, and their rows of the shared checks.
#include "tests/models/microcircuits/microcircuitcases.h"

#include "core/runvalues.h"
#include "models/microcircuits/diepackagewindows.h"
#include "models/microcircuits/eepromwindows.h"
#include "models/microcircuits/frmhyb.h"
#include "models/microcircuits/frmvlsi.h"
#include "models/microcircuits/microcircuitformulas.h"

namespace windowcases {

namespace {

// The windows read PE_micro's factor under the field name pe.
const WindowFamily microcircuits{"cmbM", &microcircuitType, "PE_micro", "type", "pe"};

// The one not-armed message that all eight microcircuit cases share; the hybrid case sets none.
const QString notArmed = "Press back button or choose next microcircuit";

// Each helper builds a Refusal from the window's exact message, the control's name and the value
// that satisfies it. missingChoice is for lists and emptyBox for boxes. The leading blanks in the
// messages are part of the texts the windows show, so the strings must stay as they are.
Refusal quality(const char *item) { return missingChoice(" Choise QF", "cmbq", item); }
// count takes the box name because each window names its count box differently, from txtnM1 to
// txtnGa.
Refusal count(const char *name, const char *text) { return emptyBox("Input value for number of Microcircuits", name, text); }
Refusal years(const char *text) { return emptyBox("Input value for years for production", "txty", text); }
Refusal energy(const char *text) { return emptyBox("Input value for Activation Energy", "txteff", text); }
Refusal package(const char *item) { return missingChoice(" Choise package type", "cmbC2", item); }
Refusal device(const char *item) { return missingChoice(" Choise devices", "cmbdev", item); }
Refusal temperature(const char *text) { return emptyBox("Input value for T", "txtt", text); }
// pins takes the message because the EEPROM windows say "pins" where the others say "pin".
Refusal pins(const char *message, const char *text) { return emptyBox(message, "txtnpin", text); }

// The temperature factor as the die-and-package windows keep it.
float pt(double ea, double tj, double tref) { return float(temperatureFactor(ea, tj, tref)); }
// The package text must match an entry of the package table exactly. The lookup is case-sensitive,
// so "cans" finds nothing. The result is dereferenced without a check.
float c2(const char *package, double np) { return packageFailureRate(*findPackageType(package), np); }

// The windows with a years box and the die-and-package pin count.
bool hasDiePackage(const WindowCase &c) { return c.key != QLatin1String(vlsiKey); }

// The count and temperature boxes, then the temperature, activation energy
// and years boxes, with their exact texts.
void addLeavingABoxRows()
{
    // The shared count and temperature rows come first, then each window's own rows for the boxes
    // it leaves.
    addCountAndTemperatureRows(microcircuitWindows());
    for (const WindowCase &c : microcircuitWindows()) {
        // The window's object name prefixes every row name, so rows from different windows never
        // collide.
        const QString name = c.window().objectName();
        // Each row carries the key, the box, the text typed, the expected message, a flag that is
        // false in every row here, and the text expected in the box afterwards.
        auto row = [&](const QString &what) -> QTestData & { return QTest::newRow(qPrintable(name + " " + what)); };
        // The range message ends with a blank, and the expected texts must match exactly.
        const QString key = c.key, range = "Input value between 0 and 175 ";
        // 175 is the highest temperature kept; 176 and -1 get the range message and an empty box.
        row("T 175") << key << "txtt" << "175" << "" << false << "175";
        row("T 176") << key << "txtt" << "176" << range << false << "";
        row("T -1") << key << "txtt" << "-1" << range << false << "";
        // "20,5" raises no message and stays as typed.
        row("T 20,5") << key << "txtt" << "20,5" << "" << false << "20,5";
        // Text that is not a number gets "enter number" but is left in the box, unlike the
        // out-of-range values, which are cleared.
        row("T abc") << key << "txtt" << "abc" << "enter number" << false << "abc";
        // Ea 0 is accepted, while -1 is refused with "Input value > 0" and cleared.
        row("Ea 0") << key << "txteff" << "0" << "" << false << "0";
        row("Ea -1") << key << "txteff" << "-1" << "Input value > 0" << false << "";
        row("Ea x") << key << "txteff" << "x" << "enter number" << false << "x";
        // Only the VLSI window fails hasDiePackage, so it gets no years or txtnpin rows.
        if (!hasDiePackage(c)) continue;
        row("Y 0") << key << "txty" << "0" << "" << false << "0";
        row("Y -1") << key << "txty" << "-1" << "Input value > 0" << false << "";
        row("Y x") << key << "txty" << "x" << "enter number" << false << "x";
        // Leaving the pin box with "x" raises no message and keeps the text.
        row("pins have no check") << key << "txtnpin" << "x" << "" << false << "x";
    }
}

} // namespace

// Every part in environment GF (πE 2 for every microcircuit type). The
// checks that a C1 pick satisfies (the C1 list shows the arming pick) are
// not reached.
const QList<WindowCase> &microcircuitWindows()
{
    // The list is built once, on the first call. inFamily ties every case to the microcircuits
    // family, with its list cmbM, PE_micro's factor and the field pe.
    static const QList<WindowCase> cases =
        inFamily(microcircuits,
                 {
                     {.key = m1Key,
                      .window = &windowOf<frmM1>,
                      .caption = m1Key,
                      .controls = {.calculate = "cmdcalcM1", .back = "cmdbM1", .result = "lblruvo", .count = "txtnM1"},
                      .notArmed = notArmed,
                      .arm = {{"cmbc1", "MOS Digital 1,001-3,000 gates"}},
                      .refusals = {quality("Class B"), count("txtnM1", "2"), years("5"), energy("0.35"),
                                   package(hermetic), device("SILICON"), temperature("60"),
                                   pins("Input value for number of pin", "40")},
                      .rate =
                          [] {
                              // The expected rate uses the same inputs the refusals enter: 0.35 eV
                              // at 60 C against silicon's 298 K, C1 0.04 for the arming pick, the
                              // hermetic package with 40 pins, πE 2, Class B as 1, 5 years and 2
                              // devices. The formulas test works these same inputs to about
                              // 0.0937.
                              return double(dieAndPackageRate(pt(0.35, 60, 298), 0.04f, c2(hermetic, 40), 2, 1,
                                                              learningFactor(5), 2));
                          },
                      .sub = "MOS Digital 1,001-3,000 gates",
                      .arming = {picked("cmbq", "Class S", false), picked("cmbc1", "MOS Digital 1-100 gates", true),
                                 picked("cmbC2", cans, false), picked("cmbdev", "GaAs", false),
                                 left("txtnM1", "2", false), left("txty", "5", false), left("txteff", "0.35", false),
                                 left("txtt", "60", false), left("txtnpin", "40", false)}},
                     {.key = "PLA and PAL",
                      .window = &windowOf<frmM2>,
                      .caption = "PLA and PAL",
                      .controls = {.calculate = "cmdcalcM2", .back = "cmdbM2", .result = "lblresM2", .count = "txtnM2"},
                      .notArmed = notArmed,
                      .arm = {{"cmbC1", "MOS 501-2,000 gates"}},
                      .refusals = {quality("Class B-1"), count("txtnM2", "3"), years("1"), energy("0.35"),
                                   package(glass), device("SILICON"), temperature("85"),
                                   pins("Input value for number of pin", "28")},
                      .rate =
                          [] {
                              // Class B-1 enters as πQ 2. One year gives learningFactor 1.484,
                              // multiplied over 3 devices, with the glass package at 28 pins.
                              return double(dieAndPackageRate(pt(0.35, 85, 298), 0.0017f, c2(glass, 28), 2, 2,
                                                              learningFactor(1), 3));
                          },
                      .sub = "MOS 501-2,000 gates",
                      .arming = {picked("cmbC1", "Bipolar up to 200 gates", true), picked("cmbq", "Class B", false)}},
                     {.key = "Microprocessors",
                      .window = &windowOf<frmM3>,
                      .caption = "Microprocessors",
                      .controls = {.calculate = "cmdcalcM3", .back = "cmdbM3", .result = "lblresM3", .count = "txtnM3"},
                      .notArmed = notArmed,
                      .arm = {{"cmbc1", "MOS up to 32 bits"}},
                      .refusals = {quality("Class S"), count("txtnM3", "1"), years("2"), energy("0.35"),
                                   package(flatpack), device("SILICON"), temperature("100"),
                                   pins("Input value for number of pin", "24")},
                      .rate =
                          [] {
                              // Class S enters as 0.25. 24 pins is the flatpack's largest accepted
                              // count.
                              return double(dieAndPackageRate(pt(0.35, 100, 298), 0.56f, c2(flatpack, 24), 2, 0.25f,
                                                              learningFactor(2), 1));
                          },
                      .sub = "MOS up to 32 bits",
                      .arming = {picked("cmbc1", "Bipolar up to 8 bits", true), picked("cmbC2", hermetic, false)}},
                     {.key = "ROM, PROM, UVEPROM, SRAM and DRAM",
                      .window = &windowOf<frmROM>,
                      .caption = "ROM, PROM, UVEPROM, SRAM and DRAM",
                      .controls = {.calculate = "cmdcalcM9", .back = "cmdbM9", .result = "lblresM9", .count = "txtnM9"},
                      .notArmed = notArmed,
                      .arm = {{"cmbc1", "MOS DRAM 64K < B <= 256K"}},
                      .refusals = {quality("Class B-1"), count("txtnM9", "10"), years("0.5"), energy("0.6"),
                                   package(nonhermetic), device("SILICON"), temperature("85"),
                                   pins("Input value for number of pin", "18")},
                      .rate =
                          [] {
                              // These are the inputs of the formulas test's memory part except πE,
                              // which is 2 here instead of 4. Half a year gives learningFactor
                              // about 1.768, and the part has 10 devices.
                              return double(dieAndPackageRate(pt(0.6, 85, 298), 0.005f, c2(nonhermetic, 18), 2, 2,
                                                              learningFactor(0.5), 10));
                          },
                      .sub = "MOS DRAM 64K < B <= 256K",
                      .arming = {picked("cmbc1", "MOS ROM up to 16K", true), picked("cmbdev", "SILICON", false)}},
                     {.key = "GaAs MMIC and Digital Devices",
                      .window = &windowOf<fmmGaAs>,
                      .caption = "GaAs MMIC and Digital Devices",
                      .controls = {.calculate = "cmdcalcga", .back = "cmdbga", .result = "lblresga", .count = "txtnGa"},
                      .notArmed = notArmed,
                      .arm = {{"cmbC1", "MMIC 1-100 active elements"}},
                      .refusals = {quality("Class B"), count("txtnGa", "1"), years("1"), energy("1.5"),
                                   package(hermetic),
                                   missingChoice(" Choise Application", "cmbpa",
                                                 "MMIC driver and high power (> 100 mW)"),
                                   device("GaAs"), temperature("100"), pins("Input value for number of pin", "16")},
                      .rate =
                          [] {
                              // GaAs uses a 423 K reference temperature. The third argument, πA 3,
                              // follows the driver and high-power application pick; in gaasRate
                              // the device count comes before πL.
                              return double(
                                  gaasRate(pt(1.5, 100, 423), 4.5f, 3, c2(hermetic, 16), 2, 1, 1, learningFactor(1)));
                          },
                      .sub = "MMIC 1-100 active elements",
                      .arming = {picked("cmbpa", "Digital, all", false),
                                 picked("cmbC1", "Digital 1-1,000 active elements", true)}},
                     {.key = flotoxKey,
                      .window = &windowOf<frmEEPROM>,
                      .caption = "Flash MNOS and EEPROM-FLOTOX Memories",
                      .controls = {.calculate = "cmdcalcM7", .back = "cmdbM7", .result = "lblresM7", .count = "txtnM7"},
                      .notArmed = notArmed,
                      .arm = {{"cmbc1", "16K < B <= 64K"}},
                      .refusals = {quality("Class B"), pins("Input value for number of pins", "28"),
                                   count("txtnM7", "1"), years("3"), energy("0.6"),
                                   missingChoice(" Choise error correction code", "cmbECC", "On-chip Hamming code"),
                                   package(hermetic), device("SILICON"), temperature("70"),
                                   emptyBox("Input value for memory size", "txtB", "64000"),
                                   emptyBox("Input value for number of Programming Cycles", "txtC", "10000")},
                      .rate =
                          [] {
                              // The cycling term comes from 10000 programming cycles (A1), 64000
                              // bits at 70 C (B1) and 0.72 for the Hamming code pick, about 0.1143
                              // by the formulas test.
                              const float cycling = flotoxCyclingRate(flotoxA1(10000), flotoxB1(64000, 70), 0.72f);
                              // eepromRate takes the device count before πQ, so here 1 device and
                              // Class B as 1, with 3 years.
                              return double(eepromRate(pt(0.6, 70, 298), 0.0017f, c2(hermetic, 28), 2, cycling, 1, 1,
                                                       learningFactor(3)));
                          },
                      .sub = "16K < B <= 64K",
                      .arming = {picked("cmbECC", "No on-chip ECC", false), picked("cmbc1", "up to 16K", true),
                                 left("txtC", "5", false), left("txtB", "16000", false)}},
                     {.key = texturedKey,
                      .window = &windowOf<frmEEPROMP>,
                      .caption = texturedKey,
                      .controls = {.calculate = "cmdcalcM8", .back = "cmdbM8", .result = "lblresM8", .count = "txtnM8"},
                      .notArmed = notArmed,
                      .arm = {{"cmbc1", "64K < B <= 256K"}},
                      .refusals = {quality("Class S"), count("txtnM8", "3"), years("1.5"),
                                   pins("Input value for number of pins", "28"), energy("0.6"),
                                   missingChoice(" Choise memory size", "cmbA1", "7K < C <= 15K"),
                                   missingChoice(" Choise memory size", "cmbA2", "300K < C <= 400K"),
                                   missingChoice(" Choise error correction code", "cmbECC",
                                                 "Two-needs-one redundant cell approach"),
                                   package(hermetic), device("SILICON"), temperature("30"),
                                   emptyBox("Input value for memory size", "txtB", "64000")},
                      .rate =
                          [] {
                              // At 64000 bits and 30 C both B1 and B2 are 1. With A1 0.3, A2 1.1,
                              // πQ 0.25 and 0.68 for two-needs-one, the term is (1.1 / 0.25 + 0.3)
                              // × 0.68 = 3.196.
                              const float cycling = texturedCyclingRate(0.3f, texturedB1(64000, 30), 1.1f,
                                                                        texturedB2(64000, 30), 0.25f, 0.68f);
                              // This part has 3 devices, Class S as 0.25, and learningFactor of
                              // 1.5 years.
                              return double(eepromRate(pt(0.6, 30, 298), 0.0034f, c2(hermetic, 28), 2, cycling, 3,
                                                       0.25f, learningFactor(1.5)));
                          },
                      .sub = "64K < B <= 256K",
                      .arming = {picked("cmbA1", "up to 100", false), picked("cmbA2", "C <= 300K", false),
                                 picked("cmbc1", "up to 16K", true)}},
                     {.key = vlsiKey,
                      .window = &windowOf<frmvlsi>,
                      .caption = vlsiKey,
                      .controls = {.calculate = "cmdcalcM6", .back = "cmdbM6", .result = "lblresM6", .count = "txtnM6"},
                      .notArmed = notArmed,
                      .arm = {{"cmbhbd", "Logic and custom"}},
                      .refusals = {quality("Class B"), count("txtnM6", "1"),
                                   emptyBox("Input value for feature size", "txtXs", "0.8"),
                                   emptyBox("Input value for die area", "txtcm", "0.5"), energy("0.35"),
                                   emptyBox("Input value for number of pins", "txtpins", "100"), device("SILICON"),
                                   temperature("85"),
                                   missingChoice(" Choise Manufacturing Process", "cmbMFG", "QML or QPL"),
                                   missingChoice(" Choise Package Type", "cmbPT", "DIP, hermetic"),
                                   missingChoice(" Choise Vth", "cmbVth", "0-1000")},
                      .rate =
                          [] {
                              // These are the formulas test's VLSI inputs, worked there to about
                              // 0.9269. This case takes temperatureFactor in double, not through
                              // pt, and sets no sub entry.
                              return double(vlsiRate(0.16f, 0.55f, temperatureFactor(0.35, 85, 298),
                                                     dieComplexityCorrectionFactor(0.5, 0.8),
                                                     packageBaseFailureRate(100), 2, 1, 1, 0.065f, 1));
                          },
                      .arming = {picked("cmbhbd", "Gate array", true), picked("cmbMFG", "Non-QML or non-QPL", false),
                                 picked("cmbq", "Class S", false), left("txtXs", "1", false)}},
                 });
    // Every call returns the same static list.
    return cases;
}

namespace {

// The hybrid in environment GF (πE 2 of PE_HYB), from the sum of the
// components' rates that the run's report last summed. It records nothing,
// so it has no not-armed refusal.
const QList<WindowCase> &hybridWindows()
{
    // The hybrid family's second and fourth entries are null where the microcircuits family has
    // &microcircuitType and "type". Its factor comes from PE_HYB.
    static const WindowFamily hybrids{"cmdHYBRIDS", nullptr, "PE_HYB", nullptr, "pe"};
    // The case sets no count control, arm list or arming pick. Its rate uses reportTotal, so with
    // nothing summed hybridRate gives 0. With a total of 0.5 and πE 4, the formulas test gives
    // about 33.41; here πE is 2.
    static const QList<WindowCase> cases =
        inFamily(hybrids, {{.key = "HYBRIDS",
                            .window = &windowOf<frmHYB>,
                            .caption = "HYBRIDS",
                            .controls = {.calculate = "cmdcalch", .back = "cmdbH", .result = "lblres"},
                            .refusals = {quality("Class B"), years("0.5"),
                                         missingChoice(" Choise number of gates", "cmbFF", "Power")},
                            .rate = [] { return double(hybridRate(2, reportTotal, 21, 1, learningFactor(0.5))); }}});
    return cases;
}

// The microcircuit list's windows and the hybrid.
const QList<WindowCase> &tableWindows()
{
    // The list is built once, with the eight microcircuit windows first and the hybrid last.
    static const QList<WindowCase> cases = microcircuitWindows() + hybridWindows();
    return cases;
}

} // namespace

// The leaving-a-box rows cover only microcircuitWindows, so the hybrid appears in the table's
// windows but gets none of those rows.
const CaseTable microcircuitTable{
    .name = "microcircuits", .windows = &tableWindows, .addLeavingABoxRows = &addLeavingABoxRows};

} // namespace windowcases
