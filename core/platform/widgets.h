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
// What a box is as wide as: the longest value a user sensibly types into it.
enum class BoxHolds {
    Count,       // a count of a few digits
    Temperature, // degrees, with a decimal or two
    Single,      // a decimal of single precision
    Double,      // a decimal of double precision
};
// Fixes the box's width to what it asks for the longest sensible text of
// what it holds (frame and margins included).
void fitBoxTo(QLineEdit *box, BoxHolds holds);
// Fixes the box's width to show `text` whole (frame and margins included).
void fitBoxToText(QLineEdit *box, const QString &text);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);
PickList *makePickList(QWidget *parent, const char *name);
// A sunken label that shows a computed or read value, wide enough for any
// number of the precision it shows (a field's own text: Double).
QLabel *makeValueLabel(QWidget *parent, const char *name, Precision shows = Precision::Single);
