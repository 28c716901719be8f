/*
 * The hybrid microcircuit window shows the stored report total and checks quality, years and
 * circuit type. It then scales that total by the environment, circuit function, quality and
 * learning factors through hybridRate.
 */
#include "models/microcircuits/frmhyb.h"

#include "core/runvalues.h"
#include "models/microcircuits/microcircuitformulas.h"

#include <QLabel>

frmHYB::frmHYB()
    : MicrocircuitForm(QStringLiteral("frmHYB"), QStringLiteral("HYBRIDS"),
                       EnvironmentSource::byEnvironment(QStringLiteral("PE_HYB"), QStringLiteral("envir"),
                                                        QStringLiteral("pe")))
{
    // The window only shows its result and writes no row for it.
    setRecordsNothing();
}

void frmHYB::declare(QWidget *body)
{
    setFactorLabels(FactorLabels::Beside);
    lblsuma_ = addValueRow(body, QStringLiteral("Sum of Faillure Rates of Each Particular Component"), "lblsuma");
    PickList *cmbFF = addFactorList(body, "cmbFF", QStringLiteral("Circuit Type"),
                                    {QStringLiteral("CFF"), QStringLiteral("ct"), QStringLiteral("pf")},
                                    circuitFunctionFactor, "lblFF", QStringLiteral("Circuit Function Factor"),
                                    false);
    addYearsBox(body, QStringLiteral("Years in Production"));
    lbllf_ = addValueBeside(body, QStringLiteral("Learning Factor"), "lbllf");
    addQualityList(body, QStringLiteral("Quality Factors"));
    addEnvironmentLabel(body, "lblenv");
    ButtonTexts texts;
    texts.calculate = QStringLiteral("CALCULATE");
    texts.back = QStringLiteral("BACK");
    addButtons(body, "cmdcalch", "cmdbH", "lblres", BackOrder::MenuThenClose, texts);
    resetsOnLoad(learningFactor);

    // The sum shows first, whatever the checks find.
    addStep([this] {
        // This step always returns true, so the total is displayed even when a later check stops
        // the calculation.
        showValue(lblsuma_, reportTotal);
        return true;
    });
    checkQuality();
    checkYears();
    requirePick(cmbFF, QStringLiteral(" Choise number of gates"));
}

std::optional<double> frmHYB::computeRate()
{
    // πL is derived from the years box on every calculation, so a changed entry shows a new
    // factor; for example, 1 year gives about 1.48.
    learningFactor = ::learningFactor(years());
    showValue(lbllf_, learningFactor);
    return double(hybridRate(environmentFactor, reportTotal, circuitFunctionFactor, qualityFactor, learningFactor));
}
