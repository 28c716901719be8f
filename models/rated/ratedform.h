#pragma once
// What the resistor and capacitor windows share beyond the part-stress
// contract: a base failure rate that follows the temperature `txtt` and the
// stress `txts` typed into frame "fb", shown in `lblfr`, and the rated
// temperature of the chosen style, which refuses at "Calculate" a
// temperature that the box accepts but the style is not rated for.
#include "core/partstress/partstressform.h"

#include <QPointer>

class RatedForm : public PartStressForm {
    Q_OBJECT
public:
    using PartStressForm::PartStressForm;

protected:
    // Temperature box `txtt` from 0 to `limit`, or with the window's tests.
    QLineEdit *addTemperatureBox(QWidget *frame, double limit,
                                 const QString &caption = QStringLiteral("Ambient Temperature"));
    QLineEdit *addTemperatureBox(QWidget *frame, std::vector<BoxTest> tests, const QString &caption);
    // The power stress box `txts` from 0 to 0.9.
    QLineEdit *addStressBox(QWidget *frame, const QString &caption, bool armsOnLeave);
    // The base failure rate `lblfr` after its caption, with its unit label
    // where `unit` is not empty; held at the given precision.
    QLabel *addBaseRateLabel(QWidget *frame, const QString &unit = QStringLiteral("Failures/mil Hours"),
                             const QString &caption = QStringLiteral("Base Failure Rate"),
                             Precision shows = Precision::Single);
    // "Calculate" checks: the number of parts, then T and S where the window has them.
    void requireBoxes(const QString &countMessage);
    // Values typed, read again by "Calculate".
    double temperature() const;
    double stress() const;
    // Shows a computed base failure rate in `lblfr` and returns it.
    float showBaseRate(float value);
    double showBaseRate(double value);
    // A temperature that the box accepts but the chosen style is not rated
    // for: the refusal's text, or empty.
    virtual QString temperatureRefusal(double /*t*/) const { return QString(); }
    // Shows the refusal of the typed temperature, if any, and puts the focus
    // in `txtt`; true when refused.
    bool temperatureRefused(OnRefusal onRefusal = OnRefusal::Keep);

private:
    // The controls of the current opening.
    QPointer<QLineEdit> txtt_;
    QPointer<QLineEdit> txts_;
    QPointer<QLabel> lblfr_;
};
