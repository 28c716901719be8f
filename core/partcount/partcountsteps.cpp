/*
 * Builds the six steps of the parts count chain as constant tables and gives each window class its
 * table through the PartCountStep constructor. The tables differ in where the rate comes from:
 * either a type list whose choice reads it for the environment (resistors, capacitors,
 * transistors, connections) or a factor read once at load (connectors, interconnections). Each
 * table's next names the following window, and its unload closes every step before it and the
 * environment window. Only connections fills its quality list before its type list and also
 * multiplies by an environment factor read at load. The last step reaches the window that
 * setPartCountEnd stores, through endOfChain.
 */
#include "core/partcount/partcountsteps.h"

#include "core/environmentwindow.h"
#include "core/runvalues.h"

namespace {

using C = StepControl;

// The window after the last step, as the start-up names it.
FormRef chainEnd = nullptr;
// The tables are built before start-up names the end window, so they cannot hold its FormRef. The
// last table holds the address of this function instead, and the function reads chainEnd only when
// that step's NEXT runs. chainEnd stays null until setPartCountEnd sets it, so setPartCountEnd
// must run first.
Form &endOfChain() { return chainEnd(); }

// Generic failure rates by environment: MIL-HDBK-217F appendix A.
const PartCountStepTable resistors{
    .className = "frmVokar1",
    .caption = QStringLiteral("RESISTORS"),
    .headingName = "Lb_R",
    .headingText = QStringLiteral("RESISTORS"),
    .rows = {{QStringLiteral("Part Type and Style"), "cbPT", C::TypeList},
             {QStringLiteral("Generic Failure Rate"), "lblGFR", C::RateLabel},
             {QStringLiteral("Number of Resistors"), "txtNum", C::CountBox},
             {QStringLiteral("Quality"), "CbQ", C::QualityList},
             {QStringLiteral("Quality Factor"), "lblQF", C::QualityLabel},
             {QString(), "cmdComp", C::Calculate},
             {QStringLiteral("Failure rate for resistors is:"), "lblRate", C::Result},
             {QString(), "cmdExit", C::Exit},
             {QString(), "cmdNext", C::Next}},
    .types = TypeRates{.rates = {QStringLiteral("resistors"), QStringLiteral("res_pts"), QStringLiteral("res_rate")},
                       .envColumn = QStringLiteral("res_envir"),
                       .sorted = true},
    .quality = FactorTable{QStringLiteral("res_pq"), QStringLiteral("qual"), QStringLiteral("pq")},
    .total = &resistorTotal,
    .recordsRows = true,
    .noRateMessage = QStringLiteral(" NO rates for this resistor"),
    .notArmedMessage = QStringLiteral("Press next button or choose next resistor"),
    .countMessage = QStringLiteral(" Enter number of resistors"),
    .nextQuestion = QStringLiteral("Do you have resistors?"),
    .next = &formRef<frmVokar2>,
    .closesOnUnload = {&formRef<frmEnv>},
    .enterAndEscape = true,
};

// Of the six tables only this one sets resetsTotalOnLoad. Only the resistor table sets recordsRows
// and enterAndEscape, so each of these flags changes a single step. Its unload closes the resistor
// step and the environment window, and its NEXT leads to the transistor step.
const PartCountStepTable capacitors{
    .className = "frmVokar2",
    .caption = QStringLiteral("CAPASITORS"),
    .headingName = "Lb_C",
    .headingText = QStringLiteral("CAPACITORS"),
    .rows = {{QStringLiteral("Part Type and Style"), "CbPTC", C::TypeList},
             {QStringLiteral("Generic Failure Rate"), "LblGFRC", C::RateLabel},
             {QStringLiteral("Number of Capacitors"), "TxtNum", C::CountBox},
             {QStringLiteral("Quality"), "CbQC", C::QualityList},
             {QStringLiteral("Quality Factor"), "LblQFC", C::QualityLabel},
             {QString(), "CmdCompC", C::Calculate},
             {QStringLiteral("Failure rate for capacitors is:"), "LblRateC", C::Result},
             {QString(), "CmdExitc", C::Exit},
             {QString(), "CmdnextC", C::Next}},
    .types = TypeRates{.rates = {QStringLiteral("capacitors"), QStringLiteral("cap_PTS"), QStringLiteral("cap_RATE")},
                       .envColumn = QStringLiteral("cap_ENVIR"),
                       .sorted = true},
    .quality = FactorTable{QStringLiteral("Cap_pQ"), QStringLiteral("quality"), QStringLiteral("pQ")},
    .total = &capacitorTotal,
    .resetsTotalOnLoad = true,
    .noRateMessage = QStringLiteral("No rates for this capacitors"),
    .notArmedMessage = QStringLiteral("Press next button or choose next capacitor"),
    .countMessage = QStringLiteral("Enter number of capacitors"),
    .nextQuestion = QStringLiteral("Do you have capacitors?"),
    .next = &formRef<FrmTR>,
    .closesOnUnload = {&formRef<frmVokar1>, &formRef<frmEnv>},
};

// No quality table is given here. With keySelectsQualityTable, the chosen row's key picks the
// table whose qualities fill the list, so the quality list changes with the part type.
// armingKeepsCount leaves the typed count in place on arming, where the other steps empty the box.
// The product uses the same three factors as the default, in the order lambda x piQ x N rather
// than piQ x N x lambda. In floating point a different order can round the result differently.
const PartCountStepTable transistors{
    .className = "FrmTR",
    .caption = QStringLiteral("Transistors"),
    .headingName = "Lb_tr",
    .headingText = QStringLiteral("TRANSISTORS"),
    .rows = {{QStringLiteral("Part Type and Style"), "Cbpt", C::TypeList},
             {QStringLiteral("Generic Failure Rate"), "Lbgfr", C::RateLabel},
             {QStringLiteral("Number of transistors"), "Txtnum", C::CountBox},
             {QStringLiteral("Quality"), "Cbq", C::QualityList},
             {QStringLiteral("Quality factor"), "Lbqf", C::QualityLabel},
             {QString(), "Cmdcomp_tr", C::Calculate},
             {QStringLiteral("Failure rate for transistors is:"), "Lbfr", C::Result},
             {QString(), "Cmde", C::Exit},
             {QString(), "Cmdn", C::Next}},
    .types = TypeRates{.rates = {QStringLiteral("transistors"), QStringLiteral("part_type"), QStringLiteral("G_rate")},
                       .envColumn = QStringLiteral("envir"),
                       .keySelectsQualityTable = true},
    .armingKeepsCount = true,
    .total = &transistorTotal,
    .product = StepProduct::RateQualityCount,
    .noRateMessage = QStringLiteral(" NO rates for this transistors"),
    .notArmedMessage = QStringLiteral("Press next button or choose next tranzistor"),
    .countMessage = QStringLiteral("Enter number of transistors"),
    .nextQuestion = QStringLiteral("Do you have transistors?"),
    .next = &formRef<FrmVokarconnectors>,
    .closesOnUnload = {&formRef<frmVokar1>, &formRef<frmVokar2>, &formRef<frmEnv>},
};

// Connectors and interconnection assemblies share the quality factors of
// MIL-HDBK-217F sections 15 and 16.
const FactorTable connectorQualities{QStringLiteral("Con_inter_pq"), QStringLiteral("qual"),
                                     QStringLiteral("pQ")};

const PartCountStepTable connectors{
    .className = "FrmVokarconnectors",
    .caption = QStringLiteral("Connectors"),
    .headingName = "Lb_t",
    .headingText = QStringLiteral("CONNECTORS"),
    .rows = {{QStringLiteral("Generic Failure Rate"), "LbGFRt", C::RateLabel},
             {QStringLiteral("Quality"), "CbQFT", C::QualityList},
             {QStringLiteral("Quality Factor"), "LbQFT", C::QualityLabel},
             {QStringLiteral("Number of connectors"), "TxtNumT", C::CountBox},
             {QString(), "CmdcompT", C::Calculate},
             {QStringLiteral("Failure rate for connectors"), "LbRateT", C::Result},
             {QString(), "CmdexitT", C::Exit},
             {QString(), "cmdN", C::Next}},
    .loadFactor = LoadFactor{.table = QStringLiteral("connectors"),
                             .envColumn = QStringLiteral("envir"),
                             .column = QStringLiteral("GFR")},
    .quality = connectorQualities,
    .total = &connectorTotal,
    .notArmedMessage = QStringLiteral("Press next button or choose next connector"),
    .countMessage = QStringLiteral("Enter number of connectors"),
    .nextQuestion = QStringLiteral("Do you have connectors?"),
    .next = &formRef<Frmcon>,
    .closesOnUnload = {&formRef<frmVokar1>, &formRef<frmVokar2>, &formRef<frmEnv>, &formRef<FrmTR>},
};

// Connections: MIL-HDBK-217F section 17, lambda = lambda_b x piQ x piE.
const PartCountStepTable connections{
    .className = "Frmcon",
    .caption = QStringLiteral("Connection"),
    .headingName = "Lb_c",
    .headingText = QStringLiteral("Connections used on all assemblies exept those using plated through holes"),
    .rows = {{QStringLiteral("Connection type"), "Cb_type", C::TypeList},
             {QStringLiteral("Environment factor"), "Lb_envir", C::EnvironmentLabel},
             {QStringLiteral("Base failure rate"), "Lb_BFR", C::RateLabel},
             {QStringLiteral("Number of connections"), "txtNumC", C::CountBox},
             {QStringLiteral("Quality grade"), "Cb_gr", C::QualityList},
             {QStringLiteral("Quality Factor"), "Lb_qf", C::QualityLabel},
             {QString(), "CmdcompC", C::Calculate},
             {QStringLiteral("Failure rate for connections is:"), "Lblrate", C::Result},
             {QString(), "Cmdexitc", C::Exit},
             {QString(), "cmdNext", C::Next}},
    .types = TypeRates{.rates = {QStringLiteral("con_BFR"), QStringLiteral("con_type"), QStringLiteral("bfr")}},
    .loadFactor = LoadFactor{.table = QStringLiteral("con_envirF"),
                             .envColumn = QStringLiteral("con_envir"),
                             .column = QStringLiteral("con_envirF"),
                             .isEnvironmentFactor = true},
    .quality = FactorTable{QStringLiteral("con_qf"), QStringLiteral("qgrade"), QStringLiteral("qf")},
    .qualityListFirst = true,
    .total = &connectionTotal,
    .product = StepProduct::QualityCountRateEnvironment,
    .notArmedMessage = QStringLiteral("Press next button or choose next connection"),
    .countMessage = QStringLiteral("Enter number of connections"),
    .nextQuestion = QStringLiteral("Do you have connections?"),
    .next = &formRef<FrmVokar6>,
    .closesOnUnload = {&formRef<frmVokar1>, &formRef<frmVokar2>, &formRef<FrmVokarconnectors>,
                       &formRef<frmEnv>, &formRef<FrmTR>},
};

// Built like the connector step: the rate is read at load through the in_envir column, it uses the
// shared connector qualities and the default product. Its NEXT goes to endOfChain, and its unload
// closes all five earlier steps and the environment window. The connections table just above
// multiplies four factors instead: quality 2, 100 connections, base rate 0.001 and environment
// factor 3 add 2 x 100 x 0.001 x 3 = 0.6 to connectionTotal.
const PartCountStepTable interconnections{
    .className = "FrmVokar6",
    .caption = QStringLiteral("Interconnection Assemblies with PTH"),
    .headingName = "LblIA",
    .headingText = QStringLiteral("INTERCONNECTION ASSEMBLIES WITH PLATED THROUGH HOLES"),
    .rows = {{QStringLiteral("Generic Failure Rate"), "LblGFRI", C::RateLabel},
             {QStringLiteral("Quality"), "CbQFI", C::QualityList},
             {QStringLiteral("Quality Factor"), "LblQFI", C::QualityLabel},
             {QStringLiteral("Number of Interconnection"), "TxtNumI", C::CountBox},
             {QString(), "CmdcompI", C::Calculate},
             {QStringLiteral("Failure rate for interconnections is:"), "LblRateI", C::Result},
             {QString(), "cmdexitI", C::Exit},
             {QString(), "cmdnextI", C::Next}},
    .loadFactor = LoadFactor{.table = QStringLiteral("interconnection"),
                             .envColumn = QStringLiteral("in_envir"),
                             .column = QStringLiteral("GFR")},
    .quality = connectorQualities,
    .total = &interconnectionTotal,
    .notArmedMessage = QStringLiteral("Press next button or choose next interconnection"),
    .countMessage = QStringLiteral("Enter number of interconnections"),
    .nextQuestion = QStringLiteral("Do you have interconnections?"),
    .next = &endOfChain,
    .closesOnUnload = {&formRef<frmVokar1>, &formRef<frmVokar2>, &formRef<FrmVokarconnectors>,
                       &formRef<frmEnv>, &formRef<FrmTR>, &formRef<Frmcon>},
};

} // namespace

// endOfChain calls whatever is stored here, so start-up must call this before the interconnection
// step's NEXT is pressed; a later call replaces the window.
void setPartCountEnd(FormRef end) { chainEnd = end; }

// Each window passes its table by reference, and PartCountStep holds it as the reference t, so the
// table must outlive the window; these tables have static storage.
frmVokar1::frmVokar1() : PartCountStep(resistors) {}
frmVokar2::frmVokar2() : PartCountStep(capacitors) {}
FrmTR::FrmTR() : PartCountStep(transistors) {}
FrmVokarconnectors::FrmVokarconnectors() : PartCountStep(connectors) {}
Frmcon::Frmcon() : PartCountStep(connections) {}
FrmVokar6::FrmVokar6() : PartCountStep(interconnections) {}
