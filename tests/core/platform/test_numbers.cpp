// Reading typed numbers, the numeric test and the short text form.
#include "core/platform/numbers.h"

#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a text with what readDecimal and readCount read from it. The two columns
    // differ only where a comma appears: readDecimal takes the comma as a point, while readCount
    // ends the number there. So "3,5" reads 3.5 and 3, and "0,5" reads 0.5 and 0. A text that does
    // not begin with a number reads 0 in both.
    void readers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("decimal");
        QTest::addColumn<double>("count");
        QTest::newRow("comma is a point for decimals") << "0,5" << 0.5 << 0.0;
        QTest::newRow("0,45") << "0,45" << 0.45 << 0.0;
        QTest::newRow("3,5") << "3,5" << 3.5 << 3.0;
        // readCount keeps the fraction after a point, so 2.5 stays 2.5 instead of becoming a whole
        // number.
        QTest::newRow("2.5 counts unrounded") << "2.5" << 2.5 << 2.5;
        QTest::newRow("trailing letters") << "3x" << 3.0 << 3.0;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("letters") << "x" << 0.0 << 0.0;
        QTest::newRow("leading blanks") << "  12" << 12.0 << 12.0;
        QTest::newRow("sign") << "-3" << -3.0 << -3.0;
        QTest::newRow("exponent E") << "1E-3" << 1e-3 << 1e-3;
        // D is taken as an exponent letter like E, so "2D2" is 2 × 10² = 200.
        QTest::newRow("exponent D") << "2D2" << 200.0 << 200.0;
        // An E with no digits after it is not part of the number; the readers stop before it, so
        // "4E" reads 4.
        QTest::newRow("exponent without digits") << "4E" << 4.0 << 4.0;
        // Only the first point belongs to the number, so "1.2.3" stops at the second point and
        // reads 1.2.
        QTest::newRow("second point ends") << "1.2.3" << 1.2 << 1.2;
        QTest::newRow("bare point") << "." << 0.0 << 0.0;
        // Four hundred zeros after the point put the 1 at 10^-401, below the smallest positive
        // double, so the value underflows to 0 without an exponent being involved.
        QTest::newRow("underflow without exponent")
            << QString("0." + QString(400, '0') + "1") << 0.0 << 0.0;
        // An exponent too large for any integer type still reads as infinity, and its negative
        // twin below reads as 0, rather than as whatever a wrapped exponent would give.
        QTest::newRow("exponent beyond every integer")
            << "12e99999999999999999999" << std::numeric_limits<double>::infinity()
            << std::numeric_limits<double>::infinity();
        QTest::newRow("negative exponent beyond every integer")
            << "0.0001e-99999999999999999999" << 0.0 << 0.0;
        // A 1 followed by 400 zeros is 10^400, past the double maximum of about 1.8 × 10^308, so
        // both readers give infinity.
        QTest::newRow("overflow without exponent") << QString("1" + QString(400, '0'))
                                                   << std::numeric_limits<double>::infinity()
                                                   << std::numeric_limits<double>::infinity();
    }
    void readers()
    {
        QFETCH(QString, text);
        QFETCH(double, decimal);
        QFETCH(double, count);
        QCOMPARE(readDecimal(text), decimal);
        QCOMPARE(readCount(text), count);
    }

    // The leading number that readDecimal and readCount read, or none where
    // the text does not begin with a number; beyond the double range it is
    // infinite.
    void leadingNumbers_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        // A NaN never equals a read value, so the check below treats it as a marker for an empty
        // optional instead of comparing it.
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("decimal"); // NaN: no number
        QTest::addColumn<double>("count");
        QTest::newRow("3x") << "3x" << 3.0 << 3.0;
        QTest::newRow("175,9") << "175,9" << 175.9 << 175.0;
        // leadingDecimal takes the leading comma as a point and reads 0.5, while leadingCount
        // finds no digit before the comma and gives no number.
        QTest::newRow(",5") << ",5" << 0.5 << none;
        QTest::newRow("empty") << "" << none << none;
        QTest::newRow("blanks") << "  " << none << none;
        QTest::newRow("letters") << "abc" << none << none;
        // Spelled-out nan and inf are refused as letters, even though the C library's strtod would
        // accept them.
        QTest::newRow("nan") << "nan" << none << none;
        QTest::newRow("inf") << "inf" << none << none;
        QTest::newRow("-inf") << "-inf" << none << none;
        // Digits outside ASCII, fullwidth or Arabic-Indic, are not taken as digits, so these texts
        // hold no number.
        QTest::newRow("fullwidth 12") << QString::fromUtf8("\uFF11\uFF12") << none << none;
        QTest::newRow("Arabic-Indic 12") << QString::fromUtf8("\u0661\u0662") << none << none;
        QTest::newRow("sign alone") << "-" << none << none;
        QTest::newRow("point alone") << "." << none << none;
        // A symbol before the digits means the text does not begin with a number, although digits
        // follow it.
        QTest::newRow("symbol") << "#12" << none << none;
        QTest::newRow("exponent beyond every integer") << "12e99999999999999999999" << inf << inf;
        QTest::newRow("negative overflow") << "-1e400" << -inf << -inf;
        // leadingDecimal takes the comma as a point, and the whole 1.5e400 overflows to infinity;
        // leadingCount stops at the comma and reads 1.
        QTest::newRow("overflow after a comma") << "1,5e400" << inf << 1.0;
        // 1e39 lies past single precision but within double range, so these readers keep it; the
        // locale reader and isNumeric refuse it.
        QTest::newRow("1e39 is a double") << "1e39" << 1e39 << 1e39;
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, decimal);
        QFETCH(double, count);
        // The lambda reads a NaN expectation as "no number" and requires an empty optional. Any
        // other expectation requires a value equal to it.
        const auto check = [](std::optional<double> read, double expected) {
            if (std::isnan(expected)) {
                QVERIFY(!read);
            } else {
                QVERIFY(read);
                QCOMPARE(*read, expected);
            }
        };
        check(leadingDecimal(text), decimal);
        // A failing QVERIFY or QCOMPARE inside the lambda returns only from the lambda. So the
        // test checks the failure flag itself and stops, instead of running later checks on top of
        // the first failure.
        if (QTest::currentTestFailed()) return;
        check(leadingCount(text), count);
        if (QTest::currentTestFailed()) return;
        // The plain readers read 0 where there is no number.
        QCOMPARE(readDecimal(text), std::isnan(decimal) ? 0.0 : decimal);
        QCOMPARE(readCount(text), std::isnan(count) ? 0.0 : count);
    }

    // The locale's conversion reads "inf", "nan" and a magnitude beyond single
    // precision as no number.
    void localeReaderReadsFiniteNumbersOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        // 3.4e38 lies just under the float maximum of about 3.40282 × 10^38, so it is a number;
        // 1e39 lies above it.
        QTest::newRow("3.4e38") << "3.4e38" << true;
        QTest::newRow("inf") << "inf" << false;
        QTest::newRow("-inf") << "-inf" << false;
        QTest::newRow("nan") << "nan" << false;
        QTest::newRow("1e39") << "1e39" << false;
        QTest::newRow("-1e39") << "-1e39" << false;
        QTest::newRow("exponent beyond every integer") << "12e99999999999999999999" << false;
    }
    void localeReaderReadsFiniteNumbersOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        // isLocaleNumber and readLocale follow QLocale's default, so the C locale is made the
        // default here for the point separator, and the old default is set back at the end.
        const QLocale old;
        QLocale::setDefault(QLocale::c());
        QCOMPARE(isLocaleNumber(text), number);
        // Even for a text it refuses, readLocale returns a finite value, and for those texts that
        // value is exactly 0.
        QVERIFY(std::isfinite(readLocale(text)));
        if (!number) QCOMPARE(readLocale(text), 0.0f);
        QLocale::setDefault(old);
    }

    void readersIgnoreTheLocale()
    {
        // The program runs under the user's locale; a point is still a point.
        // A German locale writes numbers with a decimal comma.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("the locale de_DE.UTF-8 is not installed on this machine (scripts/deps.sh generates it)");
        // This confirms that the C library really uses a comma now. The point checks below then
        // prove the readers ignore LC_NUMERIC, instead of passing under a locale that uses a point
        // anyway.
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(readDecimal(QStringLiteral("0.25")), 0.25);
        QCOMPARE(readCount(QStringLiteral("2.5")), 2.5);
        QVERIFY(isNumeric(QStringLiteral("1.5E3")));
        QCOMPARE(shortText(0.75f), QStringLiteral("0.75"));
        QCOMPARE(shortText(0.125), QStringLiteral("0.125"));
        // Both the C library's locale and QLocale's default go back to C, so later tests start
        // from a point separator.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(QLocale::c());
    }

    void numericTest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        // Accepted: surrounding blanks, a lone leading sign, a point or a comma at either end, and
        // an exponent so negative that the value underflows to 0.
        for (const char *t : {"12", "-3", "0.5", "0,5", "1E-3", " 7 ", "+2", "5.", ".5", "3.4E38",
                              "0.0001e-99999999999999999999"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        // Refused: trailing letters, spelled-out infinities, an E without digits, a comma followed
        // by a point, magnitudes past the float maximum, inner blanks, a doubled sign, hex, a
        // leading newline, and an overflowing exponent.
        for (const char *t : {"", " ", "x", "3x", "inf", "nan", "INF", "1E", "1,2.3", "1e39",
                              "-1e39", "1 2", "--1", "0x10", "\n4", "12e99999999999999999999"})
            QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t) << false;
    }
    void numericTest()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(isNumeric(text), numeric);
    }

    // The locale's conversion reads the locale's separator only.
    void localeNumber()
    {
        const QLocale old;
        QLocale::setDefault(QLocale::c());
        QVERIFY(isLocaleNumber(" 2.5 "));
        QCOMPARE(readLocale("2.5"), 2.5f);
        // Under the C locale a comma is no separator, so "2,5" is refused. Under the German
        // default below, the comma is accepted and the point refused.
        QVERIFY(!isLocaleNumber("2,5"));
        QVERIFY(!isLocaleNumber(""));
        QVERIFY(!isLocaleNumber("3x"));
        QVERIFY(isLocaleNumber("0"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(isLocaleNumber("2,5"));
        QCOMPARE(readLocale("2,5"), 2.5f);
        QVERIFY(!isLocaleNumber("2.5"));
        QLocale::setDefault(old);
    }

    void shortForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3.0 << true << "3";
        QTest::newRow("0.75") << 0.75 << true << "0.75";
        // Small magnitudes turn to E notation with seven significant digits and a signed two-digit
        // exponent: 3.772542e-5 shows as 3.772542E-05.
        QTest::newRow("exponent") << 3.772542e-5 << true << "3.772542E-05";
        // A float shows seven significant digits and a double fifteen, so 1/3 gives 0.3333333 and
        // 0.333333333333333.
        QTest::newRow("single rounds to 7") << 1.0 / 3.0 << true << "0.3333333";
        QTest::newRow("double keeps 15") << 1.0 / 3.0 << false << "0.333333333333333";
        // 12345678 has eight digits, more than single precision shows, so it turns to E notation
        // rounded to seven: 1.234568E+07.
        QTest::newRow("large") << 12345678.0 << true << "1.234568E+07";
        QTest::newRow("zero") << 0.0 << true << "0";
        QTest::newRow("negative") << -2.5 << false << "-2.5";
    }
    void shortForm()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, text);
        // The single column picks the float overload through the cast, so each row tests the
        // precision it names.
        QCOMPARE(single ? shortText(float(value)) : shortText(value), text);
    }

    void centring_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("edge");
        // The expected edge is half the difference between screen and window: (800 − 500) / 2 =
        // 150.
        QTest::newRow("800 and 500") << 800 << 500 << 150;
        // Half of 75 is cut to the whole number 37.
        QTest::newRow("difference 75") << 575 << 500 << 37;
        // A window 101 wider than the screen gives −101 / 2, cut toward zero to −50.
        QTest::newRow("101 wider than the screen") << 800 << 901 << -50;
    }
    void centring()
    {
        QFETCH(int, screen);
        QFETCH(int, window);
        QFETCH(int, edge);
        QCOMPARE(centredEdgeTwips(screen, window), edge);
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
