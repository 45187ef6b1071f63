/*
 * Drives single opponent turns, and chains of them, through a TurnStage whose random draws are
 * scripted, then compares what the turn left behind. A test sets the claim to beat, queues the
 * draws and starts a turn. It then reads the spoken lines, drinks, labels, enabled controls and
 * round state from the stage. Two tables hold the rule cases, one for turns that play on and one
 * for turns cut short by a defeat, while the remaining tests pin the exact order of events. The
 * draws must be queued in the order the turn uses them: two for the dice, one for a bluff if the
 * roll does not beat the claim, then one for an opponent who judges.
 */
#include <QtTest>

#include "game/rules/Seats.h"
#include "support/TurnStage.h"

namespace {

// Draws for the judge's threshold 11, 12 or 13 and for a bluff of one, two or three ranks.
constexpr float t11 = 0.0f;
// A judge doubts an announcement whose rank reaches the threshold. 63 ranks 11, so it is doubted
// at threshold 11 and believed at 12; 64 ranks 12 and is doubted at 12 but believed at 13.
constexpr float t12 = 0.5f;
constexpr float t13 = 0.99f;
// The bluff is counted from the claim to beat, not from the roll: with claim 5 and a roll of 31,
// plus2 announces rank 7, which is 53.
constexpr float plus1 = 0.0f;
constexpr float plus2 = 0.5f;
constexpr float plus3 = 0.99f;

// Shared by the left's and the middle's rows. The right's Pluffer is answered with a different
// line, so its row spells that one out.
const QString pluffer = QStringLiteral("Oh nein! Pluffer! Wir müssen alle einen trinken!");

// One opponent's turn from the claim to beat, and what it must lead to.
struct Turn {
    // Seats 1, 2 and 3 are left, middle and right; 0 is the human, who appears among the drinkers
    // but never as the seat under test. The rows use designated initialisers, which must follow
    // the order of declaration, so a new field also fixes its place in each row that sets it.
    int seat = 0;
    // The rank that the roll must exceed. With -1 the seat opens a round and announces its roll as
    // it is.
    int vorgabe = noClaim;
    // Exactly the draws the turn uses up. One left over fails the row, and one too few makes the
    // script throw.
    QList<float> draws{};
    QStringList lines{};
    // Seats in the order they drink, so a round for several players also checks the sequence. Left
    // empty, it demands that nobody drinks.
    QList<int> drinks{};
    QString next{};      // the turn routine that plays next, or "human"
    QString controls{};  // the human's controls enabled afterwards
    // A believed or handed over announcement leaves its rank here. After any drink in the table it
    // is -1, because a new round starts.
    int vorgabeAfter = noClaim;
    // Stays empty in the rows where the round ends, so these also check that no announcement is
    // left standing at the seat.
    QString label{};     // the seat's announcement label afterwards
    QStringList told{};  // the throws told to screen readers, "seat: first second"
};

// A turn in which a drink ends the match.
struct EndingTurn {
    int seat = 0;
    int vorgabe = noClaim;
    QList<float> draws{};
    int loser = 0;  // whose gauge any drink fills
    // Stops at the loser: players who would have drunk afterwards must be missing from the list.
    QList<int> drinks{};
};

}  // namespace

// Lets Qt Test carry the struct as a table column. The macro has to stand at global scope, outside
// the unnamed namespace that holds the types.
Q_DECLARE_METATYPE(Turn)
Q_DECLARE_METATYPE(EndingTurn)

