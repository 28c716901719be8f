#pragma once
// Reading a field of the data source: as a factor of the handbook, as a
// single-precision number, as text.
#include <QString>
#include <QVariant>
#include <optional>

// The message for a field that is null or not a number, naming the table and
// the key of its row.
void reportNotNumber(const QString &table, const QString &column, const QString &key);

// A field read as a factor of the handbook: a finite single-precision number
// of at least 0 (a factor of 0 is one). A field that is null or not a number,
// and one below 0, which no handbook table holds, cannot be used: reported,
// naming the table, the column and the key of its row, and no value. Every
// factor that the windows and the part-count steps read comes through here.
std::optional<float> readFactor(const QVariant &field, const QString &table, const QString &column,
                                const QString &key);

// Checked conversion of a field to a finite single-precision number, of any
// sign.
std::optional<float> toSingle(const QVariant &value);
// The field as text, whatever type the driver gives it.
QString fieldText(const QVariant &value);
