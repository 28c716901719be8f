/*
 * Builds each of the nineteen capacitor windows by passing one designated-initializer description
 * to CapacitorForm: the window's class name, captions, quality table and the names of its boxes,
 * lists, buttons and result label. Nothing is computed here. The constructors differ only in which
 * fields they set, and a field left out takes the default of the description type. The .window
 * text is the class name that capacitorModel matches exactly against a row of capacitorModels(),
 * so casing such as frmC1 against frmc3 must stay as written.
 */
#include "models/capacitors/capacitorwindows.h"

// Each window's texts and control names; its constants, styles and ratings
// are its row of capacitorModels().

// ---------------------------------------------------------------------------
// Paper and plastic film (10.1 to 10.6): λb held in double precision.

frmC1::frmC1()
    : CapacitorForm({.window = "frmC1",
                     .caption = "Fixed Paper By-Pass",
                     .qualityTable = "CPQ_1",
                     .armedByQuality = true,
                     .styleList = "cmbst",
                     .styleCaption = "STYLE",
                     .temperatureKeptWhenNotNumber = true,
                     .capacitanceBox = "txtcap",
                     .capacitanceLabel = "lblcap",
                     .capacitanceCaption = "Capacitance C(microF)",
                     .count = "txtnC1",
                     .calculate = "cmdcalc1",
                     .back = "cmdb1",
                     .result = "lblresc1",
                     .resultUnit = ""})
{
}

// C++20 designated initializers must follow the member order of the description type, or the code
// does not compile. A field added here therefore goes between its neighbours in that order, as
// frmC1 shows with .count, .calculate, .back, .result and .resultUnit. The stress caption bounds
// S, the operating to rated voltage ratio in (S/S0)^n, to 0.1 through 0.9.
frmC2::frmC2()
    : CapacitorForm({.window = "frmC2",
                     .caption = "Fixed Paper Feed-Through",
                     .qualityTable = "CPQ_2",
                     .armedByQuality = false,
                     .styleList = "cmbchar",
                     .styleCaption = "Characteristics",
                     .stressCaption = "Ratio of Operating to Rating Voltage (0.1<=S<=0.9)",
                     .count = "txtnC2",
                     .calculate = "cmdcalc2",
                     .result = "lblresc2"})
{
}

// The unit in the capacitance caption is the unit of C in piCV = a * C^b, so the caption and the
// model row's constants must agree on microF.
frmc3::frmc3()
    : CapacitorForm({.window = "frmc3",
                     .caption = "Fixed Paper and Plastic Film",
                     .qualityTable = "CPQ_3",
                     .armedByQuality = false,
                     .temperatureCaption = "Ambient Temperature ",
                     .capacitanceCaption = "Capacitance C(microF)",
                     .count = "txtnc3",
                     .calculate = "cmdcalc3",
                     .result = "lblresc3",
                     .calculateText = "Calculate "})
{
}

// The paper and plastic windows caption C in microF, while the mica to ceramic windows below use
// pF. There, 0.01 microF must be typed as 10000 pF, and a value typed in the wrong unit shifts
// piCV by a factor of (10^6)^b.
frmc4::frmc4()
    : CapacitorForm({.window = "frmc4",
                     .caption = "Fixed Metallized Paper Paper-Plastic and Plastic",
                     .qualityTable = "CPQ_4",
                     .armedByQuality = false,
                     .capacitanceCaption = "Capacitance C(microF)",
                     .count = "txtnc4",
                     .calculate = "cmdcalc4",
                     .result = "lblresc4"})
{
}

// Shares quality table CPQ_56 with frmc6, so a change to that table moves piQ for both windows.
frmC5::frmC5()
    : CapacitorForm({.window = "frmC5",
                     .caption = "Fixed Plastic and Metallized Plastic",
                     .qualityTable = "CPQ_56",
                     .armedByQuality = false,
                     .styleCaption = "Characteristic",
                     .capacitanceCaption = "Capacitance C (MicroF)",
                     .count = "txtnC5",
                     .calculate = "cmdcalc5",
                     .result = "lblresc5"})
{
}

