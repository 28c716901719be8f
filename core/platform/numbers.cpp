#include "core/platform/numbers.h"

#include <QLocale>

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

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
        long long exponent = e == std::string::npos ? 0 : std::atoll(number.c_str() + e + 1);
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
// character.
double readLeadingNumber(const QString &text)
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
    if (!anyDigit) return 0.0;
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

double readDecimal(const QString &text)
{
    QString pointed = text;
    pointed.replace(u',', u'.');
    return readLeadingNumber(pointed);
}

double readCount(const QString &text) { return readLeadingNumber(text); }

bool isNumeric(const QString &text)
{
    // Blanks at either end are passed over, as the readers pass them over.
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    const QString t = text.mid(from, to - from);
    int i = 0;
    const int n = int(t.size());
    std::string number;
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-') number += '-';
        ++i;
    }
    bool anyDigit = false, separator = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            number += char(c.unicode());
            anyDigit = true;
        } else if ((c == u'.' || c == u',') && !separator) {
            number += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        number += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) number += char(t[i++].unicode());
        bool expDigits = false;
        for (; i < n && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            number += char(t[i].unicode());
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != n) return false;
    const double value = toDouble(number);
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

QString shortText(float value) { return formatGeneral(double(value), 7); }

QString shortText(double value) { return formatGeneral(value, 15); }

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
    if (!ok) return std::nullopt;
    return value;
}
} // namespace

float readLocale(const QString &text) { return localeNumber(text).value_or(0.0f); }

bool isLocaleNumber(const QString &text) { return localeNumber(text).has_value(); }
