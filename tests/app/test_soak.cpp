#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "menu/MenuEntry.h"
#include "support/FatalErrors.h"
#include "support/GfxCopy.h"
#include "support/KeptBuiltInImages.h"
#include "support/MatchRun.h"
#include "support/Watch.h"

namespace {

constexpr std::uint32_t soakSeed = 20250611;

// How many matches to play: 2,000 unless PLUFFERN_SOAK_MATCHES asks for fewer, as the slower
// sanitizer run does.
int matchCount() {
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("PLUFFERN_SOAK_MATCHES", &ok);
    return ok && asked > 0 ? asked : 2000;
}

// PLUFFERN_SOAK_SHARD "i/n": this process plays the matches i, i + n, i + 2n, ... so that n
// processes share them; all of them by default.
std::pair<int, int> shard() {
    const QStringList parts = qEnvironmentVariable("PLUFFERN_SOAK_SHARD").split(QLatin1Char('/'));
    if (parts.size() == 2 && parts[1].toInt() > 0) {
        return {parts[0].toInt(), parts[1].toInt()};
    }
    return {0, 1};
}

// A careless player: clicks on any control of a window, enabled or not, and presses keys, at
// any moment; pastes names of all sorts.
class CarelessPlayer {
public:
    explicit CarelessPlayer(std::uint32_t seed) : rng_(seed) {}

    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // One click or key somewhere on the window. Quitting is left out: it ends the program. On
    // the start screen, the spared entry quits.
    void poke(QWidget& window, const QWidget* spared = nullptr) {
        if (chance(0.3)) {
            static const std::array<Qt::Key, 12> keys{
                Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Home,  Qt::Key_End,
                Qt::Key_Left, Qt::Key_Escape,  Qt::Key_A,     Qt::Key_Backspace};
            QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
            const Qt::Key key = keys[static_cast<std::size_t>(below(keys.size()))];
            const bool quits = target == spared && (key == Qt::Key_Space || key == Qt::Key_Return);
            if (!quits) {
                QTest::keyClick(target, key);
            }
            return;
        }
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        QList<QWidget*> candidates;
        for (QWidget* control : controls) {
            if (control != spared && control->parentWidget() == &window) {
                candidates << control;
            }
        }
        QWidget* target = candidates.isEmpty() ? &window : candidates[below(candidates.size())];
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        if (qobject_cast<QComboBox*>(target)) {
            // The list opened, if it could: an entry or nothing.
            QTest::keyClick(target, chance(0.5) ? Qt::Key_Escape : Qt::Key_Down);
        }
    }

    // A name of letters, marks, emoji, controls and right-to-left text, pasted into a field.
    void pasteName(QLineEdit& field) {
        static const QStringList pieces{"Anna",
                                        "\t",
                                        "\n",
                                        "\r",
                                        "\x1b",
                                        QString::fromUtf8("\u202E"),
                                        QString::fromUtf8("שלום"),
                                        QString::fromUtf8("😀"),
                                        QString::fromUtf8("e\u0301"),
                                        QString::fromUtf8("\u2069"),
                                        "<b>",
                                        " ",
                                        QString::fromUtf8("👨‍👩‍👧‍👦"),
                                        QString(QChar(0xD83D))};
        QString name;
        for (int n = below(12); n > 0; --n) {
            name += pieces[below(pieces.size())];
        }
        QGuiApplication::clipboard()->setText(name);
        field.setFocus();
        if (chance(0.5)) {
            field.selectAll();
        }
        QTest::keySequence(&field, QKeySequence::Paste);
    }

private:
    std::mt19937 rng_;
};

// One whole match with random settings and a careless player; the first broken rule, if any.
struct SoakMatch {
    QString broken;
    int events = 0;