// Only this window sets capacitanceNotPositive and capacitanceEmptiedWhenNotNumber.
// capacitanceFactor gives 0 for C = 0, which would zero the part rate, and the text carried here
// asks for a value above 0.
frmc6::frmc6()
    : CapacitorForm({.window = "frmc6",
                     .caption = "Fixed Super-Metallized plastic",
                     .qualityTable = "CPQ_56",
                     .armedByQuality = true,
                     .temperatureBoundedOnLeaving = true,
                     .capacitanceNotPositive = "Input value >0",
                     .capacitanceEmptiedWhenNotNumber = true,
                     .count = "txtnC6",
                     .calculate = "cmdcalc6",
                     .result = "lblresC6"})
{
}

// ---------------------------------------------------------------------------
// Mica, glass and ceramic (10.7 to 10.11): capacitance in pF.

frmc7::frmc7()
    : CapacitorForm({.window = "frmc7",
                     .caption = "Fixed Mica",
                     .qualityTable = "CPQ_7",
                     .armedByQuality = false,
                     .capacitanceCaption = "Capacitance C (pF)",
                     .count = "txtnc7",
                     .calculate = "cmdcalc7",
                     .result = "lblresc7",
                     .stressBesideTemperature = true,
                     .resultBelowButtons = true})
{
}

// frmc7 to frmc11 are the only windows that set stressBesideTemperature and resultBelowButtons, so
// a layout change for the mica, glass and ceramic group means editing all five.
frmc8::frmc8()
    : CapacitorForm({.window = "frmc8",
                     .caption = "Fixed Mica Button",
                     .qualityTable = "CPQ_8",
                     .armedByQuality = false,
                     .capacitanceCaption = "Capacitance C (pF)",
                     .count = "txtnc8",
                     .calculate = "cmdcalc8",
                     .result = "lblresc8",
                     .stressBesideTemperature = true,
                     .resultBelowButtons = true})
{
}

// Shares CPQ_910 with frmc10. It is one of three windows that set resultUnit, with frmC1 and
// frmc18.
frmc9::frmc9()
    : CapacitorForm({.window = "frmc9",
                     .caption = "Fixed Glass",
                     .qualityTable = "CPQ_910",
                     .armedByQuality = false,
                     .stressCaption = "Ratio of Operating to Rated Voltage (0.1<=s<=0.9)",
                     .capacitanceCaption = "Capacitance C(pF)",
                     .count = "txtnc9",
                     .calculate = "cmdcalc9",
                     .result = "lblresc9",
                     .resultUnit = "Failure/mil Hours",
                     .stressBesideTemperature = true,
                     .resultBelowButtons = true})
{
}

// qualityFrameLeft is set only here and in frmc11.
frmc10::frmc10()
    : CapacitorForm({.window = "frmc10",
                     .caption = "Fixed Ceramic General Purpose",
                     .qualityTable = "CPQ_910",
                     .armedByQuality = true,
                     .capacitanceCaption = "Capacitance C (pF)",
                     .qualityCaption = "Qualiy",
                     .qualityFrameLeft = true,
                     .count = "txtnc10",
                     .calculate = "cmdcalc10",
                     .result = "lblresc10",
                     .stressBesideTemperature = true,
                     .resultBelowButtons = true})
{
}

// CPQ_11_13 is read by this window alone among these constructors, because frmc12 and frmc13 name
// CPQ_12 and CPQ_13.
frmc11::frmc11()
    : CapacitorForm({.window = "frmc11",
                     .caption = "Fixed Ceramic Temperature Compensating and Chip",
                     .qualityTable = "CPQ_11_13",
                     .armedByQuality = true,
                     .capacitanceCaption = "Capacitance C(pF)",
                     .qualityFrameLeft = true,
                     .count = "txtnc11",
                     .calculate = "cmdcalc11",
                     .result = "lblresc11",
                     .stressBesideTemperature = true,
                     .resultBelowButtons = true})
{
}

// ---------------------------------------------------------------------------
// Electrolytic (10.12 to 10.15).

frmc12::frmc12()
    : CapacitorForm({.window = "frmc12",
                     .caption = "Fixed Electrolytic Tantalum Solid",
                     .qualityTable = "CPQ_12",
                     .armedByQuality = true,
                     .capacitanceCaption = "Capacitance C(microF)",
                     .extra = CapacitorExtraList{"pSR", "cmbr", "Circuit Resistance CR(ohms/volt)", "cirres",
                                                 "cres", "pSR", "lblr", "Series Resistance Factor",
                                                 " Choise Circuit Resistance"},
                     .count = "txtnc12",
                     .calculate = "cmdcalc12",
                     .result = "lblresc12"})
{
}

