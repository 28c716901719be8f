#pragma once
// The transistor and diode windows' case table.
#include "tests/support/windowcases.h"

namespace windowcases {

// The menu's keys of the windows.
inline const QString lowFrequencyBipolar = "Transistors, Low frequency, Bipolar -NPN and PNP";
inline const QString lowFrequencySiFet = "Transistors, Low Frequency, SI FET -MOSFET/JFET";
inline const QString unijunction = "Transistors, Unijunction";
inline const QString lowNoise = "Transistors, Low Noise, High Frequene, Bipolar";
inline const QString highPower = "Transistors, High Power, High Frequency, Bipolar";
inline const QString gaasFet = "Transistors, High Frequency, GaAs FET";
inline const QString highFrequencySiFet = "Transistors, High frequency, Si FET";
inline const QString highFrequencyDiode = "High Frequency (Microwave, RF)";
inline const QString lowFrequencyDiode = "Low Frequency";

// The seven transistor windows, then the two diode windows, each with its
// part in environment GF.
const QList<WindowCase> &transistorWindows();
const QList<WindowCase> &diodeWindows();
const QList<WindowCase> &semiconductorWindows();
extern const CaseTable semiconductorTable;

} // namespace windowcases
