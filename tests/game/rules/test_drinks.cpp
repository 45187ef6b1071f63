#include <QtTest>

#include "game/rules/Seats.h"
#include "support/TurnStage.h"

// The penalty drink as the rules judge it: each seat's level from its start, the limit that
// ends the match, and what a drink does on the table, in order.
class DrinksTest : public QObject {
    Q_OBJECT

private slots:
    // A seat loses with the drink that brings its level to the limit or past it, never before.
    void theDrinkThatReachesTheLimitLoses_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bottle");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("drinks");
        QTest::addColumn<float>("last");
        QTest::newRow("human on Mittel, bottle 2: exactly 2500")
            << int(Difficulty::medium) << 2 << 0 << 4 << 2500.0f;
        QTest::newRow("human on Leicht, bottle 3: exactly 2500")
            << int(Difficulty::easy) << 3 << 0 << 8 << 2500.0f;
        QTest::newRow("human on Leicht, bottle 2: past it")
            << int(Difficulty::easy) << 2 << 0 << 5 << 2600.0f;
        QTest::newRow("left on Leicht, bottle 2: from 105")
            << int(Difficulty::easy) << 2 << 1 << 4 << 2905.0f;
        QTest::newRow("right on Leicht, bottle 2: from 100")
            << int(Difficulty::easy) << 2 << 3 << 4 << 2900.0f;
        QTest::newRow("middle on Schwer, bottle 4: 2505")
            << int(Difficulty::hard) << 4 << 2 << 120 << 2505.0f;
        QTest::newRow("right on Schwer, bottle 4: exactly 2500")
            << int(Difficulty::hard) << 4 << 3 << 120 << 2500.0f;
    }
    void theDrinkThatReachesTheLimitLoses() {
        QFETCH(int, level);
        QFETCH(int, bottle);
        QFETCH(int, seat);
        QFETCH(int, drinks);
        QFETCH(float, last);
        TurnStage stage;
        stage.vari = matchSettings(static_cast<Difficulty>(level), bottle);
        fillRankNames(stage.vari);
        const auto s = static_cast<std::int16_t>(seat);
        const float sip =
            (last - startPegel.at(static_cast<std::size_t>(seat))) / static_cast<float>(drinks);
        for (int drink = 1; drink < drinks; ++drink) {
            QVERIFY2(!stage.runde.strafe_trinken(s), qPrintable(QString::number(drink)));
            QCOMPARE(stage.runde.pegel(s), startPegel.at(static_cast<std::size_t>(seat)) +
                                               static_cast<float>(drink) * sip);
        }
        QVERIFY(!stage.tisch.lost);
        QVERIFY(stage.runde.strafe_trinken(s));
        QCOMPARE(stage.runde.pegel(s), last);
        QVERIFY(stage.tisch.lost);
        for (std::int16_t other = 0; other < seatCount; ++other) {
            if (other != s) {
                QCOMPARE(stage.runde.pegel(other), startPegel.at(static_cast<std::size_t>(other)));
            }
        }
    }

    // A drink clears all four announcements in seat order and opens a new round before the
    // glass moves; the gauge shows the new level after the glass is back, and a losing drink
    // names the loser, then ends the match.
    void aDrinkKeepsItsOrder_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("loses");
        QTest::addColumn<QStringList>("after");  // what follows the cleared announcements
        QTest::newRow("human goes on") << 0 << false << QStringList{"drink 0", "level 0 280"};
        QTest::newRow("right goes on") << 3 << false << QStringList{"drink 3", "level 3 235"};
        QTest::newRow("human loses")
            << 0 << true
            << QStringList{"drink 0", "level 0 2600", say(0, 2000, "Du hast verloren Spieler 1"),
                           "defeat"};
        QTest::newRow("right loses")
            << 3 << true
            << QStringList{"drink 3", "level 3 2600", say(1, 2000, "Du hast verloren Borro"),
                           "defeat"};
    }
    void aDrinkKeepsItsOrder() {
        QFETCH(int, seat);
        QFETCH(bool, loses);
        QFETCH(QStringList, after);
        const auto s = static_cast<std::int16_t>(seat);
        TurnStage stage;
        if (loses) {
            stage.loseAtNextDrink(s);
        }
        for (std::int16_t i = 0; i < seatCount; ++i) {
            stage.tisch.setClaimText(i, "63");
        }
        stage.runde.vorgabe = 11;
        stage.tisch.log.clear();

        QCOMPARE(stage.runde.strafe_trinken(s), loses);
        const QStringList cleared{"label 0", "label 1", "label 2", "label 3"};
        QCOMPARE(stage.tisch.log, cleared + after);
        QCOMPARE(stage.tisch.labels, (std::array<std::string, 4>{}));
        QCOMPARE(stage.runde.vorgabe, noClaim);
    }
};

QTEST_MAIN(DrinksTest)
#include "test_drinks.moc"
