#pragma once
// The end of the parts count method: the six class totals and the failure
// rate of the printed circuit board.
#include "core/platform/form.h"

class Frm_total : public Form {
    Q_OBJECT
public:
    Frm_total();

protected:
    void buildControls(QWidget *body) override;
    void onLoad() override;
    void onUnload() override;
};
