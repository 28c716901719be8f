#pragma once
// What every resistor model window shares: the environment factor of the
// resistor models (PSM_RESISTORS by the menu's resistor type), the quality and
// resistance-range lists, and the boxes for the number of parts, the power
// stress and the temperature with their checks on leaving.
#include "core/partstressform.h"
#include "core/runvalues.h"

class ResistorForm : public PartStressForm {
    Q_OBJECT
public:
    ResistorForm(const QString &className, const QString &caption, Precision precision)
        : PartStressForm(className, caption,
                         EnvironmentSource::byType(QStringLiteral("PSM_RESISTORS"), QStringLiteral("type"),
                                                   QStringLiteral("PE"), resistorType),
                         precision)
    {
    }

    // The frame "pQ": quality list `cmbq` and its factor label `lblq`.
    PickList *addQualityFrame(QWidget *body, const QString &table, float &factor, bool arms);
    // The frame "pR": resistance-range list `cmbpr` and `lblpr`.
    PickList *addRangeFrame(QWidget *body, const QString &table, float &factor, bool arms,
                            const QString &caption = QStringLiteral("Resistance Range (ohms)"));
    // Ambient temperature box `txtt` from 0 to `limit`.
    QLineEdit *addTemperatureBox(QWidget *frame, double limit,
                                 const QString &caption = QStringLiteral("Ambient Temperature"));
    // Power stress box `txts` from 0 to 0.9.
    QLineEdit *addStressBox(QWidget *frame, bool armsOnLeave = false,
                            const QString &caption =
                                QStringLiteral("Ratio of Operating Power to Rated Power"));
};
