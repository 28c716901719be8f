/*
 * Builds five part-stress windows on PartStressForm: coils, relays, connections, printed circuit
 * board connectors and interconnection assemblies with plated through holes. Each constructor
 * names the window, its caption, where its environment factor is read from and its precision. Each
 * declare lays out the controls, ties pick lists to the float factor fields of the class and
 * registers the checks that gate "Calculate". Each computeRate then joins those fields and the
 * typed counts through a formula from interconnectformulas. The connector window also adds steps
 * that derive intermediate factors, and it picks its environment table by the chosen quality.
 */
#include "models/interconnect/interconnectwindows.h"

#include "core/platform/widgets.h"
#include "models/interconnect/interconnectformulas.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Shared by the connection count box and the two plated-through-hole boxes, so all three give the
// same refusal text.
const QString positiveMessage = QStringLiteral("number must be positive");

// Finds a button by object name among the window's children. Qt's findChild returns nullptr when
// there is no match, so it only finds buttons that addButtons has already created.
QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// ---------------------------------------------------------------------------
// Coils, MIL-HDBK-217F 11.2.

frmcoils::frmcoils()
    : PartStressForm(QStringLiteral("frmcoils"), QStringLiteral("COILS"),
                     EnvironmentSource::byEnvironment(QStringLiteral("PSM_Coil"), QStringLiteral("envir"),
                                                      QStringLiteral("pe")),
                     Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next coil"));
}

void frmcoils::declare(QWidget *body)
{
    // The hot-spot temperature: a positive number, read with the comma as the
    // decimal point.
    txtHST_ = addBox(body, "txtHST", QStringLiteral("Hot Spot Temperature"),
                     {.tests = boxtests::count(QStringLiteral("enter number of D"), Reader::Decimal),
                      .holds = BoxHolds::Temperature});
    // Kept as a member so that computeRate can show the base rate it derives from the typed
    // temperature.
    lblfr_ = makeValueLabel(body, "lblfr");
    addBeside(body, QStringLiteral("Base Failure Rate"), lblfr_);
    setFactorLabels(FactorLabels::Beside);
    // The three strings name the table and the columns the chosen factor is read from. The pick
    // fills constructionFactor, which computeRate reads without setting it.
    PickList *cmbCF = addFactorList(body, "cmbCF", QStringLiteral("Construction "),
                                    {QStringLiteral("con_coil"), QStringLiteral("con"), QStringLiteral("CF")},
                                    constructionFactor, "lblcf", QStringLiteral("Construction Factor"), true);
    PickList *cmbQF = addFactorList(body, "cmbQF", QStringLiteral("Quality "),
                                    {QStringLiteral("Q_coil"), QStringLiteral("quality"), QStringLiteral("pq")},
                                    qualityFactor, "lblq", QStringLiteral("Quality Factor"), false);
    addEnvironmentLabel(body, "lblenv");
    addButtons(body, "cmdcalcoil", "cmdbd1", "lblrescoil", BackOrder::CloseThenMenu, {.resultBelow = true});
    // The buttons are looked up by the names just given to addButtons, so this must follow that
    // call.
    setFocusOrder({txtHST_, cmbCF, cmbQF, button(this, "cmdcalcoil"), button(this, "cmdbd1")});

    // Each of the three inputs that computeRate reads gets its own message when it is missing.
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbQF);
    requireText(txtHST_, QStringLiteral("Input value for number of Coils"));
    requirePick(cmbCF, QStringLiteral(" Choise construction"));
}

std::optional<double> frmcoils::computeRate()
{
    // The base rate is recomputed from the hot-spot temperature on every "Calculate". It is read
    // with the comma as the decimal point, as the box tests it, and stored in the field so that it
    // is both shown and passed on.
    baseFailureRate = coilBaseRate(readDecimal(txtHST_->text()));
    showValue(lblfr_, baseFailureRate);
    // This is never empty: once the checks have passed, a rate is always returned.
    return double(coilPartRate(baseFailureRate, qualityFactor, constructionFactor, environmentFactor));
}

// ---------------------------------------------------------------------------
// Solid state and time delay relays, MIL-HDBK-217F 13.2.

