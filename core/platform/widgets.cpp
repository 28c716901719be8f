#include "core/platform/widgets.h"

#include <QHash>
#include <QStyle>

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLineEdit *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

namespace {

// The longest texts a user sensibly types, by what the box holds.
QString longestTyped(BoxHolds holds)
{
    switch (holds) {
    case BoxHolds::Count: return QStringLiteral("888888");
    case BoxHolds::Temperature: return QStringLiteral("-888.88");
    case BoxHolds::Single: return QStringLiteral("-0.8888888");
    case BoxHolds::Double: return QStringLiteral("-0.888888888888888");
    }
    return {};
}

} // namespace

void fitBoxTo(QLineEdit *box, BoxHolds holds) { fitBoxToText(box, longestTyped(holds)); }

void fitBoxToText(QLineEdit *box, const QString &text)
{
    // A box asks for the width of 17 'x' besides its frame and margins; it
    // is given the text's width instead, and a pixel for the cursor.
    const QFontMetrics metrics = box->fontMetrics();
    const int around = box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    box->setFixedWidth(around + metrics.horizontalAdvance(text) + 1);
}

PickList *makePickList(QWidget *parent, const char *name)
{
    auto *list = new PickList(parent);
    list->setObjectName(QLatin1String(name));
    list->setMinimumContentsLength(12);
    return list;
}

namespace {

// The width a sunken value label asks for the longest texts of a precision,
// frame and indent included. Every such label of one font and style asks the
// same, so it is measured once for each.
int valueLabelWidth(QLabel *label, Precision shows)
{
    static QHash<QString, int> widths;
    const QString key = QString::number(int(shows)) + QLatin1Char('/')
                        + QString::number(quintptr(label->style())) + QLatin1Char('/') + label->font().key();
    const auto known = widths.constFind(key);
    if (known != widths.constEnd()) return known.value();
    int width = 0;
    for (const QString &text : longestShortTexts(shows)) {
        label->setText(text);
        width = qMax(width, label->sizeHint().width());
    }
    label->clear();
    widths.insert(key, width);
    return width;
}

} // namespace

QLabel *makeValueLabel(QWidget *parent, const char *name, Precision shows)
{
    QLabel *label = makeLabel(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // As wide as the label asks to be for the longest text it can be given,
    // whatever it shows today.
    label->setMinimumWidth(valueLabelWidth(label, shows));
    return label;
}
