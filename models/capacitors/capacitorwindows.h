#pragma once
// The nineteen capacitor model windows (MIL-HDBK-217F section 10), each one
// declaration of CapacitorForm.
#include "models/capacitors/capacitorform.h"

// 10.1, paper, by-pass (CP, CA)
class frmC1 : public CapacitorForm {
    Q_OBJECT
public:
    frmC1();
};

// 10.2, paper and plastic, feed-through (CZ, CZR)
class frmC2 : public CapacitorForm {
    Q_OBJECT
public:
    frmC2();
};

// 10.3, paper and plastic film (CPV, CQ, CQR)
class frmc3 : public CapacitorForm {
    Q_OBJECT
public:
    frmc3();
};

// 10.4, metallized paper, paper-plastic and plastic (CH, CHR)
class frmc4 : public CapacitorForm {
    Q_OBJECT
public:
    frmc4();
};

// 10.5, plastic and metallized plastic (CFR)
class frmC5 : public CapacitorForm {
    Q_OBJECT
public:
    frmC5();
};

// 10.6, super-metallized plastic (CRH)
class frmc6 : public CapacitorForm {
    Q_OBJECT
public:
    frmc6();
};

// 10.7, mica (CM, CMR)
class frmc7 : public CapacitorForm {
    Q_OBJECT
public:
    frmc7();
};

// 10.8, mica button (CB)
class frmc8 : public CapacitorForm {
    Q_OBJECT
public:
    frmc8();
};

// 10.9, glass (CY, CYR)
class frmc9 : public CapacitorForm {
    Q_OBJECT
public:
    frmc9();
};

// 10.10, ceramic, general purpose (CK, CKR)
class frmc10 : public CapacitorForm {
    Q_OBJECT
public:
    frmc10();
};

// 10.11, ceramic, temperature compensating and chip (CC, CCR, CDR)
class frmc11 : public CapacitorForm {
    Q_OBJECT
public:
    frmc11();
};

// 10.12, electrolytic, tantalum, solid (CSR)
class frmc12 : public CapacitorForm {
    Q_OBJECT
public:
    frmc12();
};

// 10.13, electrolytic, tantalum, non-solid (CL, CLR)
class frmc13 : public CapacitorForm {
    Q_OBJECT
public:
    frmc13();
};

// 10.14, electrolytic, aluminum oxide (CU, CUR)
class frmc14 : public CapacitorForm {
    Q_OBJECT
public:
    frmc14();
};

// 10.15, electrolytic (dry), aluminum oxide (CE)
class frmc15 : public CapacitorForm {
    Q_OBJECT
public:
    frmc15();
};

// 10.16, variable, ceramic (CV)
class frmc16 : public CapacitorForm {
    Q_OBJECT
public:
    frmc16();
};

// 10.17, variable, piston type (PC)
class frmc17 : public CapacitorForm {
    Q_OBJECT
public:
    frmc17();
};

// 10.18, variable, air trimmer (CT)
class frmc18 : public CapacitorForm {
    Q_OBJECT
public:
    frmc18();
};

// 10.19, variable and fixed, gas or vacuum (CG)
class frmc19 : public CapacitorForm {
    Q_OBJECT
public:
    frmc19();
};
