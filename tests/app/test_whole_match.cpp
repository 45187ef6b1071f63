/*
 * Plays complete matches, one for each pair of difficulty and bottle, through the menu and table
 * windows, with random clicks in place of a human. The time observer and the click loop both
 * report to one Watch, and a text in its broken field fails the row. After the defeat, the gauges
 * and drinks held there are checked against the drink sizes noted at the start, and the new start
 * screen against its defaults.
 */
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "app/Navigator.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"
#include "simulation/RandomPlayer.h"
#include "simulation/VirtualTime.h"
#include "support/Watch.h"
#include "support/Windows.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"

class WholeMatchTest : public QObject {
    Q_OBJECT

private slots:
    // A failed match leaves its windows behind; the next one starts without them.
    void cleanup() { deleteGameWindows(); }

    // A scripted human plays whole matches from Start to defeat on the real windows in virtual
    // time, believing, bluffing and uncovering at random.
    void aMatchRunsFromStartToDefeat_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bottle");
        const char* levels[] = {"Leicht", "Mittel", "Schwer"};
        for (int level = 0; level < 3; ++level) {
            for (int bottle = 1; bottle <= 4; ++bottle) {
                QTest::addRow("%s, bottle %d", levels[level], bottle) << level << bottle;
            }
        }
    }
    void aMatchRunsFromStartToDefeat() {
        QFETCH(int, level);
        QFETCH(int, bottle);

        GlobaleVari vari;
        // No two rows share a seed: level 0 with bottle 4 gives 4, level 1 with bottle 1 gives 18.
        // The human's generator adds 1000, which keeps its seeds (1001 to 1038) apart from the
        // game's (1 to 38).
        SeededRandom random(static_cast<std::uint32_t>(17 * level + bottle));
        std::mt19937 human(static_cast<std::uint32_t>(1000 + 17 * level + bottle));
        Watch watch;
        // Null until the match has started, so the observer skips earlier calls. It is declared
        // before the navigator, as is watch, because the observer refers to both and they must
        // outlive it.
        GameWindow* table = nullptr;
        Navigator navigator(vari, random, [&] {
            auto time = std::make_unique<VirtualTime>();
            time->setObserver([&](std::int64_t, std::int32_t) {
                if (table) {
                    watch.duringPlay(*table, navigator.match()->runde());
                }
            });
            return time;
        });

        MenuWindow* menu = navigator.showMenu();
        QTest::mouseClick(menu->controls().op_skill[level], Qt::LeftButton);
        // Counting starts at bottle 1, so bottle 3 takes two clicks.
        for (int i = 1; i < bottle; ++i) {
            menu->controls().cmd_next[1]->click();
        }
        menu->lbl_menu_Click(0);
        table = navigator.game();
        QVERIFY(table);
        QTRY_COMPARE(visibleWindows(), 1);
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            watch.gauges[seat] = table->gaugeLength(seat);
            watch.drinkSize[seat] = static_cast<float>((100 - vari.trinkfest[seat]) * vari.schluck);
        }

        int clicks = 0;
        int uncovered = 0;
        int announced = 0;
        // The QPointer turns null when a click leads to the table's deletion, so the loop stops
        // before it uses the raw pointer again. The click limit bounds a match that does not end.
        QPointer<GameWindow> alive(table);
        while (alive && alive->isVisible() && clicks < 100000) {
            watch.humanCanAct(*table, navigator.match()->runde());
            QVERIFY2(watch.broken.isEmpty(), qPrintable(watch.broken));
            ++clicks;
            const Control clicked = clickAtRandom(*table, human);
            uncovered += clicked == Control::cmd_sehen ? 1 : 0;
            announced += clicked == Control::cmd_sag ? 1 : 0;
        }
        QVERIFY2(watch.broken.isEmpty(), qPrintable(watch.broken));
        QVERIFY(uncovered > 0);
        QVERIFY(announced > 0);

        // One gauge is full after exactly as many drinks as its size allows; the others are not.
        int losers = 0;
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            const float start = seat == 1 || seat == 2 ? 105.0f : 100.0f;
            QCOMPARE(watch.gauges[seat], start + watch.drinks[seat] * watch.drinkSize[seat]);
            if (watch.gauges[seat] >= 2500.0f) {
                ++losers;
                // With a drink size of 100, seat 1 starts at 105 and needs ceil(2395 / 100) = 24
                // drinks, which takes it to 2505.
                QCOMPARE(watch.drinks[seat],
                         static_cast<int>(std::ceil((2500.0f - start) / watch.drinkSize[seat])));
            }
        }
        QCOMPARE(losers, 1);

        // QTRY_VERIFY runs the event loop while the window is being deleted, so the observer must
        // have let go of the table first.
        table = nullptr;
        QTRY_VERIFY(!alive);
        QCOMPARE(visibleWindows(), 1);
        MenuWindow* back = navigator.menu();
        QVERIFY(back && back != menu && back->isVisible());
        const QStringList defaults{"Spieler 1", "Ulbo", "Wastl", "Borro"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(back->controls().txt_spieler[i]->text(), defaults[i]);
        }
        QVERIFY(back->controls().op_skill[1]->isChecked());
        QCOMPARE(back->shownBottle(), 1);
        // A row that passes removes its last window here; one that returns early at a failed check
        // leaves that to cleanup().
        delete back;
    }
};

QTEST_MAIN(WholeMatchTest)
#include "test_whole_match.moc"
