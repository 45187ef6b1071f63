/*
 * Closes the table in the middle of its timed sequences and takes picture files away, then checks
 * that the sequence stops, which errors are reported and when the window is deleted. The sequences
 * run inside table->handle(); the onWait hook steps in at a chosen wait, and table.shots holds one
 * snapshot for each wait. A flag set in the last statement of a handler tells whether it ran to
 * its end. GfxCopy takes the files away and FatalErrors collects the messages.
 */
#include <QtTest>

#include <QPushButton>

#include "app/Navigator.h"
#include "menu/MenuEntry.h"
#include "menu/MenuWindow.h"
#include "support/FatalErrors.h"
#include "support/GfxCopy.h"
#include "support/Table.h"

// The table closed at any moment and pictures that cannot be read.
class TableLifetimeTest : public QObject {
    Q_OBJECT

private slots:
    // These tests close windows on purpose, and without this setting closing the last one would
    // ask the shared application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Closing the window during a wait abandons the sequence: the wait returns, no further
    // step runs, nothing moves or is loaded, and the window is deleted once deletion is due.
    void closingAbandonsTheSequence_data() {
        // The number picks the branch of the switch below, and closeAt is the wait at which the
        // window closes, counted from 1. notLoaded names a picture that only a later step would
        // read.
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("closeAt");
        QTest::addColumn<QString>("notLoaded");
        QTest::newRow("slide, first step") << 0 << 1 << QString();
        QTest::newRow("slide, tenth step") << 0 << 10 << QString();
        QTest::newRow("slide, last step") << 0 << 20 << QString();
        QTest::newRow("shake") << 0 << 25 << QString();
        QTest::newRow("line") << 1 << 1 << QString();
        QTest::newRow("second line") << 1 << 2 << QString();
        QTest::newRow("drink, on the way out") << 2 << 5 << QStringLiteral("left_heben.jpg");
        QTest::newRow("drink, at the sip") << 2 << 21 << QStringLiteral("left.jpg");
        QTest::newRow("drink, on the way back") << 2 << 24 << QStringLiteral("middle_heben.jpg");
    }
    void closingAbandonsTheSequence() {
        QFETCH(int, sequence);
        QFETCH(int, closeAt);
        QFETCH(QString, notLoaded);
        GfxCopy gfx;
        FatalErrors errors;
        Table table;
        if (!notLoaded.isEmpty()) {
            // Removed once the table stands and before the sequence starts. If a step after
            // closing still tried to load it, an error message would give that away.
            gfx.remove(notLoaded);
        }
        bool keptWhileItsHandlerRuns = false;
        table.onWait = [&](int wait) {
            if (wait == closeAt) {
                table->close();
                // Delivers due deletions right here, while the handler is still on the stack. The
                // window has to survive this, or the sequence would return into a deleted object.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                keptWhileItsHandlerRuns = !table.window.isNull();
            }
        };
        bool ranToTheEnd = false;
        table->handle([&] {
            switch (sequence) {
                case 0:
                    table->becher_schieben(seatHuman);
                    table->becher_schuetteln();
                    table->wuerfel_zeigen(1, 2);
                    break;
                case 1:
                    table->sprechen("Hey! Mal langsag... Deck mal auf...", 0, 1500);
                    table->sprechen("Mist! Alles klar!", 0, 1000);
                    table->sprechen("Du hast verloren ", 1, 2000);
                    break;
                default:
                    table->trink_animation(1);
                    table->trink_animation(2);
                    break;
            }
            ranToTheEnd = true;
        });
        // The flag stays false because closing leaves the whole handler, not just the step that
        // was waiting.
        QVERIFY(!ranToTheEnd);
        QVERIFY(keptWhileItsHandlerRuns);
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(table.clock->waits(), closeAt);
        // One snapshot for each wait, so the last one shows the table at the moment of closing.
        // What is on the table now must still match it.
        QCOMPARE(table.shots.size(), static_cast<std::size_t>(closeAt));
        QVERIFY(table.window);
        const TableSnapshot last = table.shots.back();
        const TableSnapshot now = TableSnapshot::of(*table);
        QCOMPARE(now.cup, last.cup);
        QCOMPARE(now.glass, last.glass);
        QCOMPARE(now.glassShown, last.glassShown);
        QCOMPARE(now.bubble, last.bubble);
        QCOMPARE(now.diceShown, false);
        // The same call as in the hook, but now the handler has returned, so this time the window
        // is deleted and the guarded pointer becomes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table.window);
    }

    // Closed while none of its handlers runs, the table has finished at once: its owner deletes
    // it when deletion is due.
    void closingAnIdleTableFinishesIt() {
        Table table;
        QSignalSpy finished(table.window.data(), &GameWindow::finished);
        table->close();
        // Checked before any event is processed: finished is emitted within close() itself.
        QCOMPARE(finished.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table.window);
    }

    // A picture that cannot be read reaches the error guard with a message naming the file.
    void aMissingPictureIsReported_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("action");
        QTest::newRow("die face") << QStringLiteral("w6.gif") << 0;
        QTest::newRow("left lifting") << QStringLiteral("left_heben.jpg") << 1;
        QTest::newRow("middle normal") << QStringLiteral("middle.jpg") << 2;
        QTest::newRow("right lifting") << QStringLiteral("right_heben.jpg") << 3;
    }
    void aMissingPictureIsReported() {
        QFETCH(QString, file);
        QFETCH(int, action);
        GfxCopy gfx;
        gfx.remove(file);
        FatalErrors errors;
        Table table;
        bool carriedOn = false;
        table->handle([&] {
            if (action == 0) {
                // The first die is a 6 and so needs w6.gif, the file removed in this row.
                table->wuerfel_zeigen(6, 2);
            } else {
                table->trink_animation(static_cast<std::int16_t>(action));
            }
            carriedOn = true;
        });
        QVERIFY(!carriedOn);
        QCOMPARE(errors.messages.size(), 1);
        // The message is expected to have the path as the platform writes it, with backslashes on
        // Windows, so the path is converted in the same way before the search.
        QVERIFY2(errors.messages[0].contains(QDir::toNativeSeparators(gfx.dir.filePath(file))),
                 qPrintable(errors.messages[0]));
        if (file.contains("_heben")) {
            // The lifting picture is read only after the 20 waits of the way to the drinker, so
            // the snapshots stop exactly there.
            QCOMPARE(table.shots.size(), 20u);  // the glass stands at the drinker
        }
    }

    // Start with the chosen bottle's glass missing reports it; no table opens.
    void aMissingGlassStopsTheStart() {
        GfxCopy gfx;
        gfx.remove("g2.gif");
        FatalErrors errors;
        ScriptedRandom random;
        GlobaleVari vari;
        // The last argument makes the clock for a game; virtual time keeps the test from really
        // waiting.
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        MenuWindow* menu = navigator.showMenu();
        // This click moves the choice of bottle on, so the start below needs g2.gif, the file
        // removed above.
        menu->controls().cmd_next[1]->click();
        emit menu->controls().lbl_menu[0]->clicked();
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(QDir::toNativeSeparators(gfx.dir.filePath("g2.gif"))),
                 qPrintable(errors.messages[0]));
        QVERIFY(!navigator.game());
        // The test deletes the menu itself, while the navigator and the settings it was made with
        // still exist.
        delete menu;
    }
};

QTEST_MAIN(TableLifetimeTest)
#include "test_table_lifetime.moc"
