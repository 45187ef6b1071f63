/*
 * Plays single turns and chains of turns of the three computer opponents on a scripted stage and
 * compares the result with expected records. A test sets the claim to beat in the round's state,
 * queues the random draws a turn will use and starts the turn through the stage's play call, which
 * names whose move comes next. The turn reads and changes that shared state, while the stage's
 * table logs cups, draws, spoken lines, drinks and labels. The checks then read the log and the
 * state. The script has to be filled before play starts, and its length also decides how far a
 * chain gets.
 */
#include <QtTest>

#include "support/TurnStage.h"

namespace {

// Draws for the judge's threshold 11, 12 or 13 and for a bluff of one, two or three ranks.
constexpr float t11 = 0.0f;
// The three values fall into the lower, middle and upper third of the range from 0 to 1. A claim
// is doubted once its rank reaches the threshold: 63 has rank 11, so threshold 11 doubts it and
// threshold 12 believes it.
constexpr float t12 = 0.5f;
constexpr float t13 = 0.99f;
// The bluff is counted from the claim to beat, not from the roll: with 53 as rank 7 and 51 as rank
// 5, a roll of 31 over 51 bluffs 5 + 2 = 7 with the middle value.
constexpr float plus1 = 0.0f;
constexpr float plus2 = 0.5f;
constexpr float plus3 = 0.99f;

// Shared by the left and the middle opponent's rows; the right opponent's Pluffer has a different
// wording, which its row spells out.
const QString pluffer = QStringLiteral("Oh nein! Pluffer! Wir müssen alle einen trinken!");

// Seats count from 1 at the left to 3 at the right, and seat 0 is the human, who has no turn
// function here. Any value other than 1 or 2 starts the right opponent, so a mistyped seat in a
// row would not be reported.
void startTurn(TurnStage& stage, int seat) {
    switch (seat) {
        case 1:
            stage.gegner.zug_links();
            break;
        case 2:
            stage.gegner.zug_mitte();
            break;
        default:
            stage.gegner.zug_rechts();
            break;
    }
}

}  // namespace