frmrel::frmrel()
    : PartStressForm(QStringLiteral("frmrel"), QStringLiteral("RELAYS"),
                     EnvironmentSource::byEnvironment(QStringLiteral("PSM_rel"), QStringLiteral("envir"),
                                                      QStringLiteral("pe")),
                     Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next relay"));
}

void frmrel::declare(QWidget *body)
{
    setFactorLabels(FactorLabels::Beside);
    // The type list fills baseFailureRate directly and keeps the chosen type's text in relayType,
    // which subType reports.
    PickList *cmbfr = addFactorList(body, "cmbfr", QStringLiteral("Type"),
                                    {QStringLiteral("t_rel"), QStringLiteral("type"), QStringLiteral("fb")},
                                    baseFailureRate, "lblfr", QStringLiteral("Base Failure Rate"), true,
                                    &relayType);
    PickList *cmbQF = addFactorList(body, "cmbQF", QStringLiteral("Quality "),
                                    {QStringLiteral("QRel"), QStringLiteral("quality"), QStringLiteral("pq")},
                                    qualityFactor, "lblq", QStringLiteral("Quality Factor"), false);
    addEnvironmentLabel(body, "lblenv");
    txtn_ = addCountBox(body, "txtn", QStringLiteral("Number of Relays"));
    addButtons(body, "cmdcalrey", "cmdb", "lblresrey", BackOrder::MenuThenClose, {.resultBelow = true});
    // The relay count box comes last in the tab order, after both buttons.
    setFocusOrder({cmbfr, cmbQF, button(this, "cmdcalrey"), button(this, "cmdb"), txtn_});

    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbQF);
    requireFactor(baseFailureRate, QStringLiteral(" Choise type"), cmbfr);
    requireText(txtn_, QStringLiteral("Input value for number of R"));
}

std::optional<double> frmrel::computeRate()
{
    // All three factors come from picks; only the relay count is read here.
    return double(relayPartRate(environmentFactor, qualityFactor, readCount(txtn_->text()), baseFailureRate));
}

// ---------------------------------------------------------------------------
// Connections, MIL-HDBK-217F 17.1.

frmPSMconnection::frmPSMconnection()
    : PartStressForm(QStringLiteral("frmPSMconnection"), QStringLiteral("Connections"),
                     EnvironmentSource::byEnvironment(QStringLiteral("con_envirF"), QStringLiteral("con_envir"),
                                                      QStringLiteral("con_envirF")),
                     Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next connection"));
}

void frmPSMconnection::declare(QWidget *body)
{
    // The heading gets a row with no caption; spanRow below widens it once all the rows exist.
    auto *heading = new QLabel(
        QStringLiteral("Connections used on all assemblies exept those using plated through holes"), body);
    addRow(body, QString(), heading);
    PickList *cbType = addFactorList(body, "Cb_type", QStringLiteral("Connection type"),
                                     {QStringLiteral("con_BFR"), QStringLiteral("con_type"), QStringLiteral("bfr")},
                                     baseFailureRate, "Lb_BFR", QStringLiteral("Base failure rate"), true,
                                     &connectionType);
    // The label is kept so that it can be placed beside the type list at the end of declare.
    QLabel *lbEnvir = addEnvironmentLabel(body, "Lb_envir", QStringLiteral("Environment factor"));
    // A count of 0 or less is refused on leaving; an empty box is left to
    // "Calculate", which asks for the number.
    txtNumC_ = addBox(body, "txtNumC", QStringLiteral("Number of connections"),
                      {.tests = boxtests::allowEmpty({boxtests::below(Reader::Count, 0, positiveMessage,
                                                                      OnRefusal::Keep, true)}),
                       .holds = BoxHolds::Count});
    PickList *cbGr = addFactorList(body, "Cb_gr", QStringLiteral("Quality grade"),
                                   {QStringLiteral("con_qf"), QStringLiteral("qgrade"), QStringLiteral("qf")},
                                   qualityFactor, "Lb_qf", QStringLiteral("Quality Factor"), false);
    // A new type asks for its number of connections anew.
    afterPick(cbType, [box = txtNumC_] { box->clear(); });
    // The focus target is found by the object name given to the count box above.
    focusAfterPick(cbType, "txtNumC");
    addButtons(body, "CmdcompC", "cmdb", "Lblrate", BackOrder::MenuThenClose,
               {.unit = QString(),
                .resultCaption = QStringLiteral("Failure rate for connections is:"),
                .resultBelow = true});
    setFocusOrder({cbType, cbGr, txtNumC_, button(this, "CmdcompC"), button(this, "cmdb")});

    // The "Calculate" check refuses an empty or non-numeric count and empties the box. Example:
    // "abc" is refused here and cleared, while "0" passes this check but is already refused by the
    // box's own test.
    addCheck({[this] { return txtNumC_->text().isEmpty() || !isNumeric(txtNumC_->text()); },
              QStringLiteral("Enter number of connections"), MsgTitle::Caption, txtNumC_, OnRefusal::Empty});
    requireFactor(qualityFactor, QStringLiteral("Choise QF"), cbGr);
    spanRow(heading);
    // Two pairs a row: the type beside the environment factor, the base
    // failure rate beside the count.
    placeBeside(cbType, lbEnvir);
    // The base-rate label was made inside addFactorList, so it can only be reached through its
    // object name "Lb_BFR".
    placeBeside(findChild<QLabel *>(QStringLiteral("Lb_BFR")), txtNumC_);
}