    explicit SoakMatch(std::uint32_t seed) {
        FatalErrors errors;
        MatchRun run(seed);
        CarelessPlayer player(seed ^ 0x9e3779b9u);
        Watch watch;
        QPointer<GameWindow> table;
        QPointer<MenuWindow> firstMenu;
        bool started = false;
        bool defeated = false;
        int startPokes = player.below(20);

        // After every click or key: one window, unless the click ended the program.
        const auto check = [&] {
            ++events;
            if (visibleWindows() != 1) {
                watch.fail(QStringLiteral("%1 windows").arg(visibleWindows()));
            }
        };
        run.onEvent = [&](int, QWidget* shown) {
            if (shown || !table || !table->isVisible()) {
                return;
            }
            watch.duringPlay(*table, run.navigator->match()->runde());
            if (player.chance(0.05)) {
                // A click or key while the table waits.
                player.poke(*table);
                watch.listTouched = true;
            }
        };
        int moves = 0;
        run.onIdle = [&] {
            if (++moves == 20000) {
                watch.fail(QStringLiteral("no end after %1 moves; the table offers '%2'")
                               .arg(moves)
                               .arg(table ? enabledControls(*table) : QStringLiteral("-")));
            }
            if (!watch.broken.isEmpty() || !errors.messages.isEmpty()) {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    window->close();
                }
                return;
            }
            MenuWindow* menu = run.navigator->menu();
            GameWindow* game = run.navigator->game();
            if (game && !started) {
                started = true;
                table = game;
                for (std::int16_t seat = 0; seat < 4; ++seat) {
                    watch.gauges[seat] = table->gaugeLength(seat);
                    watch.drinkSize[seat] =
                        static_cast<float>((100 - run.vari.trinkfest[seat]) * run.vari.schluck);
                }
            }
            if (!started && menu) {
                // The start screen before the match: settings, names, anything but quitting.
                if (!firstMenu) {
                    firstMenu = menu;
                }
                if (startPokes-- > 0) {
                    if (player.chance(0.2)) {
                        player.pasteName(*menu->controls().txt_spieler[player.below(4)]);
                    } else {
                        player.poke(*menu, menu->controls().lbl_menu[3]);
                    }
                } else {
                    QTest::mouseClick(menu->controls().op_skill[player.below(3)], Qt::LeftButton);
                    for (int steps = player.below(4); steps > 0; --steps) {
                        menu->controls().cmd_next[1]->click();
                    }
                    QTest::mouseClick(menu->controls().lbl_menu[0], Qt::LeftButton);
                }
                check();
                return;
            }
            if (defeated) {
                return;
            }
            if (started && (!table || !table->isVisible())) {
                // Defeat: a fresh start screen is back; the player closes it.
                defeated = true;
                if (!menu || menu == firstMenu || !menu->isVisible()) {
                    watch.fail(QStringLiteral("no fresh start screen after the defeat"));
                } else if (menu->controls().txt_spieler[0]->text() != QLatin1String("Spieler 1") ||
                           !menu->controls().op_skill[1]->isChecked() || menu->shownBottle() != 1) {
                    watch.fail(QStringLiteral("the start screen after the defeat is not fresh"));
                }
                if (menu) {
                    menu->window()->close();
                }
                return;
            }
            if (!table) {
                return;
            }
            // A burst of moves, as fast as a player's, before the loop paints again.
            for (int burst = 1 + player.below(6); burst > 0 && table && table->isVisible();
                 --burst) {
                if (player.chance(0.3)) {
                    player.poke(*table);
                    watch.listTouched = true;
                } else if (table->controls().cmd_sehen->isEnabled() && player.chance(0.5)) {
                    table->controls().cmd_sehen->click();
                } else if (table->controls().cmd_sag->isEnabled()) {
                    if (player.chance(0.4)) {
                        table->controls().list_w->setCurrentIndex(player.below(highestClaim + 1));
                    }
                    table->controls().cmd_sag->click();
                } else {
                    table->controls().cmd_wuerfeln->click();
                    watch.listTouched = false;
                }
                check();
                if (table->isVisible()) {
                    watch.humanCanAct(*table, run.navigator->match()->runde());
                }
            }
        };
        const int status = run.exec();
        events += run.events;
        if (status != 0) {
            watch.fail(QStringLiteral("the program ended with status %1").arg(status));
        }
        if (!errors.messages.isEmpty()) {
            watch.fail(errors.messages.join(QLatin1Char(';')));
        }
        if (!defeated && watch.broken.isEmpty()) {
            watch.fail(QStringLiteral("the match ended without a defeat"));
        }
        broken = watch.broken;
        deleteGameWindows();
    }
};

}  // namespace

// Thousands of whole matches with random settings, random names and a player who clicks and
// presses keys anywhere, at any moment; the rules hold after every event.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    // 2,000 matches show the same built-in pictures again and again.
    void initTestCase() { KeptBuiltInImages::install(); }
    void randomPlayKeepsTheRules() {
        GfxCopy gfx;  // the opponents' pictures are read twice a drink
        for (const char* name : {"left", "middle", "right"}) {
            gfx.flatten(QStringLiteral("%1.jpg").arg(name));
            gfx.flatten(QStringLiteral("%1_heben.jpg").arg(name));
        }
        const int matches = matchCount();
        const auto [first, step] = shard();
        int played = 0;
        int events = 0;
        QElapsedTimer clock;
        clock.start();
        for (int match = first; match < matches; match += step) {
            ++played;
            const std::uint32_t seed = soakSeed + static_cast<std::uint32_t>(match);
            const SoakMatch one(seed);
            QVERIFY2(
                one.broken.isEmpty(),
                qPrintable(
                    QStringLiteral("match %1, seed %2: %3").arg(match).arg(seed).arg(one.broken)));
            events += one.events;
        }
        qInfo("%d of %d matches, %d events, %lld ms", played, matches, events,
              static_cast<long long>(clock.elapsed()));
    }
};

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
