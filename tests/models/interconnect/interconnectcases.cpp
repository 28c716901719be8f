// The coil, relay, connection, printed-board connector and interconnection
// assembly windows' cases, and their rows of the shared checks.
#include "tests/models/interconnect/interconnectcases.h"

#include "models/interconnect/interconnectformulas.h"
#include "models/interconnect/interconnectwindows.h"

namespace windowcases {

namespace {

// The menu's one-item lists and buttons set no menu type; each window reads
// its environment factor by environment alone, the connector from the table
// of its part's quality class (MIL-SPEC) when it calculates.
const WindowFamily coils{"cmbCOILS", nullptr, "PSM_Coil", nullptr, "pe"};
// Shaped like coils: a menu control name, a table name and a lower-case "pe", with the other two
// places null. The null menu type is what makes openWindow skip writing the case key before it
// opens the relay window.
const WindowFamily relays{"cmbrel", nullptr, "PSM_rel", nullptr, "pe"};
// The only family with a seventh value (true) and, with connections, one of two with a sixth. Its
// table "PSM_inter_MIL" goes with the MIL-SPEC class that the case's last refusal answers with,
// whose πE in GF is 3; a lower-quality part would get 7.
const WindowFamily connectors{"cmdconnec", nullptr, "PSM_inter_MIL", nullptr, "PE", "envir", true};
// Names "con_envirF" twice and adds "con_envir"; its case is also the only one below that lists an
// environment control ("Lb_envir"). Its count box accepts an empty or non-numeric text on leaving,
// so the case's own first refusal comes at Calculate, with the caption as title and "2" typed as
// the answer.
const WindowFamily connections{"cmdconnetions", nullptr, "con_envirF", nullptr, "con_envirF", "con_envir"};
// Shaped like coils and relays; its πE in GF is 2, and the rate below also uses 1 assembly (the
// TxtN answer), N1 100 and N2 10.
const WindowFamily interconnections{"cmdinterconnection", nullptr, "Envir_Inter", nullptr, "pe"};

// One name for the shared invalid-result text, used by the connector refusal that has no quality
// class; the message shown must match it exactly.
const QString invalid = invalidResultMessage;

// Each box's check on leaving: message (empty: accepted), its title, and the
// text the box keeps.
void addLeavingABoxRows()
{
    // Each row gives the case key that picks the window, the box, the text left in it, the
    // expected message, whether that message is titled with the window caption, and the text the
    // box keeps. Numbers with letters such as "12abc" get a caption-titled "enter number of ..."
    // and an emptied box, while a number out of range keeps its text. The connector's temperature
    // differs: "-1" empties the box, "inf" and "1e39" are refused like letters, and "40,5" is
    // refused because the tests run in the C locale, while coils and N1 take the comma.
    const struct {
        const char *key, *box, *text, *message;
        bool captionTitle;
        const char *after;
    } rows[] = {
        // The hot-spot temperature: a positive number, comma as the point.
        {"coils", "txtHST", "0,5", "", false, "0,5"},
        {"coils", "txtHST", "0", "number must be positive", false, "0"},
        {"coils", "txtHST", "-5", "number must be positive", false, "-5"},
        {"coils", "txtHST", "", "number must be positive", false, ""},
        {"coils", "txtHST", "12abc", "enter number of D", true, ""},
        {"relays", "txtn", "2.5", "", false, "2.5"},
        {"relays", "txtn", "0", "number must be positive", false, "0"},
        {"relays", "txtn", "3x", "enter number of TR", true, ""},
        // The number of connections: 0 or less refused; an empty box and a
        // text that is not a number are left to "Calculate".
        {"CONNECTIONS", "txtNumC", "", "", false, ""},
        {"CONNECTIONS", "txtNumC", "0", "number must be positive", false, "0"},
        {"CONNECTIONS", "txtNumC", "-2", "number must be positive", false, "-2"},
        {"CONNECTIONS", "txtNumC", "12abc", "", false, "12abc"},
        {"CONNECTORS", "txtn", "2.5", "", false, "2.5"},
        {"CONNECTORS", "txtn", "abc", "number must be positive", false, "abc"},
        {"CONNECTORS", "txtn", "3x", "enter number of TR", true, ""},
        {"CONNECTORS", "txtt", "0", "", false, "0"},
        {"CONNECTORS", "txtt", "-1", "Input value > 0 ", false, ""},
        {"CONNECTORS", "txtt", "abc", "enter number", false, ""},
        {"CONNECTORS", "txtt", "", "enter number", false, ""},
        {"CONNECTORS", "txtt", "inf", "enter number", false, ""},
        {"CONNECTORS", "txtt", "1e39", "enter number", false, ""},
        // Read with the locale's conversion (the tests run in the C locale).
        {"CONNECTORS", "txtt", "40.5", "", false, "40.5"},
        {"CONNECTORS", "txtt", "40,5", "enter number", false, ""},
        {"INTERCONNECTIONS", "TxtN", "0", "number must be positive", false, "0"},
        {"INTERCONNECTIONS", "TxtN", "3a", "enter number of INTERCONNECTION", true, ""},
        // N1 and N2 accept 0, not a negative number, an empty or a letter text.
        {"INTERCONNECTIONS", "txtN1", "0", "", false, "0"},
        {"INTERCONNECTIONS", "txtN2", "0", "", false, "0"},
        {"INTERCONNECTIONS", "txtN1", "2,5", "", false, "2,5"},
        {"INTERCONNECTIONS", "txtN1", "-1", "number must be positive", false, "-1"},
        {"INTERCONNECTIONS", "txtN1", "-0,5", "number must be positive", false, "-0,5"},
        {"INTERCONNECTIONS", "txtN2", "", "number must be positive", false, ""},
        {"INTERCONNECTIONS", "txtN2", "abc", "number must be positive", false, "abc"},
        {"INTERCONNECTIONS", "txtN1", "5x", "enter number", true, ""},
    };
    // Values are streamed in the struct's order, so the test's columns must be declared as key,
    // box, text, message, captionTitle, after. Row names join key, box and the quoted text, for
    // example "coils txtHST ''" for the empty text, and they stay distinct because no two rows
    // share all three.
    for (const auto &r : rows)
        QTest::addRow("%s %s '%s'", r.key, r.box, r.text)
            << QString(r.key) << QString(r.box) << QString(r.text) << QString(r.message) << r.captionTitle
            << QString(r.after);
}

} // namespace

// πE in environment GF (shipped rows): coils 4, relays 3, connections 2,
// printed-board connectors 3 (MIL-SPEC) or 7 (lower quality),
// interconnection assemblies 2.
const QList<WindowCase> &interconnectWindows()
{
    // Built once, on the first call, by joining the five families' cases in the order coils,
    // relays, connections, connectors, interconnections. Each rate lambda is the part rate the
    // window must record, worked with the shipped formulas on the values the refusals are answered
    // with: coils take 100 from the txtHST answer and πE 4, relays 2.5 parts and πE 3, connections
    // 2 connections and πE 2. In every case the one arming entry marked true is the control that
    // .arm sets, picked with an item other than the one in .arm.
    static const QList<WindowCase> cases =
        inFamily(coils,
                 {{.key = "coils",
                   .window = &windowOf<frmcoils>,
                   .caption = "COILS",
                   .controls = {.calculate = "cmdcalcoil", .back = "cmdbd1", .result = "lblrescoil", .count = "txtHST"},
                   .notArmed = "Press back button or choose next coil",
                   .arm = {{"cmbCF", "Variable"}},
                   .refusals = {missingChoice(" Choise QF", "cmbQF", "Lower"),
                                emptyBox("Input value for number of Coils", "txtHST", "100")},
                   .rate = [] { return double(coilPartRate(coilBaseRate(100), 20, 2, 4)); },
                   .arming = {picked("cmbQF", "M", false), picked("cmbCF", "Fixed", true),
                              left("txtHST", "25", false)}}})
        + inFamily(relays,
                   {{.key = "relays",
                     .window = &windowOf<frmrel>,
                     .caption = "RELAYS",
                     .controls = {.calculate = "cmdcalrey", .back = "cmdb", .result = "lblresrey", .count = "txtn"},
                     .notArmed = "Press back button or choose next relay",
                     .arm = {{"cmbfr", "Solid state"}},
                     .refusals = {missingChoice(" Choise QF", "cmbQF", "Lower"),
                                  emptyBox("Input value for number of R", "txtn", "2.5")},
                     .rate = [] { return double(relayPartRate(3, 4, 2.5, 0.4f)); },
                     .sub = "Solid state",
                     .arming = {picked("cmbQF", "MIL-SPEC", false), picked("cmbfr", "Hybrid", true),
                                left("txtn", "2", false)}}})
        + inFamily(connections,
                   {{.key = "CONNECTIONS",
                     .window = &windowOf<frmPSMconnection>,
                     .caption = "Connections",
                     .controls = {.calculate = "CmdcompC",
                                  .back = "cmdb",
                                  .result = "Lblrate",
                                  .count = "txtNumC",
                                  .environment = "Lb_envir"},
                     .notArmed = "Press back button or choose next connection",
                     .arm = {{"Cb_type", "Crimp"}},
                     .refusals = {{.message = "Enter number of connections",
                                   .captionTitle = true,
                                   .focus = "txtNumC",
                                   .answer = {"txtNumC", "2"}},
                                  missingChoice("Choise QF", "Cb_gr", "Manual, lower (crimp)")},
                     .rate = [] { return double(connectionPartRate(20, 2, 0.00026f, 2)); },
                     .sub = "Crimp",
                     .arming = {picked("Cb_gr", "Automated (crimp)", false), picked("Cb_type", "Weld", true),
                                left("txtNumC", "3", false)}}})
        + inFamily(connectors,
                   {{.key = "CONNECTORS",
                     .window = &windowOf<frmPSMconnector>,
                     .caption = "Connectors, Printed Circuit Board",
                     .controls = {.calculate = "cmdcalc", .back = "cmdb", .result = "lblres", .count = "txtn"},
                     .notArmed = "Press back button",
                     .arm = {{"cmbM", ">5 to 50"}},
                     .refusals = {emptyBox("Input value for number of C", "txtn", "2"),
                                  emptyBox("Input value for Cap", "txtAC", "11"),
                                  emptyBox("Input value for Cap", "txtA", "1"),
                                  emptyBox("Input value for Cap", "txtt", "40"), emptyBox("enter number", "cmbG", "22"),
                                  // No quality class: no environment factor, no rate.
                                  {.message = invalid,
                                   .captionTitle = true,
                                   .focus = "cmdcalc",
                                   .answer = {"cmbq", "MIL-SPEC"}}},
                     .rate =
                         [] {
                             // The arguments repeat the connector refusals' answers: 2 parts from
                             // txtn, 40 from txtt through connectorBaseRate, 11 from txtAC through
                             // connectorActivePinsFactor, and πE 3 because the last refusal is
                             // answered with MIL-SPEC.
                             return double(
                                 connectorPartRate(3, 2, connectorBaseRate(40), 3, connectorActivePinsFactor(11)));
                         },
                     .arming = {picked("cmbq", "LOWER QUALITY", false), picked("cmbG", "26", false),
                                picked("cmbM", "0 to 0.05", true), left("txtn", "2", false),
                                left("txtt", "40", false)}}})
        + inFamily(interconnections,
                   {{.key = "INTERCONNECTIONS",
                     .window = &windowOf<frmPSMinter>,
                     .caption = "Interconnection Assemblies with PTH",
                     .controls = {.calculate = "CmdcalcI", .back = "cmdb", .result = "LblresI", .count = "TxtN"},
                     .notArmed = "Press back button or choose next resistor",
                     .arm = {{"cmbfr", printedWiring}},
                     .refusals = {missingChoice("input number of circuit planes", "cmbpc", "4"),
                                  missingChoice(" Choise QF", "Cmbq", "Lower"),
                                  emptyBox("Input value for number of interconnection", "TxtN", "1"),
                                  emptyBox("Input value for N1", "txtN1", "100"),
                                  emptyBox("Input value for N2", "txtN2", "10")},
                     .rate = [] { return double(interconnectionPartRate(2, 2, 1, 4.1e-5f, 1.56f, 100, 10)); },
                     .sub = printedWiring,
                     .arming = {picked("Cmbq", "MIL-SPEC", false), picked("cmbpc", "2", false),
                                picked("cmbfr", printedWiring, true), left("TxtN", "2", false),
                                left("txtN1", "3", false), left("txtN2", "0", false)}}});
    // A reference into the static list. caseOf in casetables.cpp returns pointers to these
    // elements and matches them by their window's address, so the list is never rebuilt after the
    // first call.
    return cases;
}

// The connector's texts are read with the locale's conversion.
const CaseTable interconnectTable{.name = "interconnect",
                                  .windows = &interconnectWindows,
                                  .addLeavingABoxRows = &addLeavingABoxRows,
                                  .cLocale = true};

} // namespace windowcases
