#pragma once
// Variable nonwirewound and composition resistors (MIL-HDBK-217F 9.13 to
// 9.15).
#include "models/resistors/resistorform.h"

// Variable composition, RV (9.14).
class frmr12 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr12();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};

// Variable nonwirewound, RJ/RJR (9.13).
class frmr15 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr15();

protected:
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
};

// Variable nonwirewound film (RVC) and film precision (RQ) (9.15): one window,
// the style picked in `cmbstyle`.
class frmr13 : public VariableResistorForm {
    Q_OBJECT
public:
    frmr13();

    QString chosenStyle;

protected:
    PickList *addStyleList(QWidget *fb) override;
    QString temperatureRefusal(double t) const override;
    float baseRate(double t, double s) const override;
    float partRate(double n) const override;
    std::optional<QString> subType() const override { return chosenStyle; }
};
