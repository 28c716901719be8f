#pragma once
// Fixed resistor windows besides the composition one (MIL-HDBK-217F 9.2 to
// 9.8): film, power film, film network, wirewound and thermistor.
#include "models/resistors/resistorform.h"

// Fixed film, RL/RLR and RN (9.2). "Back" leaves this window open.
class frmR2 : public FixedResistorForm {
    Q_OBJECT
public:
    frmR2();

    QString chosenStyle;

protected:
    PickList *addStyleList(QWidget *fb) override;
    QString temperatureRefusal(double t) const override;
    float baseRate(double t, double s) const override;
    double partRate(double n) override;
    std::optional<QString> subType() const override { return chosenStyle; }
};

// Fixed film power, RD (9.3); λp kept in double precision.
class frmr3 : public FixedResistorForm {
    Q_OBJECT
public:
    frmr3();

protected:
    float baseRate(double t, double s) const override;
    double partRate(double n) override;
};

// Network fixed film, RZ (9.4): a case-temperature factor instead of a base
// failure rate; λp kept in double precision.
class frmr4 : public ResistorForm {
    Q_OBJECT
public:
    frmr4();

    float temperatureFactor = 0; // πT

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLabel *lblpt = nullptr;
};

// Fixed wirewound, accurate, RB/RBR (9.5); λp kept in double precision.
class frmr5 : public FixedResistorForm {
    Q_OBJECT
public:
    frmr5();

protected:
    float baseRate(double t, double s) const override;
    double partRate(double n) override;
};

// Thermistor, RTH (9.8): the base failure rate is read by type.
class frmr8 : public ResistorForm {
    Q_OBJECT
public:
    frmr8();

    QString chosenStyle;       // the type
    float baseFailureRate = 0; // λb of the type

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override { return chosenStyle; }
};
