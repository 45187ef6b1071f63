/*
 * Clicks through the human's turn on a staged table and checks what follows from throwing,
 * announcing and uncovering. Each test builds its own TurnStage, sets up the round, queues the
 * random numbers the turn will draw and calls the click handlers of mensch directly. The results
 * are then read back from the round, the enabled controls and the table's ordered log. The numbers
 * must be queued before the click: a throw takes two, and an announcement that beats the claim
 * takes a third for the left opponent's threshold.
 */
#include <QtTest>

#include "support/TurnStage.h"

namespace {

// Draws for the left opponent's threshold on the human's announcement.
constexpr float t9 = 0.0f;
constexpr float t10 = 0.25f;
// The left opponent uncovers an announcement whose rank reaches the threshold and believes a lower
// one. Rank 11 ("63") against this draw is uncovered, while rank 9 ("61") against t10 is believed.
constexpr float t11 = 0.5f;
constexpr float t13 = 0.99f;

// Ranks start at 0, so -1 cannot be mistaken for a pick. Rows that announce nothing carry it as a
// filler. A vorgabe of -1 is something else: no claim to beat.
constexpr int offered = -1;  // announce the entry the throw selected

// The left opponent says this first whenever it doubts the human; a second line then tells whether
// the doubt was right.
const QString uncover = QStringLiteral("Hey! Mal langsag... Deck mal auf...");

// The human is about to throw: "würfeln" enabled, "sehen" too when the right opponent has just
// announced.
void readyToThrow(TurnStage& stage, int vorgabe, bool rightAnnounced) {
    // Sets the enabled flags without leaving entries in the log, since
    // throwingAndUncoveringDisableTheButtonsInOrder expects the handler's own entries to be the
    // first ones there.
    stage.tisch.disableAll();
    stage.tisch.enabled[Bedienung::cmd_wuerfeln] = true;
    stage.tisch.enabled[Bedienung::cmd_sehen] = rightAnnounced;
    stage.runde.vorgabe = static_cast<std::int16_t>(vorgabe);
}

// Plays a row's action from the state before it and tells who plays next: "throw", "throw and
// announce" (the offered entry or the pick), or "uncover <wurf> <ansage>" of the right opponent.
QString act(TurnStage& stage, const QString& action, int vorgabe, int pick) {
    // Only "uncover" carries numbers: "uncover 3 8" means the right opponent threw rank 3 (42) and
    // announced rank 8 (54). The other two actions both begin with "throw" and are told apart
    // further down by the whole text.
    const QStringList words = action.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("uncover")) {
        readyToThrow(stage, vorgabe, true);
        stage.runde.wurf = static_cast<std::int16_t>(words.at(1).toInt());
        stage.runde.ansage = static_cast<std::int16_t>(words.at(2).toInt());
        return stage.play([&] { stage.mensch.cmd_sehen_Click(); });
    }
    readyToThrow(stage, vorgabe, false);
    // Both clicks run inside one play call, so the name returned is that of the player after the
    // announcement, not after the throw alone.
    return stage.play([&] {
        stage.mensch.cmd_wuerfeln_Click();
        if (action == QLatin1String("throw and announce")) {
            // The pick has to come after the throw, because the throw selects its own rank in the
            // list and would overwrite an earlier one.
            if (pick != offered) {
                stage.tisch.eintrag = static_cast<std::int16_t>(pick);
            }
            stage.mensch.cmd_sag_Click();
        }
    });
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class HumanTurnTest : public QObject {
    Q_OBJECT

private slots:
    // Every outcome of the human's throw, announcement and uncovering.
    void outcomesOfTheHumansTurn_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QList<float>>("draws");
        // Speakers and drinkers are counted differently. In say, 0, 1 and 2 are the left, middle
        // and right opponents; in drinks, 0 is the human and 1, 2 and 3 are those opponents.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("drinks");
        // Holds "human" when no opponent's turn was started, otherwise the name of the turn that
        // was.
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<int>("vorgabeAfter");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("label");

        // A Pluffer ends the round whatever the claim was: the three opponents drink, the left one
        // begins and vorgabe falls back to -1. The selection stays at the old 4, as this throw has
        // no entry in the claim list.
        QTest::newRow("throws 2-1") << "throw" << 5 << offered << roll(2, 1)
                                    << QStringList{say(2, 1500,
                                                       "Oh nein! Pluffer! Wir müssen alle einen "
                                                       "trinken!"),
                                                   say(1, 300, "Prost!"), say(0, 300, "Prost!")}
                                    << QList<int>{1, 2, 3} << "zug_links"
                                    << "" << -1 << 4 << "";
        QTest::newRow("throws double six")
            << "throw" << 5 << offered << roll(6, 6)
            << QStringList{say(2, 1500, "66!! Au man du Glücksschwein!")} << QList<int>{3}
            << "zug_rechts"
            << "" << -1 << 4 << "";
        // The order of the dice does not matter: 3 and 5 give rank 7, just as 5 and 3 do in the
        // greeting test. The claim of 5 still stands, because the throw alone is not compared with
        // it.
        QTest::newRow("throws 53 and chooses")
            << "throw" << 5 << offered << roll(3, 5) << QStringList{} << QList<int>{} << "human"
            << "list_w cmd_sag" << 5 << 7 << "";
        // The throw is 65, rank 13, but only the announced rank 9 is held against the claim of 9,
        // and a tie loses. No threshold is queued, as the left opponent never gets to decide.
        QTest::newRow("announcement equal to the claim loses though the throw was higher")
            << "throw and announce" << 9 << 9 << roll(6, 5)
            << QStringList{say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")}
            << QList<int>{0} << "human"
            << "cmd_wuerfeln" << -1 << 9 << "";
        QTest::newRow("announcement below the claim loses")
            << "throw and announce" << 9 << 2 << roll(3, 1)
            << QStringList{say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")}
            << QList<int>{0} << "human"
            << "cmd_wuerfeln" << -1 << 2 << "";
        // Rank 9 stays below threshold 10, so the left opponent plays on with 9 as the claim to
        // beat, and the human's label keeps showing "61".
        QTest::newRow("61 against threshold 10 is believed")
            << "throw and announce" << -1 << offered << roll(6, 1, {t10}) << QStringList{}
            << QList<int>{} << "zug_links"
            << "" << 9 << 9 << "61";
        QTest::newRow("31 opens a round and beats nothing announced")
            << "throw and announce" << -1 << offered << roll(1, 3, {t9}) << QStringList{}
            << QList<int>{} << "zug_links"
            << "" << 0 << 0 << "31";
        QTest::newRow("the true 63 uncovered: the left drinks and starts")
            << "throw and announce" << -1 << offered << roll(6, 3, {t9})
            << QStringList{say(0, 1500, uncover), say(0, 1000, "Mist! Alles klar!")}
            << QList<int>{1} << "zug_links"
            << "" << -1 << 11 << "";
        // An announcement is true when the throw is at least as high, not only when both are
        // equal. Rank 12 beats the claim of 3 and reaches threshold 11, so it is uncovered, and
        // the higher double makes the left opponent drink.
        QTest::newRow("64 below a thrown 5er Pasch uncovered: it stands")
            << "throw and announce" << 3 << 12 << roll(5, 5, {t11})
            << QStringList{say(0, 1500, uncover), say(0, 1000, "Mist! Alles klar!")}
            << QList<int>{1} << "zug_links"
            << "" << -1 << 12 << "";
        // Rank 13 beats the claim of 3 and reaches threshold 13. The throw is only rank 3, so the
        // human drinks and opens the next round.
        QTest::newRow("65 over a thrown 42 uncovered: the human drinks")
            << "throw and announce" << 3 << 13 << roll(2, 4, {t13})
            << QStringList{say(0, 1500, uncover),
                           say(0, 2000,
                               "Wusst ich es doch! Du hast nur 42, dass sind weniger als 65!")}
            << QList<int>{0} << "human"
            << "cmd_wuerfeln" << -1 << 13 << "";
        // The smallest possible bluff, rank 11 over a thrown rank 10, at the exact edge where the
        // left opponent starts to doubt.
        QTest::newRow("63 at threshold 11 is uncovered")
            << "throw and announce" << -1 << 11 << roll(6, 2, {t11})
            << QStringList{say(0, 1500, uncover),
                           say(0, 2000,
                               "Wusst ich es doch! Du hast nur 62, dass sind weniger als 63!")}
            << QList<int>{0} << "human"
            << "cmd_wuerfeln" << -1 << 11 << "";
        QTest::newRow("uncovering the right's true 53")
            << "uncover 7 7" << 7 << offered << QList<float>{}
            << QStringList{say(2, 1000, "Ich hatte recht!")} << QList<int>{0} << "human"
            << "cmd_wuerfeln" << -1 << 4 << "";
        // The right opponent's throw of rank 3 is below its announced 8, so it drinks and starts
        // the new round itself. Had the two been equal, as in the row before, the human would
        // drink and start.
        QTest::newRow("uncovering the right's bluff of 54 over 42")
            << "uncover 3 8" << 8 << offered << QList<float>{}
            << QStringList{say(2, 1500, "Ich hatte nur 42")} << QList<int>{3} << "zug_rechts"
            << "" << -1 << 4 << "";
    }
    void outcomesOfTheHumansTurn() {
        QFETCH(QString, action);
        QFETCH(int, vorgabe);
        QFETCH(int, pick);
        QFETCH(QList<float>, draws);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, drinks);
        QFETCH(QString, next);
        QFETCH(QString, controls);
        QFETCH(int, vorgabeAfter);
        QFETCH(int, selected);
        QFETCH(QString, label);

        TurnStage stage;
        // Rows that expect 4 afterwards show that the handler left the claim list alone; a throw
        // that can be announced replaces it with its own rank.
        stage.tisch.eintrag = 4;  // the human's pick of an earlier round
        script(stage.scripted, draws);
        const QString played = act(stage, action, vorgabe, pick);
        QCOMPARE(played, next);
        // With nothing left over, the turn took as many random numbers as the row queued,
        // including the threshold where there is one.
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.lines(), lines);
        QCOMPARE(stage.drinks(), drinks);
        QCOMPARE(stage.tisch.enabledControls(), controls);
        QCOMPARE(stage.runde.vorgabe, vorgabeAfter);
        QCOMPARE(stage.tisch.eintrag, selected);
        QCOMPARE(QString::fromStdString(stage.tisch.labels.at(0)), label);
        QVERIFY(!stage.tisch.lost);
    }

