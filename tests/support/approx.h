#pragma once
// A computed value against one worked by hand: equal to a relative 1e-6
// unless said otherwise, and the two values for a failure message.
#include <QByteArray>
#include <QTest>
#include <cmath>

inline bool closeTo(double actual, double expected, double relative = 1e-6)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

inline QByteArray describe(double actual, double expected)
{
    return QByteArray("got ") + QByteArray::number(actual, 'g', 12) + ", expected "
           + QByteArray::number(expected, 'g', 12);
}

// Fails the test unless `actual` is within a relative 1e-6 of `expected`.
#define QVERIFY_CLOSE(actual, expected)                                                        \
    do {                                                                                       \
        const double a_ = (actual), e_ = (expected);                                           \
        QVERIFY2(closeTo(a_, e_), describe(a_, e_));                                           \
    } while (false)
