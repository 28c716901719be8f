// A sunken value label is as wide as the longest number of its precision,
// measured in the label's own font: labels of one font share one width, and
// a label in another font is measured anew.
#include "core/platform/widgets.h"
#include "tests/support/uidriver.h"

namespace {

// What a label of this frame and font asks for the text.
int askedWidth(const QLabel *label, const QString &text)
{
    QLabel probe(text);
    probe.setFont(label->font());
    probe.setFrameStyle(label->frameStyle());
    return probe.sizeHint().width();
}

int longestWidth(const QLabel *label, Precision shows)
{
    int width = 0;
    for (const QString &text : longestShortTexts(shows)) width = qMax(width, askedWidth(label, text));
    return width;
}

} // namespace

class TestValueLabels : public QObject {
    Q_OBJECT
private slots:
    void widthOfTheLongestNumberInTheLabelsFont_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<int>("firstPoints");
        QTest::addColumn<int>("secondPoints");
        // Each row its own sizes, so that no row finds another's measure.
        QTest::newRow("single, small then large") << int(Precision::Single) << 9 << 21;
        QTest::newRow("single, large then small") << int(Precision::Single) << 23 << 10;
        QTest::newRow("double, small then large") << int(Precision::Double) << 11 << 25;
        QTest::newRow("double, large then small") << int(Precision::Double) << 27 << 12;
    }
    void widthOfTheLongestNumberInTheLabelsFont()
    {
        QFETCH(int, precision);
        QFETCH(int, firstPoints);
        QFETCH(int, secondPoints);
        const auto shows = Precision(precision);
        QWidget first, second;
        QFont font = first.font();
        font.setPointSize(firstPoints);
        first.setFont(font);
        font.setPointSize(secondPoints);
        second.setFont(font);

        QLabel *a = makeValueLabel(&first, "a", shows);
        QLabel *b = makeValueLabel(&second, "b", shows);
        QLabel *c = makeValueLabel(&first, "c", shows);
        for (QLabel *label : {a, b, c}) {
            QCOMPARE(label->minimumWidth(), longestWidth(label, shows));
            QVERIFY(label->text().isEmpty());
        }
        QVERIFY(b->minimumWidth() != a->minimumWidth());
    }
};

VOKAR_TEST_MAIN(TestValueLabels)
#include "test_valuelabels.moc"
