#pragma once
// The part-stress windows of coils (MIL-HDBK-217F 11.2), relays (13.2),
// connections (17.1), printed circuit board connectors (15.2) and
// interconnection assemblies with plated through holes (16.1). The menu opens
// the coil and relay windows from their one-item lists and the three others
// from its buttons; none of them reads a menu type.
#include "core/partstress/partstressform.h"

// Coils: lambda_b from the hot-spot temperature, construction, quality and
// environment factors.
class frmcoils : public PartStressForm {
    Q_OBJECT
public:
    frmcoils();

    float qualityFactor = 0;
    float constructionFactor = 0;
    float baseFailureRate = 0;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLineEdit *txtHST_ = nullptr;
    QLabel *lblfr_ = nullptr;
};

// Solid state and time delay relays: lambda_b by relay type.
class frmrel : public PartStressForm {
    Q_OBJECT
public:
    frmrel();

    float qualityFactor = 0;
    float baseFailureRate = 0;
    QString relayType;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override { return relayType; }

private:
    QLineEdit *txtn_ = nullptr;
};

// Connections of all assemblies but those with plated through holes.
class frmPSMconnection : public PartStressForm {
    Q_OBJECT
public:
    frmPSMconnection();

    float qualityFactor = 0;
    float baseFailureRate = 0;
    QString connectionType;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override { return connectionType; }

private:
    QLineEdit *txtNumC_ = nullptr;
};

// Printed circuit board connectors. The environment factor is read at
// "Calculate" from the table of the chosen quality class.
class frmPSMconnector : public PartStressForm {
    Q_OBJECT
public:
    frmPSMconnector();

    QString chosenQuality;
    float matingUnmatingFactor = 0;
    float connectorTemperatureRiseDetermination = 0;
    float baseFailureRate = 0;
    float activePinsFactor = 0;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;

private:
    QLineEdit *txtn_ = nullptr;
};

// Interconnection assemblies with plated through holes.
class frmPSMinter : public PartStressForm {
    Q_OBJECT
public:
    frmPSMinter();

    float genericFailureRate = 0;
    float complexityFactor = 0;
    float qualityFactor = 0;
    QString chosenTechnology;

protected:
    void declare(QWidget *body) override;
    std::optional<double> computeRate() override;
    std::optional<QString> subType() const override { return chosenTechnology; }

private:
    QLineEdit *txtN_ = nullptr;
    QLineEdit *txtN1_ = nullptr;
    QLineEdit *txtN2_ = nullptr;
};
