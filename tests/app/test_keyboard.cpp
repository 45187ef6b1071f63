#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <random>

#include "app/Navigator.h"
#include "menu/HelpLabel.h"
#include "menu/MenuEntry.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "simulation/VirtualTime.h"
#include "support/MainLoop.h"
#include "support/NoWaiter.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Shape.h"

namespace {

// Entry indexes by caption.
constexpr std::size_t start = MenuWindow::entryStart, hilfe = MenuWindow::entryHelp,
                      info = MenuWindow::entryInfo, beenden = MenuWindow::entryQuit,
                      menue = MenuWindow::entryMenu;

// A key pressed and let go as the window system delivers it: to the focused control of the
// window, and on to its parents while nobody takes it. The window system stamps key events in
// whole milliseconds, and two presses of a player's are never in one: a press stamped as the last
// release of its key is taken for that key's repeat.
void press(QWidget* window, Qt::Key key) {
    QElapsedTimer sinceLast;
    sinceLast.start();
    while (sinceLast.elapsed() < 1) {
    }
    QTest::keyClick(window->window()->windowHandle(), key);
}

// A key held down as the window system delivers it: pressed, then repeated as a release and a
// press both marked as repeats, and let go; each to the window that has the focus at that
// moment.
void hold(
    Qt::Key key, const std::function<void()>& whileDown = [] {}, int repeats = 10) {
    const QString text = QString(QChar(QTest::keyToAscii(key)));
    const auto send = [&](bool press, bool repeat) {
        QCoreApplication::processEvents();
        QTest::simulateEvent(QGuiApplication::focusWindow(), press, key, {}, text, repeat);
    };
    send(true, false);
    for (int i = 0; i < repeats; ++i) {
        send(false, true);
        send(true, true);
    }
    whileDown();
    send(false, false);
}

// A key event with its time stamp, to the focused control (or the active window) and on to its
// parents while nobody takes it.
void deliver(QEvent::Type type, Qt::Key key, quint64 at) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(QTest::keyToAscii(key))));
    event.setTimestamp(at);
    // A window that has just opened becomes the active one soon after.
    QTRY_VERIFY(QApplication::activeWindow());
    QWidget* target = QApplication::focusWidget();
    QApplication::sendEvent(target ? target : QApplication::activeWindow(), &event);
}

// A key held down whose repeats the window system hands on as a key let go and pressed afresh:
// each pair with one time stamp, as the repeats of a held key have.
void holdWithRepeatsSeenAsFresh(Qt::Key key) {
    deliver(QEvent::KeyPress, key, 1000);
    for (quint64 at = 1660; at < 2000; at += 33) {
        deliver(QEvent::KeyRelease, key, at);
        deliver(QEvent::KeyPress, key, at);
    }
    deliver(QEvent::KeyRelease, key, 2100);
}