    // The middle opponent greets the human by name before the first throw of a match only.
    void theGreetingComesBeforeTheFirstThrowOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("default name") << "Spieler 1"
                                      << "Hallo Spieler 1! Fag an!";
        QTest::newRow("empty name") << ""
                                    << "Hallo ! Fag an!";
    }
    void theGreetingComesBeforeTheFirstThrowOnly() {
        QFETCH(QString, name);
        QFETCH(QString, greeting);

        TurnStage stage;
        stage.runde.erster_wurf = true;
        stage.vari.spieler_name[0] = name.toStdString();
        // Neither 53 nor 42 is a Pluffer or a double six, so the greeting is the only line that
        // could be spoken in either throw.
        script(stage.scripted, roll(5, 3) + roll(2, 4));

        stage.mensch.cmd_wuerfeln_Click();
        const QStringList first{"disable cmd_sehen",
                                "disable cmd_wuerfeln",
                                say(1, 1500, greeting),
                                "cup 4500 5500",
                                "shake",
                                "reseed",
                                "draw 0.8",
                                "draw 0.4",
                                "show 5 3",
                                "enable list_w",
                                "enable cmd_sag",
                                "select 7"};
        QCOMPARE(stage.tisch.log, first);
        QVERIFY(!stage.runde.erster_wurf);

        stage.tisch.log.clear();
        // The handler is called directly, so a second throw can follow although the first one was
        // never announced. With erster_wurf now false, only the cup entry passes the filter.
        stage.mensch.cmd_wuerfeln_Click();
        QCOMPARE(stage.tisch.only({"say", "cup"}), QStringList{"cup 4500 5500"});
    }

    // A Pluffer on the first throw follows the greeting; the claim list keeps its selection and
    // the dice stay on view until the first drink.
    void aPlufferOnTheFirstThrowFollowsTheGreeting() {
        TurnStage stage;
        stage.runde.erster_wurf = true;
        script(stage.scripted, roll(1, 2));
        QCOMPARE(stage.play([&] { stage.mensch.cmd_wuerfeln_Click(); }),
                 QStringLiteral("zug_links"));
        const QStringList expected{"disable cmd_sehen",
                                   "disable cmd_wuerfeln",
                                   say(1, 1500, "Hallo Spieler 1! Fag an!"),
                                   "cup 4500 5500",
                                   "shake",
                                   "reseed",
                                   "draw 0",
                                   "draw 0.2",
                                   "show 1 2",
                                   "enable list_w",
                                   "enable cmd_sag",
                                   "disable list_w",
                                   "disable cmd_sag",
                                   "disable cmd_wuerfeln",
                                   say(2, 1500, "Oh nein! Pluffer! Wir müssen alle einen trinken!"),
                                   say(1, 300, "Prost!"),
                                   say(0, 300, "Prost!")};
        // Compares only the beginning of the log, since the entries for the drinks follow it. The
        // list and "aussagen" are enabled by the throw and disabled again before the Pluffer is
        // spoken of.
        QCOMPARE(stage.tisch.log.mid(0, expected.size()), expected);
        QCOMPARE(stage.tisch.log.at(expected.size()), QStringLiteral("label 0"));
        QVERIFY(stage.tisch.only({"select", "hide"}).isEmpty());
    }

    // "aussagen" hides the dice view and disables its controls before anything is said or drawn.
    void announcingHidesTheDiceFirst() {
        TurnStage stage;
        // 65 is rank 13 and only equals this claim, so the announcement loses at once and needs no
        // threshold draw.
        stage.runde.vorgabe = 13;
        script(stage.scripted, roll(6, 5));
        stage.mensch.cmd_wuerfeln_Click();
        // Drops the entries of the throw, so that the log starts with what the announcement does.
        stage.tisch.log.clear();
        stage.mensch.cmd_sag_Click();
        QCOMPARE(stage.tisch.log.mid(0, 4),
                 (QStringList{"hide", "disable list_w", "disable cmd_sag",
                              say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")}));
        QCOMPARE(stage.tisch.log.last(), QStringLiteral("enable cmd_wuerfeln"));
    }

    // Believing the right opponent is throwing: both buttons go off, "sehen" first. Uncovering
    // turns them off in the other order.
    void throwingAndUncoveringDisableTheButtonsInOrder() {
        TurnStage stage;
        readyToThrow(stage, 16, true);
        script(stage.scripted, roll(3, 4));
        stage.mensch.cmd_wuerfeln_Click();
        QCOMPARE(stage.tisch.log.mid(0, 2),
                 (QStringList{"disable cmd_sehen", "disable cmd_wuerfeln"}));

        // A second stage gives the uncovering a log of its own. Throw and announcement are both 7,
        // so the right opponent told the truth.
        TurnStage other;
        readyToThrow(other, 7, true);
        other.runde.wurf = 7;
        other.runde.ansage = 7;
        other.mensch.cmd_sehen_Click();
        QCOMPARE(other.tisch.log.mid(0, 3),
                 (QStringList{"disable cmd_wuerfeln", "disable cmd_sehen",
                              say(2, 1000, "Ich hatte recht!")}));
    }

    // After the right opponent's "5er Pasch" every entry of the claim list loses at once.
    void afterAFiverDoubleEveryClaimLoses() {
        for (std::int16_t claim = 0; claim < claimCount; ++claim) {
            // A fresh stage for each claim keeps drinks and log entries from adding up. Even the
            // highest claim only ties with the one to beat, and a tie loses.
            TurnStage stage;
            readyToThrow(stage, highestClaim, true);
            script(stage.scripted, roll(5, 5));
            stage.mensch.cmd_wuerfeln_Click();
            stage.tisch.eintrag = claim;
            stage.mensch.cmd_sag_Click();
            QCOMPARE(stage.lines(),
                     QStringList{say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")});
            QCOMPARE(stage.drinks(), QList<int>{0});
            QCOMPARE(stage.tisch.enabledControls(), QStringLiteral("cmd_wuerfeln"));
        }
    }

    // A drink that ends the match stops the handler at once: no further drink, line, button or
    // turn.
    void aDrinkThatEndsTheMatchStopsTheHandler_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("vorgabe");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("loser");
        QTest::addColumn<QList<int>>("drinks");

        QTest::newRow("Pluffer, the left loses first")
            << "throw" << -1 << offered << roll(2, 1) << 1 << QList<int>{1};
        QTest::newRow("Pluffer, the middle loses second")
            << "throw" << -1 << offered << roll(2, 1) << 2 << QList<int>{1, 2};
        // The opponents drink in the order left, middle, right, so the position of the loser
        // decides how many drinks are counted: one, two or all three.
        QTest::newRow("Pluffer, the right loses last")
            << "throw" << -1 << offered << roll(2, 1) << 3 << QList<int>{1, 2, 3};
        QTest::newRow("double six, the right loses")
            << "throw" << -1 << offered << roll(6, 6) << 3 << QList<int>{3};
        // The announcement is honest, since 54 is rank 8, but it only equals the claim, so the
        // human drinks the losing drink.
        QTest::newRow("not beating the claim, the human loses")
            << "throw and announce" << 8 << 8 << roll(5, 4) << 0 << QList<int>{0};
        QTest::newRow("true announcement uncovered, the left loses")
            << "throw and announce" << -1 << offered << roll(6, 5, {t13}) << 1 << QList<int>{1};
        QTest::newRow("bluff uncovered, the human loses")
            << "throw and announce" << -1 << 14 << roll(3, 1, {t13}) << 0 << QList<int>{0};
        QTest::newRow("uncovering the truth, the human loses")
            << "uncover 7 7" << 7 << offered << QList<float>{} << 0 << QList<int>{0};
        QTest::newRow("uncovering a bluff, the right loses")
            << "uncover 3 8" << 8 << offered << QList<float>{} << 3 << QList<int>{3};
    }
    void aDrinkThatEndsTheMatchStopsTheHandler() {
        QFETCH(QString, action);
        QFETCH(int, vorgabe);
        QFETCH(int, pick);
        QFETCH(QList<float>, draws);
        QFETCH(int, loser);
        QFETCH(QList<int>, drinks);

        TurnStage stage;
        // Fills the loser's gauge so far that the next drink ends the match. That last drink is
        // still counted in drinks.
        stage.tisch.gauges.at(loser) = 2450.0f;
        script(stage.scripted, draws);
        // Here "human" only means that no opponent's turn was started. The empty set of enabled
        // controls below shows that the human cannot go on either.
        QCOMPARE(act(stage, action, vorgabe, pick), QStringLiteral("human"));
        QCOMPARE(stage.drinks(), drinks);
        QVERIFY(stage.tisch.lost);
        QCOMPARE(stage.tisch.log.last(), QStringLiteral("defeat"));
        QCOMPARE(stage.tisch.enabledControls(), QString());
    }
};

QTEST_MAIN(HumanTurnTest)
#include "test_human_turn.moc"
