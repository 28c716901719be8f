#include "models/resistors/resistorform.h"

#include <QGroupBox>

PickList *ResistorForm::addQualityFrame(QWidget *body, const QString &table, float &factor, bool arms)
{
    QGroupBox *frame = addFrame(body, "pQ", QStringLiteral("pQ"));
    return addFactorList(frame, "cmbq", QStringLiteral("Quality"),
                         {table, QStringLiteral("quality"), QStringLiteral("pq")}, factor, "lblq",
                         QStringLiteral("Quality Factor"), arms);
}

PickList *ResistorForm::addRangeFrame(QWidget *body, const QString &table, float &factor, bool arms,
                                      const QString &caption)
{
    QGroupBox *frame = addFrame(body, "pR", QStringLiteral("pR"));
    return addFactorList(frame, "cmbpr", caption,
                         {table, QStringLiteral("resrange"), QStringLiteral("pR")}, factor, "lblpr",
                         QStringLiteral("Resistance Factor"), arms);
}

QLineEdit *ResistorForm::addTemperatureBox(QWidget *frame, double limit, const QString &caption)
{
    return addBox(frame, "txtt", caption,
                  boxtests::range(0, limit,
                                  QStringLiteral("Input value between 0 and %1").arg(limit), true));
}

QLineEdit *ResistorForm::addStressBox(QWidget *frame, bool armsOnLeave, const QString &caption)
{
    return addBox(frame, "txts", caption, boxtests::stressRatio(), armsOnLeave);
}
