#pragma once
// Reading typed numbers and writing numbers for labels.
#include <QString>
#include <QStringList>
#include <optional>

// The number with which the text begins, after every "," has become ".".
// Blanks are passed over; a text that does not begin with a number reads 0.
// A magnitude beyond the double range reads as infinity.
double readDecimal(const QString &text);

// The same leading-number reading without the comma replacement: counts and
// the few values that are read as typed ("3,5" reads 3).
double readCount(const QString &text);

// The number that readDecimal / readCount read, or no value where the text
// does not begin with one (empty, letters, "nan", "inf", digits of another
// script, a lone sign or point).
std::optional<double> leadingDecimal(const QString &text);
std::optional<double> leadingCount(const QString &text);

// The locale's conversion of the whole text to a single-precision number
// (blanks at either end apart); a text that is not one finite number
// ("inf", "nan", a magnitude beyond single precision) reads 0.
float readLocale(const QString &text);
// True when the locale's conversion reads the whole text (blanks at either
// end apart) as one finite number: a text that readLocale reads, not as 0
// for want of a number.
bool isLocaleNumber(const QString &text);

// True when the whole text, blanks at either end apart, is one number (point
// or comma as the decimal separator) that is finite in single precision.
// "inf", "nan", "", "x" and "3x" are not numeric.
bool isNumeric(const QString &text);

// The whole text, blanks at either end apart, read as one number with a point
// as the decimal separator (as a data source writes it); no value when any
// part of it is not. A magnitude beyond the double range reads as infinity.
std::optional<double> readWholeNumber(const QString &text);

// The short text form of a number: single precision as C's %.7G, double
// precision as %.15G, always with a point as the decimal separator.
QString shortText(float value);
QString shortText(double value);

enum class Precision { Single, Double };
// The longest short texts of a precision, in the exponent and the plain
// form: a label that holds them holds any number of that precision.
QStringList longestShortTexts(Precision precision);

// Left (or top) edge, in twips, that centres a window of the given extent on a
// screen of the given extent: the difference halved, remainder dropped.
int centredEdgeTwips(long long screenTwips, long long windowTwips);
