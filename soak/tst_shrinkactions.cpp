// The shrinking of a failing action list: what is left still fails, and no action it keeps
// could go as well.
#include "soak/soakcommon.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace plimso::soak;

namespace {

// Fails while the list holds every needed action, as often as it is needed.
bool holdsAll(const std::vector<int> &actions, const QList<int> &needed) {
    return std::all_of(needed.begin(), needed.end(), [&](int action) {
        return std::count(actions.begin(), actions.end(), action) >= needed.count(action);
    });
}

// Whether the list is the other one with actions left out, the rest in their order.
bool isPartOf(const std::vector<int> &list, const QList<int> &of) {
    auto next = of.begin();
    for (int action : list) {
        next = std::find(next, of.end(), action);
        if (next == of.end())
            return false;
        ++next;
    }
    return true;
}

QList<int> upTo(int last) {
    QList<int> actions(last + 1);
    std::iota(actions.begin(), actions.end(), 0);
    return actions;
}

} // namespace

class TestShrinkActions : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyWhatTheFailureNeeds_data();
    void keepsOnlyWhatTheFailureNeeds();
};

void TestShrinkActions::keepsOnlyWhatTheFailureNeeds_data() {
    QTest::addColumn<QList<int>>("actions");
    QTest::addColumn<QList<int>>("needed");
    QTest::addColumn<QList<int>>("shortest");
    QTest::newRow("two actions far apart") << upTo(9) << QList<int>{3, 7} << QList<int>{3, 7};
    QTest::newRow("two of a long list") << upTo(99) << QList<int>{97, 3} << QList<int>{3, 97};
    QTest::newRow("one action") << upTo(9) << QList<int>{0} << QList<int>{0};
    QTest::newRow("the last action") << upTo(9) << QList<int>{9} << QList<int>{9};
    QTest::newRow("failing whatever is left") << upTo(9) << QList<int>{} << QList<int>{};
    QTest::newRow("a single action, failing without it")
        << QList<int>{4} << QList<int>{} << QList<int>{};
    QTest::newRow("order kept") << QList<int>{7, 1, 3} << QList<int>{3, 7} << QList<int>{7, 3};
    QTest::newRow("an action needed twice")
        << QList<int>{5, 1, 5, 2, 5} << QList<int>{5, 5} << QList<int>{5, 5};
    QTest::newRow("every action needed") << upTo(5) << upTo(5) << upTo(5);
}

void TestShrinkActions::keepsOnlyWhatTheFailureNeeds() {
    QFETCH(QList<int>, actions);
    QFETCH(QList<int>, needed);
    QFETCH(QList<int>, shortest);
    bool onlyParts = true;
    const std::vector<int> shrunk = shrinkActions<int>(
        std::vector<int>(actions.begin(), actions.end()), [&](const std::vector<int> &list) {
            onlyParts = onlyParts && isPartOf(list, actions);
            return holdsAll(list, needed);
        });
    QCOMPARE(QList<int>(shrunk.begin(), shrunk.end()), shortest);
    // Replays try the failing list with actions left out, never with any added or moved.
    QVERIFY(onlyParts);
}

QTEST_MAIN(TestShrinkActions)
#include "tst_shrinkactions.moc"
