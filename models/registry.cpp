/*
 * Lists every model window of the part-stress method as one table. Each row is made by
 * modelWindow<T> from a menu place and, for windows picked from a list, the data source's type
 * text. Rows given only a place, such as Hybrids and the three connection rows, take no key. The
 * menu compares a pick with the keys in row order, so reordering rows within a list changes which
 * row a pick finds first. No key may be retyped or tidied, because the compare is exact. For
 * example, the gate-array key keeps its double blanks, and the coil and relay keys stay lowercase.
 */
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

// A list's rows stand in the order in which the menu compares its keys with
// a pick; a key is the data source's type text, exactly (case and blanks
// count).
const std::vector<ModelWindow> &modelWindows()
{
    using enum MenuPlace;
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the reference that is returned stays valid. Within the resistor list, the rows follow the
    // menu's compare order and not the class names: frmr15 stands before frmr12, and frmr11 comes
    // last.
    static const std::vector<ModelWindow> windows = {
        // Resistors (MIL-HDBK-217F section 9).
        modelWindow<frmR1>(Resistors, "Fixed Composition"),
        modelWindow<frmR2>(Resistors, "Fixed Film"),
        modelWindow<frmr3>(Resistors, "Fixed Film Power"),
        modelWindow<frmr4>(Resistors, "Network Fixed Film"),
        modelWindow<frmr5>(Resistors, "Fixed Wirewound"),
        modelWindow<frmr8>(Resistors, "Thermistor"),
        modelWindow<frmr9>(Resistors, "Variable Wirewound"),
        modelWindow<frmr10>(Resistors, "Variable Wirewound Precision"),
        modelWindow<frmr15>(Resistors, "Variable Nonwirewound"),
        modelWindow<frmr12>(Resistors, "Variable Composition"),
        modelWindow<frmr13>(Resistors, "Variable Nonwirewound Film and Precision"),
        modelWindow<frmr14>(Resistors, "Variable Wirewound Power"),
        modelWindow<frmr11>(Resistors, "Variable Wirewound Semiprecision"),
        // Capacitors (MIL-HDBK-217F section 10).
        modelWindow<frmC1>(Capacitors, "Fixed Paper By-Pass"),
        modelWindow<frmC2>(Capacitors, "Fixed Paper Feed-Through"),
        modelWindow<frmc3>(Capacitors, "Fixed Paper and Plastic Film"),
        modelWindow<frmc4>(Capacitors, "Fixed Metallized Paper-Plastic and Plastic"),
        modelWindow<frmC5>(Capacitors, "Fixed Plastic and Metallized Plastic"),
        modelWindow<frmc6>(Capacitors, "Fixed Super-Metallized Plastic"),
        modelWindow<frmc7>(Capacitors, "Fixed Mica"),
        modelWindow<frmc8>(Capacitors, "Fixed Mica Button"),
        modelWindow<frmc9>(Capacitors, "Fixed Glass"),
        modelWindow<frmc10>(Capacitors, "Fixed Ceramic General Purpose"),
        modelWindow<frmc11>(Capacitors, "Fixed Ceramic Temperature Compensating and Chip"),
        modelWindow<frmc12>(Capacitors, "Fixed Electrolytic Tantalum Solid"),
        modelWindow<frmc13>(Capacitors, "Fixed Electrolytic Tantalum Non-Solid"),
        modelWindow<frmc14>(Capacitors, "Fixed Electrolytic Aluminum"),
        modelWindow<frmc15>(Capacitors, "Fixed Electrolytic (Dry) Aluminum"),
        modelWindow<frmc16>(Capacitors, "Variable Ceramic"),
        modelWindow<frmc17>(Capacitors, "Variable Piston Type"),
        modelWindow<frmc18>(Capacitors, "Variable Air Trimmer"),
        modelWindow<frmc19>(Capacitors, "Variable and Fixed Gas or Vacuum"),
        // Microcircuits and hybrids (MIL-HDBK-217F section 5).
        modelWindow<frmM1>(Microcircuits, "Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays"),
        modelWindow<frmM2>(Microcircuits, "PLA and PAL"),
        modelWindow<frmM3>(Microcircuits, "Microprocessors"),
        modelWindow<fmmGaAs>(Microcircuits, "GaAs MMIC and Digital Devices"),
        modelWindow<frmvlsi>(Microcircuits, "VHSIC/VHSIC-LIKE and VLSI CMOS"),
        modelWindow<frmEEPROM>(Microcircuits, "Flash, NMOS and EEPROM-FLOTOX"),
        modelWindow<frmEEPROMP>(Microcircuits, "Flash, NMOS and EEPROM-Textured Polysilicon type"),
        modelWindow<frmROM>(Microcircuits, "ROM, PROM, UVEPROM, SRAM and DRAM"),
        modelWindow<frmHYB>(Hybrids),
        // Discrete semiconductors (MIL-HDBK-217F section 6).
        modelWindow<frmtr1>(Transistors, "Transistors, Low frequency, Bipolar -NPN and PNP"),
        modelWindow<frmtr2>(Transistors, "Transistors, Low Frequency, SI FET -MOSFET/JFET"),
        modelWindow<frmtr4>(Transistors, "Transistors, Unijunction"),
        modelWindow<frmtr5>(Transistors, "Transistors, Low Noise, High Frequene, Bipolar"),
        modelWindow<frmtr6>(Transistors, "Transistors, High Power, High Frequency, Bipolar"),
        modelWindow<frmtr7>(Transistors, "Transistors, High Frequency, GaAs FET"),
        modelWindow<frmtr8>(Transistors, "Transistors, High frequency, Si FET"),
        modelWindow<frmD1>(Diodes, "High Frequency (Microwave, RF)"),
        modelWindow<frmD2>(Diodes, "Low Frequency"),
        // Coils, relays, connectors, interconnection assemblies and
        // connections (MIL-HDBK-217F sections 11.2, 13.2, 15.2, 16.1, 17.1).
        modelWindow<frmcoils>(Coils, "coils"),
        modelWindow<frmrel>(Relays, "relays"),
        modelWindow<frmPSMconnector>(Connectors),
        modelWindow<frmPSMconnection>(Connections),
        modelWindow<frmPSMinter>(Interconnections),
    };
    // Every call returns the same table; no caller gets a copy.
    return windows;
}
