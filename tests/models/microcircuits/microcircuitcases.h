#pragma once
// The microcircuit windows' case table.
#include "tests/support/windowcases.h"

namespace windowcases {

// Package types of the C2 list.
inline const char *const hermetic =
    "Hermetic:SMT Surface Mount Technology;DIPs w/Solder or Weld Seal, Pin Grid Array(PGA)";
inline const char *const glass = "DIPs with Glass Seal";
inline const char *const flatpack = "Flatpacks with Axial Leads on 50 Mil Centers";
inline const char *const cans = "Cans";
inline const char *const nonhermetic = "Nonhermetic: DIPs, PGA, SMT(Leaded and Nonleaded)";

// The menu's keys of some windows.
inline const char *const m1Key = "Bipolar and MOS Devices  Digital and Linear  Gate Logic Arrays";
inline const char *const flotoxKey = "Flash, NMOS and EEPROM-FLOTOX";
inline const char *const texturedKey = "Flash, NMOS and EEPROM-Textured Polysilicon type";
inline const char *const vlsiKey = "VHSIC/VHSIC-LIKE and VLSI CMOS";

// The eight windows of the menu's microcircuit list, each with its part in
// environment GF.
const QList<WindowCase> &microcircuitWindows();
// Those windows and the hybrid window of the menu's button, which shows its
// result and records nothing.
extern const CaseTable microcircuitTable;

} // namespace windowcases
