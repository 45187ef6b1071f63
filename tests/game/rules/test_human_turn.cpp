/*
 * Plays the human's side of a turn by calling the click handlers directly on a fresh TurnStage,
 * then checks what the table recorded: spoken lines, drinks, enabled controls, the claim to beat
 * and who plays next. The dice and the opponents' decisions come from scripted draws, which have
 * to be in place before the click that uses them. Rows of test data describe a starting state, an
 * action and its result; act() sets that state up, clicks, and returns the name of the chain that
 * takes over. Throws and claims are compared as ranks, from 31 at 0 through 61 at 9 and 65 at 13
 * to the 5er Pasch at 18, with -1 for no claim.
 */
#include <QtTest>

#include "support/Isolated.h"
#include "support/TurnStage.h"

namespace {

// Draws for the left opponent's threshold on the human's announcement.
constexpr float t9 = 0.0f;
// The left believes ranks strictly below its threshold. A draw of 0.25 gives threshold 10, so 61
// (rank 9) is believed and 62 (rank 10) is uncovered.
constexpr float t10 = 0.25f;
// 0.5 lies between the switching points 3/8 and 5/8, so the threshold is 11 without depending on
// how a half is rounded.
constexpr float t11 = 0.5f;
// Above 7/8 the threshold is 13, its highest value. 65 has rank 13 and is therefore uncovered even
// on this draw.
constexpr float t13 = 0.99f;

// Must lie outside the claim list's indices, which start at 0, so that picking 31 (entry 0) stays
// distinct from taking the offered entry.
constexpr int offered = -1;  // announce the entry the throw selected

// The left's words when it doubts the human. A row that lists them expects the claim to have
// passed the comparison with the previous one and then failed the threshold.
const QString uncover = QStringLiteral("Hey! Mal langsag... Deck mal auf...");

// One action of the human from the state before it, and what it must lead to. The action is
// "throw", "throw and announce" (the offered entry or the pick), or "uncover <wurf> <ansage>
// <die> <die>" of the right opponent.
struct Outcome {
    // The defaults are expectations too: a row that leaves out lines, drinks, controls, label or
    // told demands that they be empty afterwards, not that they go unchecked.
    QString action{};
    int vorgabe = noClaim;
    int pick = offered;
    QList<float> draws{};
    // In say() the opponents count from 0 (left 0, middle 1, right 2), while drinks and told use
    // seats, where the human is 0 and the opponents are 1 to 3. The right speaking is thus say(2,
    // ...) but its drink is 3.
    QStringList lines{};
    QList<int> drinks{};
    QString next{};      // the chain handed over to, or "human"
    // Names separated by a blank, in the order enabledControls() gives them. Empty means the human
    // can do nothing, as when an opponent's chain has taken over.
    QString controls{};  // the human's controls enabled afterwards
    // The rank the next announcement must beat. A believed claim puts its own rank here; a drink
    // resets it to -1, which even 31 at rank 0 beats.
    int vorgabeAfter = noClaim;
    // Rows whose throw selects nothing expect 4, the entry the test sets beforehand; the others
    // expect the offered entry or the pick.
    int selected = 0;    // the claim list's entry afterwards
    QString label{};     // the human's announcement label afterwards
    // Filled in the rows that uncover the right opponent; the human's own throws are expected to
    // leave it empty.
    QStringList told{};  // the throws told to screen readers, "seat: first second"
};

// An action in which a drink ends the match.
struct EndingAction {
    QString action{};
    int vorgabe = noClaim;
    int pick = offered;
    QList<float> draws{};
    int loser = 0;  // whose gauge any drink fills
    // Seats in drinking order, ending with the loser, since nobody drinks after the match is lost.
    QList<int> drinks{};
};

// The human is about to throw: "würfeln" enabled, "sehen" too when the right opponent has just
// announced.
void readyToThrow(TurnStage& stage, int vorgabe, bool rightAnnounced) {
    // Starting from everything disabled means that a control found enabled after the action was
    // enabled by the handler or left on by it. The states are set directly, so the log still
    // begins with the handler's own entries.
    stage.tisch.disableAll();
    stage.tisch.enabled[Control::cmd_wuerfeln] = true;
    stage.tisch.enabled[Control::cmd_sehen] = rightAnnounced;
    stage.runde.vorgabe = static_cast<std::int16_t>(vorgabe);
}

// Plays the action and tells who plays next.
QString act(TurnStage& stage, const QString& action, int vorgabe, int pick) {
    // "uncover 3 8 4 2" becomes a throw of rank 3 (42) announced as rank 8 (54), with dice 4 and 2
    // on the table. The numbers are not checked against each other, so a row has to keep the rank
    // and the dice consistent.
    const QStringList words = action.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("uncover")) {
        readyToThrow(stage, vorgabe, true);
        stage.runde.wurf = static_cast<std::int16_t>(words.at(1).toInt());
        stage.runde.ansage = static_cast<std::int16_t>(words.at(2).toInt());
        stage.runde.wuerfel1 = static_cast<std::int16_t>(words.at(3).toInt());
        stage.runde.wuerfel2 = static_cast<std::int16_t>(words.at(4).toInt());
        // The handler runs inside playHuman, which reports a handover by the name of the chain, or
        // "human" if none took place.
        return stage.playHuman([&] { stage.mensch.cmd_sehen_Click(); });
    }
    readyToThrow(stage, vorgabe, false);
    return stage.playHuman([&] {
        stage.mensch.cmd_wuerfeln_Click();
        if (action == QLatin1String("throw and announce")) {
            // The pick has to be set between the two clicks: throwing selects the entry that
            // matches the dice and would overwrite an earlier choice.
            if (pick != offered) {
                stage.tisch.selected = static_cast<std::int16_t>(pick);
            }
            stage.mensch.cmd_sag_Click();
        }
    });
}

}  // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template and must
// be used at global scope. Without them the structs could not be columns of test data.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(EndingAction)

