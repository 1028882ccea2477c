// The built-in word lists and the choice of the secret word.
#include "game/facts.h"
#include "game/words/secretword.h"
#include "game/words/wordlists.h"

#include <QSet>
#include <QTest>

using namespace plimso;

class TestWords : public QObject {
    Q_OBJECT

private slots:
    void listsHoldTheirWords_data();
    void listsHoldTheirWords();
    void listsKeepTheirOrder_data();
    void listsKeepTheirOrder();
    void picksComeFromTheListOfTheLength_data();
    void picksComeFromTheListOfTheLength();
    void splitLeavesLettersBeyondTheLengthEmpty();
};

void TestWords::listsHoldTheirWords_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("five letters") << 5 << 1008;
    QTest::newRow("six letters") << 6 << 993;
    QTest::newRow("seven letters") << 7 << 450;
}

void TestWords::listsHoldTheirWords() {
    QFETCH(int, length);
    QFETCH(int, count);
    const auto list = wordListFor(length);
    QCOMPARE(int(list.size()), count);
    QSet<QString> seen;
    for (std::string_view word : list) {
        const QString text = QString::fromLatin1(word.data(), qsizetype(word.size()));
        QCOMPARE(text.size(), length);
        for (QChar letter : text)
            QVERIFY2(letter >= u'a' && letter <= u'z', qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable("duplicate " + text));
        seen.insert(text);
    }
}

void TestWords::listsKeepTheirOrder_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::newRow("5 first") << 5 << 0 << "abbey";
    QTest::newRow("5 alien before alias") << 5 << 29 << "alien";
    QTest::newRow("5 alias") << 5 << 30 << "alias";
    QTest::newRow("5 last") << 5 << 1007 << "zebra";
    QTest::newRow("6 first") << 6 << 0 << "abacus";
    QTest::newRow("6 sixth") << 6 << 5 << "absent";
    QTest::newRow("6 last") << 6 << 992 << "zipper";
    QTest::newRow("7 first") << 7 << 0 << "abandon";
    QTest::newRow("7 tenth") << 7 << 9 << "account";
    QTest::newRow("7 last") << 7 << 449 << "zoology";
}

void TestWords::listsKeepTheirOrder() {
    QFETCH(int, length);
    QFETCH(int, index);
    QFETCH(QString, word);
    const auto list = wordListFor(length);
    QCOMPARE(QString::fromLatin1(list[std::size_t(index)].data()), word);
}

void TestWords::picksComeFromTheListOfTheLength_data() {
    QTest::addColumn<int>("length");
    for (int length : AllWordLengths)
        QTest::addRow("%d letters", length) << length;
}

void TestWords::picksComeFromTheListOfTheLength() {
    QFETCH(int, length);
    QSet<QString> list;
    for (std::string_view word : wordListFor(length))
        list.insert(QString::fromLatin1(word.data(), qsizetype(word.size())));
    Random random;
    random.seed(12345);
    QSet<QString> picked;
    for (int i = 0; i < 2000; ++i) {
        const QString word = PickSecretWord(random, length);
        QVERIFY2(list.contains(word), qPrintable(word));
        picked.insert(word);
    }
    // Two thousand uniform picks reach far more than a handful of words.
    QVERIFY(picked.size() > 300);
}

void TestWords::splitLeavesLettersBeyondTheLengthEmpty() {
    GameState state;
    state.SecretLetters.fill(QStringLiteral("x"));
    state.SecretWord = QStringLiteral("stone");
    SplitSecretWord(state, 5);
    const std::array<QString, 7> five{"s", "t", "o", "n", "e", "", ""};
    QCOMPARE(state.SecretLetters, five);
    state.SecretWord = QStringLiteral("letter");
    SplitSecretWord(state, 6);
    const std::array<QString, 7> six{"l", "e", "t", "t", "e", "r", ""};
    QCOMPARE(state.SecretLetters, six);
}

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
