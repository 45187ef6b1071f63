/*
 * Asks the start screen and the table to become maximized or full screen, and checks that each
 * goes back to a normal window of 636 by 494. It also checks which buttons the frame offers.
 */
#include <QtTest>

#include "app/Navigator.h"
#include "model/GlobaleVari.h"
#include "simulation/VirtualTime.h"
#include "support/Windows.h"

// Both windows have one size. Whatever a window manager or a frame's button asks for, neither
// stays maximized nor full screen.
class WindowFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after passed and failed rows alike; the test function deletes no window itself.
    void cleanup() { deleteGameWindows(); }

    void neitherWindowTakesAnotherSize_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<Qt::WindowState>("asked");
        QTest::addRow("start screen, maximized") << false << Qt::WindowMaximized;
        QTest::addRow("start screen, full screen") << false << Qt::WindowFullScreen;
        QTest::addRow("table, maximized") << true << Qt::WindowMaximized;
        QTest::addRow("table, full screen") << true << Qt::WindowFullScreen;
    }
    void neitherWindowTakesAnotherSize() {
        QFETCH(bool, table);
        QFETCH(Qt::WindowState, asked);
        GlobaleVari vari;
        SeededRandom random(3);
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        QWidget* window = navigator.showMenu()->window();
        if (table) {
            // The table exists only once the match is started from the menu, so game() is read
            // after this click.
            navigator.menu()->lbl_menu_Click(0);
            window = navigator.game()->window();
        }
        QVERIFY(window && window->isVisible());

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);

        window->setWindowState(asked);
        // The state must first be taken on and then undone: the return to Qt::WindowNoState may
        // need the event loop, which QTRY_COMPARE keeps running while it waits.
        QVERIFY(window->windowState() & asked);  // as a window manager's change arrives
        QTRY_COMPARE(window->windowState(), Qt::WindowNoState);
        QCOMPARE(window->size(), QSize(636, 494));
    }
};

QTEST_MAIN(WindowFrameTest)
#include "test_window_frame.moc"
