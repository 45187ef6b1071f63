#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "support/Pixels.h"
#include "support/Table.h"
#include "support/Windows.h"
#include "ui/Pictures.h"

Q_DECLARE_METATYPE(TwipRect)

namespace {

const QColor buttonFace(224, 224, 238);

QString claimName(int rank) {
    return QString::fromUtf8(rankNames().at(static_cast<std::size_t>(rank)).data());
}

// A table on show, so that it can be grabbed as the player sees it.
struct ShownTable : Table {
    ShownTable() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.data())) {
            qFatal("the table was never exposed");
        }
    }
    QImage painted() { return window->grab().toImage(); }
};

}  // namespace

// The table at creation: every control in its place, look and stacking order, and the creation
// step.
class TableLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Places, sizes and states at creation, per kind of control.
    void controlsStartInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TwipRect>("rect");
        QTest::addColumn<bool>("shown");
        const auto row = [](const char* name, TwipRect rect, bool shown) {
            QTest::newRow(name) << QString::fromLatin1(name) << rect << shown;
        };
        row("lbl_speak", {1680, 360, 6495, 975}, false);
        for (const char* bubble : {"img_speakl(0)", "img_speakl(1)", "img_speakl(2)"}) {
            row(bubble, {960, 120, 7980, 2160}, false);
        }
        row("lbl_aussage(0)", {6120, 6840, 375, 255}, true);
        row("lbl_aussage(1)", {120, 2280, 375, 255}, true);
        row("lbl_aussage(2)", {3480, 480, 375, 255}, true);
        row("lbl_aussage(3)", {9000, 2280, 375, 255}, true);
        row("img_w2", {5040, 4320, 1125, 1125}, false);
        row("img_w1", {3600, 3240, 1125, 1125}, false);
        row("img_pils", {3000, 2280, 4050, 4080}, false);
        row("img_kurz", {4680, 3720, 270, 450}, true);
        row("shp_rand(0)", {6000, 6720, 2500, 600}, true);
        row("shp_rand(1)", {0, 2160, 600, 2500}, true);
        row("shp_rand(2)", {3360, 360, 2505, 600}, true);
        row("shp_rand(3)", {8880, 2160, 600, 2505}, true);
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
        const TwipRect* twips = twipsOf(control);
        QVERIFY(twips);
        QCOMPARE(twips->left, rect.left);
        QCOMPARE(twips->top, rect.top);
        QCOMPARE(twips->width, rect.width);
        QCOMPARE(twips->height, rect.height);
        QCOMPARE(control->geometry(), toPixels(rect));
        QCOMPARE(!control->isHidden(), shown);
    }

    // The window, the buttons, the claim list and the look of texts, gauges and pictures.
    void tableLooksAsDesignedAtCreation() {
        Table table;
        QCOMPARE(table->windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(table->size(), QSize(636, 494));
        QCOMPARE(table->palette().color(QPalette::Window), QColor(Qt::black));

        const std::array<std::tuple<QPushButton*, const char*, float, bool>, 3> buttons{{
            {table->controls().cmd_sag, "aussagen", 2640, false},
            {table->controls().cmd_sehen, "sehen", 4800, false},
            {table->controls().cmd_wuerfeln, "würfeln", 3720, true},
        }};
        for (const auto& [button, caption, left, enabled] : buttons) {
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            QCOMPARE(button->geometry(), toPixels(TwipRect{left, 6960, 975, 375}));
            QCOMPARE(button->isEnabled(), enabled);
            QCOMPARE(button->font().pixelSize(), 11);
        }

        QComboBox& list = *table->controls().list_w;
        QCOMPARE(list.geometry(), toPixels(TwipRect{120, 6960, 2415, 315}));
        QVERIFY(!list.isEnabled());
        QVERIFY(!list.isEditable());
        QCOMPARE(list.count(), 19);
        QCOMPARE(list.itemText(0), QStringLiteral("31"));
        QCOMPARE(list.itemText(9), QStringLiteral("61"));
        QCOMPARE(list.itemText(18), QStringLiteral("5er Pasch"));
        QCOMPARE(list.currentText(), QStringLiteral("31"));
        QCOMPARE(list.palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(list.palette().color(QPalette::Active, QPalette::Button), QColor(Qt::black));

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
            QCOMPARE(claim.caption(), QString());
            QCOMPARE(claim.font().pixelSize(), 15);
            QVERIFY(claim.font().bold());
            QCOMPARE(claim.palette().color(QPalette::WindowText), QColor(Qt::white));

            const Label& name = *table->controls().lbl_playername[seat];
            QCOMPARE(name.font().pixelSize(), 11);
            QCOMPARE(name.palette().color(QPalette::WindowText), QColor(224, 224, 224));
            QCOMPARE(name.alignment() & Qt::AlignHorizontal_Mask,
                     seat == 3 ? Qt::AlignRight : Qt::AlignLeft);

            QCOMPARE(table->controls().shp_voll[seat]->fillColor().value_or(Qt::black),
                     QColor(255, 0, 0));
            QCOMPARE(table->controls().shp_voll[seat]->outlineColor(), QColor(192, 192, 255));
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
        table.onWait = [&](int) {
            QVERIFY(view.isVisibleTo(table.window.data()));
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
        for (int rank = 0; rank <= highestClaim; ++rank) {
            const QString name = claimName(rank);
            table->setClaimText(s, name.toStdString());
            QCOMPARE(label.text(), name);
            const TwipRect& twips = label.twips();
            QCOMPARE(label.geometry(), toPixels(twips));
            QCOMPARE(twips.top, design.top);
            QCOMPARE(twips.height, design.height);
            if (seat == 3) {
                QCOMPARE(twips.left + twips.width, design.left + design.width);
            } else {
                QCOMPARE(twips.left, design.left);
            }

            const QFontMetrics metrics(label.font());
            const QRect ink = metrics.tightBoundingRect(name).translated(0, metrics.ascent());
            QVERIFY2(metrics.horizontalAdvance(name) <= label.contentsRect().width(),
                     qPrintable(name));
            QVERIFY2(label.contentsRect().contains(ink), qPrintable(name));
            QVERIFY2(window.contains(label.geometry()), qPrintable(name));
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
        table->setClaimText(s, {});
        QCOMPARE(label.geometry(), toPixels(design));
    }

    // The buttons paint their own flat colour, not the style's gradient; a disabled caption is
    // greyed yet keeps the contrast small print needs.
    void buttonsAreFlatAndReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        for (const char* name : {"cmd_sag", "cmd_sehen", "cmd_wuerfeln"}) {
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
        const QRect face = button->geometry().adjusted(3, 3, -3, -3);
        for (const QRect& strip : {QRect(face.left(), face.top(), face.width(), 1),
                                   QRect(face.left(), face.bottom(), face.width(), 1),
                                   QRect(face.left(), face.top(), 1, face.height()),
                                   QRect(face.right(), face.top(), 1, face.height())}) {
            QVERIFY2(allOf(shown, strip, buttonFace), qPrintable(name));
        }
        const QColor caption = extreme(shown, face, true);
        if (enabled) {
            QVERIFY(contrast(caption, buttonFace) >= 12.0);
        } else {
            QVERIFY2(contrast(caption, buttonFace) >= 4.5, qPrintable(caption.name()));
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
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table.window.data()));
        QPushButton* button = table->controls().cmd_sehen;
        button->setEnabled(true);
        (focused ? button : static_cast<QWidget*>(table->controls().cmd_wuerfeln))->setFocus();
        // As Tab leaves the window, or a click.
        table->setAttribute(Qt::WA_KeyboardFocusChange, byKeyboard);
        QCOMPARE(button->hasFocus(), focused);
        button->setDown(pressed);
        const QImage shown = table.painted();
        const QRect g = button->geometry();
        const QRect top(g.left() + 3, g.top(), g.width() - 6, 1);
        const QRect bottom(g.left() + 3, g.bottom(), g.width() - 6, 1);
        const QColor lit = buttonFace.lighter();
        if (edge == "dotted") {
            int black = 0;
            for (int x = top.left(); x <= top.right(); ++x) {
                black += shown.pixelColor(x, top.top()) == Qt::black ? 1 : 0;
            }
            QVERIFY2(black > top.width() / 4 && black < top.width(),
                     qPrintable(QString::number(black)));
        } else {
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
        const QRect box = list.geometry().adjusted(3, 3, -20, -3);
        QVERIFY(contrast(extreme(table.painted(), box, false), Qt::black) > 18.0);

        list.showPopup();
        QWidget* popup = list.view()->window();
        QTRY_VERIFY(popup->isVisible());
        const QImage open = popup->grab().toImage();
        QAbstractItemView& view = *list.view();
        for (int row : {0, 9, 18}) {
            const QRect entry = view.visualRect(list.model()->index(row, 0));
            const QRect inPopup =
                QRect(view.viewport()->mapTo(popup, entry.topLeft()), entry.size()) & popup->rect();
            QCOMPARE(open.pixelColor(inPopup.topLeft()), QColor(Qt::black));
            QCOMPARE(extreme(open, inPopup, true), QColor(Qt::black));
            QVERIFY(contrast(extreme(open, inPopup, false), Qt::black) > 18.0);
        }
        list.hidePopup();
        QTRY_VERIFY(!popup->isVisible());

        list.setEnabled(false);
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
        const QImage leftToRight = Table()->grab().toImage();
        RightToLeftApplication rightToLeft;
        Table table;
        QWidgetList widgets = table->findChildren<QWidget*>();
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
        for (QWidget* w = table->controls().list_w->nextInFocusChain();
             w != table->controls().list_w; w = w->nextInFocusChain()) {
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
        vari.spieler_name = {"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        QTemporaryDir elsewhere;
        const QString home = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        Table table(vari);
        QDir::setCurrent(home);

        QCOMPARE(table->controls().img_kurz->picture().toImage(),
                 gfxImage(QStringLiteral("g%1.gif").arg(bottle)));
        const QStringList names{"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            QCOMPARE(table->controls().lbl_playername[seat]->text(),
                     names[static_cast<qsizetype>(seat)]);
            QCOMPARE(table->controls().lbl_playername[seat]->textFormat(), Qt::PlainText);
        }
        QCOMPARE(table.vari.wurf_name[0], std::string("31"));
        QCOMPARE(table.vari.wurf_name[13], std::string("65"));
        QCOMPARE(table.vari.wurf_name[19], std::string("6er Pasch"));
        QCOMPARE(table.vari.wurf_name[20], std::string("Pluffer!"));
        const Runde& runde = table.runde();
        QVERIFY(runde.erster_wurf);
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
