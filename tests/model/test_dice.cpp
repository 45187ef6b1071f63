#include <QtTest>

#include "model/Dice.h"
#include "support/Draws.h"
#include "support/ScriptedRandom.h"

class DiceTest : public QObject {
    Q_OBJECT

private slots:
    // Halves go to the even neighbour, everything else to the nearest whole number.
    void roundingSendsHalvesToTheEvenNeighbour_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5") << 0.5 << 0;
        QTest::newRow("1.5") << 1.5 << 2;
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
        QTest::newRow("9.5") << 9.5 << 10;
        QTest::newRow("10.5") << 10.5 << 10;
        QTest::newRow("11.5") << 11.5 << 12;
        QTest::newRow("12.5") << 12.5 << 12;
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("-1.5") << -1.5 << -2;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("2.5001") << 2.5001 << 3;
    }
    void roundingSendsHalvesToTheEvenNeighbour() {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    // A result beyond 16 bits is an overflow error, not a wrapped number.
    void roundingRefusesValuesBeyondSixteenBits() {
        QCOMPARE(roundHalfEven(32767.4), 32767);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, roundHalfEven(32767.5));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, roundHalfEven(-40000.0));
    }

    // The draws on either side of every face boundary land on the right face; r = 0.5 gives 4.
    void dieFacesSwitchExactlyAtTheirBoundaries_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("face");
        QTest::newRow("r = 0") << 0 << 1;
        QTest::newRow("just below 0.1") << 1677721 << 1;
        QTest::newRow("just above 0.1") << 1677722 << 2;
        QTest::newRow("just below 0.3") << 5033164 << 2;
        QTest::newRow("just above 0.3") << 5033165 << 3;
        QTest::newRow("just below 0.5") << 8388607 << 3;
        QTest::newRow("exactly 0.5") << 8388608 << 4;
        QTest::newRow("just below 0.7") << 11744051 << 4;
        QTest::newRow("just above 0.7") << 11744052 << 5;
        QTest::newRow("just below 0.9") << 15099494 << 5;
        QTest::newRow("just above 0.9") << 15099495 << 6;
        QTest::newRow("largest draw") << drawCount - 1 << 6;
    }
    void dieFacesSwitchExactlyAtTheirBoundaries() {
        QFETCH(int, k);
        QFETCH(int, face);
        QCOMPARE(dieFromDraw(drawAt(k)), face);
    }

    // Enumerating every 24-bit draw: the end faces come half as often as the others, and each
    // rank has its stated weight.
    void everyDrawEnumeratedGivesTheStatedWeights() {
        std::array<long long, 7> faces{};
        for (int k = 0; k < drawCount; ++k) {
            ++faces.at(static_cast<std::size_t>(dieFromDraw(drawAt(k))));
        }
        // Exact counts of draws per face, from the boundaries above.
        const std::array<long long, 7> expected{0,       1677722, 3355443, 3355443,
                                                3355444, 3355443, 1677721};
        QCOMPARE(faces, expected);

        std::array<double, rankCount> rank{};
        for (int a = 1; a <= 6; ++a) {
            for (int b = 1; b <= 6; ++b) {
                const double p = static_cast<double>(faces[a]) * static_cast<double>(faces[b]) /
                                 (static_cast<double>(drawCount) * drawCount);
                rank.at(static_cast<std::size_t>(rankOf(rollValue(a, b)))) += p;
            }
        }
        const std::array<double, rankCount> stated{
            1.0 / 25,  2.0 / 25, 1.0 / 25, 2.0 / 25, 2.0 / 25, 1.0 / 25,  2.0 / 25,
            2.0 / 25,  2.0 / 25, 1.0 / 50, 1.0 / 25, 1.0 / 25, 1.0 / 25,  1.0 / 25,
            1.0 / 100, 1.0 / 25, 1.0 / 25, 1.0 / 25, 1.0 / 25, 1.0 / 100, 1.0 / 25};
        double total = 0;
        for (std::size_t i = 0; i < rank.size(); ++i) {
            QVERIFY2(std::abs(rank[i] - stated[i]) < 1e-6, qPrintable(QString::number(i)));
            total += rank[i];
        }
        QVERIFY(std::abs(total - 1.0) < 1e-12);
    }

    // Every row of the rank scale: both orders of the dice, the value and the display name.
    void rankTableRowByRow_data() {
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("name");
        const struct {
            int high, low, rank;
            const char* name;
        } rows[] = {
            {3, 1, 0, "31"},         {3, 2, 1, "32"},         {4, 1, 2, "41"},
            {4, 2, 3, "42"},         {4, 3, 4, "43"},         {5, 1, 5, "51"},
            {5, 2, 6, "52"},         {5, 3, 7, "53"},         {5, 4, 8, "54"},
            {6, 1, 9, "61"},         {6, 2, 10, "62"},        {6, 3, 11, "63"},
            {6, 4, 12, "64"},        {6, 5, 13, "65"},        {1, 1, 14, "1er Pasch"},
            {2, 2, 15, "2er Pasch"}, {3, 3, 16, "3er Pasch"}, {4, 4, 17, "4er Pasch"},
            {5, 5, 18, "5er Pasch"}, {6, 6, 19, "6er Pasch"}, {2, 1, 20, "Pluffer!"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.high << row.low << row.high * 10 + row.low << row.rank
                                    << QString::fromUtf8(row.name);
        }
    }
    void rankTableRowByRow() {
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, value);
        QFETCH(int, rank);
        QFETCH(QString, name);
        QCOMPARE(rollValue(high, low), value);
        QCOMPARE(rollValue(low, high), value);
        QCOMPARE(rankOf(Throw{static_cast<std::int16_t>(low), static_cast<std::int16_t>(high)}),
                 rank);
        QCOMPARE(QString::fromUtf8(rankNames().at(rank).data(), rankNames().at(rank).size()), name);
    }

    // A value no pair of dice gives has no rank.
    void impossibleRollValuesHaveNoRank() {
        for (int value : {0, 12, 13, 67, 70, -1}) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     rankOf(static_cast<std::int16_t>(value)));
        }
    }

    // A throw re-seeds once, then takes the first die from the first draw and the second from
    // the next, unsorted.
    void throwReseedsThenTakesTheDiceInOrder() {
        ScriptedRandom random{drawForFace(2), drawForFace(6)};
        const Throw pair = throwPair(random);
        QCOMPARE(random.reseeds(), 1);
        QCOMPARE(pair.wuerfel1, 2);
        QCOMPARE(pair.wuerfel2, 6);
        QCOMPARE(rankOf(pair), 10);
        QCOMPARE(random.remaining(), std::size_t{0});
    }

    // The game's own generator gives draws in [0, 1) on a 24-bit grid, its faces near their
    // weights, and two generators never share a sequence.
    void systemGeneratorDrawsUniformIndependentValues() {
        SystemRandom random;
        std::array<int, 7> faces{};
        constexpr int throws = 200000;
        for (int i = 0; i < throws; ++i) {
            if (i % 2 == 0) {
                random.reseed();
            }
            const float u = random.draw();
            QVERIFY(u >= 0.0f && u < 1.0f);
            const float scaled = u * static_cast<float>(drawCount);
            QCOMPARE(scaled, std::floor(scaled));
            ++faces.at(static_cast<std::size_t>(dieFromDraw(u)));
        }
        const std::array<double, 7> weight{0, 0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
        for (int face = 1; face <= 6; ++face) {
            const double share = static_cast<double>(faces[face]) / throws;
            QVERIFY2(std::abs(share - weight[face]) < 0.005, qPrintable(QString::number(face)));
        }
        SystemRandom first;
        SystemRandom second;
        bool differ = false;
        for (int i = 0; i < 8; ++i) {
            differ = differ || first.draw() != second.draw();
        }
        QVERIFY(differ);
    }
};

QTEST_GUILESS_MAIN(DiceTest)
#include "test_dice.moc"
