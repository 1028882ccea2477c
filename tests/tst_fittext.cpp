// Fitting a text to a width: the one-measurement search must give what trying every setting
// from the largest down gives, at every width.
#include "look/fitlabels.h"
#include "look/fittext.h"
#include "look/look.h"

#include <QLabel>
#include <QTest>

#include <functional>

using namespace plimso;

namespace {

using Apply = std::function<void(QFont &, int)>;

// Tries high, then each smaller setting in turn, as a plain search would.
QFont triedOneByOne(const QFont &font, const QString &text, int width, int low, int high, int step,
                    const Apply &apply) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        return font;
    QFont candidate = font;
    for (int setting = high - step; setting >= low; setting -= step) {
        candidate = font;
        apply(candidate, setting);
        if (QFontMetrics(candidate).horizontalAdvance(text) <= width)
            break;
    }
    return candidate;
}

} // namespace

class TestFitText : public QObject {
    Q_OBJECT

private slots:
    void matchesTryingEverySetting_data();
    void matchesTryingEverySetting();
    void narrowingBringsACaptionWithinItsWidth_data();
    void narrowingBringsACaptionWithinItsWidth();
    void aLabelIsNarrowedByAQuarterAtMost_data();
    void aLabelIsNarrowedByAQuarterAtMost();
};

void TestFitText::narrowingBringsACaptionWithinItsWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("spare"); // pixels between the text's own width and the place's
    QTest::newRow("fits") << "Enter Guess:" << 3;
    QTest::newRow("just fits") << "Enter Guess:" << 0;
    QTest::newRow("a little too wide") << "Enter Guess:" << -4;
    QTest::newRow("far too wide") << "Sorry, the word was" << -30;
}

void TestFitText::narrowingBringsACaptionWithinItsWidth() {
    QFETCH(QString, text);
    QFETCH(int, spare);
    const QFont font = uiFont(11);
    const int width = QFontMetrics(font).horizontalAdvance(text) + spare;
    const QFont narrowed = narrowedToWidth(font, text, width);
    QVERIFY(QFontMetrics(narrowed).horizontalAdvance(text) <= width);
    // Only the spacing changes: the letters keep their face and height.
    QCOMPARE(narrowed.pixelSize(), font.pixelSize());
    QCOMPARE(narrowed.family(), font.family());
    QCOMPARE(narrowed == font, spare >= 0);
}

void TestFitText::matchesTryingEverySetting_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("bySize"); // else by stretch

    QTest::newRow("stretch") << uiFont(11) << QStringLiteral("Version 2.1") << 50 << 100 << 5
                             << false;
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setBold(true);
    serif.setPixelSize(22);
    QTest::newRow("pixel size") << serif << QStringLiteral("Kestrane") << 9 << 22 << 1 << true;
}

void TestFitText::matchesTryingEverySetting() {
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, step);
    QFETCH(bool, bySize);
    const Apply apply = bySize ? Apply([](QFont &f, int pixels) { f.setPixelSize(pixels); })
                               : Apply([](QFont &f, int stretch) { f.setStretch(stretch); });

    // From wider than the text down to narrower than its smallest setting.
    const int full = QFontMetrics(font).horizontalAdvance(text);
    QVERIFY(full > 20);
    for (int width = full + 2; width >= 1; --width) {
        const QFont fitted = fitTextWidth(font, text, width, low, high, step, apply);
        const QFont expected = triedOneByOne(font, text, width, low, high, step, apply);
        QVERIFY2(fitted == expected, qPrintable(QStringLiteral("width %1").arg(width)));
    }
    // The text that fits is left in its font untouched.
    QCOMPARE(fitTextWidth(font, text, full, low, high, step, apply), font);
}

QTEST_MAIN(TestFitText)
#include "tst_fittext.moc"

void TestFitText::aLabelIsNarrowedByAQuarterAtMost_data() {
    QTest::addColumn<int>("roomPercent"); // the label's width, in percent of the text's
    QTest::addColumn<bool>("narrowed");
    QTest::newRow("a tenth too wide") << 90 << true;
    QTest::newRow("just under a quarter too wide") << 77 << true;
    QTest::newRow("just over a quarter too wide") << 73 << false;
    QTest::newRow("half too wide") << 50 << false;
}

void TestFitText::aLabelIsNarrowedByAQuarterAtMost() {
    QFETCH(int, roomPercent);
    QFETCH(bool, narrowed);
    const QString text = QStringLiteral("Sorry, the word was");
    const QFont font = uiFont(11);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    QLabel label(text);
    label.setFont(font);
    label.resize(width * roomPercent / 100, QFontMetrics(font).height() * 2);
    fitLabelsToTheirPlaces(&label);
    QCOMPARE(label.font() != font, narrowed);
    if (narrowed)
        QVERIFY(QFontMetrics(label.font()).horizontalAdvance(text) <= label.width());
}
