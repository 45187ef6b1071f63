/*
 * Drives the start screen as a player would and checks what it shows and what it leaves in the
 * settings record. Each test builds its own GlobaleVari and a MenuWindow on top of it, works the
 * widgets reached through controls(), and then compares the record or the widgets. Choices stay
 * inside the window until Start, either lbl_menu_Click(0) or the first menu button, writes them to
 * the record, so the record is read after that step. The picture directory in PictureSource is
 * shared by all the tests, so the one that redirects it must also undo that.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/Navigator.h"
#include "game/clock/Waiter.h"
#include "menu/MenuEntry.h"
#include "model/GlobaleVari.h"
#include "support/FatalErrors.h"
#include "support/NoWaiter.h"
#include "support/ScriptedRandom.h"
#include "ui/ErrorGuard.h"
#include "ui/controls/Picture.h"
#include "ui/pictures/PictureSource.h"

namespace {

// The picture goes through a QPixmap and back because the shown picture is also a pixmap turned
// into an image. QImage equality depends on the pixel format too, so both sides need the same
// conversion. Number 2 reads 02.gif.
QImage bottle(int number) {
    return QPixmap::fromImage(
               PictureSource::read(PictureSource::gfxPath(QStringLiteral("0%1.gif").arg(number))))
        .toImage();
}

QImage shown(const MenuWindow& menu) {
    return menu.controls().pic_alk->picture().toImage();
}

}  // namespace

// Qt Test runs the private slots in the order they stand here, and a slot ending in _data supplies
// the rows for the slot of the same name. A failed QCOMPARE or QVERIFY returns from the test at
// once, so statements after it don't run.
class MenuSetupTest : public QObject {
    Q_OBJECT

private slots:
    // Start with nothing changed writes the default names, Mittel and bottle 1.
    void startWithNothingChangedWritesTheDefaults() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        // The spy records only what is emitted after its construction, so it has to exist before
        // the click.
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.lbl_menu_Click(0);
        QCOMPARE(started.size(), 1);
        const std::array<std::string, 4> names{"Spieler 1", "Ulbo", "Wastl", "Borro"};
        QCOMPARE(vari.spieler_name, names);
        // The first entry is the human player's tolerance and the other three are the opponents'.
        QCOMPARE(vari.trinkfest, (std::array<std::int16_t, 4>{40, 55, 55, 55}));
        QCOMPARE(vari.flasche, 1);
        QCOMPARE(vari.schluck, 3);
    }

    // Every difficulty with every bottle gives its tolerances and sip factor.
    void levelsAndBottlesGiveTheirSettings_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bottle");
        QTest::addColumn<int>("human");
        QTest::addColumn<int>("opponents");
        QTest::addColumn<int>("schluck");
        const int humans[] = {50, 40, 20};
        const int opponents[] = {30, 55, 80};
        // Indexed by bottle - 1, while the other tables are indexed by level. Schwer with bottle 3
        // gives level 2, so human 20, opponents 80 and sips[2] = 6.
        const int sips[] = {3, 10, 6, 1};
        const char* levels[] = {"Leicht", "Mittel", "Schwer"};
        for (int level = 0; level < 3; ++level) {
            for (int bottle = 1; bottle <= 4; ++bottle) {
                QTest::addRow("%s, bottle %d", levels[level], bottle)
                    << level << bottle << humans[level] << opponents[level] << sips[bottle - 1];
            }
        }
    }
    void levelsAndBottlesGiveTheirSettings() {
        QFETCH(int, level);
        QFETCH(int, bottle);
        QFETCH(int, human);
        QFETCH(int, opponents);
        QFETCH(int, schluck);
        GlobaleVari vari;
        MenuWindow menu(vari);
        QTest::mouseClick(menu.controls().op_skill[level], Qt::LeftButton);
        // The window opens on bottle 1, so bottle - 1 steps reach the wanted one: none for bottle
        // 1, three for bottle 4.
        for (int i = 1; i < bottle; ++i) {
            menu.controls().cmd_next[1]->click();
        }
        menu.lbl_menu_Click(0);
        // The casts are needed because braces refuse to narrow a run-time int to 16 bits.
        QCOMPARE(vari.trinkfest,
                 (std::array<std::int16_t, 4>{
                     static_cast<std::int16_t>(human), static_cast<std::int16_t>(opponents),
                     static_cast<std::int16_t>(opponents), static_cast<std::int16_t>(opponents)}));
        QCOMPARE(vari.flasche, bottle);
        QCOMPARE(vari.schluck, schluck);
    }

    // The three difficulties are one group: choosing one clears the others.
    void difficultiesFormOneGroup() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        // The window opens with Mittel chosen. Checking this first proves that the later click
        // really cleared it.
        QVERIFY(menu.controls().op_skill[1]->isChecked());
        QTest::mouseClick(menu.controls().op_skill[2], Qt::LeftButton);
        QVERIFY(menu.controls().op_skill[2]->isChecked());
        QVERIFY(!menu.controls().op_skill[0]->isChecked());
        QVERIFY(!menu.controls().op_skill[1]->isChecked());
    }

    // Four ">" from bottle 1 show 2, 3, 4 and 1 again; one "<" from 1 shows 4. Only Start
    // writes the settings.
    void arrowsCycleTheBottlesWithoutTouchingTheSettings() {
        GlobaleVari vari;
        // Neither 7 nor 9 is a bottle number or sip factor the menu can produce, so any early
        // write to the record would show. The 7 also proves that the window opens on bottle 1
        // whatever the record holds.
        vari.flasche = 7;
        vari.schluck = 9;
        MenuWindow menu(vari);
        QCOMPARE(menu.shownBottle(), 1);
        for (int expected : {2, 3, 4, 1}) {
            menu.controls().cmd_next[1]->click();
            QCOMPARE(menu.shownBottle(), expected);
            QCOMPARE(shown(menu), bottle(expected));
        }
        menu.controls().cmd_next[0]->click();
        QCOMPARE(menu.shownBottle(), 4);
        QCOMPARE(shown(menu), bottle(4));
        QCOMPARE(vari.flasche, 7);
        QCOMPARE(vari.schluck, 9);
        // Bottle 4 is showing here, so a forward step wraps to 1, while a backward one would give
        // 3.
        menu.cmd_next_Click(7);  // every index but 0 steps forward
        QCOMPARE(menu.shownBottle(), 1);
    }

    // A name field takes 22 characters and refuses a 23rd; an emptied field gives an empty
    // name; markup in a name is kept as typed.
    void namesAreTakenAsTyped() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QLineEdit* field = menu.controls().txt_spieler[1];
        field->clear();
        // Of the 26 typed letters the last four, w to z, are refused, which leaves 22.
        QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QCOMPARE(field->text(), QStringLiteral("abcdefghijklmnopqrstuv"));
        menu.controls().txt_spieler[2]->clear();
        menu.controls().txt_spieler[3]->setText(QStringLiteral("<b>Borro</b>"));
        // The outer spaces must survive, which shows that names are not trimmed.
        menu.controls().txt_spieler[0]->setText(QStringLiteral(" Spieler 1 "));
        menu.lbl_menu_Click(0);
        QCOMPARE(vari.spieler_name[0], std::string(" Spieler 1 "));
        QCOMPARE(vari.spieler_name[1], std::string("abcdefghijklmnopqrstuv"));
        QCOMPARE(vari.spieler_name[2], std::string());
        QCOMPARE(vari.spieler_name[3], std::string("<b>Borro</b>"));
    }

    // The focus opens in the first name and runs down the names, to the chosen difficulty,
    // the arrows and then down the menu column.
    void focusRunsThroughTheSetupInOrder() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        // Activation arrives asynchronously from the window system, and focusWidget() is null
        // until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        QCOMPARE(QApplication::focusWidget(), menu.controls().txt_spieler[0]);
        // Lists the stops after the first name, which already has the focus. The radio group is a
        // single stop, entered at its checked button, Mittel. Menu entry 4 comes between 0 and 1,
        // and the twelfth Tab closes the ring at the first name.
        const std::array<QWidget*, 12> order{
            menu.controls().txt_spieler[1], menu.controls().txt_spieler[2],
            menu.controls().txt_spieler[3], menu.controls().op_skill[1],
            menu.controls().cmd_next[0],    menu.controls().cmd_next[1],
            menu.controls().lbl_menu[0],    menu.controls().lbl_menu[4],
            menu.controls().lbl_menu[1],    menu.controls().lbl_menu[2],
            menu.controls().lbl_menu[3],    menu.controls().txt_spieler[0]};
        for (QWidget* expected : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
    }

    // The setup controls sit at their places in pixels, 15 twips each.
    void setupControlsSitAtTheirPlaces() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        QCOMPARE(menu.size(), QSize(636, 494));
        QCOMPARE(menu.windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(menu.palette().color(QPalette::Window), QColor(102, 102, 204));
        QCOMPARE(menu.controls().txt_spieler[3]->geometry(), QRect(200, 176, 81, 19));
        QCOMPARE(menu.controls().frame_skill->geometry(), QRect(304, 80, 273, 41));
        // The position is not counted from the frame's corner: x = 496 would lie outside a frame
        // 273 wide. Counted from the same origin as the frame, the button spans 496 to 561, within
        // 304 to 577.
        QCOMPARE(menu.controls().op_skill[2]->geometry(), QRect(496, 96, 65, 17));
        QCOMPARE(menu.controls().Frame1->geometry(), QRect(304, 160, 273, 265));
        QCOMPARE(menu.controls().cmd_next[1]->geometry(), QRect(544, 176, 25, 241));
        QCOMPARE(menu.controls().pic_alk->geometry(), QRect(344, 176, 193, 241));
        // The device-independent size divides out the screen's pixel ratio, so the check also
        // holds on high-density displays.
        QCOMPARE(menu.controls().pic_alk->picture().deviceIndependentSize().toSize(),
                 QSize(193, 241));
        QCOMPARE(menu.controls().lbl_menu[0]->geometry(), QRect(0, 80, 105, 17));
        QCOMPARE(menu.controls().lbl_menu[0]->text(), QStringLiteral("Start"));
    }

    // A missing bottle picture is reported with its path, and the program would end.
    void missingBottlePictureIsReportedWithItsPath() {
        QTemporaryDir gfx;
        // The copy must come before the redirection, while gfxPath() still points to the real
        // pictures. With only 01.gif present the window can open on bottle 1, and the step to
        // bottle 2 is what fails.
        QVERIFY(QFile::copy(PictureSource::gfxPath(QStringLiteral("01.gif")),
                            gfx.filePath(QStringLiteral("01.gif"))));
        PictureSource::setGfxDirectory(gfx.path());
        FatalErrors errors;
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.controls().cmd_next[1]->click();
        // This stands ahead of the checks because a failing one would skip it, leaving later tests
        // pointed at a temporary directory that is deleted when gfx goes out of scope.
        PictureSource::setGfxDirectory({});
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(
                     QDir::toNativeSeparators(gfx.filePath(QStringLiteral("02.gif")))),
                 qPrintable(errors.messages[0]));
    }

    // Start shows the game table in the start screen's window, in its place, before it closes
    // the start screen; then the table is all the one window shows.
    void startHandsOverToTheGameTable() {
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        MenuWindow* menu = navigator.showMenu();
        QWidget* window = menu->window();
        // A QPointer turns null when its object is destroyed, so it can be tested after the menu
        // is gone, when the raw pointer may no longer be used.
        QPointer<MenuWindow> guard(menu);
        bool tableShownInsteadOfMenu = false;
        // Slots run in the order they were connected, so connecting after showMenu() puts this one
        // behind the navigator's. The guard must still be set here: the menu is hidden but not yet
        // deleted.
        connect(menu, &MenuWindow::startChosen, this, [&] {
            // Runs after the navigator's own handler: the table is up, the menu going.
            tableShownInsteadOfMenu = navigator.game() && navigator.game()->isVisible() &&
                                      navigator.game()->window() == window && guard &&
                                      !guard->isVisible();
        });
        menu->controls().lbl_menu[0]->clicked();
        QVERIFY(tableShownInsteadOfMenu);
        // No event loop runs during a test function, so the posted deletion of the menu has to be
        // delivered by hand before the guard can turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard.isNull());
        QWidgetList visible;
        // The list of top-level widgets includes hidden ones, so only the visible ones are
        // counted.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                visible << w;
            }
        }
        QCOMPARE(visible.size(), 1);
        QCOMPARE(visible[0], window);
        QCOMPARE(visible[0]->windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(navigator.game()->palette().color(QPalette::Window), QColor(Qt::black));
        // Closing ends the table through a posted deletion as well, so game() is checked only
        // after that has been delivered. The window pointer is not used again.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!navigator.game());
    }
};

// This main creates a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(MenuSetupTest)
#include "test_menu_setup.moc"
