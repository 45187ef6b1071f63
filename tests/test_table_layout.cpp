/*
 * Builds the game table anew for each check and compares it with a written-out description of its
 * first state. The controls are looked up by object name or through the window's members, and
 * their geometry is checked both in twips and in pixels. Other tests read the order of the
 * window's children, walk its focus chain and look at the round that the creation step has set up.
 * Nothing is played, so every expectation describes the table before the first roll.
 */
#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/TableFixture.h"

// Qt Test stores column values as QVariant, so the type has to be declared as a metatype before
// the first column or fetch that uses it.
Q_DECLARE_METATYPE(TwipRect)

// The table at creation: every control in its place, look and stacking order, and the creation
// step.
class TableLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. Without it, closing the last window of one test could ask
    // the application to quit while others are still to come.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Places, sizes and states at creation, per kind of control.
    void controlsStartInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TwipRect>("rect");
        QTest::addColumn<bool>("shown");
        // The name serves twice, as the tag of the row in the test report and as the object name
        // to search for. The rectangle is given as left, top, width and height in twips, of which
        // 1440 make an inch.
        const auto row = [](const char* name, TwipRect rect, bool shown) {
            QTest::newRow(name) << QString::fromLatin1(name) << rect << shown;
        };
        row("lbl_speak", {1680, 360, 6495, 975}, false);
        // The three bubbles share one rectangle and start hidden, so only their pictures and their
        // stacking order tell them apart.
        for (const char* bubble : {"img_speakl(0)", "img_speakl(1)", "img_speakl(2)"}) {
            row(bubble, {960, 120, 7980, 2160}, false);
        }
        // The index is the seat: 0 at the bottom, 1 on the left, 2 at the top and 3 on the right.
        // The same order holds for the gauges and the player names.
        row("lbl_aussage(0)", {6120, 6840, 375, 255}, true);
        row("lbl_aussage(1)", {120, 2280, 375, 255}, true);
        row("lbl_aussage(2)", {3480, 480, 375, 255}, true);
        row("lbl_aussage(3)", {9000, 2280, 375, 255}, true);
        row("img_w2", {5040, 4320, 1125, 1125}, false);
        row("img_w1", {3600, 3240, 1125, 1125}, false);
        // The coaster spans 3000 to 7050 across and 2280 to 6360 down, so both dice lie inside it
        // and have to be stacked above it.
        row("img_pils", {3000, 2280, 4050, 4080}, false);
        row("img_kurz", {4680, 3720, 270, 450}, true);
        row("shp_rand(0)", {6000, 6720, 2500, 600}, true);
        row("shp_rand(1)", {0, 2160, 600, 2500}, true);
        row("shp_rand(2)", {3360, 360, 2505, 600}, true);
        row("shp_rand(3)", {8880, 2160, 600, 2505}, true);
        // Each fill shares its frame's top left corner and short side, and starts as a strip of
        // 100 or 105 twips along the long side. The small differences between the seats are
        // deliberate expectations of this table and must not be evened out.
        row("shp_voll(0)", {6000, 6720, 100, 600}, true);
        row("shp_voll(1)", {0, 2160, 600, 105}, true);
        row("shp_voll(2)", {3360, 360, 105, 600}, true);
        row("shp_voll(3)", {8880, 2160, 600, 100}, true);
        row("lbl_playername(0)", {6120, 6480, 2295, 255}, true);
        row("lbl_playername(1)", {0, 1920, 2295, 255}, true);
        row("lbl_playername(2)", {3360, 120, 2295, 255}, true);
        row("lbl_playername(3)", {7200, 1920, 2295, 255}, true);
        row("img_becher", {8760, 6480, 750, 840}, true);
        row("img_right", {6720, 0, 2790, 7200}, true);
        // The middle picture begins at 2880 and the left one ends at 2970. The 90 twips they share
        // show the middle one, which is stacked higher.
        row("img_middle", {2880, 0, 3840, 7200}, true);
        row("img_left", {0, 0, 2970, 7200}, true);
    }
    void controlsStartInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(TwipRect, rect);
        QFETCH(bool, shown);
        Table table;
        const auto* control = table->findChild<QWidget*>(name);
        QVERIFY(control);
        // The twips are compared one by one because pixels are whole numbers: at 15 twips to a
        // pixel, 2500 is 166.67 pixels, and a slightly wrong value could round to the same
        // geometry.
        const TwipRect* twips = twipsOf(control);
        QVERIFY(twips);
        QCOMPARE(twips->left, rect.left);
        QCOMPARE(twips->top, rect.top);
        QCOMPARE(twips->width, rect.width);
        QCOMPARE(twips->height, rect.height);
        QCOMPARE(control->geometry(), toPixels(rect));
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a shown control whose window is not on screen.
        QCOMPARE(!control->isHidden(), shown);
    }

    // The window, the buttons, the claim list and the look of texts, gauges and pictures.
    void tableLooksAsDesignedAtCreation() {
        Table table;
        QCOMPARE(table->windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(table->size(), QSize(636, 494));
        QCOMPARE(table->palette().color(QPalette::Window), QColor(Qt::black));

        // Only the roll button starts enabled: with no claim on the table there is nothing to
        // uncover, and without a roll nothing to announce.
        const std::array<std::tuple<QPushButton*, const char*, float, bool>, 3> buttons{{
            {table->cmd_sag, "aussagen", 2640, false},
            {table->cmd_sehen, "sehen", 4800, false},
            {table->cmd_wuerfeln, "würfeln", 3720, true},
        }};
        for (const auto& [button, caption, left, enabled] : buttons) {
            // The caption with "ü" is stored as UTF-8 bytes, so reading it as Latin-1 would give
            // two wrong characters in its place.
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            QCOMPARE(button->geometry(), toPixels(TwipRect{left, 6960, 975, 375}));
            QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(button->palette().color(QPalette::Button), QColor(224, 224, 238));
            QCOMPARE(button->font().pixelSize(), 11);
        }

        QComboBox& list = *table->list_w;
        QCOMPARE(list.geometry(), toPixels(TwipRect{120, 6960, 2415, 315}));
        QVERIFY(!list.isEnabled());
        QVERIFY(!list.isEditable());
        // The position in the list is the rank of the claim, from 0 for 31 to 18 for 5er Pasch.
        // The two highest rank names, 6er Pasch and Pluffer!, are not offered.
        QCOMPARE(list.count(), 19);
        QCOMPARE(list.itemText(0), QStringLiteral("31"));
        QCOMPARE(list.itemText(9), QStringLiteral("61"));
        QCOMPARE(list.itemText(18), QStringLiteral("5er Pasch"));
        QCOMPARE(list.currentText(), QStringLiteral("31"));
        QCOMPARE(list.palette().color(QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(list.palette().color(QPalette::Button), QColor(Qt::black));

        // The alignment value also carries vertical flags, so these are masked off before
        // comparing.
        QCOMPARE(table->lbl_speak->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(table->lbl_speak->font().pixelSize(), 13);
        QVERIFY(table->lbl_speak->font().bold());
        QVERIFY(table->lbl_speak->wordWrap());
        QCOMPARE(table->lbl_speak->palette().color(QPalette::WindowText), QColor(224, 224, 224));
        for (std::size_t blase = 0; blase < 3; ++blase) {
            // Pictures are compared as images because QImage's equality looks at the contents.
            QCOMPARE(table->img_speakl[blase]->picture().toImage(),
                     builtInPicture(QStringLiteral("bubble_%1.png").arg(blase)).toImage());
        }

        for (std::size_t seat = 0; seat < 4; ++seat) {
            const Label& claim = *table->lbl_aussage[seat];
            QCOMPARE(claim.caption(), QString());
            QCOMPARE(claim.font().pixelSize(), 15);
            QVERIFY(claim.font().bold());
            QCOMPARE(claim.palette().color(QPalette::WindowText), QColor(Qt::white));

            const Label& name = *table->lbl_playername[seat];
            QCOMPARE(name.font().pixelSize(), 11);
            QCOMPARE(name.palette().color(QPalette::WindowText), QColor(224, 224, 224));
            // The right seat's name box starts at 7200 but its gauge only at 8880. Aligning the
            // text to the right keeps the name close to the gauge.
            QCOMPARE(name.alignment() & Qt::AlignHorizontal_Mask,
                     seat == 3 ? Qt::AlignRight : Qt::AlignLeft);

            // A missing fill becomes black here and fails against red, instead of an empty
            // optional being read.
            QCOMPARE(table->shp_voll[seat]->fillColor().value_or(Qt::black), QColor(255, 0, 0));
            QCOMPARE(table->shp_voll[seat]->outlineColor(), QColor(192, 192, 255));
            // The frame lies in front of the fill, so a filled frame would cover the gauge.
            QVERIFY(!table->shp_rand[seat]->fillColor());
            QCOMPARE(table->shp_rand[seat]->outlineColor(), QColor(192, 192, 255));
        }

        const std::array<std::pair<Picture*, const char*>, 5> builtIn{{
            {table->img_left, "table_left.png"},
            {table->img_middle, "table_middle.png"},
            {table->img_right, "table_right.png"},
            {table->img_pils, "coaster.png"},
            {table->img_becher, "cup.png"},
        }};
        for (const auto& [picture, file] : builtIn) {
            QCOMPARE(picture->picture().toImage(),
                     builtInPicture(QString::fromLatin1(file)).toImage());
        }
    }

    // Earlier controls lie over later ones.
    void controlsAreStackedFrontToBack() {
        Table table;
        // The order is not regular, for example the frames run 0, 2, 3, 1, and has to be kept as
        // it is. The comparison covers the whole list, so a new child widget of the window needs
        // an entry too.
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
        // Qt keeps child widgets in stacking order with the rearmost first, so prepending puts the
        // front one at the head. Children that are not widgets have no place in the stack and are
        // skipped.
        for (QObject* child : table->children()) {
            if (child->isWidgetType()) {
                stacked.prepend(child->objectName());
            }
        }
        QCOMPARE(stacked, frontToBack);
    }

    void focusRunsFromTheListThroughTheButtons() {
        Table table;
        QStringList order{table->list_w->objectName()};
        // The focus chain is a ring through the widgets of the window, so the walk ends when it is
        // back at the list. Filtering by focus policy rather than by enabled state keeps the two
        // buttons that start disabled in the result.
        for (QWidget* w = table->list_w->nextInFocusChain(); w != table->list_w;
             w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus) {
                order << w->objectName();
            }
        }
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
        // The names hold markup, an empty string and an ampersand, to show that labels display
        // them literally.
        vari.spieler_name = {"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        QTemporaryDir elsewhere;
        const QString home = QDir::currentPath();
        // The table is built while the current directory is an empty temporary one, so a picture
        // loaded through a relative path would be missing.
        QDir::setCurrent(elsewhere.path());
        Table table(vari);
        // Restored before the first check, because a failing QCOMPARE leaves the function at once
        // and later tests would then run in a directory that has been removed.
        QDir::setCurrent(home);

        QCOMPARE(table->img_kurz->picture().toImage(),
                 gfxImage(QStringLiteral("g%1.gif").arg(bottle)));
        const QStringList names{"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            QCOMPARE(table->lbl_playername[seat]->text(), names[static_cast<qsizetype>(seat)]);
            QCOMPARE(table->lbl_playername[seat]->textFormat(), Qt::PlainText);
        }
        // Samples from both ends of the name table and from either side of the claim list's end: 0
        // and 13 can be chosen there, 19 and 20 cannot.
        QCOMPARE(table.vari.wurf_name[0], std::string("31"));
        QCOMPARE(table.vari.wurf_name[13], std::string("65"));
        QCOMPARE(table.vari.wurf_name[19], std::string("6er Pasch"));
        QCOMPARE(table.vari.wurf_name[20], std::string("Pluffer!"));
        const Runde& runde = table->runde();
        QVERIFY(runde.erster_wurf);
        // -1 lies below rank 0, so even a 31 beats it. The zeros for wurf and ansage are no such
        // marker, since 0 is itself the rank of 31.
        QCOMPARE(runde.vorgabe, -1);
        QCOMPARE(runde.wurf, 0);
        QCOMPARE(runde.ansage, 0);
        QCOMPARE(runde.wuerfel1, 0);
        QCOMPARE(runde.wuerfel2, 0);
        QCOMPARE(table->selectedClaim(), 0);
    }
};

// Supplies main for this test program, with the application object that widgets need before the
// first table is created.
QTEST_MAIN(TableLayoutTest)
#include "test_table_layout.moc"