std::optional<double> frmPSMconnection::computeRate()
{
    // The connection count is read as a count; the other three values come from picks and the
    // environment source.
    return double(connectionPartRate(qualityFactor, readCount(txtNumC_->text()), baseFailureRate, environmentFactor));
}

// ---------------------------------------------------------------------------
// Printed circuit board connectors, MIL-HDBK-217F 15.2.

frmPSMconnector::frmPSMconnector()
    : PartStressForm(QStringLiteral("frmPSMconnector"), QStringLiteral("Connectors, Printed Circuit Board"),
                     EnvironmentSource{}, Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button"));
}

void frmPSMconnector::declare(QWidget *body)
{
    // The contact temperature, the current, the gauge and the number of
    // active contacts are read with the locale's conversion.
    BoxOptions locale;
    // The options are copied below, so the temperature and contact boxes share the locale reader
    // and add their own tests and kinds.
    locale.reader = Reader::Locale;
    BoxOptions temperature = locale;
    temperature.holds = BoxHolds::Temperature;
    // Text that is not a locale number is refused and emptied, and so is a value below 0.
    temperature.tests = {{[](const QString &t) { return !isLocaleNumber(t); }, enterNumber, MsgTitle::Program,
                          OnRefusal::Empty},
                         boxtests::below(Reader::Decimal, 0, QStringLiteral("Input value > 0 "), OnRefusal::Empty)};
    QLineEdit *txtt = addBox(body, "txtt", QStringLiteral("Internal Contact Operating Temperature"), temperature);
    QLabel *lblfr = addUnitRow(body, QStringLiteral("Base Failure Rate"), "lblfr");
    QLineEdit *txtA = addBox(body, "txtA", QStringLiteral("Amperes Per Contact"), locale);
    // The gauges are plain text items; the rise step reads the chosen one as a locale number.
    PickList *cmbG = addPlainList(body, "cmbG", QStringLiteral("Contact Guage"),
                                  {QStringLiteral("26"), QStringLiteral("22"), QStringLiteral("20")});
    QLabel *lbla = addValueRow(body, QStringLiteral("Connector Temperature Rise Determination"), "lbla");
    PickList *cmbM = addFactorList(body, "cmbM", QStringLiteral("Mating/Unmating Cycles (Per 1000 Hours)"),
                                   {QStringLiteral("INTER_pk"), QStringLiteral("per"), QStringLiteral("pk")},
                                   matingUnmatingFactor, "lblM", QStringLiteral("Mating/Unmating Factor"), true);
    BoxOptions contacts = locale;
    contacts.holds = BoxHolds::Count;
    QLineEdit *txtAC = addBox(body, "txtAC", QStringLiteral("Number of Active Contacts"), contacts);
    QLabel *lblAC = addValueRow(body, QStringLiteral("Active Pins Factor"), "lblAC");
    // The chosen text goes into chosenQuality and also selects the environment table in
    // addEnvironmentReading.
    PickList *cmbq = addChoiceList(body, "cmbq", QStringLiteral("Quality"),
                                   {QStringLiteral("MIL-SPEC"), QStringLiteral("LOWER QUALITY")}, chosenQuality,
                                   false);
    addEnvironmentLabel(body, "lblenv");
    txtn_ = addCountBox(body, "txtn", QStringLiteral("Number of Connector"));
    addButtons(body, "cmdcalc", "cmdb", "lblres");
    // These three values are set only by the steps at "Calculate", so they are reset whenever the
    // window loads.
    resetsOnLoad(connectorTemperatureRiseDetermination);
    resetsOnLoad(baseFailureRate);
    resetsOnLoad(activePinsFactor);

    // One message is shared by the contact count, current and temperature boxes.
    const QString cap = QStringLiteral("Input value for Cap");
    requireFactor(matingUnmatingFactor, QStringLiteral(" Choise Mating/Unmating Cycles"), cmbM);
    requireText(txtn_, QStringLiteral("Input value for number of C"));
    requireText(txtAC, cap);
    requireText(txtA, cap);
    requireText(txtt, cap);
    // The gauge, the current and the number of active contacts must be
    // numbers for which the rise and piP have a value.
    addCheck({[cmbG] { return !isLocaleNumber(cmbG->text()); }, enterNumber, MsgTitle::Program, cmbG});
    // A negative current is refused. The contact count must be at least 1, so "0,5" is refused.
    addCheck({[txtA] { return !isLocaleNumber(txtA->text()) || readLocale(txtA->text()) < 0; }, enterNumber,
              MsgTitle::Program, txtA});
    addCheck({[txtAC] { return !isLocaleNumber(txtAC->text()) || readLocale(txtAC->text()) < 1; }, enterNumber,
              MsgTitle::Program, txtAC});

    // The temperature rise is an aid: it enters no other value.
    addStep([this, cmbG, txtA, lbla] {
        const auto rise = connectorTemperatureRise(readLocale(cmbG->text()), readLocale(txtA->text()));
        // With no rise for the gauge and current, the stored factor falls back to 0.
        connectorTemperatureRiseDetermination = rise.value_or(0);
        // No rise for this gauge and current: no earlier one stays on show.
        lbla->setText(rise ? shortText(*rise) : QString());
        return true;
    });
    // The typed contact temperature is used as it stands.
    addStep([this, txtt, lblfr] {
        baseFailureRate = connectorBaseRate(readLocale(txtt->text()));
        showValue(lblfr, baseFailureRate);
        return true;
    });
    addStep([this, txtAC, lblAC] {
        // The active pins factor comes from the typed number of active contacts and feeds
        // computeRate.
        activePinsFactor = connectorActivePinsFactor(readLocale(txtAC->text()));
        showValue(lblAC, activePinsFactor);
        return true;
    });
    // Each row maps a quality text to a table, its key column and its factor column. MIL-SPEC
    // reads column "PE" from PSM_inter_MIL, and LOWER QUALITY reads "pe" from PSML.
    addEnvironmentReading(cmbq, {{QStringLiteral("MIL-SPEC"), QStringLiteral("PSM_inter_MIL"),
                                  QStringLiteral("envir"), QStringLiteral("PE")},
                                 {QStringLiteral("LOWER QUALITY"), QStringLiteral("PSML"), QStringLiteral("envir"),
                                  QStringLiteral("pe")}});
}

