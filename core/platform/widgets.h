#pragma once
// Small constructors for the controls of a window: each control carries its
// object name so that it can be found by name.
#include "core/platform/form.h"
#include "core/platform/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text = QString());
QLineEdit *makeBox(QWidget *parent, const char *name);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);
PickList *makePickList(QWidget *parent, const char *name);
// A sunken label that shows a computed or read value, wide enough for any
// number of the precision it shows (a field's own text: Double).
QLabel *makeValueLabel(QWidget *parent, const char *name, Precision shows = Precision::Single);