// The slots ending in _data supply rows to the slot of the same name, which Qt Test runs once per
// row. Each run builds its own TurnStage, so no claim, gauge or log carries over.
class OpponentsTest : public QObject {
    Q_OBJECT

private slots:
    // Every row of the three opponents' turns: lines, drinks, who plays next, the human's
    // controls and the claim to beat afterwards.
    void turnsFollowTheirSeatsRules_data() {
        // The values streamed into a row must follow this order and these types. A vorgabe of -1
        // means that there is no claim to beat; 0 would not do, because 0 is the rank of 31.
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("vorgabe");
        // Draws are listed in the order the turn takes them: two for the dice, one for the bluff
        // if the roll does not beat the claim, one for the judge if there is one. A missing or
        // extra value shifts the meaning of those after it.
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("drinks");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<int>("vorgabeAfter");
        QTest::addColumn<QString>("label");

        // Left opponent, judged by the middle.
        QTest::newRow("left opens a round with its roll, believed")
            << 1 << -1 << roll(4, 2, {t11}) << QStringList{say(0, 1000, "42!")} << QList<int>{}
            << "zug_mitte"
            << "" << 3 << "42";
        // An equal roll does not beat the claim: 42 is rank 3 against a claim of 3, so the
        // opponent has to bluff, here 3 + 1 = 4, which is 43. The order of the dice does not
        // matter, as 2 and 4 also make 42.
        QTest::newRow("left rolls the claim to beat and bluffs one above")
            << 1 << 3 << roll(2, 4, {plus1, t12}) << QStringList{say(0, 1000, "43!")}
            << QList<int>{} << "zug_mitte"
            << "" << 4 << "43";
        QTest::newRow("left rolls below the claim and bluffs two above")
            << 1 << 5 << roll(3, 1, {plus2, t12}) << QStringList{say(0, 1000, "53!")}
            << QList<int>{} << "zug_mitte"
            << "" << 7 << "53";
        QTest::newRow("left rolls below the claim and bluffs three above")
            << 1 << 5 << roll(3, 1, {plus3, t12}) << QStringList{say(0, 1000, "54!")}
            << QList<int>{} << "zug_mitte"
            << "" << 8 << "54";
        // 62 is rank 10 and loses to 64, rank 12. The bluff is 12 + 1 = 13, which reaches
        // threshold 13 and is doubted. The liar drinks and starts the new round, so the claim goes
        // back to -1 and the label is emptied.
        QTest::newRow("left's 62 over 64 bluffs 65 and is exposed")
            << 1 << 12 << roll(6, 2, {plus1, t13})
            << QStringList{say(0, 1000, "65!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                           say(1, 2000, "62 sind weniger als 65!")}
            << QList<int>{1} << "zug_links"
            << "" << -1 << "";
        QTest::newRow("left's 62 over 64 bluffs 1er Pasch and is exposed")
            << 1 << 12 << roll(2, 6, {plus2, t13})
            << QStringList{say(0, 1000, "1er Pasch!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                           say(1, 2000, "62 sind weniger als 1er Pasch!")}
            << QList<int>{1} << "zug_links"
            << "" << -1 << "";
        // The highest bluff over 64 is 12 + 3 = 15, a 2er Pasch, so a bluff can cross from the
        // mixed rolls into the doubles.
        QTest::newRow("left's 62 over 64 bluffs 2er Pasch and is exposed")
            << 1 << 12 << roll(6, 2, {plus3, t13})
            << QStringList{say(0, 1000, "2er Pasch!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                           say(1, 2000, "62 sind weniger als 2er Pasch!")}
            << QList<int>{1} << "zug_links"
            << "" << -1 << "";
        // 65 is rank 13 and beats 62, rank 10, so no bluff draw is queued and the third value goes
        // straight to the judge. A wrong doubt costs the judge the drink, and the judge rather
        // than the announcer starts the next round.
        QTest::newRow("left's true 65 is doubted: the middle drinks and starts")
            << 1 << 10 << roll(6, 5, {t13})
            << QStringList{say(0, 1000, "65!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                           say(1, 1000, "Sollt ich nächste mal!")}
            << QList<int>{2} << "zug_mitte"
            << "" << -1 << "";
        QTest::newRow("left's 63 against threshold 11 is doubted")
            << 1 << -1 << roll(3, 6, {t11})
            << QStringList{say(0, 1000, "63!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                           say(1, 1000, "Sollt ich nächste mal!")}
            << QList<int>{2} << "zug_mitte"
            << "" << -1 << "";
        QTest::newRow("left's 63 against threshold 12 is believed")
            << 1 << -1 << roll(6, 3, {t12}) << QStringList{say(0, 1000, "63!")} << QList<int>{}
            << "zug_mitte"
            << "" << 11 << "63";
        // A roll of 2 and 1 is never judged, so the script holds only the dice. Everyone except
        // the thrower drinks, in seat order, and the claim to beat is cleared.
        QTest::newRow("left's Pluffer: the others drink, the middle starts")
            << 1 << 7 << roll(2, 1) << QStringList{say(2, 1500, pluffer), say(1, 300, "Prost!")}
            << QList<int>{0, 2, 3} << "zug_mitte"
            << "" << -1 << "";
        // A double six also skips the judge. The seat before the thrower drinks and opens the next
        // round: 1 - 1 = 0 is the human here, who may then roll but has no claim to uncover.
        QTest::newRow("left's double six: the human drinks and starts")
            << 1 << 4 << roll(6, 6) << QStringList{say(0, 1500, "66!! TRINK!")} << QList<int>{0}
            << "human"
            << "cmd_wuerfeln" << -1 << "";

        // Middle opponent, judged by the right.
        QTest::newRow("middle opens a round with its roll, believed")
            << 2 << -1 << roll(5, 2, {t11}) << QStringList{say(1, 1000, "52!")} << QList<int>{}
            << "zug_rechts"
            << "" << 6 << "52";
        QTest::newRow("middle rolls the claim to beat and bluffs")
            << 2 << 6 << roll(2, 5, {plus1, t12}) << QStringList{say(1, 1000, "53!")}
            << QList<int>{} << "zug_rechts"
            << "" << 7 << "53";
        // 41 is rank 2 against 63, rank 11, so the bluff is 11 + 2 = 13, which is 65. The middle
        // is seat 2 but speaks in bubble 0 + 1, as the bubbles count from 0 without the human.
        QTest::newRow("middle's bluff is exposed: it drinks and rolls again")
            << 2 << 11 << roll(4, 1, {plus2, t13})
            << QStringList{say(1, 1000, "65!"), say(2, 1500, "Hoch die Tassen!"),
                           say(2, 2000, "41 < 65!")}
            << QList<int>{2} << "zug_mitte"
            << "" << -1 << "";
        QTest::newRow("middle's true 64 is doubted: the right drinks and starts")
            << 2 << -1 << roll(6, 4, {t12})
            << QStringList{say(1, 1000, "64!"), say(2, 1500, "Hoch die Tassen!"),
                           say(2, 1000, "Oh nein!")}
            << QList<int>{3} << "zug_rechts"
            << "" << -1 << "";
        QTest::newRow("middle's 64 against threshold 13 is believed")
            << 2 << -1 << roll(4, 6, {t13}) << QStringList{say(1, 1000, "64!")} << QList<int>{}
            << "zug_rechts"
            << "" << 12 << "64";
        QTest::newRow("middle's Pluffer: the others drink, the right starts")
            << 2 << -1 << roll(1, 2) << QStringList{say(2, 1500, pluffer), say(1, 300, "Prost!")}
            << QList<int>{0, 1, 3} << "zug_rechts"
            << "" << -1 << "";
        QTest::newRow("middle's double six: the left drinks and starts")
            << 2 << 9 << roll(6, 6) << QStringList{say(1, 1500, "66!! TRINK!")} << QList<int>{1}
            << "zug_links"
            << "" << -1 << "";

        // Right opponent, judged by the human.
        QTest::newRow("right opens a round with its roll and hands over")
            << 3 << -1 << roll(4, 4) << QStringList{say(2, 1000, "4er Pasch!")} << QList<int>{}
            << "human"
            << "cmd_wuerfeln cmd_sehen" << 17 << "4er Pasch";
        // The right opponent takes no judge's draw, because the human decides on its claim with
        // the buttons. The script therefore ends with the bluff: 64 only equals rank 12, and 12 +
        // 2 = 14 is a 1er Pasch.
        QTest::newRow("right rolls the claim to beat, bluffs and hands over")
            << 3 << 12 << roll(6, 4, {plus2}) << QStringList{say(2, 1000, "1er Pasch!")}
            << QList<int>{} << "human"
            << "cmd_wuerfeln cmd_sehen" << 14 << "1er Pasch";
        // 5er Pasch is rank 18 and beats 12, so the two dice are the only draws used.
        QTest::newRow("right's true 5er Pasch over 64")
            << 3 << 12 << roll(5, 5) << QStringList{say(2, 1000, "5er Pasch!")} << QList<int>{}
            << "human"
            << "cmd_wuerfeln cmd_sehen" << 18 << "5er Pasch";
        QTest::newRow("right's Pluffer: the others drink, the human starts")
            << 3 << 10 << roll(2, 1)
            << QStringList{say(0, 1500, "Verdammt! Pluffer! Wir müssen alle einen trinken!"),
                           say(1, 300, "Prost!")}
            << QList<int>{0, 1, 2} << "human"
            << "cmd_wuerfeln" << -1 << "";
        QTest::newRow("right's double six: the middle drinks and starts")
            << 3 << -1 << roll(6, 6) << QStringList{say(2, 1500, "66!! TRINK DU HUND!")}
            << QList<int>{2} << "zug_mitte"
            << "" << -1 << "";
    }
    void turnsFollowTheirSeatsRules() {
        QFETCH(int, seat);
        QFETCH(int, vorgabe);
        QFETCH(QList<float>, draws);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, drinks);
        QFETCH(QString, next);
        QFETCH(QString, controls);
        QFETCH(int, vorgabeAfter);
        QFETCH(QString, label);

        TurnStage stage;
        // Starting with every control off means that the controls found enabled afterwards were
        // enabled by this turn.
        stage.tisch.disableAll();
        stage.runde.vorgabe = static_cast<std::int16_t>(vorgabe);
        script(stage.scripted, draws);

        QCOMPARE(stage.play([&] { startTurn(stage, seat); }), next);
        // No draw may be left over. A turn that skipped its bluff or its judge could otherwise
        // still end with the right next player.
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.lines(), lines);
        QCOMPARE(stage.drinks(), drinks);
        QCOMPARE(stage.tisch.enabledControls(), controls);
        QCOMPARE(stage.runde.vorgabe, vorgabeAfter);
        QCOMPARE(QString::fromStdString(stage.tisch.labels.at(seat)), label);
        QVERIFY(!stage.tisch.lost);
    }

    // Cup, shake, throw, line, label, then the judge's draw; a believed announcement hands on to
    // the next turn, which starts with its own cup.
    void aTurnKeepsItsOrderOfEvents() {
        // With the script used up after the judge's draw, the middle's turn gets only as far as
        // its cup, shake and reseed. That is why these three close the expected log while the dice
        // still show the left's 4 and 2.
        TurnStage stage;
        stage.tisch.disableAll();
        script(stage.scripted, roll(4, 2, {t12}));
        QCOMPARE(stage.play([&] { stage.gegner.zug_links(); }), QStringLiteral("zug_mitte"));
        // The generator is reseeded before the roll and again before the judge's draw.
        const QStringList expected{
            "cup 2000 3220", "shake",  "reseed",   "draw 0.6",      "draw 0.2", say(0, 1000, "42!"),
            "label 1 42",    "reseed", "draw 0.5", "cup 4500 2220", "shake",    "reseed"};
        QCOMPARE(stage.tisch.log, expected);
        QCOMPARE(stage.runde.wuerfel1, 4);
        QCOMPARE(stage.runde.wuerfel2, 2);
        QCOMPARE(stage.runde.wurf, 3);
        QCOMPARE(stage.runde.ansage, 3);
    }

    // The right opponent's bluff draw comes after the roll; it enables "sehen" before "würfeln"
    // as its last calls and leaves its roll and announcement for the human's uncovering.
    void theRightOpponentHandsOverLast() {
        TurnStage stage;
        stage.tisch.disableAll();
        stage.runde.vorgabe = 12;
        // 31 is rank 0 and does not beat 12, so the last draw makes the claim 12 + 3 = 15, a 2er
        // Pasch. It follows the dice without another reseed.
        script(stage.scripted, roll(3, 1, {plus3}));
        QCOMPARE(stage.play([&] { stage.gegner.zug_rechts(); }), QStringLiteral("human"));
        const QStringList expected{"cup 7012 3500",
                                   "shake",
                                   "reseed",
                                   "draw 0.4",
                                   "draw 0",
                                   "draw 0.99",
                                   say(2, 1000, "2er Pasch!"),
                                   "label 3 2er Pasch",
                                   "enable cmd_sehen",
                                   "enable cmd_wuerfeln"};
        QCOMPARE(stage.tisch.log, expected);
        // The true roll and the claim must differ here, 0 against 15, since uncovering compares
        // them.
        QCOMPARE(stage.runde.wurf, 0);
        QCOMPARE(stage.runde.ansage, 15);
        QCOMPARE(stage.runde.vorgabe, 15);
    }

    // A chain runs on until play reaches the human: left believed, middle believed, right hands
    // over, all in one call.
    void aChainRunsUntilTheHumanMustAct() {
        TurnStage stage;
        stage.tisch.disableAll();
        // The ranks 0, 1 and 2 each beat the claim before them, so no bluff draws are needed. The
        // first two rolls bring a judge's draw of 12, which believes them; the third has none
        // because the human judges it.
        script(stage.scripted, roll(3, 1, {t12}) + roll(3, 2, {t12}) + roll(4, 1));
        QCOMPARE(stage.play([&] { stage.gegner.zug_links(); }), QStringLiteral("human"));
        QCOMPARE(stage.tisch.only({"cup"}),
                 (QStringList{"cup 2000 3220", "cup 4500 2220", "cup 7012 3500"}));
        QCOMPARE(stage.lines(),
                 (QStringList{say(0, 1000, "31!"), say(1, 1000, "32!"), say(2, 1000, "41!")}));
        // Labels stay up while the chain runs, so all three claims stand side by side and the
        // human's is still empty.
        QCOMPARE(stage.tisch.labels, (std::array<std::string, 4>{"", "31", "32", "41"}));
        QCOMPARE(stage.tisch.enabledControls(), QStringLiteral("cmd_wuerfeln cmd_sehen"));
        QCOMPARE(stage.runde.vorgabe, 2);
    }

    // A drink that ends the match stops the turn at once: nothing follows the defeat.
    void aDrinkThatEndsTheMatchStopsTheTurn_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("loser");
        QTest::addColumn<QList<int>>("drinks");

        QTest::newRow("left's Pluffer, the human loses first")
            << 1 << -1 << roll(2, 1) << 0 << QList<int>{0};
        // Drinks are handed out in seat order 0, 2, 3. The middle's gauge fills at the second one,
        // so the right, seat 3, must not appear in the list.
        QTest::newRow("left's Pluffer, the middle loses second")
            << 1 << -1 << roll(1, 2) << 2 << QList<int>{0, 2};
        QTest::newRow("right's Pluffer, the middle loses last")
            << 3 << -1 << roll(2, 1) << 2 << QList<int>{0, 1, 2};
        QTest::newRow("left's double six, the human loses")
            << 1 << -1 << roll(6, 6) << 0 << QList<int>{0};
        QTest::newRow("middle's double six, the left loses")
            << 2 << -1 << roll(6, 6) << 1 << QList<int>{1};
        QTest::newRow("left's true 65 doubted, the middle loses")
            << 1 << -1 << roll(6, 5, {t13}) << 2 << QList<int>{2};
        // 31 against claim 12 bluffs 12 + 1 = 13, threshold 13 doubts it, and the exposed middle
        // fills its own gauge.
        QTest::newRow("middle's bluff exposed, the middle loses")
            << 2 << 12 << roll(3, 1, {plus1, t13}) << 2 << QList<int>{2};
    }
    void aDrinkThatEndsTheMatchStopsTheTurn() {
        QFETCH(int, seat);
        QFETCH(int, vorgabe);
        QFETCH(QList<float>, draws);
        QFETCH(int, loser);
        QFETCH(QList<int>, drinks);

        TurnStage stage;
        stage.tisch.disableAll();
        stage.tisch.gauges.at(loser) = 2450.0f;  // any drink fills it
        stage.runde.vorgabe = static_cast<std::int16_t>(vorgabe);
        script(stage.scripted, draws);

        // Play also reports "human" when the match is over, so this alone does not tell a defeat
        // from a normal handover; the checks below do.
        QCOMPARE(stage.play([&] { startTurn(stage, seat); }), QStringLiteral("human"));
        QCOMPARE(stage.drinks(), drinks);
        QVERIFY(stage.tisch.lost);
        const QStringList& log = stage.tisch.log;
        // The defeat line stands just before the final entry. It appears in bubble 0 for losers 0
        // and 2 and in bubble 1 for loser 1, so an opponent's defeat is not announced from its own
        // bubble.
        QCOMPARE(log.at(log.size() - 2),
                 say(loser == 0 || loser == 2 ? 0 : 1, 2000,
                     "Du hast verloren " + QString::fromStdString(stage.vari.spieler_name[loser])));
        QCOMPARE(log.last(), QStringLiteral("defeat"));
        // After a lost double six the human would normally get the roll button, as in the matching
        // row above; here it must stay off.
        QCOMPARE(stage.tisch.enabledControls(), QString());
    }
};

// The macro supplies main and runs the slots. The moc include has to follow the class, because the
// class is defined in this source file and not in a header.
QTEST_MAIN(OpponentsTest)
#include "test_opponents.moc"
