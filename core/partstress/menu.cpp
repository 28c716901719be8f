#include "core/partstress/menu.h"

#include "core/platform/datasource.h"
#include "core/report/reportwindow.h"
#include "core/runvalues.h"
#include "core/platform/widgets.h"

#include <QEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

const std::vector<MenuControl> &partStressMenu()
{
    static const std::vector<MenuControl> menu{
        {.name = "Cmb_TR1", .label = "LblTR1", .labelText = "TRANSISTORS", .table = "tr_PSM_PE", .column = "type_tr",
         .menuType = &transistorType, .place = MenuPlace::Transistors},
        {.name = "cmbcap", .label = "Label1", .labelText = "CAPACITORS", .table = "PSM_CAPACITORS", .column = "type",
         .menuType = &capacitorType, .place = MenuPlace::Capacitors},
        {.name = "cmbres", .label = "Label2", .labelText = "RESISTORS", .table = "PSM_RESISTORS", .column = "type",
         .menuType = &resistorType, .place = MenuPlace::Resistors},
        {.name = "cmbD", .label = "Label3", .labelText = "DIODES", .table = "PSM_D", .column = "type",
         .menuType = &diodeType, .place = MenuPlace::Diodes},
        {.name = "cmbM", .label = "Label4", .labelText = "MICROCIRCUITS", .table = "PE_micro", .column = "type",
         .menuType = &microcircuitType, .place = MenuPlace::Microcircuits},
        // The two fixed lists offer the keys of their windows as their items.
        {.name = "cmbCOILS", .label = "Label5", .labelText = "COILS", .place = MenuPlace::Coils},
        {.name = "cmbrel", .label = "Label6", .labelText = "RELAYS", .place = MenuPlace::Relays},
        {.name = "cmdHYBRIDS", .labelText = "HYBRIDS", .place = MenuPlace::Hybrids},
        {.name = "cmdconnec", .labelText = "CONNECTORS", .place = MenuPlace::Connectors},
        {.name = "cmdconnetions", .labelText = "CONNECTIONS", .place = MenuPlace::Connections},
        {.name = "cmdinterconnection", .labelText = "INTERCONNECTIONS", .place = MenuPlace::Interconnections},
        {.name = "cmdrep", .labelText = "REPORT", .open = &showWindow<Form1>},
    };
    return menu;
}

namespace {

// The model windows that the start-up handed over.
std::vector<ModelWindow> &menuWindows()
{
    static std::vector<ModelWindow> windows;
    return windows;
}

bool isList(const MenuControl &control) { return control.label != nullptr; }

using enum MenuPlace;
// The data lists are filled in this order; the last fill leaves the shared
// result set open.
constexpr MenuPlace fillOrder[] = {Microcircuits, Transistors, Capacitors, Resistors, Diodes};
// Each time the menu becomes the active window, the lists' texts are emptied
// in this order; their items stay.
constexpr MenuPlace activateOrder[] = {Transistors, Capacitors, Resistors, Diodes, Microcircuits, Relays, Coils};

const MenuControl &controlAt(MenuPlace place)
{
    const std::vector<MenuControl> &menu = partStressMenu();
    return *std::find_if(menu.begin(), menu.end(), [place](const MenuControl &c) { return c.place == place; });
}

} // namespace

void setMenuWindows(const std::vector<ModelWindow> &windows) { menuWindows() = windows; }

frmPSM_base::frmPSM_base() : Form(QStringLiteral("frmPSM_base"), QStringLiteral("PART STRESS METHOD"))
{
    fixSizeToControls();
    layOutInLoad();
}

void frmPSM_base::buildControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    for (const MenuControl &control : partStressMenu()) {
        auto choice = [this, &control](const QString &text) { choose(control, text); };
        if (isList(control)) {
            layout->addWidget(makeLabel(body, control.label, QLatin1String(control.labelText)));
            PickList *items = makePickList(body, control.name);
            items->setMinimumContentsLength(40);
            // As wide as its longest item, known once the list is filled.
            items->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            layout->addWidget(items);
            // A step through the closed list shows its item; the window
            // opens once the user chooses it.
            connect(items, &PickList::picked, this, [items, choice](const QString &text) {
                items->onChoice([choice, text](Qt::FocusReason) {
                    choice(text);
                    return true;
                });
            });
        } else {
            const QString text = QLatin1String(control.labelText);
            QPushButton *button = makeButton(body, control.name, text);
            layout->addWidget(button);
            connect(button, &QPushButton::clicked, this, [choice, text] { choice(text); });
        }
    }
}

PickList *frmPSM_base::list(const MenuControl &control) const
{
    return findChild<PickList *>(QLatin1String(control.name));
}

PickList *frmPSM_base::list(MenuPlace place) const { return list(controlAt(place)); }

void frmPSM_base::onLoad()
{
    const std::vector<MenuControl> &menu = partStressMenu();
    for (const MenuControl &control : menu)
        if (control.table) list(control)->clearText();
    for (const MenuControl &control : menu)
        if (isList(control) && !control.table)
            for (const ModelWindow &w : menuWindows())
                if (w.place == control.place) list(control)->addItem(QLatin1String(w.key));
    for (const MenuPlace place : fillOrder) {
        const MenuControl &control = controlAt(place);
        // A list that cannot be filled has been reported; the others are
        // still filled.
        if (const auto keys = fillKeyList(QLatin1String(control.table), QLatin1String(control.column),
                                          KeyFilter{QStringLiteral("envir"), environmentCode},
                                          QLatin1String(control.column)))
            list(control)->addItems(*keys);
    }
    fitToControls();
}

void frmPSM_base::changeEvent(QEvent *event)
{
    Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isLoaded()) onActivate();
}

void frmPSM_base::onActivate()
{
    for (const MenuPlace place : activateOrder) list(place)->clearText();
}

void frmPSM_base::onUnload()
{
    // Olvane keeps the recorded rows across closings and runs.
    if (edition() == Edition::Tarkesh) clearWorkTable();
}

void frmPSM_base::choose(const MenuControl &control, const QString &text)
{
    if (control.menuType) *control.menuType = text;
    if (control.open) {
        control.open(this);
        return;
    }
    // A list opens the window of the first key that equals its pick; a
    // button the window placed on it.
    for (const ModelWindow &w : menuWindows()) {
        if (w.place != control.place || (isList(control) && text != QLatin1String(w.key))) continue;
        w.open(this);
        return;
    }
}