class OpponentsTest : public QObject {
    Q_OBJECT

private slots:
    // Every row of the three opponents' turns: lines, drinks, who plays next, the human's
    // controls and the claim to beat afterwards.
    void turnsFollowTheirSeatsRules_data() {
        // Ranks run upwards from 31 as 0: 32 is 1, 41 is 2, 42 is 3, and so on to 64 as 12 and 65
        // as 13. The doubles follow, from 1er Pasch as 14 to 5er Pasch as 18. A roll of 2 and 1 or
        // a double six is settled outside this scale.
        QTest::addColumn<Turn>("turn");

        // Left opponent, judged by the middle.
        QTest::newRow("left opens a round with its roll, believed")
            << Turn{.seat = 1,
                    .vorgabe = -1,
                    .draws = roll(4, 2, {t11}),
                    .lines = {say(0, 1000, "42!")},
                    .next = "zug_mitte",
                    .vorgabeAfter = 3,
                    .label = "42"};
        // Equalling the claim is not enough: 42 ranks 3 against claim 3, so a bluff draw is used
        // and 3 + 1 gives 43.
        QTest::newRow("left rolls the claim to beat and bluffs one above")
            << Turn{.seat = 1,
                    .vorgabe = 3,
                    .draws = roll(2, 4, {plus1, t12}),
                    .lines = {say(0, 1000, "43!")},
                    .next = "zug_mitte",
                    .vorgabeAfter = 4,
                    .label = "43"};
        QTest::newRow("left rolls below the claim and bluffs two above")
            << Turn{.seat = 1,
                    .vorgabe = 5,
                    .draws = roll(3, 1, {plus2, t12}),
                    .lines = {say(0, 1000, "53!")},
                    .next = "zug_mitte",
                    .vorgabeAfter = 7,
                    .label = "53"};
        QTest::newRow("left rolls below the claim and bluffs three above")
            << Turn{.seat = 1,
                    .vorgabe = 5,
                    .draws = roll(3, 1, {plus3, t12}),
                    .lines = {say(0, 1000, "54!")},
                    .next = "zug_mitte",
                    .vorgabeAfter = 8,
                    .label = "54"};
        // The claim is 12, so the bluff is 13, which threshold 13 just catches. The uncovered 62
        // ranks 10, below the announced 65, so the bluffer drinks and opens the next round itself.
        QTest::newRow("left's 62 over 64 bluffs 65 and is exposed")
            << Turn{.seat = 1,
                    .vorgabe = 12,
                    .draws = roll(6, 2, {plus1, t13}),
                    .lines = {say(0, 1000, "65!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                              say(1, 2000, "62 sind weniger als 65!")},
                    .drinks = {1},
                    .next = "zug_links",
                    .vorgabeAfter = -1,
                    .told = {"1: 6 2"}};
        // The dice are told as they were thrown, 2 then 6, although the roll counts as 62 with the
        // higher die first.
        QTest::newRow("left's 62 over 64 bluffs 1er Pasch and is exposed")
            << Turn{.seat = 1,
                    .vorgabe = 12,
                    .draws = roll(2, 6, {plus2, t13}),
                    .lines = {say(0, 1000, "1er Pasch!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                              say(1, 2000, "62 sind weniger als 1er Pasch!")},
                    .drinks = {1},
                    .next = "zug_links",
                    .vorgabeAfter = -1,
                    .told = {"1: 2 6"}};
        QTest::newRow("left's 62 over 64 bluffs 2er Pasch and is exposed")
            << Turn{.seat = 1,
                    .vorgabe = 12,
                    .draws = roll(6, 2, {plus3, t13}),
                    .lines = {say(0, 1000, "2er Pasch!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                              say(1, 2000, "62 sind weniger als 2er Pasch!")},
                    .drinks = {1},
                    .next = "zug_links",
                    .vorgabeAfter = -1,
                    .told = {"1: 6 2"}};
        // 65 ranks 13 and beats claim 10, so no bluff draw is queued. The doubter pays for a wrong
        // doubt and also takes over the opening of the next round.
        QTest::newRow("left's true 65 is doubted: the middle drinks and starts")
            << Turn{.seat = 1,
                    .vorgabe = 10,
                    .draws = roll(6, 5, {t13}),
                    .lines = {say(0, 1000, "65!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                              say(1, 1000, "Sollt ich nächste mal!")},
                    .drinks = {2},
                    .next = "zug_mitte",
                    .vorgabeAfter = -1,
                    .told = {"1: 6 5"}};
        QTest::newRow("left's 63 against threshold 11 is doubted")
            << Turn{.seat = 1,
                    .vorgabe = -1,
                    .draws = roll(3, 6, {t11}),
                    .lines = {say(0, 1000, "63!"), say(1, 1500, "Ich glaub dir kein Wort!"),
                              say(1, 1000, "Sollt ich nächste mal!")},
                    .drinks = {2},
                    .next = "zug_mitte",
                    .vorgabeAfter = -1,
                    .told = {"1: 3 6"}};
        QTest::newRow("left's 63 against threshold 12 is believed")
            << Turn{.seat = 1,
                    .vorgabe = -1,
                    .draws = roll(6, 3, {t12}),
                    .lines = {say(0, 1000, "63!")},
                    .next = "zug_mitte",
                    .vorgabeAfter = 11,
                    .label = "63"};
        // Only the two dice are drawn: this roll needs neither a bluff nor a judge, whatever the
        // claim. The roller is spared, and play passes to the seat after it.
        QTest::newRow("left's Pluffer: the others drink, the middle starts")
            << Turn{.seat = 1,
                    .vorgabe = 7,
                    .draws = roll(2, 1),
                    .lines = {say(2, 1500, pluffer), say(1, 300, "Prost!")},
                    .drinks = {0, 2, 3},
                    .next = "zug_mitte",
                    .vorgabeAfter = -1,
                    .told = {"1: 2 1"}};
        // The drink goes to the seat before the roller, here from 1 back to 0, and that player
        // starts. Again nothing is drawn after the dice, and the throw is not told to screen
        // readers. The human opens a round, so there is nothing to uncover and cmd_sehen stays
        // disabled.
        QTest::newRow("left's double six: the human drinks and starts")
            << Turn{.seat = 1,
                    .vorgabe = 4,
                    .draws = roll(6, 6),
                    .lines = {say(0, 1500, "66!! TRINK!")},
                    .drinks = {0},
                    .next = "human",
                    .controls = "cmd_wuerfeln",
                    .vorgabeAfter = -1};

        // Middle opponent, judged by the right.
        QTest::newRow("middle opens a round with its roll, believed")
            << Turn{.seat = 2,
                    .vorgabe = -1,
                    .draws = roll(5, 2, {t11}),
                    .lines = {say(1, 1000, "52!")},
                    .next = "zug_rechts",
                    .vorgabeAfter = 6,
                    .label = "52"};
        QTest::newRow("middle rolls the claim to beat and bluffs")
            << Turn{.seat = 2,
                    .vorgabe = 6,
                    .draws = roll(2, 5, {plus1, t12}),
                    .lines = {say(1, 1000, "53!")},
                    .next = "zug_rechts",
                    .vorgabeAfter = 7,
                    .label = "53"};
        // Claim 11 plus 2 gives 13, announced as 65. The right judges with its own wording,
        // including the short comparison of roll and announcement.
        QTest::newRow("middle's bluff is exposed: it drinks and rolls again")
            << Turn{.seat = 2,
                    .vorgabe = 11,
                    .draws = roll(4, 1, {plus2, t13}),
                    .lines = {say(1, 1000, "65!"), say(2, 1500, "Hoch die Tassen!"),
                              say(2, 2000, "41 < 65!")},
                    .drinks = {2},
                    .next = "zug_mitte",
                    .vorgabeAfter = -1,
                    .told = {"2: 4 1"}};
        QTest::newRow("middle's true 64 is doubted: the right drinks and starts")
            << Turn{.seat = 2,
                    .vorgabe = -1,
                    .draws = roll(6, 4, {t12}),
                    .lines = {say(1, 1000, "64!"), say(2, 1500, "Hoch die Tassen!"),
                              say(2, 1000, "Oh nein!")},
                    .drinks = {3},
                    .next = "zug_rechts",
                    .vorgabeAfter = -1,
                    .told = {"2: 6 4"}};
        QTest::newRow("middle's 64 against threshold 13 is believed")
            << Turn{.seat = 2,
                    .vorgabe = -1,
                    .draws = roll(4, 6, {t13}),
                    .lines = {say(1, 1000, "64!")},
                    .next = "zug_rechts",
                    .vorgabeAfter = 12,
                    .label = "64"};
        QTest::newRow("middle's Pluffer: the others drink, the right starts")
            << Turn{.seat = 2,
                    .vorgabe = -1,
                    .draws = roll(1, 2),
                    .lines = {say(2, 1500, pluffer), say(1, 300, "Prost!")},
                    .drinks = {0, 1, 3},
                    .next = "zug_rechts",
                    .vorgabeAfter = -1,
                    .told = {"2: 1 2"}};
        // Seat 1 comes before seat 2, so play goes backwards to the left instead of on to the
        // right.
        QTest::newRow("middle's double six: the left drinks and starts")
            << Turn{.seat = 2,
                    .vorgabe = 9,
                    .draws = roll(6, 6),
                    .lines = {say(1, 1500, "66!! TRINK!")},
                    .drinks = {1},
                    .next = "zug_links",
                    .vorgabeAfter = -1};

        // Right opponent, judged by the human.
        QTest::newRow("right opens a round with its roll and hands over")
            << Turn{.seat = 3,
                    .vorgabe = -1,
                    .draws = roll(4, 4),
                    .lines = {say(2, 1000, "4er Pasch!")},
                    .next = "human",
                    .controls = "cmd_wuerfeln cmd_sehen",
                    .vorgabeAfter = 17,
                    .label = "4er Pasch"};
        // The bluff starts at claim 12 and adds 2, passing over 65 to reach 14. There is no
        // threshold draw because the human decides whether to believe it.
        QTest::newRow("right rolls the claim to beat, bluffs and hands over")
            << Turn{.seat = 3,
                    .vorgabe = 12,
                    .draws = roll(6, 4, {plus2}),
                    .lines = {say(2, 1000, "1er Pasch!")},
                    .next = "human",
                    .controls = "cmd_wuerfeln cmd_sehen",
                    .vorgabeAfter = 14,
                    .label = "1er Pasch"};
        // 5er Pasch ranks 18 and beats claim 12 honestly, so the script holds just the dice.
        QTest::newRow("right's true 5er Pasch over 64")
            << Turn{.seat = 3,
                    .vorgabe = 12,
                    .draws = roll(5, 5),
                    .lines = {say(2, 1000, "5er Pasch!")},
                    .next = "human",
                    .controls = "cmd_wuerfeln cmd_sehen",
                    .vorgabeAfter = 18,
                    .label = "5er Pasch"};
        // The human starts a fresh round here, so only cmd_wuerfeln is enabled; with an
        // announcement to judge, cmd_sehen would be enabled as well.
        QTest::newRow("right's Pluffer: the others drink, the human starts")
            << Turn{.seat = 3,
                    .vorgabe = 10,
                    .draws = roll(2, 1),
                    .lines = {say(0, 1500, "Verdammt! Pluffer! Wir müssen alle einen trinken!"),
                              say(1, 300, "Prost!")},
                    .drinks = {0, 1, 2},
                    .next = "human",
                    .controls = "cmd_wuerfeln",
                    .vorgabeAfter = -1,
                    .told = {"3: 2 1"}};
        QTest::newRow("right's double six: the middle drinks and starts")
            << Turn{.seat = 3,
                    .vorgabe = -1,
                    .draws = roll(6, 6),
                    .lines = {say(2, 1500, "66!! TRINK DU HUND!")},
                    .drinks = {2},
                    .next = "zug_mitte",
                    .vorgabeAfter = -1};
    }
    // Qt Test runs this once per row of the function with the same name plus _data, so the two
    // must be renamed together. Each row builds its own stage and no state carries over.
    void turnsFollowTheirSeatsRules() {
        QFETCH(Turn, turn);
        TurnStage stage;
        // Controls start disabled, so those found enabled later were enabled by the turn.
        stage.tisch.disableAll();
        stage.runde.vorgabe = static_cast<std::int16_t>(turn.vorgabe);
        script(stage.scripted, turn.draws);

        // Plays the turn, so it has to come before the other checks. It also names the follower,
        // which the remaining state alone would not show for two opponents.
        QCOMPARE(stage.playTurn(static_cast<std::int16_t>(turn.seat)), turn.next);
        // A leftover draw means the turn skipped a decision the row expects, such as a bluff or a
        // judgement, even if the outcome happens to match.
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.lines(), turn.lines);
        QCOMPARE(stage.drinks(), turn.drinks);
        QCOMPARE(stage.tisch.enabledControls(), turn.controls);
        QCOMPARE(stage.runde.vorgabe, turn.vorgabeAfter);
        QCOMPARE(QString::fromStdString(stage.tisch.labels.at(turn.seat)), turn.label);
        QCOMPARE(stage.tisch.throwsTold, turn.told);
        // The drinks in this table must stay ordinary ones; the defeat cases have a table of their
        // own.
        QVERIFY(!stage.tisch.lost);
    }

    // Cup, shake, throw, line, label, then the judge's draw; a believed announcement hands on to
    // the next turn, which starts with its own cup.
    void aTurnKeepsItsOrderOfEvents() {
        TurnStage stage;
        stage.tisch.disableAll();
        script(stage.scripted, roll(4, 2, {t12}));
        // The chain goes on into the middle's turn until the script runs out of draws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, stage.gegner.zug_links());
        // The judge reseeds before its own draw, separately from the reseed before the dice. The
        // middle's turn gets as far as its reseed and then fails on the first die, so no further
        // draw is logged.
        const QStringList expected{
            "cup 1",      "shake",  "reseed",   "draw 0.6", "draw 0.2", say(0, 1000, "42!"),
            "label 1 42", "reseed", "draw 0.5", "cup 2",    "shake",    "reseed"};
        QCOMPARE(stage.tisch.log, expected);
        // Still the left's dice: the middle's turn broke off before it had a roll to store. 42
        // ranks 3, and as an honest opening the roll and the announcement are the same.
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
        script(stage.scripted, roll(3, 1, {plus3}));
        QCOMPARE(stage.playTurn(seatRight), QStringLiteral("human"));
        // The bluff draw follows the dice without another reseed. The full log is compared because
        // enabledControls() lists cmd_wuerfeln first, whatever the order of the calls, and so
        // cannot show that cmd_sehen was enabled before it.
        const QStringList expected{"cup 3",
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
        // Roll and announcement must stay apart: 31 ranks 0 while the bluff is 12 + 3 = 15. If the
        // turn overwrote the roll with its bluff, uncovering could no longer expose it.
        QCOMPARE(stage.runde.wurf, 0);
        QCOMPARE(stage.runde.ansage, 15);
        QCOMPARE(stage.runde.vorgabe, 15);
    }

    // A chain runs on until play reaches the human: left believed, middle believed, right hands
    // over, all in one call.
    void aChainRunsUntilTheHumanMustAct() {
        TurnStage stage;
        stage.tisch.disableAll();
        // The rolls rank 0, 1 and 2, so each beats the one before and no bluff is drawn. The left
        // and the middle each add a judge's draw and the right adds none, which makes eight draws
        // in all.
        script(stage.scripted, roll(3, 1, {t12}) + roll(3, 2, {t12}) + roll(4, 1));
        stage.gegner.zug_links();
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.tisch.only({"cup"}), (QStringList{"cup 1", "cup 2", "cup 3"}));
        QCOMPARE(stage.lines(),
                 (QStringList{say(0, 1000, "31!"), say(1, 1000, "32!"), say(2, 1000, "41!")}));
        // Index 0 is the human's and stays empty. The earlier announcements remain visible, since
        // a believed one does not end the round.
        QCOMPARE(stage.tisch.labels, (std::array<std::string, 4>{"", "31", "32", "41"}));
        QCOMPARE(stage.tisch.enabledControls(), QStringLiteral("cmd_wuerfeln cmd_sehen"));
        QCOMPARE(stage.runde.vorgabe, 2);
    }

    // A drink that ends the match stops the turn at once: nothing follows the defeat.
    void aDrinkThatEndsTheMatchStopsTheTurn_data() {
        QTest::addColumn<EndingTurn>("turn");

        // The seats 0, 2 and 3 would drink in this order, so a defeat of the human must keep the
        // other two from drinking.
        QTest::newRow("left's Pluffer, the human loses first")
            << EndingTurn{.seat = 1, .vorgabe = -1, .draws = roll(2, 1), .loser = 0, .drinks = {0}};
        // The loser is in the middle of the sequence: the human has already drunk, and seat 3 no
        // longer may.
        QTest::newRow("left's Pluffer, the middle loses second") << EndingTurn{
            .seat = 1, .vorgabe = -1, .draws = roll(1, 2), .loser = 2, .drinks = {0, 2}};
        // Here the full sequence is played, so what must not follow is the next turn or the
        // enabling of controls.
        QTest::newRow("right's Pluffer, the middle loses last") << EndingTurn{
            .seat = 3, .vorgabe = -1, .draws = roll(2, 1), .loser = 2, .drinks = {0, 1, 2}};
        QTest::newRow("left's double six, the human loses")
            << EndingTurn{.seat = 1, .vorgabe = -1, .draws = roll(6, 6), .loser = 0, .drinks = {0}};
        QTest::newRow("middle's double six, the left loses")
            << EndingTurn{.seat = 2, .vorgabe = -1, .draws = roll(6, 6), .loser = 1, .drinks = {1}};
        QTest::newRow("left's true 65 doubted, the middle loses") << EndingTurn{
            .seat = 1, .vorgabe = -1, .draws = roll(6, 5, {t13}), .loser = 2, .drinks = {2}};
        // Claim 12 plus 1 is 13, which threshold 13 doubts. The exposed middle would normally roll
        // again, but its own drink ends the match first.
        QTest::newRow("middle's bluff exposed, the middle loses") << EndingTurn{
            .seat = 2, .vorgabe = 12, .draws = roll(3, 1, {plus1, t13}), .loser = 2, .drinks = {2}};
    }
    void aDrinkThatEndsTheMatchStopsTheTurn() {
        QFETCH(EndingTurn, turn);
        TurnStage stage;
        stage.tisch.disableAll();
        // Has to be set before the turn, so that this player's first drink is the fatal one while
        // the others can drink without ending the match.
        stage.loseAtNextDrink(static_cast<std::int16_t>(turn.loser));
        stage.runde.vorgabe = static_cast<std::int16_t>(turn.vorgabe);
        script(stage.scripted, turn.draws);

        // "human" here only means that no opponent's turn followed. The empty list of controls
        // checked at the end tells this apart from a real handover.
        QCOMPARE(stage.playTurn(static_cast<std::int16_t>(turn.seat)), QStringLiteral("human"));
        QCOMPARE(stage.drinks(), turn.drinks);
        QVERIFY(stage.tisch.lost);
        const QStringList& log = stage.tisch.log;
        // The line announcing the defeat comes directly before the final entry. Its first argument
        // depends on the loser: 0 for seats 0 and 2, otherwise 1, which in this table applies to
        // the left alone.
        QCOMPARE(
            log.at(log.size() - 2),
            say(turn.loser == 0 || turn.loser == 2 ? 0 : 1, 2000,
                "Du hast verloren " + QString::fromStdString(stage.vari.spieler_name[turn.loser])));
        // As the last entry it proves that no cup, line or control call came after the defeat.
        QCOMPARE(log.last(), QStringLiteral("defeat"));
        QCOMPARE(stage.tisch.enabledControls(), QString());
    }
};

// Supplies main() for this test class. Because the class with Q_OBJECT is defined in a source
// file, its moc output is included below, after the full definition.
QTEST_MAIN(OpponentsTest)
#include "test_opponents.moc"
