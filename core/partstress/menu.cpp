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

std::vector<MenuControl> &partStressMenu()
{
    // The model windows' openers come from the models' table, which the
    // start-up hands over (setMenuWindows).
    static std::vector<MenuControl> menu{
        {"Cmb_TR1", "LblTR1", "TRANSISTORS", "tr_PSM_PE", "type_tr", &transistorType,
         {
             {"Transistors, Low frequency, Bipolar -NPN and PNP", "frmtr1"},
             {"Transistors, Low Frequency, SI FET -MOSFET/JFET", "frmtr2"},
             {"Transistors, Unijunction", "frmtr4"},
             {"Transistors, Low Noise, High Frequene, Bipolar", "frmtr5"},
             {"Transistors, High Power, High Frequency, Bipolar", "frmtr6"},
             {"Transistors, High Frequency, GaAs FET", "frmtr7"},
             {"Transistors, High frequency, Si FET", "frmtr8"},
         }},
        {"cmbcap", "Label1", "CAPACITORS", "PSM_CAPACITORS", "type", &capacitorType,
         {
             {"Fixed Paper By-Pass", "frmC1"},
             {"Fixed Paper Feed-Through", "frmC2"},
             {"Fixed Paper and Plastic Film", "frmc3"},
             {"Fixed Metallized Paper-Plastic and Plastic", "frmc4"},
             {"Fixed Plastic and Metallized Plastic", "frmC5"},
             {"Fixed Super-Metallized Plastic", "frmc6"},
             {"Fixed Mica", "frmc7"},
             {"Fixed Mica Button", "frmc8"},
             {"Fixed Glass", "frmc9"},
             {"Fixed Ceramic General Purpose", "frmc10"},
             {"Fixed Ceramic Temperature Compensating and Chip", "frmc11"},
             {"Fixed Electrolytic Tantalum Solid", "frmc12"},
             {"Fixed Electrolytic Tantalum Non-Solid", "frmc13"},
             {"Fixed Electrolytic Aluminum", "frmc14"},
             {"Fixed Electrolytic (Dry) Aluminum", "frmc15"},
             {"Variable Ceramic", "frmc16"},
             {"Variable Piston Type", "frmc17"},
             {"Variable Air Trimmer", "frmc18"},
             {"Variable and Fixed Gas or Vacuum", "frmc19"},
         }},
        {"cmbres", "Label2", "RESISTORS", "PSM_RESISTORS", "type", &resistorType,
         {
             {"Fixed Composition", "frmR1"},
             {"Fixed Film", "frmR2"},
             {"Fixed Film Power", "frmr3"},
             {"Network Fixed Film", "frmr4"},
             {"Fixed Wirewound", "frmr5"},
             {"Thermistor", "frmr8"},
             {"Variable Wirewound", "frmr9"},
             {"Variable Wirewound Precision", "frmr10"},
             {"Variable Nonwirewound", "frmr15"},
             {"Variable Composition", "frmr12"},
             {"Variable Nonwirewound Film and Precision", "frmr13"},
             {"Variable Wirewound Power", "frmr14"},
             {"Variable Wirewound Semiprecision", "frmr11"},
         }},
        {"cmbD", "Label3", "DIODES", "PSM_D", "type", &diodeType,
         {
             {"High Frequency (Microwave, RF)", "frmD1"},
             {"Low Frequency", "frmD2"},
         }},
        {"cmbM", "Label4", "MICROCIRCUITS", "PE_micro", "type", &microcircuitType,
         {
             {"Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays", "frmM1"},
             {"PLA and PAL", "frmM2"},
             {"Microprocessors", "frmM3"},
             {"GaAs MMIC and Digital Devices", "fmmGaAs"},
             {"VHSIC/VHSIC-LIKE and VLSI CMOS", "frmvlsi"},
             {"Flash, NMOS and EEPROM-FLOTOX", "frmEEPROM"},
             {"Flash, NMOS and EEPROM-Textured Polysilicon type", "frmEEPROMP"},
             {"ROM, PROM, UVEPROM, SRAM and DRAM", "frmROM"},
         }},
        // The two fixed lists hold their one key as their one item.
        {"cmbCOILS", "Label5", "COILS", nullptr, nullptr, nullptr, {{"coils", "frmcoils"}}},
        {"cmbrel", "Label6", "RELAYS", nullptr, nullptr, nullptr, {{"relays", "frmrel"}}},
        // A button opens the window keyed by its own text.
        {"cmdHYBRIDS", nullptr, "HYBRIDS", nullptr, nullptr, nullptr, {{"HYBRIDS", "frmHYB"}}},
        {"cmdconnec", nullptr, "CONNECTORS", nullptr, nullptr, nullptr,
         {{"CONNECTORS", "frmPSMconnector"}}},
        {"cmdconnetions", nullptr, "CONNECTIONS", nullptr, nullptr, nullptr,
         {{"CONNECTIONS", "frmPSMconnection"}}},
        {"cmdinterconnection", nullptr, "INTERCONNECTIONS", nullptr, nullptr, nullptr,
         {{"INTERCONNECTIONS", "frmPSMinter"}}},
        {"cmdrep", nullptr, "REPORT", nullptr, nullptr, nullptr, {{"REPORT", "Form1", &showWindow<Form1>}}},
    };
    return menu;
}