// The game tables on screen.
int shownTables() {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (GameWindow* table : window->findChildren<GameWindow*>()) {
            shown += table->isVisible() ? 1 : 0;
        }
        shown += qobject_cast<GameWindow*>(window) && window->isVisible() ? 1 : 0;
    }
    return shown;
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
    const QRect bar = menu.controls().shp_menu[entry]->geometry();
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
        QCOMPARE(QApplication::focusWidget(),
                 menu.controls().lbl_menu[static_cast<std::size_t>(entry)]);
        press(&menu, static_cast<Qt::Key>(key));
        QVERIFY(menu.findChild<QWidget*>(shows)->isVisible());
        QVERIFY(!menu.controls().txt_spieler[0]->isVisible());

        // The setup controls are hidden now: Tab runs through the column and the text shown,
        // which a screen reader reads there, and "Menü" brings them back.
        bool textReached = false;
        while (QApplication::focusWidget() != menu.controls().lbl_menu[menue]) {
            press(&menu, Qt::Key_Tab);
            textReached =
                textReached || QApplication::focusWidget() == menu.findChild<QWidget*>(shows);
            QVERIFY(qobject_cast<MenuEntry*>(QApplication::focusWidget()) ||
                    QApplication::focusWidget() == menu.findChild<QWidget*>(shows));
        }
        QVERIFY(textReached);
        press(&menu, Qt::Key_Space);
        QVERIFY(menu.controls().txt_spieler[0]->isVisible());
        QVERIFY(!menu.findChild<QWidget*>(shows)->isVisible());
    }

    // The focused entry shows a dotted mark inside its bar, no other does; the focus lights no
    // bar, and a click chooses an entry and takes the focus from the entry that had it.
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
            QCOMPARE(menu.controls().shp_menu[entry]->fillColor(), QColor(128, 128, 255));
        }

        press(&menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), menu.controls().lbl_menu[beenden]);
        QCOMPARE(whiteOffCaption(menu, info), 0);
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {},
                          menu.controls().lbl_menu[hilfe]->geometry().center());
        QVERIFY(menu.controls().lbl_sonstiges->isVisible());
        QVERIFY(!qobject_cast<MenuEntry*>(QApplication::focusWidget()));
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            press(&menu, key);
        }
        QVERIFY(menu.isVisible());
        QVERIFY(menu.controls().lbl_sonstiges->isVisible());
    }

    // Clicks leave no focus mark, on an entry or an arrow, and no entry that Space or Return
    // would choose, even where Tab had led before.
    void clicksLeaveNoFocusMark_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<QString>("shows");
        const int arrow = -1;
        QTest::newRow("Hilfe") << 0 << QList<int>{hilfe} << QStringLiteral("lbl_sonstiges");
        QTest::newRow("Info") << 0 << QList<int>{info} << QStringLiteral("lbl_info");
        QTest::newRow("Hilfe, then Menü")
            << 0 << QList<int>{hilfe, menue} << QStringLiteral("txt_spieler(0)");
        QTest::newRow("Tab to the difficulty, then Hilfe")
            << 4 << QList<int>{hilfe} << QStringLiteral("lbl_sonstiges");
        QTest::newRow("Tab to Start, then Info, then Menü")
            << tabsTo(start) << QList<int>{info, menue} << QStringLiteral("txt_spieler(0)");
        QTest::newRow("Tab to an arrow, then the other arrow")
            << 5 << QList<int>{arrow} << QStringLiteral("pic_alk");
    }
    void clicksLeaveNoFocusMark() {
        QFETCH(int, tabs);
        QFETCH(QList<int>, clicked);
        QFETCH(QString, shows);
        GlobaleVari vari;
        MenuWindow menu(vari);
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QPushButton* arrow = menu.controls().cmd_next[1];
        const QImage arrowAtRest = arrow->grab().toImage();
        for (int i = 0; i < tabs; ++i) {
            press(&menu, Qt::Key_Tab);
        }
        for (int entry : clicked) {
            QWidget* target = entry < 0 ? static_cast<QWidget*>(arrow)
                                        : menu.controls().lbl_menu[static_cast<std::size_t>(entry)];
            QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, target->geometry().center());
        }
        QVERIFY(menu.findChild<QWidget*>(shows)->isVisible());
        for (std::size_t entry = 0; entry < 5; ++entry) {
            QCOMPARE(whiteOffCaption(menu, entry), 0);
        }
        if (clicked.last() < 0) {
            QCOMPARE(QApplication::focusWidget(), arrow);
            QCOMPARE(arrow->grab().toImage(), arrowAtRest);
            return;
        }
        QVERIFY(!qobject_cast<MenuEntry*>(QApplication::focusWidget()));
        const bool setupShown = menu.controls().txt_spieler[0]->isVisible();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            press(&menu, key);
        }
        QCOMPARE(started.count(), 0);
        QVERIFY(menu.isVisible());
        QVERIFY(menu.findChild<QWidget*>(shows)->isVisible());
        QCOMPARE(menu.controls().txt_spieler[0]->isVisible(), setupShown);
    }

    // After entries chosen by mouse, which leave no focus, the first Tab goes where the focus
    // order begins: at the first name field, or with the setup hidden at the column's top.
    void theFirstTabAfterClicksGoesWhereTheOrderBegins_data() {
        QTest::addColumn<QList<int>>("clicked");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Hilfe, then Menü")
            << QList<int>{hilfe, menue} << QStringLiteral("txt_spieler(0)");
        QTest::newRow("Info, then Menü")
            << QList<int>{info, menue} << QStringLiteral("txt_spieler(0)");
        QTest::newRow("Hilfe") << QList<int>{hilfe} << QStringLiteral("lbl_menu(0)");
    }
    void theFirstTabAfterClicksGoesWhereTheOrderBegins() {
        QFETCH(QList<int>, clicked);
        QFETCH(QString, focused);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int entry : clicked) {
            const QWidget* target = menu.controls().lbl_menu[static_cast<std::size_t>(entry)];
            QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, target->geometry().center());
        }
        press(&menu, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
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
        QCOMPARE(QApplication::focusWidget(), menu.controls().cmd_next[0]);
        press(&menu, Qt::Key_Return);
        QCOMPARE(menu.shownBottle(), 4);
        press(&menu, Qt::Key_Space);
        QCOMPARE(menu.shownBottle(), 3);
        QCOMPARE(started.count(), 0);
        press(&menu, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), menu.controls().op_skill[1]);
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
                if (table && !table->controls().lbl_aussage[0]->caption().isEmpty()) {
                    humanClaims << table->controls().lbl_aussage[0]->caption();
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
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_wuerfeln);

        press(table, Qt::Key_Space);
        QCOMPARE(navigator.match()->runde().wuerfel1, 6);
        QCOMPARE(navigator.match()->runde().wuerfel2, 4);
        QCOMPARE(enabledControls(*table), QStringLiteral("list_w cmd_sag"));
        QCOMPARE(QApplication::focusWidget(), table->controls().list_w);
        QCOMPARE(table->controls().list_w->currentIndex(), rankOf(64));
        for (int index = rankOf(64) - 1; index >= 0; --index) {
            press(table, Qt::Key_Up);
            QCOMPARE(table->controls().list_w->currentIndex(), index);
        }
        press(table, Qt::Key_Down);
        press(table, Qt::Key_Up);
        QCOMPARE(table->controls().list_w->currentText(), QStringLiteral("31"));

        press(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_sag);
        const std::int64_t before = clock->now();
        press(table, static_cast<Qt::Key>(announceKey));

        QVERIFY(clock->now() > before);
        QVERIFY(!humanClaims.isEmpty());
        QCOMPARE(humanClaims.first(), QStringLiteral("31"));
        const QString controls = enabledControls(*table);
        QVERIFY2(controls == QLatin1String("cmd_wuerfeln") ||
                     controls == QLatin1String("cmd_wuerfeln cmd_sehen"),
                 qPrintable(controls));
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_wuerfeln);
    }

    // On the table, Tab runs through the controls that can be used, in the order list_w,
    // cmd_wuerfeln, cmd_sehen, cmd_sag.
    void tableFocusRunsInOrder() {
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        GameWindow* table = navigator.game();
        for (QWidget* control : QWidgetList{table->controls().list_w, table->controls().cmd_sehen,
                                            table->controls().cmd_sag}) {
            control->setEnabled(true);
        }
        QVERIFY(QTest::qWaitForWindowActive(table));
        table->controls().list_w->setFocus();
        for (QWidget* next :
             QWidgetList{table->controls().cmd_wuerfeln, table->controls().cmd_sehen,
                         table->controls().cmd_sag, table->controls().list_w}) {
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
        const std::array<QWidget*, 4> controls{table->controls().cmd_wuerfeln,
                                               table->controls().cmd_sehen,
                                               table->controls().cmd_sag, table->controls().list_w};
        for (QWidget* control : controls) {
            control->setEnabled(true);
        }
        QVERIFY(QTest::qWaitForWindowActive(table));
        table->controls().list_w->setFocus();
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

    // A match started by keys opens with "würfeln" marked; one started by a click does not,
    // and a click on the table ends the mark.
    void theTableMarksItsFocusWhileTheKeyboardLeads_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("clickOnTable");
        QTest::addColumn<bool>("marked");
        QTest::newRow("started by Return") << true << false << true;
        QTest::newRow("started by a click") << false << false << false;
        QTest::newRow("started by Return, then a click on the table") << true << true << false;
    }
    void theTableMarksItsFocusWhileTheKeyboardLeads() {
        QFETCH(bool, byKeys);
        QFETCH(bool, clickOnTable);
        QFETCH(bool, marked);
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        if (byKeys) {
            press(menu, Qt::Key_Return);
        } else {
            QTest::mouseClick(menu->window()->windowHandle(), Qt::LeftButton, {},
                              menu->controls().lbl_menu[start]->geometry().center());
        }
        GameWindow* table = navigator.game();
        QVERIFY(table);
        QVERIFY(QTest::qWaitForWindowActive(table));
        if (clickOnTable) {
            QTest::mouseClick(table->window()->windowHandle(), Qt::LeftButton, {},
                              table->controls().img_middle->geometry().center());
        }
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_wuerfeln);
        const QImage shown = table->controls().cmd_wuerfeln->grab().toImage();
        table->controls().cmd_wuerfeln->clearFocus();
        const QImage atRest = table->controls().cmd_wuerfeln->grab().toImage();
        if (marked) {
            QVERIFY(plainlyMarked(shown, atRest));
        } else {
            QCOMPARE(shown, atRest);
        }
    }

    // The program is quit by keys alone with Beenden reached by Tab and chosen with Space or
    // Return.
    void quittingByKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("Tab to Beenden, Space")
            << (QList<int>(tabsTo(beenden), Qt::Key_Tab) << Qt::Key_Space);
        QTest::newRow("Tab to Beenden, Return")
            << (QList<int>(tabsTo(beenden), Qt::Key_Tab) << Qt::Key_Return);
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

    // Escape quits nothing and changes nothing: not while a name is typed, not on an entry.
    void escapeChangesNothing_data() {
        QTest::addColumn<int>("tabs");
        QTest::newRow("in the name field") << 0;
        QTest::newRow("on Beenden") << tabsTo(beenden);
    }
    void escapeChangesNothing() {
        QFETCH(int, tabs);
        GlobaleVari vari;
        MenuWindow menu(vari);
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QTest::keyClicks(menu.controls().txt_spieler[0], QStringLiteral("ab"));
        for (int i = 0; i < tabs; ++i) {
            press(&menu, Qt::Key_Tab);
        }
        QWidget* focused = QApplication::focusWidget();
        press(&menu, Qt::Key_Escape);
        QVERIFY(menu.isVisible());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(menu.controls().txt_spieler[0]->text(), QStringLiteral("Spieler 1ab"));
        QVERIFY(menu.controls().txt_spieler[0]->isVisible());
        QCOMPARE(started.count(), 0);
    }

    // A key held on the start screen starts one match once it is let go, so that no repeat
    // reaches the table, where the window system may deliver one as a fresh press.
    void aHeldKeyStartsOnce_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the name field") << 0 << int(Qt::Key_Return);
        QTest::newRow("Enter in the name field") << 0 << int(Qt::Key_Enter);
        QTest::newRow("Return on the difficulty") << 4 << int(Qt::Key_Return);
        QTest::newRow("Space on Start") << tabsTo(start) << int(Qt::Key_Space);
        QTest::newRow("Return on Start") << tabsTo(start) << int(Qt::Key_Return);
    }
    void aHeldKeyStartsOnce() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        for (int i = 0; i < tabs; ++i) {
            press(menu, Qt::Key_Tab);
        }
        hold(static_cast<Qt::Key>(key), [&] { QCOMPARE(shownTables(), 0); });
        QTRY_VERIFY(!menu);
        GameWindow* table = navigator.game();
        QVERIFY(table);
        QCOMPARE(shownTables(), 1);
        QVERIFY(navigator.match()->runde().erster_wurf);
        QCOMPARE(enabledControls(*table), QStringLiteral("cmd_wuerfeln"));
    }

    // Repeats of a key that went down before the table opened, and its letting go, do nothing
    // there, though the focus is on "würfeln".
    void theTableIgnoresAKeyHeldBeforeItOpened_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void theTableIgnoresAKeyHeldBeforeItOpened() {
        QFETCH(int, key);
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        GameWindow* table = navigator.game();
        QVERIFY(QTest::qWaitForWindowActive(table));
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_wuerfeln);
        const QString text = QString(QChar(QTest::keyToAscii(static_cast<Qt::Key>(key))));
        for (int i = 0; i < 10; ++i) {
            QTest::simulateEvent(table->window()->windowHandle(), false, key, {}, text, true);
            QTest::simulateEvent(table->window()->windowHandle(), true, key, {}, text, true);
        }
        QTest::simulateEvent(table->window()->windowHandle(), false, key, {}, text, false);
        QVERIFY(navigator.match()->runde().erster_wurf);
        QCOMPARE(enabledControls(*table), QStringLiteral("cmd_wuerfeln"));
    }

    // Repeats handed on as fresh presses act no more than marked ones: Return held in a name
    // field starts one match and does not throw at the table, Return held on an arrow changes
    // the bottle once, Space held on "würfeln" throws once and leaves the claim list shut.
    void repeatsThatLookFreshActOnce_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the name field") << QStringLiteral("name") << int(Qt::Key_Return);
        QTest::newRow("Return on >") << QStringLiteral("arrow") << int(Qt::Key_Return);
        QTest::newRow("Space on würfeln") << QStringLiteral("table") << int(Qt::Key_Space);
    }
    void repeatsThatLookFreshActOnce() {
        QFETCH(QString, where);
        QFETCH(int, key);
        GlobaleVari vari;
        ScriptThenSeed random{drawForFace(6), drawForFace(4)};
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        if (where == QLatin1String("arrow")) {
            for (int i = 0; i < 6; ++i) {
                press(menu, Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), menu->controls().cmd_next[1]);
            holdWithRepeatsSeenAsFresh(static_cast<Qt::Key>(key));
            QCOMPARE(menu->shownBottle(), 2);
            QVERIFY(!navigator.game());
            return;
        }
        if (where == QLatin1String("table")) {
            menu->lbl_menu_Click(0);
            QVERIFY(QTest::qWaitForWindowActive(navigator.game()));
        }
        holdWithRepeatsSeenAsFresh(static_cast<Qt::Key>(key));
        GameWindow* table = navigator.game();
        QVERIFY(table);
        QCOMPARE(shownTables(), 1);
        if (where == QLatin1String("name")) {
            QVERIFY(navigator.match()->runde().erster_wurf);
            QCOMPARE(enabledControls(*table), QStringLiteral("cmd_wuerfeln"));
        } else {
            QCOMPARE(navigator.match()->runde().wuerfel1, 6);
            QCOMPARE(enabledControls(*table), QStringLiteral("list_w cmd_sag"));
            QVERIFY(!table->controls().list_w->view()->isVisible());
        }
    }

    // A key held on an arrow changes the bottle once.
    void aHeldKeyChangesTheBottleOnce_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("bottle");
        QTest::newRow("Return on >") << 6 << int(Qt::Key_Return) << 2;
        QTest::newRow("Enter on <") << 5 << int(Qt::Key_Enter) << 4;
        QTest::newRow("Space on >") << 6 << int(Qt::Key_Space) << 2;
    }
    void aHeldKeyChangesTheBottleOnce() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, bottle);
        GlobaleVari vari;
        MenuWindow menu(vari);
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.show();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        for (int i = 0; i < tabs; ++i) {
            press(&menu, Qt::Key_Tab);
        }
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        hold(static_cast<Qt::Key>(key));
        QCOMPARE(menu.shownBottle(), bottle);
        QCOMPARE(started.count(), 0);
    }

    // Return held on "aussagen" announces once: its repeats do not throw once the opponents have
    // given the focus back to "würfeln".
    void aHeldReturnAnnouncesOnce() {
        GlobaleVari vari;
        ScriptThenSeed random{drawForFace(6), drawForFace(4)};
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        GameWindow* table = navigator.game();
        QVERIFY(QTest::qWaitForWindowActive(table));
        table->controls().cmd_wuerfeln->click();
        table->controls().list_w->setCurrentIndex(0);
        table->controls().cmd_sag->setFocus();
        hold(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), table->controls().cmd_wuerfeln);
        QVERIFY(table->controls().img_pils->isHidden());
        QVERIFY(!table->controls().list_w->isEnabled());
    }
};

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
