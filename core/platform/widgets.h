#pragma once
// Small constructors for the controls of a window: each control carries its
// object name so that it can be found by name.
#include "core/platform/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString());
QLineEdit *makeBox(QWidget *parent, const char *name);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);
PickList *makePickList(QWidget *parent, const char *name);
// A sunken label that shows a computed or read value.
QLabel *makeValueLabel(QWidget *parent, const char *name);