class HumanTurnTest : public QObject {
    Q_OBJECT

private slots:
    // Every outcome of the human's throw, announcement and uncovering.
    void outcomesOfTheHumansTurn_data() {
        QTest::addColumn<Outcome>("outcome");

        // 2-1 makes the three opponents drink in seat order, and the left opens the next round. No
        // entry is selected for it, so the list stays at 4.
        QTest::newRow("throws 2-1")
            << Outcome{.action = "throw",
                       .vorgabe = 5,
                       .pick = offered,
                       .draws = roll(2, 1),
                       .lines = {say(2, 1500, "Oh nein! Pluffer! Wir müssen alle einen trinken!"),
                                 say(1, 300, "Prost!"), say(0, 300, "Prost!")},
                       .drinks = {1, 2, 3},
                       .next = "zug_links",
                       .vorgabeAfter = -1,
                       .selected = 4};
        // On double six the right alone drinks and then starts, so the turn goes to zug_rechts
        // instead of on to the left. The list again keeps entry 4.
        QTest::newRow("throws double six")
            << Outcome{.action = "throw",
                       .vorgabe = 5,
                       .pick = offered,
                       .draws = roll(6, 6),
                       .lines = {say(2, 1500, "66!! Au man du Glücksschwein!")},
                       .drinks = {3},
                       .next = "zug_rechts",
                       .vorgabeAfter = -1,
                       .selected = 4};
        // The order of the dice does not matter: 3 and 5 count as 53, rank 7, which becomes the
        // offered entry. The claim to beat stays at 5 because nothing has been announced yet.
        QTest::newRow("throws 53 and chooses") << Outcome{.action = "throw",
                                                          .vorgabe = 5,
                                                          .pick = offered,
                                                          .draws = roll(3, 5),
                                                          .next = "human",
                                                          .controls = "list_w cmd_sag",
                                                          .vorgabeAfter = 5,
                                                          .selected = 7};
        // The claim counts here, not the dice: 65 was thrown (rank 13), but the announced 9 does
        // not exceed 9. The script holds just the two dice, since the turn ends before the left
        // has to decide.
        QTest::newRow("announcement equal to the claim loses though the throw was higher")
            << Outcome{.action = "throw and announce",
                       .vorgabe = 9,
                       .pick = 9,
                       .draws = roll(6, 5),
                       .lines = {say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")},
                       .drinks = {0},
                       .next = "human",
                       .controls = "cmd_wuerfeln",
                       .vorgabeAfter = -1,
                       .selected = 9};
        // The list lets the human pick less than the previous claim; 2 against 9 is refused just
        // as an equal claim is. The list keeps the pick after the drink.
        QTest::newRow("announcement below the claim loses")
            << Outcome{.action = "throw and announce",
                       .vorgabe = 9,
                       .pick = 2,
                       .draws = roll(3, 1),
                       .lines = {say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")},
                       .drinks = {0},
                       .next = "human",
                       .controls = "cmd_wuerfeln",
                       .vorgabeAfter = -1,
                       .selected = 2};
        // 9 < 10, so the left believes and plays on. With no drink the label stays, and rank 9
        // becomes the claim the left has to beat.
        QTest::newRow("61 against threshold 10 is believed")
            << Outcome{.action = "throw and announce",
                       .vorgabe = -1,
                       .pick = offered,
                       .draws = roll(6, 1, {t10}),
                       .next = "zug_links",
                       .vorgabeAfter = 9,
                       .selected = 9,
                       .label = "61"};
        // The lowest rank, 0, still exceeds the -1 of an open round, and 0 < 9 makes the left
        // believe it.
        QTest::newRow("31 opens a round and beats nothing announced")
            << Outcome{.action = "throw and announce",
                       .vorgabe = -1,
                       .pick = offered,
                       .draws = roll(1, 3, {t9}),
                       .next = "zug_links",
                       .vorgabeAfter = 0,
                       .selected = 0,
                       .label = "31"};
        // Rank 11 is not below threshold 9, so the left looks. The dice bear the claim out, and
        // the one who doubted drinks and starts. The label is empty again because a drink clears
        // the announcements.
        QTest::newRow("the true 63 uncovered: the left drinks and starts")
            << Outcome{.action = "throw and announce",
                       .vorgabe = -1,
                       .pick = offered,
                       .draws = roll(6, 3, {t9}),
                       .lines = {say(0, 1500, uncover), say(0, 1000, "Mist! Alles klar!")},
                       .drinks = {1},
                       .next = "zug_links",
                       .vorgabeAfter = -1,
                       .selected = 11};
        // A claim holds if the throw is at least as high, not just equal: rank 18 covers the
        // announced 12. 12 beats the earlier 3 but is not below threshold 11, so it gets
        // uncovered.
        QTest::newRow("64 below a thrown 5er Pasch uncovered: it stands")
            << Outcome{.action = "throw and announce",
                       .vorgabe = 3,
                       .pick = 12,
                       .draws = roll(5, 5, {t11}),
                       .lines = {say(0, 1500, uncover), say(0, 1000, "Mist! Alles klar!")},
                       .drinks = {1},
                       .next = "zug_links",
                       .vorgabeAfter = -1,
                       .selected = 12};
        // 13 beats the earlier 3 but is not below 13, so the left looks and finds rank 3. The
        // human drinks and may throw again, with no chain taking over.
        QTest::newRow("65 over a thrown 42 uncovered: the human drinks") << Outcome{
            .action = "throw and announce",
            .vorgabe = 3,
            .pick = 13,
            .draws = roll(2, 4, {t13}),
            .lines = {say(0, 1500, uncover),
                      say(0, 2000, "Wusst ich es doch! Du hast nur 42, dass sind weniger als 65!")},
            .drinks = {0},
            .next = "human",
            .controls = "cmd_wuerfeln",
            .vorgabeAfter = -1,
            .selected = 13};
        // Equality decides against belief: 11 < 11 is false. The throw falls short by a single
        // rank, 10 against 11, and that is enough to lose.
        QTest::newRow("63 at threshold 11 is uncovered") << Outcome{
            .action = "throw and announce",
            .vorgabe = -1,
            .pick = 11,
            .draws = roll(6, 2, {t11}),
            .lines = {say(0, 1500, uncover),
                      say(0, 2000, "Wusst ich es doch! Du hast nur 62, dass sind weniger als 63!")},
            .drinks = {0},
            .next = "human",
            .controls = "cmd_wuerfeln",
            .vorgabeAfter = -1,
            .selected = 11};
        // Announced and thrown rank are both 7, so the doubt was wrong and the human drinks, then
        // opens the new round. No chance is involved, hence no draws.
        QTest::newRow("uncovering the right's true 53")
            << Outcome{.action = "uncover 7 7 5 3",
                       .vorgabe = 7,
                       .pick = offered,
                       .lines = {say(2, 1000, "Ich hatte recht!")},
                       .drinks = {0},
                       .next = "human",
                       .controls = "cmd_wuerfeln",
                       .vorgabeAfter = -1,
                       .selected = 4,
                       .told = {"3: 5 3"}};
        // The throw of rank 3 does not cover the announced 8, so the right drinks and also starts
        // the next round.
        QTest::newRow("uncovering the right's bluff of 54 over 42")
            << Outcome{.action = "uncover 3 8 4 2",
                       .vorgabe = 8,
                       .pick = offered,
                       .lines = {say(2, 1500, "Ich hatte nur 42")},
                       .drinks = {3},
                       .next = "zug_rechts",
                       .vorgabeAfter = -1,
                       .selected = 4,
                       .told = {"3: 4 2"}};
    }
    void outcomesOfTheHumansTurn() {
        QFETCH(Outcome, outcome);
        TurnStage stage;
        stage.tisch.selected = 4;  // the human's pick of an earlier round
        // Scripted before act(), whose clicks consume the draws at once.
        script(stage.scripted, outcome.draws);
        QCOMPARE(act(stage, outcome.action, outcome.vorgabe, outcome.pick), outcome.next);
        // Leftover draws would mean that a decision the row counts on was not made, for example
        // that the left was not asked.
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.lines(), outcome.lines);
        QCOMPARE(stage.drinks(), outcome.drinks);
        QCOMPARE(stage.tisch.enabledControls(), outcome.controls);
        QCOMPARE(stage.runde.vorgabe, outcome.vorgabeAfter);
        QCOMPARE(stage.tisch.selected, outcome.selected);
        QCOMPARE(QString::fromStdString(stage.tisch.labels.at(0)), outcome.label);
        QCOMPARE(stage.tisch.throwsTold, outcome.told);
        QVERIFY(!stage.tisch.lost);
    }

    // The middle opponent greets the human by name before the first throw of a match only. A
    // name that could reorder the words around it is set apart between isolate marks.
    void theGreetingComesBeforeTheFirstThrowOnly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("greeting");
        // Expects the name unchanged between the words; the counterpart below expects it wrapped
        // by isolated(). Together the rows pin down which characters trigger the marks.
        const auto plain = [](const char* row, const QString& name) {
            QTest::newRow(row) << name << "Hallo " + name + "! Fag an!";
        };
        const auto apart = [](const char* row, const QString& name) {
            QTest::newRow(row) << name << "Hallo " + isolated(name) + "! Fag an!";
        };
        plain("default name", "Spieler 1");
        plain("empty name", "");
        plain("accents, umlauts and a combining mark", QString::fromUtf8("Jörg Ångel e\u0301"));
        plain("Greek and Cyrillic", QString::fromUtf8("Ωμέγα Олег"));
        // U+058A and U+058F lie just under the Hebrew block, which begins at U+0590, so they test
        // the lower edge of the range that gets set apart.
        plain("last letters before Hebrew", QString::fromUtf8("\u058A\u058F"));
        apart("Hebrew", QString::fromUtf8("שלום"));
        apart("Hebrew punctuation", QString::fromUtf8("a\u05BEb"));
        apart("Arabic digits", QString::fromUtf8("\u0663\u0664"));
        apart("right-to-left mark", QString::fromUtf8("Ulbo\u200F"));
        apart("override", QString::fromUtf8("\u202Eobl"));
        // Beyond 16 bits, so QString holds it as two surrogates. It is set apart although it is
        // not a right-to-left letter.
        apart("emoji", QString::fromUtf8("😀"));
    }
    void theGreetingComesBeforeTheFirstThrowOnly() {
        QFETCH(QString, name);
        QFETCH(QString, greeting);

        TurnStage stage;
        stage.runde.erster_wurf = true;
        stage.vari.spieler_name[0] = name.toStdString();
        // Two throws' worth of dice, since the second click below needs its own pair.
        script(stage.scripted, roll(5, 3) + roll(2, 4));

        stage.mensch.cmd_wuerfeln_Click();
        // The greeting falls after the buttons go off and before the cup moves. A die of value n
        // is drawn as (n - 1) / 5: 5 gives 0.8 and 3 gives 0.4. Together they make 53, hence
        // "select 7".
        const QStringList first{"disable cmd_sehen",
                                "disable cmd_wuerfeln",
                                say(1, 1500, greeting),
                                "cup 0",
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
        stage.mensch.cmd_wuerfeln_Click();
        // "cup 0" is kept in the filter to prove that the second throw took place; without it, an
        // empty result could also mean that the click did nothing.
        QCOMPARE(stage.tisch.only({"say", "cup"}), QStringList{"cup 0"});
    }

    // A Pluffer on the first throw follows the greeting; the claim list keeps its selection and
    // the dice stay on view until the first drink.
    void aPlufferOnTheFirstThrowFollowsTheGreeting() {
        TurnStage stage;
        stage.runde.erster_wurf = true;
        script(stage.scripted, roll(1, 2));
        QCOMPARE(stage.playHuman([&] { stage.mensch.cmd_wuerfeln_Click(); }),
                 QStringLiteral("zug_links"));
        // The claim controls are switched on by the throw before the Pluffer is judged and
        // switched off again before anyone speaks, so both changes appear in the log.
        const QStringList expected{"disable cmd_sehen",
                                   "disable cmd_wuerfeln",
                                   say(1, 1500, "Hallo Spieler 1! Fag an!"),
                                   "cup 0",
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
        QCOMPARE(stage.tisch.log.mid(0, expected.size()), expected);
        // A drink begins by clearing the announcements, so "label 0" marks the start of the first
        // one. Nothing may come between it and the last "Prost!".
        QCOMPARE(stage.tisch.log.at(expected.size()), QStringLiteral("label 0"));
        QVERIFY(stage.tisch.only({"select", "hide"}).isEmpty());
    }

    // "aussagen" hides the dice view and disables its controls before anything is said or drawn.
    void announcingHidesTheDiceFirst() {
        TurnStage stage;
        // 65 against a claim of 65 is refused at once, so two dice suffice and the refusal is the
        // first line spoken.
        stage.runde.vorgabe = 13;
        script(stage.scripted, roll(6, 5));
        stage.mensch.cmd_wuerfeln_Click();
        stage.tisch.log.clear();
        stage.mensch.cmd_sag_Click();
        QCOMPARE(stage.tisch.log.mid(0, 4),
                 (QStringList{"hide", "disable list_w", "disable cmd_sag",
                              say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")}));
        // After the human's drink, throwing is enabled as the very last step, once everything else
        // on the table is settled.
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

        // A second stage, so that its log starts empty and the first entries are those of the
        // uncovering. Equal wurf and ansage make the right's claim true, which fixes the line
        // expected third.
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
        // The last entry, the 5er Pasch itself, is included: it matches the throw, yet it only
        // equals the claim. Each claim gets its own stage, so drinks do not add up from one to the
        // next.
        for (std::int16_t claim = 0; claim < claimCount; ++claim) {
            TurnStage stage;
            readyToThrow(stage, highestClaim, true);
            script(stage.scripted, roll(5, 5));
            stage.mensch.cmd_wuerfeln_Click();
            stage.tisch.selected = claim;
            stage.mensch.cmd_sag_Click();
            QCOMPARE(stage.lines(),
                     QStringList{say(0, 1500, "hey! Du hast nicht mehr als dein Vorgänger!")});
            QCOMPARE(stage.drinks(), QList<int>{0});
            QCOMPARE(stage.tisch.enabledControls(), QStringLiteral("cmd_wuerfeln"));
        }
    }

    // Every throw and every belief decision re-seeds first, once, and a bluff draws on
    // without: a round from the human's throw to the right opponent's, all opponents real.
    void chanceIsReseededBeforeEachThrowAndBelief_data() {
        // The rows follow the twelve draws of one round: 0 and 1 are the human's dice, 2 the
        // left's belief, 3 and 4 its dice, 5 its bluff, and so on up to the right's dice at 10 and
        // 11.
        QTest::addColumn<int>("first");  // the decision's first draw, counted from 0
        QTest::addColumn<int>("draws");
        QTest::addColumn<bool>("reseeded");
        QTest::newRow("the human's throw") << 0 << 2 << true;
        QTest::newRow("the left believes the human") << 2 << 1 << true;
        QTest::newRow("the left's throw") << 3 << 2 << true;
        QTest::newRow("the left's bluff") << 5 << 1 << false;
        QTest::newRow("the middle believes the left") << 6 << 1 << true;
        QTest::newRow("the middle's throw") << 7 << 2 << true;
        QTest::newRow("the right believes the middle") << 9 << 1 << true;
        QTest::newRow("the right's throw") << 10 << 2 << true;
    }
    void chanceIsReseededBeforeEachThrowAndBelief() {
        QFETCH(int, first);
        QFETCH(int, draws);
        QFETCH(bool, reseeded);
        TurnStage stage;
        // Built on the stage's real opponents, so the announcement plays on through the three of
        // them within the click instead of ending at a named handover.
        Mensch human(stage.runde, stage.gegner);
        // 42, believed; the left rolls 31 and bluffs 51, believed; the middle rolls 53 and the
        // right 64, each believed.
        script(stage.scripted,
               roll(4, 2, {t9}) + roll(3, 1, {0.5f, 0.0f}) + roll(5, 3, {0.0f}) + roll(6, 4));
        // The left's 31 cannot beat 42 (rank 3), so it bluffs; the draw 0.5 lands two ranks
        // higher, at 5, which is 51. The draws of 0 give the middle and the right threshold 11,
        // above ranks 5 and 7, so both believe.
        human.cmd_wuerfeln_Click();
        human.cmd_sag_Click();
        QCOMPARE(stage.scripted.remaining(), std::size_t{0});
        QCOMPARE(stage.tisch.labels, (std::array<std::string, 4>{"42", "51", "53", "64"}));

        // With the other log entries filtered out, neighbouring entries show directly whether a
        // draw followed a re-seed or another draw.
        const QStringList chance = stage.tisch.only({"reseed", "draw"});
        QList<int> drawAt;
        for (int i = 0; i < chance.size(); ++i) {
            if (chance[i].startsWith(QLatin1String("draw"))) {
                drawAt << i;
            }
        }
        QCOMPARE(drawAt.size(), 12);
        const int at = drawAt[first];
        // The check for at > 0 comes first so that a draw at the very start is not compared with
        // an entry before the list. The bluff has the belief's or throw's sequence running on, so
        // its predecessor is a draw.
        QCOMPARE(at > 0 && chance[at - 1] == QLatin1String("reseed"), reseeded);
        for (int i = 1; i < draws; ++i) {
            // The dice of a pair must be adjacent: a re-seed between them would move the second
            // one to at + 2.
            QCOMPARE(drawAt[first + i], at + i);  // one re-seed for the pair
        }
    }

    // A drink that ends the match stops the handler at once: no further drink, line, button or
    // turn.
    void aDrinkThatEndsTheMatchStopsTheHandler_data() {
        QTest::addColumn<EndingAction>("ending");

        QTest::newRow("Pluffer, the left loses first") << EndingAction{.action = "throw",
                                                                       .vorgabe = -1,
                                                                       .pick = offered,
                                                                       .draws = roll(2, 1),
                                                                       .loser = 1,
                                                                       .drinks = {1}};
        // The left survives its drink and the middle does not, so the right must not drink any
        // more. The neighbouring rows move the loser to the first and the last place of the same
        // sequence.
        QTest::newRow("Pluffer, the middle loses second") << EndingAction{.action = "throw",
                                                                          .vorgabe = -1,
                                                                          .pick = offered,
                                                                          .draws = roll(2, 1),
                                                                          .loser = 2,
                                                                          .drinks = {1, 2}};
        QTest::newRow("Pluffer, the right loses last") << EndingAction{.action = "throw",
                                                                       .vorgabe = -1,
                                                                       .pick = offered,
                                                                       .draws = roll(2, 1),
                                                                       .loser = 3,
                                                                       .drinks = {1, 2, 3}};
        QTest::newRow("double six, the right loses") << EndingAction{.action = "throw",
                                                                     .vorgabe = -1,
                                                                     .pick = offered,
                                                                     .draws = roll(6, 6),
                                                                     .loser = 3,
                                                                     .drinks = {3}};
        // 54 was really thrown, but rank 8 does not beat 8, so an honest claim loses too.
        QTest::newRow("not beating the claim, the human loses")
            << EndingAction{.action = "throw and announce",
                            .vorgabe = 8,
                            .pick = 8,
                            .draws = roll(5, 4),
                            .loser = 0,
                            .drinks = {0}};
        // 65 at the highest threshold is still uncovered, as 13 < 13 is false; the claim is true,
        // so the left drinks.
        QTest::newRow("true announcement uncovered, the left loses")
            << EndingAction{.action = "throw and announce",
                            .vorgabe = -1,
                            .pick = offered,
                            .draws = roll(6, 5, {t13}),
                            .loser = 1,
                            .drinks = {1}};
        // Rank 14 lies above every threshold, so the left uncovers it and finds 31.
        QTest::newRow("bluff uncovered, the human loses")
            << EndingAction{.action = "throw and announce",
                            .vorgabe = -1,
                            .pick = 14,
                            .draws = roll(3, 1, {t13}),
                            .loser = 0,
                            .drinks = {0}};
        QTest::newRow("uncovering the truth, the human loses") << EndingAction{
            .action = "uncover 7 7 5 3", .vorgabe = 7, .pick = offered, .loser = 0, .drinks = {0}};
        QTest::newRow("uncovering a bluff, the right loses") << EndingAction{
            .action = "uncover 3 8 4 2", .vorgabe = 8, .pick = offered, .loser = 3, .drinks = {3}};
    }
    void aDrinkThatEndsTheMatchStopsTheHandler() {
        QFETCH(EndingAction, ending);
        TurnStage stage;
        // Has to precede the action: the fatal drink happens inside the click.
        stage.loseAtNextDrink(static_cast<std::int16_t>(ending.loser));
        script(stage.scripted, ending.draws);
        // "human" means here that no chain was handed the turn. The same Pluffer without a loser
        // ends in "zug_links".
        QCOMPARE(act(stage, ending.action, ending.vorgabe, ending.pick), QStringLiteral("human"));
        QCOMPARE(stage.drinks(), ending.drinks);
        QVERIFY(stage.tisch.lost);
        // Nothing may be logged after the defeat, which also rules out a late line or a button
        // switched on again.
        QCOMPARE(stage.tisch.log.last(), QStringLiteral("defeat"));
        QCOMPARE(stage.tisch.enabledControls(), QString());
    }
};

QTEST_MAIN(HumanTurnTest)
#include "test_human_turn.moc"
