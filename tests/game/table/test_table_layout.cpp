/*
 * Builds the table window anew in nearly every test and compares its controls with expected
 * values: places, pictures, colours, texts, stacking, focus order and the state of a new round.
 * Controls are found by object name or through controls(), then checked by geometry, palette,
 * picture or pixels of a grabbed image. A function ending in _data fills rows which Qt Test feeds
 * one at a time to the slot of the same name, so its column names and types must match the QFETCH
 * lines there. Tests that need a window really on the screen use ShownTable; the others read a
 * table that they never show.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/Pixels.h"
#include "support/Table.h"
#include "support/Windows.h"
#include "ui/controls/Pictures.h"

namespace {

// Compared exactly with painted pixels, and also the base of the lit edge colour and of the
// contrast limits for captions, so a changed button colour has to be changed here too.
const QColor buttonFace(224, 224, 238);

// at() checks the upper end of the range, so a rank past the last name throws instead of reading
// beyond it. fromUtf8() gets only a pointer and reads up to a zero byte, so the names must be
// zero-terminated.
QString claimName(int rank) {
    return QString::fromUtf8(rankNames().at(static_cast<std::size_t>(rank)).data());
}

// A table on show, so that it can be grabbed as the player sees it.
struct ShownTable : Table {
    // Waits until the window system has exposed the window, since focus and painting depend on it.
    // A failed QVERIFY would only leave the constructor and let the test go on, so qFatal ends the
    // run instead.
    ShownTable() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.data())) {
            qFatal("the table was never exposed");
        }
    }
    // Renders the window with its visible children at the moment of the call; a later change needs
    // a new grab. Tests use widget coordinates directly as pixel coordinates, which holds at a
    // device pixel ratio of 1.
    QImage painted() { return window->grab().toImage(); }
};

}  // namespace

// The table at creation: every control in its place, look and stacking order, and the creation
// step.
class TableLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // By default Qt asks the application to quit when its last visible window closes. The tests
    // share one application and open one window after another, so that request could cut short the
    // waits of a later test.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // At creation the scene, the names, the gauges, the claims, the glass and the cup show; the
    // bubbles, the speech, the coaster and the dice wait for their moment.
    void controlsStartShownOrHidden_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        // The row name is also the object name to look up, number in brackets included, so a
        // failing row names its control. These 7 rows, the 5 scene pictures and 4 groups of 4
        // seats make 28.
        for (const char* hidden : {"lbl_speak", "img_speakl(0)", "img_speakl(1)", "img_speakl(2)",
                                   "img_w1", "img_w2", "img_pils"}) {
            QTest::newRow(hidden) << QString::fromLatin1(hidden) << false;
        }
        for (const char* shown :
             {"img_left", "img_middle", "img_right", "img_becher", "img_kurz"}) {
            QTest::newRow(shown) << QString::fromLatin1(shown) << true;
        }
        for (const char* group : {"lbl_playername", "shp_rand", "shp_voll", "lbl_aussage"}) {
            for (int seat = 0; seat < 4; ++seat) {
                const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(seat);
                QTest::newRow(qPrintable(name)) << name << true;
            }
        }
    }
    void controlsStartShownOrHidden() {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        Table table;
        // A misspelt or renamed control gives null here and fails at the next line, before it is
        // used.
        const auto* control = table->findChild<QWidget*>(name);
        QVERIFY(control);
        // The window is never shown in this test, so isVisible() would be false for every control.
        // isHidden() tells whether the control itself is hidden, apart from its parent.
        QCOMPARE(!control->isHidden(), shown);
    }

    // Where things stand as a player sees them, each row two controls as they are laid out:
    // one inside the other, apart, left of or above it.
    void controlsStandAsAPlayerSeesThem_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("second");
        // The row's name is the sentence it checks, such as "img_w1 inside img_pils", so a failure
        // can be read without looking up the data.
        const auto row = [](const QString& first, const char* relation, const QString& second) {
            QTest::addRow("%s %s %s", qPrintable(first), relation, qPrintable(second))
                << first << QString::fromLatin1(relation) << second;
        };
        const auto ofSeat = [](const char* group, int seat) {
            return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(seat);
        };
        for (int seat = 0; seat < 4; ++seat) {
            // The claim stands on its gauge, the name just above it.
            row(ofSeat("lbl_aussage", seat), "inside", ofSeat("shp_rand", seat));
            // Checks the fill at its starting level only; that the frame also holds it at the
            // limit is checked in twips in gaugesStartInTheirFramesCorner.
            row(ofSeat("shp_voll", seat), "inside", ofSeat("shp_rand", seat));
            row(ofSeat("lbl_playername", seat), "above", ofSeat("shp_rand", seat));
            // Starts at seat + 1 because "apart" holds both ways: the 4 seats give 6 pairs instead
            // of 12, and no control is compared with itself. With three groups that makes 18 rows.
            for (int other = seat + 1; other < 4; ++other) {
                for (const char* group : {"shp_rand", "lbl_playername", "lbl_aussage"}) {
                    row(ofSeat(group, seat), "apart", ofSeat(group, other));
                }
            }
        }
        // The one speech label serves all three bubbles, so its place must fit within each of
        // them.
        for (int bubble = 0; bubble < 3; ++bubble) {
            row("lbl_speak", "inside", ofSeat("img_speakl", bubble));
        }
        row("img_w1", "inside", "img_pils");
        row("img_w2", "inside", "img_pils");
        row("img_w1", "apart", "img_w2");
        row("img_kurz", "inside", "img_middle");
        // The human's controls, in one row from left to right, clear of the human's gauge.
        row("list_w", "left of", "cmd_sag");
        row("cmd_sag", "left of", "cmd_wuerfeln");
        row("cmd_wuerfeln", "left of", "cmd_sehen");
        row("cmd_sehen", "left of", "shp_rand(0)");
        // The scene joins up from left to right.
        row("img_left", "left of", "img_right");
        row("img_middle", "apart", "img_right");
    }
    void controlsStandAsAPlayerSeesThem() {
        QFETCH(QString, first);
        QFETCH(QString, relation);
        QFETCH(QString, second);
        Table table;
        const auto* a = table->findChild<QWidget*>(first);
        const auto* b = table->findChild<QWidget*>(second);
        QVERIFY(a && b);
        // geometry() is relative to the parent. The two rectangles can be compared directly
        // because the controls are all direct children of the table.
        const QRect one = a->geometry();
        const QRect two = b->geometry();
        if (relation == QLatin1String("inside")) {
            // The order is reversed here: the second control must contain the first. Shared
            // borders count as inside.
            QVERIFY2(two.contains(one), qPrintable(QDebug::toString(one)));
        } else if (relation == QLatin1String("apart")) {
            // Controls may touch but not share a pixel; on failure the message gives the
            // overlapping rectangle.
            QVERIFY2(!one.intersects(two), qPrintable(QDebug::toString(one.intersected(two))));
        } else if (relation == QLatin1String("left of")) {
            // right() is the last pixel that belongs to the rectangle, not the one after it. A
            // control covering 10 to 74 is therefore left of one starting at 75, but not of one
            // starting at 74.
            QVERIFY(one.right() < two.left());
        } else {
            // Any other relation word ends up here and is checked as "above". The first must start
            // higher and reach at least the pixel row just before the second: with the second's
            // top at 100, its bottom must be 99 or more. A gap fails, an overlap is allowed.
            QVERIFY(one.top() < two.top() && one.bottom() >= two.top() - 1);
        }
    }

    // A control that shows a picture is the picture's size: nothing of it is squeezed or cut.
    void picturesFillTheirPlacesExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");  // built in, or from gfx/ when it is a GIF
        QTest::newRow("img_left") << "img_left"
                                  << "table_left.png";
        QTest::newRow("img_middle") << "img_middle"
                                    << "table_middle.png";
        QTest::newRow("img_right") << "img_right"
                                   << "table_right.png";
        QTest::newRow("img_becher") << "img_becher"
                                    << "cup.png";
        QTest::newRow("img_pils") << "img_pils"
                                  << "coaster.png";
        for (int bubble = 0; bubble < 3; ++bubble) {
            QTest::addRow("img_speakl(%d)", bubble) << QStringLiteral("img_speakl(%1)").arg(bubble)
                                                    << QStringLiteral("bubble_%1.png").arg(bubble);
        }
        // The dice are hidden at creation, but their size is already set, so they can be measured
        // like the rest.
        QTest::newRow("img_w1") << "img_w1"
                                << "w1.gif";
        QTest::newRow("img_w2") << "img_w2"
                                << "w6.gif";
        QTest::newRow("img_kurz") << "img_kurz"
                                  << "g1.gif";
    }
    void picturesFillTheirPlacesExactly() {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        Table table;
        const auto* control = table->findChild<QWidget*>(name);
        QVERIFY(control);
        // The file's ending alone chooses the source: a GIF is read through gfxImage, anything
        // else through Pictures::builtIn.
        const QImage image = picture.endsWith(QLatin1String(".gif"))
                                 ? gfxImage(picture)
                                 : Pictures::builtIn(picture).toImage();
        // Widget sizes are in device-independent pixels, so the picture's size is first divided by
        // its pixel ratio: 200 by 100 at a ratio of 2 counts as 100 by 50.
        QCOMPARE(control->size(), image.deviceIndependentSize().toSize());
    }

    // Each gauge's fill starts in its frame's corner, as thick as the frame, at the rules'
    // starting level, and grows along the frame, which holds it up to the limit.
    void gaugesStartInTheirFramesCorner() {
        Table table;
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // The comparison is made in twips, the unit of the design, so that rounding to pixels
            // cannot hide a small difference.
            const TwipRect& frame = *twipsOf(table->controls().shp_rand[seat]);
            const TwipRect& fill = *twipsOf(table->controls().shp_voll[seat]);
            QCOMPARE(fill.left, frame.left);
            QCOMPARE(fill.top, frame.top);
            // Seats 0 and 2 have lying gauges that grow in width, seats 1 and 3 standing ones that
            // grow in height. The lines below swap the two sides accordingly.
            const bool wide = seat == 0 || seat == 2;
            QCOMPARE(wide ? fill.height : fill.width, wide ? frame.height : frame.width);
            // The length of the fill is the level itself, without any scaling, so the seat's start
            // value must appear here unchanged.
            QCOMPARE(wide ? fill.width : fill.height, startPegel[seat]);
            // Since one unit of level is one twip, a frame shorter than the limit would let the
            // fill run out of it.
            QVERIFY(wide ? frame.width >= pegelLimit : frame.height >= pegelLimit);
        }
    }

    // Nothing lies outside the window, whose size is the design's.
    void everythingLiesInTheWindow() {
        Table table;
        QCOMPARE(table->size(), QSize(636, 494));
        // Only direct children are measured in the window's own coordinates. The inner parts of a
        // control such as the combo box are placed relative to that control and would be compared
        // with the wrong rectangle. Hidden controls are included.
        for (const QWidget* control : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(table->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }

    // The window, the buttons, the claim list and the look of texts, gauges and pictures.
    void tableLooksAsDesignedAtCreation() {
        Table table;
        QCOMPARE(table->windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(table->size(), QSize(636, 494));
        QCOMPARE(table->palette().color(QPalette::Window), QColor(Qt::black));

        // Each entry holds the button, its caption, its left edge in twips and whether it starts
        // enabled. Only cmd_wuerfeln does, since a round begins with a throw.
        const std::array<std::tuple<QPushButton*, const char*, float, bool>, 3> buttons{{
            {table->controls().cmd_sag, "aussagen", 2640, false},
            {table->controls().cmd_sehen, "sehen", 4800, false},
            {table->controls().cmd_wuerfeln, "würfeln", 3720, true},
        }};
        for (const auto& [button, caption, left, enabled] : buttons) {
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            // All three buttons share top, width and height, so only the left edge comes from the
            // entry.
            QCOMPARE(button->geometry(), toPixels(TwipRect{left, 6960, 975, 375}));
            QCOMPARE(button->isEnabled(), enabled);
            // pixelSize() returns -1 for a font sized in points, so this also requires a size set
            // in pixels, which does not change with the screen's resolution.
            QCOMPARE(button->font().pixelSize(), 11);
        }

        QComboBox& list = *table->controls().list_w;
        QCOMPARE(list.geometry(), toPixels(TwipRect{120, 6960, 2415, 315}));
        QVERIFY(!list.isEnabled());
        QVERIFY(!list.isEditable());
        // An entry's index is its rank, 0 for "31" up to 18 for "5er Pasch". The two highest
        // ranks, 19 and 20, have names in wurf_name but are not in the list.
        QCOMPARE(list.count(), 19);
        QCOMPARE(list.itemText(0), QStringLiteral("31"));
        QCOMPARE(list.itemText(9), QStringLiteral("61"));
        QCOMPARE(list.itemText(18), QStringLiteral("5er Pasch"));
        QCOMPARE(list.currentText(), QStringLiteral("31"));
        // The list is disabled at creation, and its palette would answer with the disabled colours
        // if no group were named. Active asks for the colours it has once enabled.
        QCOMPARE(list.palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(list.palette().color(QPalette::Active, QPalette::Button), QColor(Qt::black));

        // alignment() also carries the vertical flag; the mask leaves only the horizontal part to
        // compare.
        QCOMPARE(table->controls().lbl_speak->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(table->controls().lbl_speak->font().pixelSize(), 13);
        QVERIFY(table->controls().lbl_speak->font().bold());
        QVERIFY(table->controls().lbl_speak->wordWrap());
        QCOMPARE(table->controls().lbl_speak->palette().color(QPalette::WindowText),
                 QColor(224, 224, 224));
        // Read when shown.
        for (std::size_t bubble = 0; bubble < 3; ++bubble) {
            QVERIFY(table->controls().img_speakl[bubble]->picture().isNull());
        }
        QVERIFY(table->controls().img_pils->picture().isNull());

        for (std::size_t seat = 0; seat < 4; ++seat) {
            const Label& claim = *table->controls().lbl_aussage[seat];
            // A claim label is empty but not hidden at creation, as controlsStartShownOrHidden
            // checks, so setting its text is enough to make a claim appear.
            QCOMPARE(claim.caption(), QString());
            QCOMPARE(claim.font().pixelSize(), 15);
            QVERIFY(claim.font().bold());
            QCOMPARE(claim.palette().color(QPalette::WindowText), QColor(Qt::white));

            const Label& name = *table->controls().lbl_playername[seat];
            QCOMPARE(name.font().pixelSize(), 11);
            QCOMPARE(name.palette().color(QPalette::WindowText), QColor(224, 224, 224));
            // The player at the right has the name aligned to the right, as the claim there keeps
            // its right edge.
            QCOMPARE(name.alignment() & Qt::AlignHorizontal_Mask,
                     seat == 3 ? Qt::AlignRight : Qt::AlignLeft);

            // A missing fill counts as black and so fails the comparison, instead of reading an
            // empty optional.
            QCOMPARE(table->controls().shp_voll[seat]->fillColor().value_or(Qt::black),
                     QColor(255, 0, 0));
            QCOMPARE(table->controls().shp_voll[seat]->outlineColor(), QColor(192, 192, 255));
            // The frame lies in front of the fill, as controlsAreStackedFrontToBack shows. With a
            // fill colour of its own it would cover the level.
            QVERIFY(!table->controls().shp_rand[seat]->fillColor());
            QCOMPARE(table->controls().shp_rand[seat]->outlineColor(), QColor(192, 192, 255));
        }

        const std::array<std::pair<Picture*, const char*>, 4> builtIn{{
            {table->controls().img_left, "table_left.png"},
            {table->controls().img_middle, "table_middle.png"},
            {table->controls().img_right, "table_right.png"},
            {table->controls().img_becher, "cup.png"},
        }};
        for (const auto& [picture, file] : builtIn) {
            // Both sides are turned into images because QImage compares pixel by pixel, while
            // QPixmap has no such comparison.
            QCOMPARE(picture->picture().toImage(),
                     Pictures::builtIn(QString::fromLatin1(file)).toImage());
        }
    }

    // A bubble holds its picture while it is shown, and only then.
    void bubbleHoldsItsPictureWhileShown_data() {
        QTest::addColumn<int>("bubble");
        for (int bubble = 0; bubble < 3; ++bubble) {
            QTest::addRow("%d", bubble) << bubble;
        }
    }
    void bubbleHoldsItsPictureWhileShown() {
        QFETCH(int, bubble);
        Table table;
        const Picture& view = *table->controls().img_speakl[static_cast<std::size_t>(bubble)];
        QImage whileShown;
        // sprechen() shows and hides the bubble within one call, so the only chance to look at it
        // is during its wait, when this hook runs.
        table.onWait = [&](int) {
            // isVisibleTo() asks whether the bubble would show if the window did, which is needed
            // as the window itself is not shown. A failure here leaves only the lambda; whileShown
            // then stays null and the comparison below fails as well.
            QVERIFY(view.isVisibleTo(table.window.data()));
            // Kept as a copy, because the control has dropped its picture by the time sprechen()
            // returns.
            whileShown = view.picture().toImage();
        };
        table->sprechen("Ich glaub's", static_cast<std::int16_t>(bubble), 1500);
        QCOMPARE(whileShown,
                 Pictures::builtIn(QStringLiteral("bubble_%1.png").arg(bubble)).toImage());
        QVERIFY(!view.isVisibleTo(table.window.data()));
        QVERIFY(view.picture().isNull());
    }

    // Every claim shows in full at every seat: the label widens to its caption, away from the
    // window's edge, stays in the window and keeps off the names and the controls below.
    void everyClaimShowsInFull_data() {
        QTest::addColumn<int>("seat");
        // The label's place while it has no caption. Top and height stay as given here for every
        // claim; only the width and, at seat 3, the left edge may change.
        QTest::addColumn<TwipRect>("design");
        QTest::newRow("human") << 0 << TwipRect{6120, 6840, 375, 255};
        QTest::newRow("left") << 1 << TwipRect{120, 2280, 375, 255};
        QTest::newRow("middle") << 2 << TwipRect{3480, 480, 375, 255};
        QTest::newRow("right, grows to the left") << 3 << TwipRect{9000, 2280, 375, 255};
    }
    void everyClaimShowsInFull() {
        QFETCH(int, seat);
        QFETCH(TwipRect, design);
        const auto s = static_cast<std::int16_t>(seat);
        Table table;
        const Label& label = *table->controls().lbl_aussage[static_cast<std::size_t>(seat)];
        const QRect window(QPoint(0, 0), table->size());
        // Goes through the ranks on one and the same label, so each caption also has to replace
        // the width left by the one before.
        for (int rank = 0; rank <= highestClaim; ++rank) {
            const QString name = claimName(rank);
            table->setClaimText(s, name.toStdString());
            QCOMPARE(label.text(), name);
            const TwipRect& twips = label.twips();
            // The label keeps its place in twips and its geometry in pixels; both have to change
            // together.
            QCOMPARE(label.geometry(), toPixels(twips));
            QCOMPARE(twips.top, design.top);
            QCOMPARE(twips.height, design.height);
            if (seat == 3) {
                // Seat 3 keeps its right edge at 9000 + 375 = 9375 twips. If the width grows to
                // 900, the left edge has to move to 8475.
                QCOMPARE(twips.left + twips.width, design.left + design.width);
            } else {
                QCOMPARE(twips.left, design.left);
            }

            const QFontMetrics metrics(label.font());
            // tightBoundingRect() measures from the baseline, so the ink above it has negative y.
            // Adding the ascent moves it to a line that starts at 0: with an ascent of 14, ink
            // that begins at -11 then begins at 3.
            const QRect ink = metrics.tightBoundingRect(name).translated(0, metrics.ascent());
            // The advance is how far the text moves the pen, and the ink may reach beyond it on
            // either side. The two are therefore checked separately.
            QVERIFY2(metrics.horizontalAdvance(name) <= label.contentsRect().width(),
                     qPrintable(name));
            QVERIFY2(label.contentsRect().contains(ink), qPrintable(name));
            QVERIFY2(window.contains(label.geometry()), qPrintable(name));
            // The gauges are left out because a claim is meant to stand on its own. All four names
            // are in, so a wide claim may not reach another seat's name either.
            const QWidgetList others{
                table->controls().lbl_playername[0], table->controls().lbl_playername[1],
                table->controls().lbl_playername[2], table->controls().lbl_playername[3],
                table->controls().cmd_sag,           table->controls().cmd_sehen,
                table->controls().cmd_wuerfeln,      table->controls().list_w,
                table->controls().img_becher};
            for (const QWidget* other : others) {
                QVERIFY2(!label.geometry().intersects(other->geometry()),
                         qPrintable(name + " covers " + other->objectName()));
            }
        }
        // An empty text must bring back the exact design rectangle, so no width is left over from
        // the longest claim.
        table->setClaimText(s, {});
        QCOMPARE(label.geometry(), toPixels(design));
    }

    // The buttons paint their own flat colour, not the style's gradient; a disabled caption is
    // greyed yet keeps the contrast small print needs.
    void buttonsAreFlatAndReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        for (const char* name : {"cmd_sag", "cmd_sehen", "cmd_wuerfeln"}) {
            // Both states are tried for each button, whatever its state at creation.
            QTest::addRow("%s enabled", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s disabled", name) << QString::fromLatin1(name) << false;
        }
    }
    void buttonsAreFlatAndReadable() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        ShownTable table;
        auto* button = table->findChild<QPushButton*>(name);
        QVERIFY(button);
        button->setEnabled(enabled);
        const QImage shown = table.painted();
        // Three pixels on each side leave out the edge, which has colours of its own.
        const QRect face = button->geometry().adjusted(3, 3, -3, -3);
        // Four lines, each one pixel thick, run around the face and keep clear of the caption in
        // the middle. A gradient in either direction would change the colour along or between
        // them.
        for (const QRect& strip : {QRect(face.left(), face.top(), face.width(), 1),
                                   QRect(face.left(), face.bottom(), face.width(), 1),
                                   QRect(face.left(), face.top(), 1, face.height()),
                                   QRect(face.right(), face.top(), 1, face.height())}) {
            QVERIFY2(allOf(shown, strip, buttonFace), qPrintable(name));
        }
        // With true, extreme() gives the darkest pixel. Smoothed letters have many paler pixels at
        // their borders, and the darkest comes closest to the real text colour.
        const QColor caption = extreme(shown, face, true);
        if (enabled) {
            QVERIFY(contrast(caption, buttonFace) >= 12.0);
        } else {
            QVERIFY2(contrast(caption, buttonFace) >= 4.5, qPrintable(caption.name()));
            // Together with the lower limit this leaves a band from 4.5 to 8: readable, yet
            // clearly weaker than the 12 required of an enabled caption.
            QVERIFY2(contrast(caption, buttonFace) < 8.0, "a disabled caption is not greyed");
        }
    }

    // A button's edge is lit above and left; pressed, it is lit below and right; with the focus
    // from the keyboard and not pressed, it is a line of black dots.
    void buttonEdgesShowTheirState_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("edge");
        // Here byKeyboard is true without focus, which shows that keyboard use alone draws no
        // dots. "focused" and "focused after a click" differ only in byKeyboard, and the last row
        // shows that pressing wins over the dots.
        QTest::newRow("at rest") << false << true << false << "lit above";
        QTest::newRow("pressed") << false << true << true << "lit below";
        QTest::newRow("focused") << true << true << false << "dotted";
        QTest::newRow("focused after a click") << true << false << false << "lit above";
        QTest::newRow("focused and pressed") << true << true << true << "lit below";
    }
    void buttonEdgesShowTheirState() {
        QFETCH(bool, focused);
        QFETCH(bool, byKeyboard);
        QFETCH(bool, pressed);
        QFETCH(QString, edge);
        ShownTable table;
        // A widget has the focus only while its window is the active one, so the test waits for
        // that before it sets the focus.
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table.window.data()));
        QPushButton* button = table->controls().cmd_sehen;
        // cmd_sehen starts disabled, and a disabled widget does not take the focus.
        button->setEnabled(true);
        (focused ? button : static_cast<QWidget*>(table->controls().cmd_wuerfeln))->setFocus();
        // As Tab leaves the window, or a click.
        table->setAttribute(Qt::WA_KeyboardFocusChange, byKeyboard);
        // Makes sure that the setup worked. In the rows without focus, cmd_wuerfeln has taken it
        // instead.
        QCOMPARE(button->hasFocus(), focused);
        // setDown() changes only the look; no click is sent, so the game does not move on.
        button->setDown(pressed);
        const QImage shown = table.painted();
        const QRect g = button->geometry();
        // The lines stop 3 pixels short of either end, so the corners, where the side edges meet
        // them, are not judged.
        const QRect top(g.left() + 3, g.top(), g.width() - 6, 1);
        const QRect bottom(g.left() + 3, g.bottom(), g.width() - 6, 1);
        // The default factor of 150 would raise the brightness of 238 to 357. QColor caps it at
        // 255 and takes the excess from the saturation, which is small here, so the result is pure
        // white.
        const QColor lit = buttonFace.lighter();
        if (edge == "dotted") {
            int black = 0;
            for (int x = top.left(); x <= top.right(); ++x) {
                black += shown.pixelColor(x, top.top()) == Qt::black ? 1 : 0;
            }
            QVERIFY2(black > top.width() / 4 && black < top.width(),
                     qPrintable(QString::number(black)));
        } else {
            // Any other edge word counts as "lit below", where the two colours change places.
            const bool above = edge == "lit above";
            QVERIFY(allOf(shown, top, above ? lit : buttonFace));
            QVERIFY(allOf(shown, bottom, above ? buttonFace : lit));
        }
    }

    // The open list shows the closed box's white on black; a disabled list greys its text.
    void claimListKeepsItsColours() {
        ShownTable table;
        QComboBox& list = *table->controls().list_w;
        list.setEnabled(true);
        list.setCurrentIndex(5);
        // The larger cut at the right keeps out the end where a combo box has its arrow, so only
        // the text and its background are measured.
        const QRect box = list.geometry().adjusted(3, 3, -20, -3);
        // With false, extreme() gives the lightest pixel, here the text on black. A limit of 18
        // leaves little room below pure white.
        QVERIFY(contrast(extreme(table.painted(), box, false), Qt::black) > 18.0);

        list.showPopup();
        // The open list is a window of its own and does not appear in a grab of the table, so it
        // is grabbed separately.
        QWidget* popup = list.view()->window();
        QTRY_VERIFY(popup->isVisible());
        const QImage open = popup->grab().toImage();
        QAbstractItemView& view = *list.view();
        // The first, the middle and the last of the 19 entries.
        for (int row : {0, 9, 18}) {
            const QRect entry = view.visualRect(list.model()->index(row, 0));
            // visualRect() is relative to the viewport, while the image starts at the popup's
            // corner, so the rectangle is moved first. Cutting it to the popup keeps every pixel
            // read below within the image.
            const QRect inPopup =
                QRect(view.viewport()->mapTo(popup, entry.topLeft()), entry.size()) & popup->rect();
            // The corner of an entry is clear of its text and so shows the background.
            QCOMPARE(open.pixelColor(inPopup.topLeft()), QColor(Qt::black));
            QCOMPARE(extreme(open, inPopup, true), QColor(Qt::black));
            QVERIFY(contrast(extreme(open, inPopup, false), Qt::black) > 18.0);
        }
        // Closed again before the next grab, so the box is measured at rest.
        list.hidePopup();
        QTRY_VERIFY(!popup->isVisible());

        list.setEnabled(false);
        // Both roles are checked because it depends on the style which of them paints the text of
        // the closed box.
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText}) {
            const QColor greyed = list.palette().color(QPalette::Disabled, role);
            QVERIFY(greyed != QColor(Qt::white));
            QVERIFY(contrast(greyed, Qt::black) >= 4.5);
        }
        const QColor text = extreme(table.painted(), box, false);
        QVERIFY2(contrast(text, Qt::black) < 8.0, qPrintable(text.name()));
        QVERIFY2(contrast(text, Qt::black) >= 4.5, qPrintable(text.name()));
    }

    // The table is designed left to right: an application turned right to left (-reverse, or
    // a right-to-left language) shows it unchanged, the open claim list included.
    void rightToLeftDoesNotMirrorTheTable() {
        // Taken before the application's direction is changed, since it is the picture to compare
        // with. The temporary table is gone at the end of this line.
        const QImage leftToRight = Table()->grab().toImage();
        RightToLeftApplication rightToLeft;
        // Built only after the change, because widgets take over the application's direction when
        // they are created.
        Table table;
        QWidgetList widgets = table->findChildren<QWidget*>();
        // findChildren() does not return the table itself, so it is added. The list's popup is
        // reached through its view and is checked without being opened.
        widgets << table.window.data() << table->controls().list_w->view()->window();
        for (const QWidget* widget : widgets) {
            QVERIFY2(widget->layoutDirection() == Qt::LeftToRight,
                     qPrintable(widget->objectName()));
        }
        QCOMPARE(table->grab().toImage(), leftToRight);
    }

    // Earlier controls lie over later ones.
    void controlsAreStackedFrontToBack() {
        Table table;
        // The order matters where controls overlap: the speech lies before its bubbles, the claims
        // before the gauge frames, the dice before the coaster and the glass before img_middle.
        const QStringList frontToBack{"cmd_sag",
                                      "cmd_sehen",
                                      "cmd_wuerfeln",
                                      "list_w",
                                      "lbl_speak",
                                      "img_speakl(2)",
                                      "img_speakl(1)",
                                      "img_speakl(0)",
                                      "lbl_aussage(3)",
                                      "lbl_aussage(2)",
                                      "lbl_aussage(1)",
                                      "lbl_aussage(0)",
                                      "img_w2",
                                      "img_w1",
                                      "img_pils",
                                      "img_kurz",
                                      "shp_rand(0)",
                                      "shp_rand(2)",
                                      "shp_rand(3)",
                                      "shp_rand(1)",
                                      "shp_voll(3)",
                                      "shp_voll(2)",
                                      "shp_voll(1)",
                                      "shp_voll(0)",
                                      "lbl_playername(3)",
                                      "lbl_playername(2)",
                                      "lbl_playername(1)",
                                      "lbl_playername(0)",
                                      "img_becher",
                                      "img_right",
                                      "img_middle",
                                      "img_left"};
        QStringList stacked;
        // Qt keeps child widgets from the back to the front, so putting each name at the head of
        // the list gives front to back. Children that are not widgets have no place in the stack.
        for (QObject* child : table->children()) {
            if (child->isWidgetType()) {
                stacked.prepend(child->objectName());
            }
        }
        QCOMPARE(stacked, frontToBack);
    }

    void focusRunsFromTheListThroughTheButtons() {
        Table table;
        QStringList order{table->controls().list_w->objectName()};
        // The focus chain is a ring through all widgets of the window, so the walk ends when it is
        // back at the list. Labels and pictures are in it too and are passed over by their focus
        // policy.
        for (QWidget* w = table->controls().list_w->nextInFocusChain();
             w != table->controls().list_w; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                order << w->objectName();
            }
        }
        // Not the order on the screen, where cmd_sag stands directly after the list; with Tab it
        // comes last.
        QCOMPARE(order, (QStringList{"list_w", "cmd_wuerfeln", "cmd_sehen", "cmd_sag"}));
    }

    // The creation step reads the names and the bottle, fills the rank names and starts the
    // round, whatever the working directory.
    void creationStartsTheMatch_data() {
        QTest::addColumn<int>("bottle");
        for (int bottle = 1; bottle <= 4; ++bottle) {
            QTest::addRow("bottle %d", bottle) << bottle;
        }
    }
    void creationStartsTheMatch() {
        QFETCH(int, bottle);
        GlobaleVari vari = matchSettings(Difficulty::medium, bottle);
        // One name looks like markup, one is empty and one has an ampersand. Each has to reach its
        // label unchanged.
        vari.spieler_name = {"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        QTemporaryDir elsewhere;
        const QString home = QDir::currentPath();
        // During construction the working directory is an empty folder, so a picture looked up
        // relative to it would not be found. The old directory is set again before the first
        // check, since a failing check leaves the function at once.
        QDir::setCurrent(elsewhere.path());
        Table table(vari);
        QDir::setCurrent(home);

        QCOMPARE(table->controls().img_kurz->picture().toImage(),
                 gfxImage(QStringLiteral("g%1.gif").arg(bottle)));
        const QStringList names{"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            QCOMPARE(table->controls().lbl_playername[seat]->text(),
                     names[static_cast<qsizetype>(seat)]);
            // With Qt's automatic format, "<b>Ich</b>" would show as a bold "Ich" without its
            // tags.
            QCOMPARE(table->controls().lbl_playername[seat]->textFormat(), Qt::PlainText);
        }
        // Samples from the order of ranks: 0 is the lowest claim, 13 the last one before the
        // doubles, 19 the highest double, and 20 stands above them all.
        QCOMPARE(table.vari.wurf_name[0], std::string("31"));
        QCOMPARE(table.vari.wurf_name[13], std::string("65"));
        QCOMPARE(table.vari.wurf_name[19], std::string("6er Pasch"));
        QCOMPARE(table.vari.wurf_name[20], std::string("Pluffer!"));
        const Runde& runde = table.runde();
        QVERIFY(runde.erster_wurf);
        // The claim to beat starts at -1, below the lowest rank 0, while the other numbers of the
        // round start at 0.
        QCOMPARE(runde.vorgabe, -1);
        QCOMPARE(runde.wurf, 0);
        QCOMPARE(runde.ansage, 0);
        QCOMPARE(runde.wuerfel1, 0);
        QCOMPARE(runde.wuerfel2, 0);
        QCOMPARE(table->selectedClaim(), 0);
    }
};

QTEST_MAIN(TableLayoutTest)
#include "test_table_layout.moc"
