/*
 * Shows each class total of the parts count chain beside its name. On load it also sums the six
 * totals into the board's failure rate, shown on the last row. EXIT closes the window, and its
 * unload closes the six step windows and the environment window.
 */
#include "core/partcount/partcountsummary.h"

#include "core/environmentwindow.h"
#include "core/platform/messages.h"
#include "core/platform/numbers.h"
#include "core/partcount/partcountsteps.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <cmath>

namespace {

// The rows of the summary, top to bottom: name label, value label, total.
struct TotalRow {
    const char *nameLabel;
    const char *text;
    const char *valueLabel;
    const float *total;
};

// Each row pairs a label name and text with the total it shows. The order is not the chain's:
// interconnections come before connections and connectors come last. The last row is the board
// total, which onLoad computes rather than reads.
const TotalRow totalRows[] = {
    {"Lb_R", "RESISTORS", "Lblsr", &resistorTotal},
    {"Lb_C", "CAPACITORS", "Lblscapa", &capacitorTotal},
    {"Lb_tr", "TRANSISTORS", "Lblstr", &transistorTotal},
    {"Lb_In", "INTERCONNECTIONS", "lblsin", &interconnectionTotal},
    {"Lb_Conn", "CONNECTIONS", "Lblscon", &connectionTotal},
    {"Lb_tor", "CONNECTORS", "Lblstor", &connectorTotal},
    {"Lbltotal", "Failure rate for PCB is:", "Lblt", &boardTotal},
};

} // namespace

Frm_total::Frm_total() : Form(QStringLiteral("Frm_total"), QStringLiteral("Report"))
{
    // A fixed dialog frame: a title and a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fixSizeToControls();
}

void Frm_total::buildControls(QWidget *body)
{
    auto *grid = new QGridLayout(body);
    int row = 0;
    for (const TotalRow &r : totalRows) {
        grid->addWidget(makeLabel(body, r.nameLabel, QLatin1String(r.text)), row, 0);
        QLabel *value = makeLabel(body, r.valueLabel);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row++, 1);
    }
    QPushButton *finish = makeButton(body, "Cmdfinish", QStringLiteral("EXIT"));
    connect(finish, &QPushButton::clicked, this, &Form::closeForm);
    grid->addWidget(finish, row, 0, 1, 2, Qt::AlignHCenter);
}

void Frm_total::onLoad()
{
    // The float totals are added in double and the sum is narrowed to float. Six totals of 3e38
    // are each finite, but their sum of 1.8e39 becomes infinity as a float and is refused.
    const float sum = float(double(capacitorTotal) + double(resistorTotal) + double(transistorTotal)
                            + double(interconnectionTotal) + double(connectionTotal)
                            + double(connectorTotal));
    // Finite class totals may still sum beyond single precision: such a sum
    // is refused and the board's label stays empty.
    const bool valid = std::isfinite(sum);
    // A refused sum leaves boardTotal as it was. The loop below then empties only the board's
    // label, while the class labels still show their totals.
    if (valid) boardTotal = sum;
    for (const TotalRow &r : totalRows)
        findChild<QLabel *>(QLatin1String(r.valueLabel))
            ->setText(r.total != &boardTotal || valid ? shortText(*r.total) : QString());
    if (!valid) showMessage(this, invalidResultMessage);
}

void Frm_total::onUnload()
{
    // Closing the summary ends the chain: the six step windows and the environment window close
    // with it.
    for (FormRef window : {&formRef<frmVokar1>, &formRef<frmVokar2>, &formRef<FrmVokar6>,
                           &formRef<FrmVokarconnectors>, &formRef<frmEnv>, &formRef<FrmTR>,
                           &formRef<Frmcon>})
        window().closeForm();
}
