/*
 * Runs the table's animations on a test clock and compares what stood on the table at each wait
 * with expected positions in twips, lengths and pictures. A test makes its own Table and calls the
 * animation on it. Table.shots then holds one snapshot per wait, taken after the move that
 * precedes the wait, and TableSnapshot::of gives the state once the call is back. Where the order
 * inside a step matters, an EventLog on the widgets and the onWait hook take the place of the
 * snapshots. Picture files are swapped or removed through GfxCopy, which has to be set up before
 * the drawing call that reads them.
 */
#include <QtTest>

#include "support/EventLog.h"
#include "support/FatalErrors.h"
#include "support/GfxCopy.h"
#include "support/Table.h"
#include "ui/controls/Pictures.h"

// What moves and shows in time: the speech bubbles, the cup, the dice view and the glass.
class TableMotionTest : public QObject {
    Q_OBJECT

private slots:
    // By Qt's default, closing the last visible window asks the application to quit. Tables come
    // and go from test to test here, so that is switched off.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // A line shows its bubble and the one label for its whole time, then both are hidden.
    void aLineStandsInItsBubble_data() {
        QTest::addColumn<int>("bubble");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("left") << 0 << QStringLiteral("Mist! Alles klar!") << 1000;
        QTest::newRow("middle") << 1 << QStringLiteral("Hallo <i>Spieler 1</i>! Fag an!") << 1500;
        QTest::newRow("right") << 2 << QStringLiteral("Ich hatte recht!") << 300;
    }
    // The one shot is taken during the wait, so it must hold the bubble and the text; the snapshot
    // after the call must hold neither.
    void aLineStandsInItsBubble() {
        QFETCH(int, bubble);
        QFETCH(QString, text);
        QFETCH(int, ms);
        Table table;
        table->sprechen(text.toStdString(), static_cast<std::int16_t>(bubble), ms);
        QCOMPARE(table.shots.size(), 1u);
        QCOMPARE(table.shots[0].bubble, bubble);
        QCOMPARE(table.shots[0].speech, text);
        QCOMPARE(table.shots[0].ms, ms);
        QCOMPARE(table->controls().lbl_speak->text(), text);  // plain text, markup and all
        // A bubble of -1 in a snapshot means that no bubble is visible.
        QCOMPARE(TableSnapshot::of(*table).bubble, -1);
        QVERIFY(table->controls().lbl_speak->isHidden());
        QCOMPARE(table.clock->now(), ms);
    }

    // Lines said back to back follow each other at once: nothing is processed in between.
    void linesBackToBackLeaveNoGap() {
        Table table;
        bool processed = false;
        // A zero timer fires at the first pass of event processing. As long as the flag is false,
        // nothing between the lines has let the window handle events, which would have given it a
        // chance to repaint without a bubble.
        QTimer::singleShot(0, table.window, [&] { processed = true; });
        std::vector<bool> processedAt;
        table.onWait = [&](int) { processedAt.push_back(processed); };
        table->sprechen("Oh nein! Pluffer! Wir müssen alle einen trinken!", 2, 1500);
        table->sprechen("Prost!", 1, 300);
        table->sprechen("Prost!", 0, 300);
        QCOMPARE(table.shots.size(), 3u);
        // Each line starts where the one before ended: 0, then 0 + 1500 = 1500, then 1500 + 300 =
        // 1800. The last 300 ms bring the clock to 2100.
        const std::array<std::tuple<std::int64_t, int, const char*>, 3> expected{
            {{0, 2, "Oh nein! Pluffer! Wir müssen alle einen trinken!"},
             {1500, 1, "Prost!"},
             {1800, 0, "Prost!"}}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(table.shots[i].at, std::get<0>(expected[i]));
            QCOMPARE(table.shots[i].bubble, std::get<1>(expected[i]));
            QCOMPARE(table.shots[i].speech, QString::fromUtf8(std::get<2>(expected[i])));
        }
        QCOMPARE(processedAt, (std::vector<bool>{false, false, false}));
        QCOMPARE(table.clock->now(), 2100);
    }