void setMenuWindows(const std::vector<ModelWindow> &windows)
{
    for (MenuControl &control : partStressMenu())
        for (MenuWindow &w : control.windows) {
            if (w.open) continue; // a window of core, such as the report
            const auto model = std::find_if(windows.begin(), windows.end(), [&w](const ModelWindow &m) {
                return qstrcmp(m.window, w.window) == 0;
            });
            if (model != windows.end()) w.open = model->open;
        }
}

namespace {

bool isList(const MenuControl &control) { return control.label != nullptr; }

// The data lists are filled in this order; the last fill leaves the shared
// result set open.
const char *const fillOrder[] = {"cmbM", "Cmb_TR1", "cmbcap", "cmbres", "cmbD"};

} // namespace

frmPSM_base::frmPSM_base() : Form(QStringLiteral("frmPSM_base"), QStringLiteral("PART STRESS METHOD"))
{
    fixSizeToControls();
    layOutInLoad();
}

void frmPSM_base::buildControls(QWidget *body)
{
    auto *layout = new QVBoxLayout(body);
    const std::vector<MenuControl> &menu = partStressMenu();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const MenuControl &control = menu[i];
        // The handlers look their control up when they run, so that the
        // table's current openers apply.
        auto choice = [this, i](const QString &text) { choose(partStressMenu()[i], text); };
        if (isList(control)) {
            layout->addWidget(makeLabel(body, control.label, QLatin1String(control.labelText)));
            PickList *items = makePickList(body, control.name);
            items->setMinimumContentsLength(40);
            // As wide as its longest item, known once the list is filled.
            items->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            layout->addWidget(items);
            connect(items, &PickList::picked, this, choice);
        } else {
            const QString text = QLatin1String(control.labelText);
            QPushButton *button = makeButton(body, control.name, text);
            layout->addWidget(button);
            connect(button, &QPushButton::clicked, this, [choice, text] { choice(text); });
        }
    }
}

PickList *frmPSM_base::list(const char *name) const
{
    return findChild<PickList *>(QLatin1String(name));
}

void frmPSM_base::onLoad()
{
    const std::vector<MenuControl> &menu = partStressMenu();
    for (const MenuControl &control : menu)
        if (control.table) list(control.name)->clearText();
    for (const MenuControl &control : menu)
        if (isList(control) && !control.table)
            for (const MenuWindow &w : control.windows) list(control.name)->addItem(QLatin1String(w.key));
    for (const char *name : fillOrder) {
        const auto control = std::find_if(menu.begin(), menu.end(), [name](const MenuControl &c) {
            return qstrcmp(c.name, name) == 0;
        });
        // A list that cannot be filled has been reported; the others are
        // still filled.
        if (const auto keys = fillKeyList(QLatin1String(control->table), QLatin1String(control->column),
                                          KeyFilter{QStringLiteral("envir"), environmentCode},
                                          QLatin1String(control->column)))
            list(name)->addItems(*keys);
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
    // The lists' texts, in this order: Cmb_TR1, cmbcap, cmbres, cmbD, cmbM,
    // cmbrel, cmbCOILS; their items stay.
    static const char *const order[] = {"Cmb_TR1", "cmbcap", "cmbres", "cmbD", "cmbM", "cmbrel", "cmbCOILS"};
    for (const char *name : order)
        if (PickList *l = list(name)) l->clearText();
}

void frmPSM_base::onUnload()
{
    // Olvane keeps the recorded rows across closings and runs.
    if (edition() == Edition::Tarkesh) clearWorkTable();
}

void frmPSM_base::choose(const MenuControl &control, const QString &text)
{
    if (control.menuType) *control.menuType = text;
    for (const MenuWindow &w : control.windows) {
        if (text != QLatin1String(w.key)) continue;
        if (w.open) w.open(this);
        return;
    }
}
