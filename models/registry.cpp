#include "models/registry.h"

#include "models/capacitors/capacitorwindows.h"
#include "models/interconnect/interconnectwindows.h"
#include "models/microcircuits/diepackagewindows.h"
#include "models/microcircuits/eepromwindows.h"
#include "models/microcircuits/frmhyb.h"
#include "models/microcircuits/frmvlsi.h"
#include "models/resistors/fixedresistors.h"
#include "models/resistors/frmr1.h"
#include "models/resistors/variablenonwirewound.h"
#include "models/resistors/variablewirewound.h"
#include "models/semiconductors/diodes.h"
#include "models/semiconductors/highfrequencytransistors.h"
#include "models/semiconductors/lowfrequencytransistors.h"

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
        // Capacitors (MIL-HDBK-217F section 10).
        modelWindow<frmC1>("frmC1"),
        modelWindow<frmC2>("frmC2"),
        modelWindow<frmc3>("frmc3"),
        modelWindow<frmc4>("frmc4"),
        modelWindow<frmC5>("frmC5"),
        modelWindow<frmc6>("frmc6"),
        modelWindow<frmc7>("frmc7"),
        modelWindow<frmc8>("frmc8"),
        modelWindow<frmc9>("frmc9"),
        modelWindow<frmc10>("frmc10"),
        modelWindow<frmc11>("frmc11"),
        modelWindow<frmc12>("frmc12"),
        modelWindow<frmc13>("frmc13"),
        modelWindow<frmc14>("frmc14"),
        modelWindow<frmc15>("frmc15"),
        modelWindow<frmc16>("frmc16"),
        modelWindow<frmc17>("frmc17"),
        modelWindow<frmc18>("frmc18"),
        modelWindow<frmc19>("frmc19"),
        // Microcircuits and hybrids (MIL-HDBK-217F section 5).
        modelWindow<frmM1>("frmM1"),
        modelWindow<frmM2>("frmM2"),
        modelWindow<frmM3>("frmM3"),
        modelWindow<frmROM>("frmROM"),
        modelWindow<fmmGaAs>("fmmGaAs"),
        modelWindow<frmEEPROM>("frmEEPROM"),
        modelWindow<frmEEPROMP>("frmEEPROMP"),
        modelWindow<frmvlsi>("frmvlsi"),
        modelWindow<frmHYB>("frmHYB"),
        // Discrete semiconductors (MIL-HDBK-217F section 6).
        modelWindow<frmtr1>("frmtr1"),
        modelWindow<frmtr2>("frmtr2"),
        modelWindow<frmtr4>("frmtr4"),
        modelWindow<frmtr5>("frmtr5"),
        modelWindow<frmtr6>("frmtr6"),
        modelWindow<frmtr7>("frmtr7"),
        modelWindow<frmtr8>("frmtr8"),
        modelWindow<frmD1>("frmD1"),
        modelWindow<frmD2>("frmD2"),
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
