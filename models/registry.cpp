#include "models/registry.h"

#include "models/interconnect/interconnectwindows.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"

#include <QByteArray>

const std::vector<ModelWindow> &modelWindows()
{
    static const std::vector<ModelWindow> windows = {
        // Resistors (MIL-HDBK-217F section 9).
        modelWindow<frmR1>("frmR1"),
        modelWindow<frmR2>("frmR2"),
        modelWindow<frmr3>("frmr3"),
        modelWindow<frmr4>("frmr4"),
        modelWindow<frmr5>("frmr5"),
        modelWindow<frmr8>("frmr8"),
        modelWindow<frmr9>("frmr9"),
        modelWindow<frmr10>("frmr10"),
        modelWindow<frmr11>("frmr11"),
        modelWindow<frmr12>("frmr12"),
        modelWindow<frmr13>("frmr13"),
        modelWindow<frmr14>("frmr14"),
        modelWindow<frmr15>("frmr15"),
        // Coils, relays, connectors, interconnection assemblies and
        // connections (MIL-HDBK-217F sections 11.2, 13.2, 15.2, 16.1, 17.1).
        modelWindow<frmcoils>("frmcoils"),
        modelWindow<frmrel>("frmrel"),
        modelWindow<frmPSMconnector>("frmPSMconnector"),
        modelWindow<frmPSMconnection>("frmPSMconnection"),
        modelWindow<frmPSMinter>("frmPSMinter"),
    };
    return windows;
}

WindowOpener modelWindowOpener(const char *window)
{
    for (const ModelWindow &w : modelWindows())
        if (qstrcmp(w.window, window) == 0) return w.open;
    return nullptr;
}
