#include "core/platform/widgets.h"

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

PickList *makePickList(QWidget *parent, const char *name)
{
    auto *list = new PickList(parent);
    list->setObjectName(QLatin1String(name));
    list->setMinimumContentsLength(12);
    return list;
}

QLabel *makeValueLabel(QWidget *parent, const char *name, Precision shows)
{
    QLabel *label = makeLabel(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // As wide as the label asks to be for the longest text it can be given,
    // frame and indent included, whatever it shows today.
    int width = 0;
    for (const QString &text : longestShortTexts(shows)) {
        label->setText(text);
        width = qMax(width, label->sizeHint().width());
    }
    label->clear();
    label->setMinimumWidth(width);
    return label;
}