    // The cup slides in 20 steps of 50 ms, the steps rounded once and never corrected.
    void cupSlides_data() {
        // The seats throw at 4500, 5500 (human), 2000, 3220 (left), 4500, 2220 (middle) and
        // 7012, 3500 (right).
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QPointF>("step");
        QTest::addColumn<QPointF>("end");
        // The step is the distance divided by 20 and rounded to a whole twip. Here it divides
        // evenly: (4500 - 8760) / 20 = -213 and (5500 - 6480) / 20 = -49, so the cup lands exactly
        // on the seat's spot.
        QTest::newRow("first move, to the human")
            << QPointF(8760, 6480) << 0 << QPointF(-213, -49) << QPointF(4500, 5500);
        // (7012 - 4500) / 20 = 125.6 rounds to 126, and 20 x 126 takes the cup to 7020, 8 twips
        // past the seat's 7012. The next slide starts from that 7020, as the row from right to
        // human does.
        QTest::newRow("middle to right")
            << QPointF(4500, 2220) << 3 << QPointF(126, 64) << QPointF(7020, 3500);
        QTest::newRow("left to right")
            << QPointF(2000, 3220) << 3 << QPointF(251, 14) << QPointF(7020, 3500);
        QTest::newRow("right to human")
            << QPointF(7020, 3500) << 0 << QPointF(-126, 100) << QPointF(4500, 5500);
        QTest::newRow("human to left")
            << QPointF(4500, 5500) << 1 << QPointF(-125, -114) << QPointF(2000, 3220);
        // A half rounds to the even neighbour: 10 / 20 = 0.5 becomes 0, so the cup never gets
        // closer. Rounding halves away from zero would move it by 20 twips and fail this row.
        QTest::newRow("10 twips stay put")
            << QPointF(4490, 5510) << 0 << QPointF(0, 0) << QPointF(4490, 5510);
        // 30 / 20 = 1.5 becomes 2 and -1.5 becomes -2, so the cup travels 40 twips and ends 10
        // beyond the spot on both axes.
        QTest::newRow("30 twips move 40")
            << QPointF(4470, 5530) << 0 << QPointF(2, -2) << QPointF(4510, 5490);
        QTest::newRow("same spot")
            << QPointF(4500, 2220) << 2 << QPointF(0, 0) << QPointF(4500, 2220);
    }
    void cupSlides() {
        QFETCH(QPointF, start);
        QFETCH(int, seat);
        QFETCH(QPointF, step);
        QFETCH(QPointF, end);
        Table table;
        table->controls().img_becher->setLeftTwips(static_cast<float>(start.x()));
        table->controls().img_becher->setTopTwips(static_cast<float>(start.y()));
        table->becher_schieben(static_cast<std::int16_t>(seat));
        // The count of steps does not depend on the distance. Even the rows with a step of 0 make
        // 20 waits and use up the full 1000 ms.
        QCOMPARE(table.shots.size(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            QCOMPARE(table.shots[i].ms, 50);
            // The factor is i + 1 because the cup moves first and waits afterwards: the first shot
            // already shows it one step away from the start.
            QCOMPARE(table.shots[i].cup, start + static_cast<double>(i + 1) * step);
        }
        QCOMPARE(TableSnapshot::of(*table).cup, end);
        QCOMPARE(table.clock->now(), 1000);
    }

    // Within each step the top moves before the left, for the cup and for the glass.
    void stepsMoveTheTopFirst() {
        Table table;
        // Qt holds back the move events of a hidden widget until it is shown. The window must be
        // visible for the log to get each move as it happens.
        table->show();
        EventLog log;
        log.watch(table->controls().img_becher);
        log.watch(table->controls().img_kurz);
        table.onWait = [&](int) { log.entries << "wait"; };

        // 15 twips make a pixel, so the cup starts at 8760 / 15 = 584 and 6480 / 15 = 432. The top
        // goes to 432 - 3.27 = 428.73, logged as 429, while the left still reads 584; then the
        // left goes to 569.8, logged as 570.
        table->becher_schieben(seatHuman);  // from 584,432 px by -14.2, -3.27 px a step
        QCOMPARE(log.entries.mid(0, 3),
                 (QStringList{"move img_becher 584,429", "move img_becher 570,429", "wait"}));

        // At its usual left of 4680 the glass goes straight down to the human and its left would
        // not change. From 5080 it has to move by (4680 - 5080) / 20 = -20 twips a step, so both
        // moves appear in the log.
        table->controls().img_kurz->setLeftTwips(5080);
        // Clearing comes after the glass is set to its new left, so neither that move nor the
        // cup's slide is among the first three entries.
        log.entries.clear();
        table->trink_animation(0);  // from 339,248 px by -1.33, 7.6 px a step
        QCOMPARE(log.entries.mid(0, 3),
                 (QStringList{"move img_kurz 339,256", "move img_kurz 337,256", "wait"}));
    }

    void shakingLeavesTheCupWhereItWas() {
        Table table;
        // 7020 is where a slide to the right seat really ends, not the seat's own 7012. A shake
        // that placed the cup by the seat instead of by its present position would fail here.
        table->controls().img_becher->setLeftTwips(7020);
        table->controls().img_becher->setTopTwips(3500);
        table->becher_schuetteln();
        QCOMPARE(table.shots.size(), 12u);
        // The cup goes down 200 twips on even shots and back up on odd ones. With 12 shots the
        // last is odd (i = 11), so the shake ends at the height where it began.
        for (std::size_t i = 0; i < 12; ++i) {
            QCOMPARE(table.shots[i].ms, 100);
            QCOMPARE(table.shots[i].cup, QPointF(7020, i % 2 == 0 ? 3700 : 3500));
        }
        QCOMPARE(TableSnapshot::of(*table).cup, QPointF(7020, 3500));
    }

    // After the human's throw the coaster covers the cup whole, wherever the slide began: the
    // window looks the same with the cup hidden.
    void theCoasterCoversTheCupAfterAThrow_data() {
        QTest::addColumn<int>("from");  // a seat; -1 is the cup's place at the start
        QTest::newRow("the cup's place at the start") << -1;
        QTest::newRow("the human's spot") << 0;
        QTest::newRow("the left opponent's spot") << 1;
        QTest::newRow("the middle opponent's spot") << 2;
        QTest::newRow("the right opponent's spot") << 3;
    }
    void theCoasterCoversTheCupAfterAThrow() {
        QFETCH(int, from);
        GfxCopy gfx;
        Table table;
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.window.data()));
        if (from >= 0) {
            // From the start, the slide to the right seat rounds -87.4 to -87 and stops at 8760 -
            // 1740 = 7020. The slide on to the human then takes 20 steps of -126 and still ends at
            // 4500.
            table->becher_schieben(static_cast<std::int16_t>(from));
        }
        table->becher_schieben(seatHuman);
        table->becher_schuetteln();
        table->wuerfel_zeigen(6, 5);
        // The first picture must be taken while the cup is still shown. If any pixel of the cup
        // stuck out from under the coaster, hiding it would change the second picture.
        const QImage withCup = table->grab().toImage();
        table->controls().img_becher->hide();
        QVERIFY(table->grab().toImage() == withCup);
    }

    // The dice view shows the coaster, then the dice, each face read from its file every time;
    // hiding it takes the coaster first, which lets its picture go.
    void diceViewShowsTheFacesFromTheirFiles() {
        GfxCopy gfx;
        Table table;
        table->show();
        EventLog log;
        for (QWidget* view :
             {table->controls().img_pils, table->controls().img_w1, table->controls().img_w2}) {
            log.watch(view);
        }
        table->wuerfel_zeigen(6, 2);
        // The log also records other events, such as moves, so only the show and hide entries are
        // compared.
        const QRegularExpression showHide(QStringLiteral("^(show|hide) "));
        QCOMPARE(log.entries.filter(showHide),
                 (QStringList{"show img_pils", "show img_w1", "show img_w2"}));
        QCOMPARE(table->controls().img_w1->picture().toImage(), gfxImage("w6.gif"));
        QCOMPARE(table->controls().img_w2->picture().toImage(), gfxImage("w2.gif"));
        QCOMPARE(table->controls().img_pils->picture().toImage(),
                 Pictures::builtIn(QStringLiteral("coaster.png")).toImage());

        // The file for six now holds the face of three. The second throw has to show that face for
        // its 6; a face kept from the first throw would still be the old six.
        gfx.replace("w6.gif", "w3.gif");
        table->wuerfel_zeigen(2, 6);
        QCOMPARE(table->controls().img_w1->picture().toImage(), gfxImage("w2.gif"));
        QCOMPARE(table->controls().img_w2->picture().toImage(), gfxImage("w3.gif"));

        log.entries.clear();
        table->wuerfel_verstecken();
        QCOMPARE(log.entries.filter(showHide),
                 (QStringList{"hide img_pils", "hide img_w1", "hide img_w2"}));
        QVERIFY(table->controls().img_pils->picture().isNull());
        // Showing and hiding the dice makes no wait of its own, so the time the dice stay in view
        // is up to the caller.
        QVERIFY(table.shots.empty());
    }

    // The glass slides to the drinker in 20 steps, waits there hidden for 300 ms and comes
    // back exactly; an opponent lifts it in the picture read from his file. The normal picture
    // is the file's, even where it differs from the table's own.
    void glassTravelsToTheDrinker_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QPointF>("step");
        QTest::addColumn<int>("drinker");  // 0 left, 1 middle, 2 right, -1 no picture
        QTest::addColumn<QString>("picture");
        // Twenty steps lead from 4680,3720 to the drinker: left 2500,3720, middle 4680,3000, right
        // 7000,3720 and human 4680,6000.
        QTest::newRow("left") << 1 << QPointF(-109, 0) << 0 << QStringLiteral("left");
        QTest::newRow("middle") << 2 << QPointF(0, -36) << 1 << QStringLiteral("middle");
        QTest::newRow("right") << 3 << QPointF(116, 0) << 2 << QStringLiteral("right");
        QTest::newRow("human") << 0 << QPointF(0, 114) << -1 << QString();
        // Seats 1 to 3 are the opponents; other numbers, below or above, take the human's path and
        // change no opponent's picture.
        QTest::newRow("seat 7 is the human") << 7 << QPointF(0, 114) << -1 << QString();
        QTest::newRow("seat -1 is the human") << -1 << QPointF(0, 114) << -1 << QString();
    }
    void glassTravelsToTheDrinker() {
        QFETCH(int, seat);
        QFETCH(QPointF, step);
        QFETCH(int, drinker);
        QFETCH(QString, picture);
        GfxCopy gfx;
        // The human's drink must not need the opponents' pictures. With all six files gone before
        // the table is made, an attempt to read one could not pass unnoticed.
        if (drinker < 0) {
            for (const char* name : {"left", "middle", "right"}) {
                gfx.remove(QStringLiteral("%1.jpg").arg(name));
                gfx.remove(QStringLiteral("%1_heben.jpg").arg(name));
            }
        } else {
            // The drinker's normal file gets another opponent's picture, so the picture after the
            // sip differs from the one the table started with and shows where it came from.
            gfx.replace(picture + ".jpg", drinker == 0 ? "right.jpg" : "left.jpg");
        }
        FatalErrors errors;
        Table table;
        // The dice are put on show first so that there is something to hide; every shot, and the
        // state after the drink, must be without them.
        table->wuerfel_zeigen(3, 4);
        const TableSnapshot before = TableSnapshot::of(*table);
        table->handle([&] { table->trink_animation(static_cast<std::int16_t>(seat)); });
        QCOMPARE(errors.messages, QStringList());

        const QPointF start(4680, 3720);
        const QPointF target = start + 20 * step;
        // 20 steps out, one wait at the drinker and 20 steps back make 41 shots, and 20 x 50 + 300
        // + 20 x 50 = 2300 ms.
        QCOMPARE(table.shots.size(), 41u);
        for (std::size_t i = 0; i < 41; ++i) {
            const TableSnapshot& shot = table.shots[i];
            QVERIFY(!shot.diceShown);
            const bool out = i < 20;
            const bool sip = i == 20;
            QCOMPARE(shot.ms, sip ? 300 : 50);
            QCOMPARE(shot.glassShown, !sip);
            // Shot 20 is the wait at the target, and i - 20 counts the steps back from there: shot
            // 21 is one step away and shot 40 is at the start again.
            QCOMPARE(shot.glass, out ? start + static_cast<double>(i + 1) * step
                                     : target - static_cast<double>(i - 20) * step);
            for (int other = 0; other < 3; ++other) {
                const QImage shown = shot.opponents[static_cast<std::size_t>(other)].toImage();
                // The drinker keeps the table's own picture on the way out, has the lifted one in
                // shot 20 and the file's normal one from shot 21 on. A drinker of -1 matches no
                // opponent, so then all three must stay as they were.
                if (other != drinker || out) {
                    QCOMPARE(shown, before.opponents[static_cast<std::size_t>(other)].toImage());
                } else {
                    QCOMPARE(shown, gfxImage(picture + (sip ? "_heben.jpg" : ".jpg")));
                }
            }
        }
        const TableSnapshot after = TableSnapshot::of(*table);
        QCOMPARE(after.glass, start);
        QVERIFY(after.glassShown);
        QVERIFY(!after.diceShown);
        QCOMPARE(table.clock->now(), 2300);
    }

    // The opponent's pictures are read from their files at every drink, not kept from the
    // first: pictures replaced between two drinks of one match show at the second.
    void picturesAreReadAtEveryDrink_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("left") << 1 << QStringLiteral("left") << QStringLiteral("right");
        QTest::newRow("middle") << 2 << QStringLiteral("middle") << QStringLiteral("left");
        QTest::newRow("right") << 3 << QStringLiteral("right") << QStringLiteral("left");
    }
    void picturesAreReadAtEveryDrink() {
        QFETCH(int, seat);
        QFETCH(QString, picture);
        QFETCH(QString, replacement);
        const auto drinker = static_cast<std::size_t>(seat - 1);
        GfxCopy gfx;
        FatalErrors errors;
        Table table;
        const auto drink = [&] {
            // The shots of the drink before are dropped, so index 20 is again the wait at the
            // drinker.
            table.shots.clear();
            table->handle([&] { table->trink_animation(static_cast<std::int16_t>(seat)); });
            return std::pair{table.shots.at(20).opponents[drinker].toImage(),
                             TableSnapshot::of(*table).opponents[drinker].toImage()};
        };
        const auto [firstLift, firstRest] = drink();
        QCOMPARE(firstLift, gfxImage(picture + "_heben.jpg"));
        QCOMPARE(firstRest, gfxImage(picture + ".jpg"));

        gfx.replace(picture + "_heben.jpg", replacement + "_heben.jpg");
        gfx.replace(picture + ".jpg", replacement + ".jpg");
        const auto [secondLift, secondRest] = drink();
        QCOMPARE(secondLift, gfxImage(replacement + "_heben.jpg"));
        QCOMPARE(secondRest, gfxImage(replacement + ".jpg"));
        // Were the replacement files the same pictures, the checks above would pass with kept
        // pictures too. These two make sure that something visible changed.
        QVERIFY(secondLift != firstLift);
        QVERIFY(secondRest != firstRest);
        QCOMPARE(errors.messages, QStringList());
    }

    // From off its place the rounded steps bring the glass within 10 twips of the drinker,
    // and it still comes back exactly.
    void glassFromOffItsPlaceReturnsExactly_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("atDrinker");
        // -109.5 rounds to the even -110, so the glass stops at 2490, 10 twips beyond 2500; -0.25
        // rounds to 0, so the top stays at 3725.
        QTest::newRow("left, -109.5 and -0.25")
            << 1 << QPointF(4690, 3725) << QPointF(4690 - 20 * 110, 3725);
        // 116 x 20 = 2320 brings the left to 6993, 7 short of 7000. The top's -0.55 rounds to -1
        // and ends at 3711, 9 above 3720.
        QTest::newRow("right, 116.35 and -0.55")
            << 3 << QPointF(4673, 3731) << QPointF(4673 + 20 * 116, 3731 - 20);
        QTest::newRow("human, -1 and 113.5")
            << 0 << QPointF(4700, 3730) << QPointF(4700 - 20, 3730 + 20 * 114);
    }
    void glassFromOffItsPlaceReturnsExactly() {
        QFETCH(int, seat);
        QFETCH(QPointF, start);
        QFETCH(QPointF, atDrinker);
        Table table;
        table->controls().img_kurz->setLeftTwips(static_cast<float>(start.x()));
        table->controls().img_kurz->setTopTwips(static_cast<float>(start.y()));
        table->trink_animation(static_cast<std::int16_t>(seat));
        QCOMPARE(table.shots.at(20).glass, atDrinker);
        // The way back takes the same rounded steps with the sign turned, so the rounding error
        // cancels out: 4690 - 2200 + 2200 = 4690.
        QCOMPARE(TableSnapshot::of(*table).glass, start);
    }
};

QTEST_MAIN(TableMotionTest)
#include "test_table_motion.moc"