std::optional<double> frmPSMconnector::computeRate()
{
    // The temperature rise takes no part; the quality enters only through environmentFactor.
    return double(connectorPartRate(environmentFactor, readCount(txtn_->text()), baseFailureRate,
                                    matingUnmatingFactor, activePinsFactor));
}

// ---------------------------------------------------------------------------
// Interconnection assemblies with plated through holes, MIL-HDBK-217F 16.1.

frmPSMinter::frmPSMinter()
    : PartStressForm(QStringLiteral("frmPSMinter"), QStringLiteral("Interconnection Assemblies with PTH"),
                     EnvironmentSource::byEnvironmentLastRow(QStringLiteral("Envir_Inter"), QStringLiteral("envir"),
                                                             QStringLiteral("pe")),
                     Precision::Single)
{
    setNotArmedMessage(QStringLiteral("Press back button or choose next resistor"));
}

void frmPSMinter::declare(QWidget *body)
{
    // The heading is made as a label and given a caption-less row; spanRow at the end of declare
    // widens it.
    QLabel *lblIA = makeLabel(body, "LblIA", QStringLiteral("INTERCONNECTION ASSEMBLIES WITH PLATED THROUGH HOLES"));
    addRow(body, QString(), lblIA);
    setFactorLabels(FactorLabels::NextToList);
    // The technology pick fills genericFailureRate and keeps its text in chosenTechnology for
    // subType. Its value label has no caption.
    PickList *cmbfr = addFactorList(body, "cmbfr", QStringLiteral("Generic Failure Rate"),
                                    {QStringLiteral("INTER_hb"), QStringLiteral("T"), QStringLiteral("hb")},
                                    genericFailureRate, "Lblfr", QString(), true, &chosenTechnology);
    PickList *cmbpc = addFactorList(body, "cmbpc", QStringLiteral("Number of Circuit Planes, P"),
                                    {QStringLiteral("INTER_pC"), QStringLiteral("p"), QStringLiteral("pc")},
                                    complexityFactor, "lblpc", QStringLiteral("Complexity Factor "), false);
    // The numbers of wave-soldered (N1) and hand-soldered (N2) holes may be
    // 0, not negative, as "Calculate" reads them (-0,5 is -0.5).
    const std::vector<BoxTest> holes = {
        {[](const QString &t) {
             // Traced: "-2" gives -2 and is refused, with the text kept. "0" is numeric and
             // passes. A text that reads as 0 but is not numeric is refused with the same message.
             const double v = readDecimal(t);
             return v < 0 || (v == 0 && !isNumeric(t));
         },
         positiveMessage, MsgTitle::Program, OnRefusal::Keep},
        boxtests::notNumber(OnRefusal::Empty, QStringLiteral("enter number"), MsgTitle::Caption),
    };
    txtN1_ = addBox(body, "txtN1", QStringLiteral("Number of PTHs Factor - N1"),
                    {.tests = holes, .holds = BoxHolds::Count});
    txtN2_ = addBox(body, "txtN2", QStringLiteral("Number of PTHs Factor - N2"),
                    {.tests = holes, .holds = BoxHolds::Count});
    PickList *cmbq = addFactorList(body, "Cmbq", QStringLiteral("Quality"),
                                   {QStringLiteral("Con_inter_pq"), QStringLiteral("qual"), QStringLiteral("pQ")},
                                   qualityFactor, "Lblq", QStringLiteral("Quality Factor"), false);
    addEnvironmentLabel(body, "lblenv");
    // The interconnection count uses its own count test and message instead of the default.
    txtN_ = addCountBox(body, "TxtN", QStringLiteral("Number of Interconnection"), false,
                        boxtests::count(QStringLiteral("enter number of INTERCONNECTION")));
    addButtons(body, "CmdcalcI", "cmdb", "LblresI", BackOrder::MenuThenClose,
               {.resultCaption = QStringLiteral("Failure rate for interconnections is:")});

    requireFactor(genericFailureRate, QStringLiteral(" Choise Technology"), cmbfr);
    requireFactor(complexityFactor, QStringLiteral("input number of circuit planes"), cmbpc);
    requireFactor(qualityFactor, QStringLiteral(" Choise QF"), cmbq);
    requireText(txtN_, QStringLiteral("Input value for number of interconnection"));
    requireText(txtN1_, QStringLiteral("Input value for N1"));
    requireText(txtN2_, QStringLiteral("Input value for N2"));
    // A board has wave-soldered or hand-soldered holes.
    addCheck({[this] { return readDecimal(txtN1_->text()) == 0 && readDecimal(txtN2_->text()) == 0; },
              positiveMessage, MsgTitle::Program, txtN1_});
    // Done last, after every row has been added to the body.
    spanRow(lblIA);
}

std::optional<double> frmPSMinter::computeRate()
{
    // N1 and N2 are read as decimals, while the number of interconnections is read as a count.
    return double(interconnectionPartRate(environmentFactor, qualityFactor, readCount(txtN_->text()),
                                          genericFailureRate, complexityFactor, readDecimal(txtN1_->text()),
                                          readDecimal(txtN2_->text())));
}
