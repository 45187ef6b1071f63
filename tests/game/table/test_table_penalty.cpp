/*
 * Plays penalty drinks through strafe_trinken and checks the gauge, the announcements, the defeat
 * message and the change to a new match. The call animates the glass, then lets the gauge grow,
 * and returns true when the drink lost the match; a defeat adds one more wait for the message and
 * emits matchLost. Tests of a defeat first call drinkUpToTheLast, so that the very next drink
 * loses. The closed table lives on until its deferred deletion is delivered, which the tests do by
 * hand. The last test goes through Navigator, from one match to the next.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "app/Navigator.h"
#include "menu/MenuEntry.h"
#include "menu/MenuWindow.h"
#include "support/GfxCopy.h"
#include "support/Table.h"

// Penalty drinks on the table: the gauges, the drinks a player stands, the defeat and a fresh
// match.
class TablePenaltyTest : public QObject {
    Q_OBJECT

private slots:
    // A defeat closes its table, and by Qt's default the last visible window to close asks the
    // application to quit. The tests that follow still need the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The drinks a player stands: (100 - trinkfest) x schluck a drink from 100 or 105, and the
    // drink that reaches 2500 or more loses, however far it overshoots.
    void drinksToLose_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bottle");
        QTest::addColumn<bool>("human");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drinks");
        const char* levels[] = {"Leicht", "Mittel", "Schwer"};
        // Indexed by level, then human or opponent, then bottle - 1. From Leicht to Schwer the
        // human's drinks grow (150, 180, 240) while the opponents' shrink (210, 135, 60).
        const int sizes[3][2][4] = {{{150, 500, 300, 50}, {210, 700, 420, 70}},
                                    {{180, 600, 360, 60}, {135, 450, 270, 45}},
                                    {{240, 800, 480, 80}, {60, 200, 120, 20}}};
        // The smallest count whose sum reaches 2500. Human, Leicht, bottle 1: 100 + 15 x 150 =
        // 2350 goes on, and 100 + 16 x 150 = 2500 loses, since reaching the limit is enough.
        const int drinks[3][2][4] = {{{16, 5, 8, 48}, {12, 4, 6, 35}},
                                     {{14, 4, 7, 40}, {18, 6, 9, 54}},
                                     {{10, 3, 5, 30}, {40, 12, 20, 120}}};
        for (int level = 0; level < 3; ++level) {
            for (int bottle = 1; bottle <= 4; ++bottle) {
                for (int who = 0; who < 2; ++who) {
                    QTest::addRow("%s, bottle %d, %s", levels[level], bottle,
                                  who == 0 ? "human" : "opponent")
                        << level << bottle << (who == 0) << sizes[level][who][bottle - 1]
                        << drinks[level][who][bottle - 1];
                }
            }
        }
    }
    void drinksToLose() {
        QFETCH(int, level);
        QFETCH(int, bottle);
        QFETCH(bool, human);
        QFETCH(int, size);
        QFETCH(int, drinks);
        // Opponents start at two lengths, 105 for left and middle and 100 for right, so seats 1
        // and 3 cover both. The count must come out the same: at 20 a drink, 120 drinks give 2505
        // or 2500.
        const std::vector<std::pair<std::int16_t, float>> seats =
            human ? std::vector<std::pair<std::int16_t, float>>{{0, 100.0f}}
                  : std::vector<std::pair<std::int16_t, float>>{{1, 105.0f}, {3, 100.0f}};
        GfxCopy gfx;  // the opponents' pictures are read twice a drink
        for (const char* name : {"left", "middle", "right"}) {
            gfx.shrink(QStringLiteral("%1.jpg").arg(name));
            gfx.shrink(QStringLiteral("%1_heben.jpg").arg(name));
        }
        for (const auto& entry : seats) {
            const std::int16_t seat = entry.first;
            const float start = entry.second;
            Table table(matchSettings(static_cast<Difficulty>(level), bottle));
            // The shots are not used here, and the longest row makes 120 x 41 + 1 = 4921 waits, so
            // the clock gets no observer.
            table.clock->setObserver(nullptr);
            QSignalSpy lost(table.window.data(), &GameWindow::matchLost);
            int drunk = 0;
            bool ended = false;
            float last = 0;
            table->handle([&] {
                // One drink more than expected is allowed. If the match does not end in time, the
                // loop still stops, with drunk at drinks + 1, and the count below fails instead of
                // the test running on forever.
                while (!ended && drunk <= drinks) {
                    ended = table.runde().strafe_trinken(seat);
                    ++drunk;
                    // The gauge is not cut off at the limit: 12 drinks of 210 from 105 must read
                    // 2625. A failed compare leaves only this lambda, and last then stays 0, so
                    // the checks below fail as well.
                    QCOMPARE(table->gaugeLength(seat), start + static_cast<float>(drunk * size));
                }
                last = table->gaugeLength(seat);
            });
            QCOMPARE(drunk, drinks);
            QVERIFY(ended);
            QCOMPARE(lost.size(), 1);
            // Together the two checks put the limit inside the last drink. For 2625 and a size of
            // 210, the drink before stood at 2415, still under 2500.
            QVERIFY(last >= 2500.0f);
            QVERIFY(last - static_cast<float>(size) < 2500.0f);
        }
    }

    // A drink's gauge keeps its old length for the whole glass's journey and grows once the
    // glass is back; a losing drink shows the grown gauge with the defeat message.
    void aGaugeGrowsOnlyAfterTheDrink_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("loses");
        // 180 and 135 are the human's and the opponents' sizes for Mittel with bottle 1 in
        // drinksToLose_data.
        QTest::newRow("human") << 0 << 180 << false;
        QTest::newRow("left") << 1 << 135 << false;
        QTest::newRow("middle") << 2 << 135 << false;
        QTest::newRow("right") << 3 << 135 << false;
        QTest::newRow("right, losing") << 3 << 135 << true;
    }
    void aGaugeGrowsOnlyAfterTheDrink() {
        QFETCH(int, seat);
        QFETCH(int, size);
        QFETCH(bool, loses);
        const auto s = static_cast<std::size_t>(seat);
        Table table;
        if (loses) {
            // This has to come before the gauges are noted, because it raises the one under test.
            table.drinkUpToTheLast(static_cast<std::int16_t>(seat));
        }
        const std::array<float, 4> before = TableSnapshot::of(*table).gauges;
        bool ended = false;
        table->handle(
            [&] { ended = table.runde().strafe_trinken(static_cast<std::int16_t>(seat)); });
        QCOMPARE(ended, loses);

        // The glass's journey makes 41 waits; a defeat adds the message as the 42nd, at index 41.
        QCOMPARE(table.shots.size(), loses ? 42u : 41u);
        for (std::size_t i = 0; i < 41; ++i) {
            QCOMPARE(table.shots[i].gauges, before);
        }
        // Only the drinker's entry changes, so the compare also catches a drink that is added to
        // another seat's gauge.
        std::array<float, 4> after = before;
        after[s] += static_cast<float>(size);
        if (loses) {
            QCOMPARE(table.shots[41].gauges, after);
        }
        QCOMPARE(TableSnapshot::of(*table).gauges, after);
    }

    // Every drink, one that loses or not, opens a new round before the glass moves.
    void everyDrinkClearsTheAnnouncementsFirst_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("loses");
        QTest::newRow("human goes on") << 0 << false;
        QTest::newRow("left goes on") << 1 << false;
        QTest::newRow("middle loses") << 2 << true;
        QTest::newRow("right loses") << 3 << true;
    }
    void everyDrinkClearsTheAnnouncementsFirst() {
        QFETCH(int, seat);
        QFETCH(bool, loses);
        const auto s = static_cast<std::int16_t>(seat);
        Table table;
        if (loses) {
            // The preparation comes before the claims and vorgabe are set, so that only the drink
            // under test can clear them.
            table.drinkUpToTheLast(s);
        }
        for (std::int16_t i = 0; i < 4; ++i) {
            table->setClaimText(i, "63");
        }
        // 11 stands for a claim left over from the round. -1, the value in a fresh match, has to
        // be back by the first wait, when the glass has made one step.
        table.runde().vorgabe = 11;
        std::vector<std::int16_t> vorgabe;
        table.onWait = [&](int) { vorgabe.push_back(table.runde().vorgabe); };
        table->handle([&] { table.runde().strafe_trinken(s); });
        // This guards the two accesses below: without a wait, both shots and vorgabe would be
        // empty.
        QVERIFY(!table.shots.empty());
        QCOMPARE(table.shots[0].aussage, (std::array<QString, 4>{}));
        QCOMPARE(vorgabe.front(), -1);
    }

    // The loser is named in bubble 0 (seats 0 and 2) or 1 (seats 1 and 3) for 2000 ms, exactly
    // as entered; then the table closes and is gone once deletion is due.
    void defeatNamesTheLoser_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bubble");
        QTest::newRow("human") << 0 << QStringLiteral("Spieler 1") << 0;
        QTest::newRow("left") << 1 << QStringLiteral("Ulbo") << 1;
        QTest::newRow("middle") << 2 << QStringLiteral("Wastl") << 0;
        QTest::newRow("right, markup") << 3 << QStringLiteral("<b>Borro</b>") << 1;
        // With an empty name the message keeps its trailing space, "Du hast verloren ".
        QTest::newRow("empty name") << 2 << QString() << 0;
    }
    void defeatNamesTheLoser() {
        QFETCH(int, seat);
        QFETCH(QString, name);
        QFETCH(int, bubble);
        const auto s = static_cast<std::int16_t>(seat);
        GlobaleVari vari = matchSettings();
        vari.spieler_name[static_cast<std::size_t>(seat)] = name.toStdString();
        Table table(vari);
        table.drinkUpToTheLast(s);
        QSignalSpy lost(table.window.data(), &GameWindow::matchLost);
        bool ended = false;
        bool hiddenAfter = false;
        table->handle([&] {
            ended = table.runde().strafe_trinken(s);
            // Taken inside the handler, right after the call returns: the message must be hidden
            // by strafe_trinken itself, not by the table going away later.
            const TableSnapshot after = TableSnapshot::of(*table);
            hiddenAfter = after.bubble == -1 && after.speech.isEmpty();
        });
        QVERIFY(ended);
        QCOMPARE(table.shots.size(), 42u);
        const TableSnapshot& defeat = table.shots.back();
        QCOMPARE(defeat.bubble, bubble);
        QCOMPARE(defeat.speech, "Du hast verloren " + name);
        QCOMPARE(defeat.ms, 2000);
        QVERIFY(hiddenAfter);
        QCOMPARE(lost.size(), 1);
        QVERIFY(table.window);
        // Deferred deletions normally wait for the event loop, which does not run here. Sending
        // them by hand lets the guarded window pointer turn null, while the check before shows
        // that the table outlived the handler.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table.window);
    }

    // A lost match brings a fresh start screen up in the table's place before the table
    // closes; the next Start loads a table in its creation state with the new settings.
    void aSecondMatchStartsFresh() {
        ScriptedRandom random;
        GlobaleVari vari;
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        QPointer<MenuWindow> firstMenu = navigator.showMenu();
        firstMenu->controls().txt_spieler[0]->setText(QStringLiteral("Anna"));
        emit firstMenu->controls().lbl_menu[0]->clicked();
        QPointer<GameWindow> first = navigator.game();
        QVERIFY(first);
        QVERIFY(first->isVisible());

        // Every gauge has grown, the human's up to the last drink of 180.
        first->handle([&] {
            for (std::int16_t seat = 1; seat < 4; ++seat) {
                navigator.match()->runde().strafe_trinken(seat);
            }
            // 13 drinks take the human from 100 to 2440. Another 180 would make 2620, so the loop
            // stops there and leaves the losing drink for later.
            while (navigator.match()->runde().pegel(0) + 180 < pegelLimit) {
                navigator.match()->runde().strafe_trinken(0);
            }
        });
        // Claims, cup, glass and erster_wurf are all moved off their starting values, so that
        // anything carried over to the second match would show.
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            first->setClaimText(seat, "64");
        }
        first->controls().img_becher->setLeftTwips(4500);
        first->controls().img_kurz->setLeftTwips(1000);
        navigator.match()->runde().erster_wurf = false;
        bool menuShownFirst = false;
        // Direct connections run in the order they were made, so this sees what the slots
        // connected earlier have done. By then a new menu must be visible in the same top-level
        // window, with the table already hidden.
        connect(first, &GameWindow::matchLost, this, [&] {
            menuShownFirst = navigator.menu() && navigator.menu() != firstMenu &&
                             navigator.menu()->isVisible() && !first->isVisible() &&
                             navigator.menu()->window() == first->window();
        });
        first->handle([&] { QVERIFY(navigator.match()->runde().strafe_trinken(0)); });
        QVERIFY(menuShownFirst);
        QVERIFY(first && !first->isVisible());
        // The lost table and the menu it was started from both go only now; until here the table
        // was merely hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!firstMenu);

        MenuWindow* menu = navigator.menu();
        // The first match was started with "Anna"; the new menu must show the default name again,
        // not the last entry.
        QCOMPARE(menu->controls().txt_spieler[0]->text(), QStringLiteral("Spieler 1"));
        menu->controls().txt_spieler[1]->setText(QStringLiteral("Berta"));
        menu->controls().cmd_next[0]->click();  // bottle 4
        emit menu->controls().lbl_menu[0]->clicked();
        QPointer<GameWindow> second = navigator.game();
        QVERIFY(second && second != first);
        QCOMPARE(second->controls().lbl_playername[0]->text(), QStringLiteral("Spieler 1"));
        QCOMPARE(second->controls().lbl_playername[1]->text(), QStringLiteral("Berta"));
        QCOMPARE(second->controls().img_kurz->picture().toImage(), gfxImage("g4.gif"));
        const TableSnapshot fresh = TableSnapshot::of(*second);
        QCOMPARE(fresh.aussage, (std::array<QString, 4>{}));
        // Human and right start at 100, left and middle at 105, whatever the first match's gauges
        // had grown to.
        QCOMPARE(fresh.gauges, (std::array<float, 4>{100, 105, 105, 100}));
        QCOMPARE(fresh.cup, QPointF(8760, 6480));
        QCOMPARE(fresh.glass, QPointF(4680, 3720));
        QVERIFY(navigator.match()->runde().erster_wurf);
        QCOMPARE(navigator.match()->runde().vorgabe, -1);
        delete second.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TablePenaltyTest)
#include "test_table_penalty.moc"