// The extra list's first text, pC, matches the piC of the part-rate product, just as pSR in frmc12
// and pCF in frmc19 match piSR and piCF. These three windows are the only ones with an extra list,
// and each list carries one optional factor.
frmc13::frmc13()
    : CapacitorForm({.window = "frmc13",
                     .caption = "Fixed Electrolytic Tantalum Non-Solid",
                     .qualityTable = "CPQ_13",
                     .armedByQuality = false,
                     // Without a construction type the failure rate would be 0.
                     .extra = CapacitorExtraList{"pC", "cmbtype", "Construction Type", "confact", "ctype", "pc",
                                                 "lbltype", "Construction Factor", " Choise construction type"},
                     .count = "txtnc13",
                     .calculate = "cmdcalc13",
                     .result = "lblresc13"})
{
}

// The leanest description here: besides captions and the quality table it names only the count
// box, calculate button and result label.
frmc14::frmc14()
    : CapacitorForm({.window = "frmc14",
                     .caption = "Fixed Electrolytic Aluminum",
                     .qualityTable = "CPQ_14",
                     .armedByQuality = false,
                     .count = "txtnc14",
                     .calculate = "cmdcalc14",
                     .result = "lblresc14"})
{
}

// Shares CPQ_15_17 with frmc17, so editing that table changes piQ for both an electrolytic window
// and a variable window.
frmc15::frmc15()
    : CapacitorForm({.window = "frmc15",
                     .caption = "Fixed Electrolytic (Dry) Aluminum",
                     .qualityTable = "CPQ_15_17",
                     .armedByQuality = true,
                     .baseRateUnit = "",
                     .capacitanceFactorCaption = "Capacitance  Factor",
                     .count = "txtnc15",
                     .calculate = "cmdcalc15",
                     .result = "lblresc15"})
{
}

// ---------------------------------------------------------------------------
// Variable and gas or vacuum (10.16 to 10.19): no capacitance factor.

frmc16::frmc16()
    : CapacitorForm({.window = "frmc16",
                     .caption = "Variable Ceramic",
                     .qualityTable = "CPQ_16",
                     .armedByQuality = false,
                     .styleCaption = "Styles",
                     .count = "txtnc16",
                     .calculate = "cmdcalc16",
                     .result = "lblresc16"})
{
}

// Like the other 10.16 to 10.19 windows it sets no capacitance caption, in line with their lack of
// a capacitance factor.
frmc17::frmc17()
    : CapacitorForm({.window = "frmc17",
                     .caption = "Variable Piston Type",
                     .qualityTable = "CPQ_15_17",
                     .armedByQuality = false,
                     .baseRateCaption = "Base Faliure Rate",
                     .count = "txtnc17",
                     .calculate = "cmdcalc17",
                     .result = "lblresc17"})
{
}

// Among the variable windows only this one sets armedByQuality to true.
frmc18::frmc18()
    : CapacitorForm({.window = "frmc18",
                     .caption = "Variable Air Trimmer",
                     .qualityTable = "CPQ_18",
                     .armedByQuality = true,
                     .qualityFactorCaption = "Qualiy Factor",
                     .count = "txtnc18",
                     .calculate = "cmdcalc18",
                     .result = "lblresc18",
                     .resultUnit = "Filures/mil Hours"})
{
}

// styleMissing is set only here. capacitorRating returns nullptr for a chosen text that matches no
// style exactly, and this is the text given for that case.
frmc19::frmc19()
    : CapacitorForm({.window = "frmc19",
                     .caption = "Variable and Fixed GAs or Vacuum",
                     .qualityTable = "CPQ_19",
                     .armedByQuality = false,
                     .styleMissing = " Choise style",
                     .extra = CapacitorExtraList{"pCF", "cmbCF", "Configuration", "conffact", "conf", "pcf", "lblcf",
                                                 "Configuration Factor", " Choise configuration"},
                     .count = "txtnc19",
                     .calculate = "cmdcalc19",
                     .result = "lblresc19"})
{
}
