/*
 * Builds the tests that a box runs on its text when the focus leaves it. Each BoxTest holds a
 * predicate that is true when the text fails, with its message, title and what happens to the text
 * on refusal. The compound builders return lists in the order the tests run.
 */
#include "core/partstress/boxtests.h"

#include "core/platform/numbers.h"

#include <cmath>

namespace boxtests {

BoxTest notNumber(OnRefusal onRefusal, const QString &message, Title title)
{
    return {[](const QString &t) { return !isNumeric(t); }, message, std::move(title), onRefusal};
}

BoxTest below(Reader reader, double low, const QString &message, OnRefusal onRefusal, bool refusesBound,
              Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                // With refusesBound the bound itself is refused too. For low 0, the test refuses
                // 0, whereas the plain test passes 0 and refuses -0.5.
                return refusesBound ? !(v > low) : v < low;
            },
            message, std::move(title), onRefusal};
}

BoxTest above(Reader reader, double high, const QString &message, OnRefusal onRefusal, bool refusesBound,
              Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                return refusesBound ? !(v < high) : v > high;
            },
            message, std::move(title), onRefusal};
}

BoxTest outside(Reader reader, double low, double high, const QString &message, OnRefusal onRefusal,
                Title title)
{
    return {[=](const QString &t) {
                const double v = readWith(reader, t);
                return v < low || v > high;
            },
            message, std::move(title), onRefusal};
}

BoxTest number(Reader reader)
{
    return {[reader](const QString &t) {
                // An empty text passes, so the box may be left empty. A number that reads as
                // infinity is refused like a text with no number in it.
                if (t.isEmpty()) return false;
                const std::optional<double> value = numberIn(reader, t);
                return !value || !std::isfinite(*value);
            },
            enterNumber, MsgTitle::Program, OnRefusal::Keep};
}

std::vector<BoxTest> allowEmpty(std::vector<BoxTest> tests)
{
    for (BoxTest &test : tests)
        test.fails = [fails = std::move(test.fails)](const QString &t) {
            return !t.isEmpty() && fails(t);
        };
    return tests;
}

std::vector<BoxTest> count(const QString &notNumberMessage, Reader reader, OnRefusal notPositive)
{
    // The count refuses 0 as well as negatives because refusesBound is set: "0" reads as 0, which
    // is not above 0.
    return {
        below(reader, 0, QStringLiteral("number must be positive"), notPositive, true),
        notNumber(OnRefusal::Empty, notNumberMessage, MsgTitle::Caption),
    };
}

std::vector<BoxTest> range(double low, double high, const QString &message, bool emptyWhenNotNumber)
{
    return {
        notNumber(emptyWhenNotNumber ? OnRefusal::Empty : OnRefusal::Keep),
        outside(Reader::Decimal, low, high, message, OnRefusal::Empty),
    };
}

std::vector<BoxTest> stressRatio()
{
    return range(0, 0.9, QStringLiteral("Input value between 0 and 0.9"), false);
}

std::vector<BoxTest> notNegative(const QString &message, bool emptyWhenNotNumber)
{
    return {
        notNumber(emptyWhenNotNumber ? OnRefusal::Empty : OnRefusal::Keep),
        below(Reader::Decimal, 0, message, OnRefusal::Empty),
    };
}

} // namespace boxtests
