/*
 * Builds the window that asks for the environment of use and the circuit's name, then starts one
 * of the two prediction methods. The start-up hands in the methods' openers through
 * setMethodOpeners, which keeps them in static pointers. onLoad resets the board total and the
 * chosen environment, then fills the list from the envir table. Picking an environment stores it
 * in environmentCode. A method button checks both entries, sets circuitName (which the part count
 * steps read) and shows the method's first window before this one hides or closes.
 */
#include "core/environmentwindow.h"

#include "core/platform/datasource.h"
#include "core/platform/messages.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Null until setMethodOpeners. startMethod skips a null opener, and this window still hides or
// closes.
frmEnv::MethodOpener frmEnv::openPartCount = nullptr;
frmEnv::MethodOpener frmEnv::openPartStress = nullptr;

frmEnv::frmEnv() : Form(QStringLiteral("frmEnv"), QStringLiteral("Environment")) { fixSizeToControls(); }

void frmEnv::setMethodOpeners(MethodOpener partCount, MethodOpener partStress)
{
    openPartCount = partCount;
    openPartStress = partStress;
}

void frmEnv::buildControls(QWidget *body)
{
    auto *grid = new QGridLayout(body);
    grid->addWidget(makeLabel(body, "Label1", QStringLiteral("Environment")), 0, 0);
    cbENV = makePickList(body, "cbENV");
    grid->addWidget(cbENV, 1, 0);
    const QString nameLabel = edition() == Edition::Olvane ? QStringLiteral("File Name")
                                                           : QStringLiteral("Name of circuit");
    grid->addWidget(makeLabel(body, "Label2", nameLabel), 2, 0);
    txtName = makeBox(body, "txtName");
    txtName->setMaxLength(20);
    // Its 20 characters show whole, of the widest letters too.
    fitBoxToText(txtName, QString(txtName->maxLength(), QLatin1Char('W')));
    grid->addWidget(txtName, 3, 0);
    cmdNext = makeButton(body, "cmdNext", QStringLiteral("PART COUNT METHOD"));
    CmdPSM = makeButton(body, "CmdPSM", QStringLiteral("PART STRESS METHOD"));
    cmdExit = makeButton(body, "cmdExit", QStringLiteral("EXIT"));
    grid->addWidget(cmdNext, 4, 0);
    grid->addWidget(CmdPSM, 5, 0);
    grid->addWidget(cmdExit, 6, 0);
    // Enter starts the part count method, and Escape exits.
    setDefaultButton(cmdNext);
    setCancelButton(cmdExit);

    // environmentCode changes only on a pick. onLoad clears it, so each run needs a new pick.
    connect(cbENV, &PickList::picked, this, [this](const QString &text) { environmentCode = text; });
    connect(cmdNext, &QPushButton::clicked, this, [this] { startMethod(openPartCount); });
    connect(CmdPSM, &QPushButton::clicked, this, [this] { startMethod(openPartStress); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { closeForm(); });
}

void frmEnv::onLoad()
{
    // A new load starts the run's total over from zero.
    boardTotal = 0;
    environmentCode.clear();
    cbENV->clearText();
    // The first statement of the run: when it fails (reported), the data
    // source is of no use and the window does not open.
    const std::optional<QStringList> environments =
        fillKeyList(QStringLiteral("envir"), QStringLiteral("envir_c"), std::nullopt, QStringLiteral("envir_c"));
    if (!environments) {
        closeForm();
        return;
    }
    cbENV->addItems(*environments);
}

void frmEnv::startMethod(MethodOpener openFirstWindow)
{
    // The environment is checked first, so the name check, which may delete rows, runs only once a
    // method can really start.
    if (environmentCode.isEmpty()) {
        showMessage(this, QStringLiteral("Choise your environment first"));
        cbENV->setFocus();
        return;
    }
    if (!checkCircuitName()) return;
    // Set only after the check, so circuitName names a circuit that has no rows left.
    circuitName = txtName->text();
    // The next window is shown before this one goes, so that the run never
    // passes through a moment without a visible window.
    if (openFirstWindow) openFirstWindow();
    // The Olvane edition keeps this window and hides it; the other editions close it.
    if (edition() == Edition::Olvane)
        hideForm();
    else
        closeForm();
}

bool frmEnv::checkCircuitName()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        showMessage(this, QStringLiteral("Enter Name of scheme"), MsgTitle::Caption, MsgIcon::Critical);
        txtName->setFocus();
        return false;
    }
    const std::optional<bool> hasRows = circuitHasRows(name);
    // No value stops the start without a further message here.
    if (!hasRows) return false;
    if (!*hasRows) return true;
    if (askYesNo(this, QStringLiteral(" Do you want deleting of file with this name"),
                 MsgIcon::Information))
        return deleteCircuitRows(name);
    // On No, the name is selected, so typing replaces it.
    txtName->setFocus();
    txtName->setSelection(0, int(name.size()));
    return false;
}
