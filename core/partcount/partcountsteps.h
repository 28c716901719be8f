#pragma once
// The six steps of the parts count method, in the order of the chain:
// resistors, capacitors, transistors, connectors, connections and
// interconnection assemblies with plated through holes.
#include "core/partcount/partcountstep.h"

// The window that the last step's "NEXT" shows: the summary of the class
// totals (partcountsummary.h), which closes the steps when it closes.
void setPartCountEnd(FormRef end);

class frmVokar1 : public PartCountStep {
    Q_OBJECT
public:
    frmVokar1();
};

class frmVokar2 : public PartCountStep {
    Q_OBJECT
public:
    frmVokar2();
};

class FrmTR : public PartCountStep {
    Q_OBJECT
public:
    FrmTR();
};

class FrmVokarconnectors : public PartCountStep {
    Q_OBJECT
public:
    FrmVokarconnectors();
};

class Frmcon : public PartCountStep {
    Q_OBJECT
public:
    Frmcon();
};

class FrmVokar6 : public PartCountStep {
    Q_OBJECT
public:
    FrmVokar6();
};
