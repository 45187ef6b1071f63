#include <QtTest>

#include <array>
#include <map>

#include "game/rules/Urteil.h"
#include "support/Draws.h"

namespace {

constexpr int eighth = drawCount / 8;
constexpr int quarter = drawCount / 4;

using Counts = std::array<int, 3>;

}  // namespace

Q_DECLARE_METATYPE(Counts)

namespace {

// How many of all draws give each value.
template <class Decide>
std::map<int, int> countAll(Decide decide) {
    std::array<int, 32> byValue{};  // every value here lies in 0..31
    for (int k = 0; k < drawCount; ++k) {
        ++byValue.at(static_cast<std::size_t>(decide(drawAt(k))));
    }
    std::map<int, int> counts;
    for (std::size_t value = 0; value < byValue.size(); ++value) {
        if (byValue[value] != 0) {
            counts[static_cast<int>(value)] = byValue[value];
        }
    }
    return counts;
}

// How many draws give a threshold above the rank, i.e. believe an announcement of it.
int believing(const std::map<int, int>& thresholds, int rank) {
    int count = 0;
    for (const auto& [t, n] : thresholds) {
        if (rank < t) {
            count += n;
        }
    }
    return count;
}

}  // namespace

class DecisionsTest : public QObject {
    Q_OBJECT

private slots:
    // The left opponent believes the human's announcement by its rank with 1, 7/8, 5/8, 3/8,
    // 1/8, 0. The true halves of the draw (u = 3/8 and 7/8) round down to an even threshold, so
    // 62 and 64 are believed by one draw in 2^24 less than the fraction.
    void theLeftBelievesTheHumanByRank_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("believed");
        QTest::newRow("31") << 0 << drawCount;
        QTest::newRow("54") << 8 << drawCount;
        QTest::newRow("61: 7/8") << 9 << 7 * eighth;
        QTest::newRow("62: 5/8") << 10 << 5 * eighth - 1;
        QTest::newRow("63: 3/8") << 11 << 3 * eighth;
        QTest::newRow("64: 1/8") << 12 << eighth - 1;
        QTest::newRow("65: never") << 13 << 0;
        QTest::newRow("5er Pasch: never") << 18 << 0;
    }
    void theLeftBelievesTheHumanByRank() {
        static const std::map<int, int> thresholds = countAll(schwelle_links);
        QFETCH(int, rank);
        QFETCH(int, believed);
        QCOMPARE(believing(thresholds, rank), believed);
    }

    // An opponent believes another's announcement of 62 or less always, 63 with 3/4, 64 with
    // 1/4 (one draw less: u = 3/4 rounds down to 12) and 65 or more never.
    void anOpponentBelievesAnotherByRank_data() {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("believed");
        QTest::newRow("62") << 10 << drawCount;
        QTest::newRow("63: 3/4") << 11 << 3 * quarter;
        QTest::newRow("64: 1/4") << 12 << quarter - 1;
        QTest::newRow("65: never") << 13 << 0;
    }
    void anOpponentBelievesAnotherByRank() {
        static const std::map<int, int> thresholds = countAll(schwelle_gegner);
        QFETCH(int, rank);
        QFETCH(int, believed);
        QCOMPARE(believing(thresholds, rank), believed);
    }

    // A bluff lands one, two or three ranks above the claim with 1/4, 1/2, 1/4; the two halves
    // of the draw go to the even rank, so their single draws move with the claim's parity.
    void aBluffLandsJustAboveTheClaim_data() {
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<Counts>("counts");
        QTest::newRow("over 64: 65, 1er Pasch, 2er Pasch")
            << 12 << Counts{quarter, 2 * quarter + 1, quarter - 1};
        QTest::newRow("over 42: 43, 51, 52") << 3 << Counts{quarter + 1, 2 * quarter - 1, quarter};
    }
    void aBluffLandsJustAboveTheClaim() {
        QFETCH(int, vorgabe);
        QFETCH(Counts, counts);
        const auto v = static_cast<std::int16_t>(vorgabe);
        const std::map<int, int> expected{
            {vorgabe + 1, counts[0]}, {vorgabe + 2, counts[1]}, {vorgabe + 3, counts[2]}};
        QCOMPARE(countAll([v](float u) { return bluff(v, u); }), expected);
    }

    // The thresholds switch exactly at the halves, which go to the even neighbour.
    void thresholdsSwitchAtTheHalves_data() {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("opponent");
        QTest::newRow("0") << 0.0f << 9 << 11;
        QTest::newRow("1/8") << 0.125f << 10 << 11;
        QTest::newRow("just below 1/4") << drawAt(quarter - 1) << 10 << 11;
        QTest::newRow("1/4") << 0.25f << 10 << 12;
        QTest::newRow("3/8") << 0.375f << 10 << 12;
        QTest::newRow("just above 3/8") << drawAt(3 * eighth + 1) << 11 << 12;
        QTest::newRow("5/8") << 0.625f << 12 << 12;
        QTest::newRow("3/4") << 0.75f << 12 << 12;
        QTest::newRow("just above 3/4") << drawAt(3 * quarter + 1) << 12 << 13;
        QTest::newRow("7/8") << 0.875f << 12 << 13;
        QTest::newRow("just above 7/8") << drawAt(7 * eighth + 1) << 13 << 13;
        QTest::newRow("largest draw") << drawAt(drawCount - 1) << 13 << 13;
    }
    void thresholdsSwitchAtTheHalves() {
        QFETCH(float, u);
        QFETCH(int, left);
        QFETCH(int, opponent);
        QCOMPARE(schwelle_links(u), left);
        QCOMPARE(schwelle_gegner(u), opponent);
    }
};

QTEST_MAIN(DecisionsTest)
#include "test_decisions.moc"
