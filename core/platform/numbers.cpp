#include "core/platform/numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The decimal exponent written from `from` on (optional sign, digits), held
// within +-10^12: beyond that every mantissa gives 0 or infinity alike, and
// the sum with the mantissa's own exponent cannot overflow.
long long saturatedExponent(const std::string &number, std::size_t from)
{
    constexpr long long limit = 1'000'000'000'000LL;
    bool negative = false;
    if (from < number.size() && (number[from] == '+' || number[from] == '-')) negative = number[from++] == '-';
    long long exponent = 0;
    for (; from < number.size() && number[from] >= '0' && number[from] <= '9'; ++from)
        exponent = std::min(limit, exponent * 10 + (number[from] - '0'));
    return negative ? -exponent : exponent;
}

// Locale-independent conversion of a well-formed decimal text; a magnitude
// beyond the double range gives infinity, one below it gives 0.
double toDouble(const std::string &number)
{
    double value = 0.0;
    const char *first = number.data();
    const char *last = first + number.size();
    const bool negative = first != last && *first == '-';
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small: the decimal exponent of the first
        // significant digit tells which.
        const auto e = number.find('e');
        const std::string mantissa = number.substr(0, e);
        long long exponent = e == std::string::npos ? 0 : saturatedExponent(number, e + 1);
        const auto point = mantissa.find('.');
        const auto firstDigit = mantissa.find_first_of("123456789");
        const long long pointAt = point == std::string::npos ? (long long)mantissa.size() : (long long)point;
        if (firstDigit != std::string::npos)
            exponent += (long long)firstDigit < pointAt ? pointAt - (long long)firstDigit - 1
                                                        : pointAt - (long long)firstDigit;
        const bool tiny = exponent < 0;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) value = -value;
    }
    (void)ptr;
    return value;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Reads the leading number of a text as a typed-value reader does: blanks are
// passed over anywhere, then a sign, digits with one decimal point and an
// exponent (E or D, optional sign, digits); reading stops at the first other
// character. No value where no digit comes before that character.
std::optional<double> readLeadingNumber(const QString &text)
{
    std::string digits;
    int i = 0;
    const int n = int(text.size());
    auto skipBlanks = [&] { while (i < n && isBlank(text[i])) ++i; };
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') digits += '-';
        ++i;
    }
    bool anyDigit = false, point = false;
    for (;; ++i) {
        skipBlanks();
        if (i >= n) break;
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        int j = i + 1;
        std::string exponent = "e";
        while (j < n && isBlank(text[j])) ++j;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += char(text[j++].unicode());
        bool expDigits = false;
        for (;; ++j) {
            while (j < n && isBlank(text[j])) ++j;
            if (j < n && text[j].isDigit() && text[j].unicode() < 128) {
                exponent += char(text[j].unicode());
                expDigits = true;
            } else {
                break;
            }
        }
        if (expDigits) digits += exponent;
    }
    return toDouble(digits);
}

QString formatGeneral(double value, int precision)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::general, precision);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    return text.toUpper();
}

} // namespace

std::optional<double> leadingDecimal(const QString &text)
{
    QString pointed = text;
    pointed.replace(u',', u'.');
    return readLeadingNumber(pointed);
}

std::optional<double> leadingCount(const QString &text) { return readLeadingNumber(text); }

double readDecimal(const QString &text) { return leadingDecimal(text).value_or(0.0); }

double readCount(const QString &text) { return leadingCount(text).value_or(0.0); }

namespace {

// The whole text, blanks at either end apart, read as one number: a sign,
// digits with one decimal separator (a point, or also a comma), and an
// exponent (E or D, optional sign, digits). No value when any other character
// is left.
std::optional<double> readWholeText(const QString &text, bool commaToo)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    qsizetype i = from;
    std::string number;
    if (i < to && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') number += '-';
        ++i;
    }
    bool anyDigit = false, separator = false;
    for (; i < to; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            number += char(c.unicode());
            anyDigit = true;
        } else if ((c == u'.' || (commaToo && c == u',')) && !separator) {
            number += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < to && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        number += 'e';
        ++i;
        if (i < to && (text[i] == u'+' || text[i] == u'-')) number += char(text[i++].unicode());
        bool expDigits = false;
        for (; i < to && text[i].isDigit() && text[i].unicode() < 128; ++i) {
            number += char(text[i].unicode());
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != to) return std::nullopt;
    return toDouble(number);
}

} // namespace

bool isNumeric(const QString &text)
{
    const std::optional<double> value = readWholeText(text, true);
    return value && std::isfinite(*value) && std::fabs(*value) <= std::numeric_limits<float>::max();
}

std::optional<double> readWholeNumber(const QString &text) { return readWholeText(text, false); }

QString shortText(float value) { return formatGeneral(double(value), 7); }

QString shortText(double value) { return formatGeneral(value, 15); }

QStringList longestShortTexts(Precision precision)
{
    if (precision == Precision::Single)
        return {QStringLiteral("-8.888888E-38"), QStringLiteral("-0.0008888888")};
    return {QStringLiteral("-8.88888888888888E-308"), QStringLiteral("-0.000888888888888888")};
}

int centredEdgeTwips(long long screenTwips, long long windowTwips)
{
    // Integer division truncates toward zero, as the window placement does.
    return int((screenTwips - windowTwips) / 2);
}

namespace {
std::optional<float> localeNumber(const QString &text)
{
    bool ok = false;
    const float value = QLocale().toFloat(text.trimmed(), &ok);
    // The locale's conversion also reads "inf" and "nan".
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace

float readLocale(const QString &text) { return localeNumber(text).value_or(0.0f); }

bool isLocaleNumber(const QString &text) { return localeNumber(text).has_value(); }
