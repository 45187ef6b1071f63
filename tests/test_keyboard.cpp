#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <random>

#include "app/Navigator.h"
#include "menu/HelpLabel.h"
#include "menu/MenuEntry.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "support/MainLoop.h"
#include "support/NoWaiter.h"
#include "support/ScriptedRandom.h"
#include "support/VirtualTime.h"
#include "support/Windows.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/Shape.h"

namespace {

// Entry indexes by caption.
constexpr std::size_t start = 0, hilfe = 1, info = 2, beenden = 3, menue = 4;

// A key pressed and let go as the window system delivers it: to the focused control of the
// window, and on to its parents while nobody takes it.
void press(QWidget* window, Qt::Key key) {
    QTest::keyClick(window->windowHandle(), key);
}

// The first throws come as scripted, everything after from a fixed seed.
class ScriptThenSeed final : public RandomSource {
public:
    explicit ScriptThenSeed(std::initializer_list<float> first) : first_(first) {}
    float draw() override {
        if (next_ < first_.size()) {
            return first_[next_++];
        }
        return static_cast<float>(engine_() >> 8) / 16777216.0f;
    }

private:
    std::vector<float> first_;
    std::size_t next_ = 0;
    std::mt19937 engine_{7};
};

// Where Tab first reaches the entry, counted from the first name field.
int tabsTo(std::size_t entry) {
    // Three more names, the difficulty, two arrows, then the column from the top.
    const std::array<int, 5> place{0, 2, 3, 4, 1};
    return 6 + 1 + place[entry];
}

// The pixels of the start screen that are white inside the bar of an entry, off its caption.
int whiteOffCaption(MenuWindow& menu, std::size_t entry) {
    const QImage shot = menu.grab().toImage();
    const QRect bar = menu.shp_menu[entry]->geometry();
    int white = 0;
    // The left and right ends of the bar, where no caption reaches.
    for (const QRect& end : {QRect(bar.left(), bar.top(), 12, bar.height()),
                             QRect(bar.right() - 11, bar.top(), 12, bar.height())}) {
        for (int y = end.top(); y <= end.bottom(); ++y) {
            for (int x = end.left(); x <= end.right(); ++x) {
                white += shot.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
            }
        }
    }
    return white;
}

// Whether a fifth of the outline (its outer 2 pixels) has changed plainly from the control at
// rest, as a mark a player sees at a glance; a faint tint does not count.
bool plainlyMarked(const QImage& focused, const QImage& atRest) {
    int ring = 0, changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (x >= 2 && y >= 2 && x < focused.width() - 2 && y < focused.height() - 2) {
                continue;
            }
            const QColor a = focused.pixelColor(x, y), b = atRest.pixelColor(x, y);
            const int difference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            ++ring;
            changed += difference >= 100 ? 1 : 0;
        }
    }
    return changed * 5 >= ring;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { deleteGameWindows(); }

    // Tab reaches every entry after the setup controls; Space, Return and Enter choose it.
    void entriesAreChosenByKeys_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shows");
        QTest::newRow("Hilfe, Space")
            << int(hilfe) << int(Qt::Key_Space) << QStringLiteral("lbl_sonstiges");
        QTest::newRow("Info, Return")
            << int(info) << int(Qt::Key_Return) << QStringLiteral("lbl_info");
        QTest::newRow("Hilfe, Enter")
            << int(hilfe) << int(Qt::Key_Enter) << QStringLiteral("lbl_sonstiges");
    }
    void entriesAreChosenByKeys() {
        QFETCH(int, entry);
        QFETCH(int, key);
        QFETCH(QString, shows);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int i = 0; i < tabsTo(static_cast<std::size_t>(entry)); ++i) {
            press(&menu, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), menu.lbl_menu[static_cast<std::size_t>(entry)]);
        press(&menu, static_cast<Qt::Key>(key));
        QVERIFY(menu.findChild<QWidget*>(shows)->isVisible());
        QVERIFY(!menu.txt_spieler[0]->isVisible());

        // The setup controls are hidden now: Tab runs through the column alone, and "Menü"
        // brings them back.
        while (QApplication::focusWidget() != menu.lbl_menu[menue]) {
            press(&menu, Qt::Key_Tab);
            QVERIFY(qobject_cast<MenuEntry*>(QApplication::focusWidget()));
        }
        press(&menu, Qt::Key_Space);
        QVERIFY(menu.txt_spieler[0]->isVisible());
        QVERIFY(!menu.findChild<QWidget*>(shows)->isVisible());
    }

    // The focused entry shows a dotted mark inside its bar, no other does; the focus lights no
    // bar, and a click chooses an entry without taking the focus from where it is.
    void theFocusedEntryIsMarked() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (std::size_t entry = 0; entry < 5; ++entry) {
            QCOMPARE(whiteOffCaption(menu, entry), 0);
        }
        for (int i = 0; i < tabsTo(info); ++i) {
            press(&menu, Qt::Key_Tab);
        }
        for (std::size_t entry = 0; entry < 5; ++entry) {
            QCOMPARE(whiteOffCaption(menu, entry) > 0, entry == info);
            QCOMPARE(menu.shp_menu[entry]->fillColor(), QColor(128, 128, 255));
        }

        press(&menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu.lbl_menu[beenden]);
        QCOMPARE(whiteOffCaption(menu, info), 0);
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {},
                          menu.lbl_menu[hilfe]->geometry().center());
        QVERIFY(menu.lbl_sonstiges->isVisible());
        QCOMPARE(QApplication::focusWidget(), menu.lbl_menu[beenden]);
    }

    // Return on the setup starts the match, an arrow it presses instead; Escape quits.
    void returnStartsAndArrowsStayArrows() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int i = 0; i < 5; ++i) {
            press(&menu, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), menu.cmd_next[0]);
        press(&menu, Qt::Key_Return);
        QCOMPARE(menu.auswahl, 4);
        press(&menu, Qt::Key_Space);
        QCOMPARE(menu.auswahl, 3);
        QCOMPARE(started.count(), 0);
        press(&menu, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), menu.op_skill[1]);
        press(&menu, Qt::Key_Return);
        QCOMPARE(started.count(), 1);
        QCOMPARE(vari.flasche, 3);
    }

    // One round by keys alone: the match starts from the start screen, Space throws, the
    // arrows pick "31", which the left opponent always believes at the start of a round, and
    // the announcement hands over to the opponents, whose chain runs in virtual time until the
    // human's controls come back, the focus on the first of them.
    void oneRoundByKeysOnly_data() {
        QTest::addColumn<QList<int>>("startKeys");
        QTest::addColumn<int>("announceKey");
        QTest::newRow("Return in the name field, Return on aussagen")
            << QList<int>{Qt::Key_Return} << int(Qt::Key_Return);
        QTest::newRow("Tab to Start, Space; Space on aussagen")
            << (QList<int>(tabsTo(start), Qt::Key_Tab) << Qt::Key_Space) << int(Qt::Key_Space);
        QTest::newRow("Tab to Start, Enter; Enter on aussagen")
            << (QList<int>(tabsTo(start), Qt::Key_Tab) << Qt::Key_Enter) << int(Qt::Key_Enter);
    }
    void oneRoundByKeysOnly() {
        QFETCH(QList<int>, startKeys);
        QFETCH(int, announceKey);
        GlobaleVari vari;
        ScriptThenSeed random{drawForFace(6), drawForFace(4)};
        QStringList humanClaims;
        GameWindow* table = nullptr;
        VirtualTime* clock = nullptr;
        Navigator navigator(vari, random, [&] {
            auto time = std::make_unique<VirtualTime>();
            clock = time.get();
            time->setObserver([&](std::int64_t, std::int32_t) {
                if (table && !table->lbl_aussage[0]->caption().isEmpty()) {
                    humanClaims << table->lbl_aussage[0]->caption();
                }
            });
            return time;
        });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        for (int key : startKeys) {
            press(menu, static_cast<Qt::Key>(key));
        }
        table = navigator.game();
        QVERIFY(table);
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTRY_VERIFY(!menu);
        QCOMPARE(QApplication::focusWidget(), table->cmd_wuerfeln);

        press(table, Qt::Key_Space);
        QCOMPARE(table->runde().wuerfel1, 6);
        QCOMPARE(table->runde().wuerfel2, 4);
        QCOMPARE(enabledControls(*table), QStringLiteral("list_w cmd_sag"));
        QCOMPARE(QApplication::focusWidget(), table->list_w);
        QCOMPARE(table->list_w->currentIndex(), rankOf(64));
        for (int index = rankOf(64) - 1; index >= 0; --index) {
            press(table, Qt::Key_Up);
            QCOMPARE(table->list_w->currentIndex(), index);
        }
        press(table, Qt::Key_Down);
        press(table, Qt::Key_Up);
        QCOMPARE(table->list_w->currentText(), QStringLiteral("31"));

        press(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table->cmd_sag);
        const std::int64_t before = clock->now();
        press(table, static_cast<Qt::Key>(announceKey));

        QVERIFY(clock->now() > before);
        QVERIFY(!humanClaims.isEmpty());
        QCOMPARE(humanClaims.first(), QStringLiteral("31"));
        const QString controls = enabledControls(*table);
        QVERIFY2(controls == QLatin1String("cmd_wuerfeln") ||
                     controls == QLatin1String("cmd_wuerfeln cmd_sehen"),
                 qPrintable(controls));
        QCOMPARE(QApplication::focusWidget(), table->cmd_wuerfeln);
    }

    // On the table, Tab runs through the controls that can be used, in the order list_w,
    // cmd_wuerfeln, cmd_sehen, cmd_sag.
    void tableFocusRunsInOrder() {
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        GameWindow* table = navigator.game();
        for (QWidget* control : QWidgetList{table->list_w, table->cmd_sehen, table->cmd_sag}) {
            control->setEnabled(true);
        }
        QVERIFY(QTest::qWaitForWindowActive(table));
        table->list_w->setFocus();
        for (QWidget* next :
             QWidgetList{table->cmd_wuerfeln, table->cmd_sehen, table->cmd_sag, table->list_w}) {
            press(table, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // The control Tab has reached shows a mark on its outline; the others look as at rest.
    void theTableMarksTheFocusedControl() {
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        GameWindow* table = navigator.game();
        const std::array<QWidget*, 4> controls{table->cmd_wuerfeln, table->cmd_sehen,
                                               table->cmd_sag, table->list_w};
        for (QWidget* control : controls) {
            control->setEnabled(true);
        }
        QVERIFY(QTest::qWaitForWindowActive(table));
        table->list_w->setFocus();
        // shown[f][c]: control c while Tab has brought the focus to control f.
        std::array<std::array<QImage, 4>, 4> shown;
        for (std::size_t f = 0; f < controls.size(); ++f) {
            press(table, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), controls[f]);
            const QImage window = table->grab().toImage();
            for (std::size_t c = 0; c < controls.size(); ++c) {
                shown[f][c] = window.copy(controls[c]->geometry());
            }
        }
        for (std::size_t c = 0; c < controls.size(); ++c) {
            const QImage& atRest = shown[(c + 1) % controls.size()][c];
            for (std::size_t f = 0; f < controls.size(); ++f) {
                const QString what =
                    controls[c]->objectName() + " with the focus on " + controls[f]->objectName();
                if (f == c) {
                    QVERIFY2(plainlyMarked(shown[f][c], atRest), qPrintable(what));
                } else {
                    QVERIFY2(shown[f][c] == atRest, qPrintable(what));
                }
            }
        }
    }

    // The program is quit by keys alone: Escape anywhere on the start screen, or Beenden
    // reached by Tab and chosen with Space.
    void quittingByKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Escape in the name field") << QList<int>{Qt::Key_Escape};
        QTest::newRow("Tab to Beenden, Space")
            << (QList<int>(tabsTo(beenden), Qt::Key_Tab) << Qt::Key_Space);
    }
    void quittingByKeys() {
        QFETCH(QList<int>, keys);
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QTimer::singleShot(0, menu, [&] {
            for (int key : keys) {
                press(menu, static_cast<Qt::Key>(key));
            }
        });
        QCOMPARE(runMainLoop(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu.isNull());
        QVERIFY(!navigator.game());
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
