/*
 * Plays seeded matches through the real menu and table windows and checks the rules of play from
 * outside. Each click runs the opponents' turns inside itself, so checks happen at two moments:
 * the virtual clock's observer calls duringPlay at waits within a click, and the loop calls
 * humanCanAct between clicks. Both write to one shared Watch, whose gauge and drink counts feed
 * the arithmetic at the end. Its starting values must be filled in before the first click.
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
#include "support/VirtualTime.h"
#include "support/Windows.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace {

QString claimName(int rank) {
    return QString::fromUtf8(rankNames().at(static_cast<std::size_t>(rank)).data());
}

// What one match did, and the first broken rule seen, if any.
struct Watch {
    QString broken;
    // Length last seen per seat; duringPlay moves it on, so a change is counted once.
    std::array<float, 4> gauges{};
    std::array<int, 4> drinks{};
    // Growth per drink for each seat, set by the test from the settings the menu wrote.
    std::array<float, 4> drinkSize{};
    int waits = 0;

    // Records instead of asserting: QVERIFY in here would only return from this helper while the
    // click played on. The test body asserts on broken after the click.
    void fail(const QString& what) {
        if (broken.isEmpty()) {
            broken = what;
        }
    }

    // Checked at every wait: the table is the one window, nobody can click, the gauges only grow
    // and by one drink at a time, and no announcement goes above "5er Pasch".
    void duringPlay(GameWindow& table) {
        ++waits;
        if (visibleWindows() != 1 || !table.isVisible()) {
            fail(QStringLiteral("not the table alone while play runs"));
        }
        if (!enabledControls(table).isEmpty()) {
            fail(QStringLiteral("enabled during play: ") + enabledControls(table));
        }
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            const float now = table.gaugeLength(seat);
            if (now != gauges[seat]) {
                // Exact comparison, so two drinks between two waits also count as broken. With a
                // drink size of 180, a gauge at 100 may next read 280, not 460.
                if (now != gauges[seat] + drinkSize[seat]) {
                    fail(QStringLiteral("gauge %1 went from %2 to %3")
                             .arg(seat)
                             .arg(gauges[seat])
                             .arg(now));
                }
                ++drinks[seat];
                gauges[seat] = now;
            }
        }
        const Runde& runde = table.runde();
        if (runde.ansage > highestClaim || runde.vorgabe > highestClaim) {
            fail(QStringLiteral("announced rank %1").arg(runde.ansage));
        }
        for (const Label* label : table.lbl_aussage) {
            const QString shown = label->caption();
            bool known = shown.isEmpty();
            for (int rank = 0; rank <= highestClaim && !known; ++rank) {
                known = shown == claimName(rank);
            }
            if (!known) {
                fail(QStringLiteral("announcement label shows ") + shown);
            }
        }
    }

    // Checked whenever a click has run to its end and the match goes on: the controls are one
    // of the human's three states, and the round agrees with it.
    void humanCanAct(GameWindow& table) {
        if (visibleWindows() != 1) {
            fail(QStringLiteral("%1 windows while the human acts").arg(visibleWindows()));
        }
        const Runde& runde = table.runde();
        const QString controls = enabledControls(table);
        // The names are compared as one string, so an additional enabled control or another order
        // falls through to the last branch.
        if (controls == QLatin1String("cmd_wuerfeln")) {
            if (runde.vorgabe != noClaim) {
                fail(QStringLiteral("the human begins a round with a claim to beat"));
            }
            for (const Label* label : table.lbl_aussage) {
                if (!label->caption().isEmpty()) {
                    fail(QStringLiteral("a new round shows an old announcement"));
                }
            }
        } else if (controls == QLatin1String("cmd_wuerfeln cmd_sehen")) {
            // A claim may equal or exceed the throw but not lie below it.
            if (runde.vorgabe != runde.ansage || runde.ansage < runde.wurf ||
                table.lbl_aussage[3]->caption() != claimName(runde.ansage)) {
                fail(QStringLiteral("the right's announcement is not what the human judges"));
            }
        } else if (controls == QLatin1String("list_w cmd_sag")) {
            // The list index is itself a rank, so the list must open on the rank thrown.
            if (table.list_w->currentIndex() != runde.wurf || !table.img_pils->isVisible()) {
                fail(QStringLiteral("the throw is not offered on view"));
            }
        } else {
            fail(QStringLiteral("the human can use: ") + controls);
        }
    }
};

}  // namespace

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
        // Three levels by four bottles give twelve rows, each a full match.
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
        // Bottles stay below 17, so each row gets its own seed: level 2, bottle 3 gives 37 here
        // and 1037 for the human. The human draws from a separate generator, so their choices do
        // not shift the game's draws.
        SeededRandom random(static_cast<std::uint32_t>(17 * level + bottle));
        std::mt19937 human(static_cast<std::uint32_t>(1000 + 17 * level + bottle));
        Watch watch;
        // Null until the match has started, which keeps the observer quiet. It and watch are
        // captured by reference, so both are declared before the navigator and outlive it.
        GameWindow* table = nullptr;
        Navigator navigator(vari, random, [&] {
            auto time = std::make_unique<VirtualTime>();
            time->setObserver([&](std::int64_t, std::int32_t) {
                if (table) {
                    watch.duringPlay(*table);
                }
            });
            return time;
        });

        MenuWindow* menu = navigator.showMenu();
        QTest::mouseClick(menu->op_skill[level], Qt::LeftButton);
        // The menu opens on bottle 1, so bottle 3 takes two clicks.
        for (int i = 1; i < bottle; ++i) {
            menu->cmd_next[1]->click();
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
        // Turns null when the window is destroyed, which a click inside the loop can bring about.
        QPointer<GameWindow> alive(table);
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        // The cap ends a match that would never finish; without a full gauge it then fails at the
        // count of losers.
        while (alive && alive->isVisible() && clicks < 100000) {
            watch.humanCanAct(*table);
            QVERIFY2(watch.broken.isEmpty(), qPrintable(watch.broken));
            ++clicks;
            // When uncovering is possible but not drawn, cmd_sag is disabled, so control reaches
            // the last branch and the human throws.
            if (table->cmd_sehen->isEnabled() && chance(human) < 0.5) {
                ++uncovered;
                table->cmd_sehen->click();
            } else if (table->cmd_sag->isEnabled()) {
                ++announced;
                // Otherwise the list keeps the throw and the human tells the truth. The random
                // pick can also hit the throw itself.
                if (chance(human) < 0.4) {
                    table->list_w->setCurrentIndex(
                        std::uniform_int_distribution<int>(0, highestClaim)(human));
                }
                table->cmd_sag->click();
            } else {
                table->cmd_wuerfeln->click();
            }
        }
        // The click that ended the match left the loop without passing the check inside it.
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
                // From 105 with drinks of 135, 2395 / 135 is about 17.7, so the 18th drink ends it
                // at 2535. This relies on a wait following the last drink, since drinks are
                // counted only there.
                QCOMPARE(watch.drinks[seat],
                         static_cast<int>(std::ceil((2500.0f - start) / watch.drinkSize[seat])));
            }
        }
        QCOMPARE(losers, 1);

        // Cleared first because the next line runs the event loop, in which the window is
        // destroyed.
        table = nullptr;
        QTRY_VERIFY(!alive);
        QCOMPARE(visibleWindows(), 1);
        MenuWindow* back = navigator.menu();
        // The old menu pointer is only compared, never followed.
        QVERIFY(back && back != menu && back->isVisible());
        const QStringList defaults{"Spieler 1", "Ulbo", "Wastl", "Borro"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(back->txt_spieler[i]->text(), defaults[i]);
        }
        // The defaults return whatever the row chose: after level 2 with bottle 4, level 1 and
        // bottle 1 are selected again.
        QVERIFY(back->op_skill[1]->isChecked());
        QCOMPARE(back->auswahl, 1);
        delete back;
    }
};

QTEST_MAIN(WholeMatchTest)
#include "test_whole_match.moc"
