/*
 * Drives the dice table in virtual time and checks what it shows, from creation through speech,
 * cup, dice and glass to the lost match and the closing of the window. A wait of the game reaches
 * the observer that Table installs on the clock; it stores a TableSnapshot and then calls the
 * test's onWait hook, so a test reads a whole animation afterwards from the list of shots. GfxCopy
 * and FatalErrors redirect global state and reset it when they go, so they are created before the
 * table they serve. Failing, losing or abandoned actions at the table run through
 * GameWindow::handle. Closed windows go by deferred deletion, which the tests flush by hand
 * because no event loop runs.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/Navigator.h"
#include "game/GameWindow.h"
#include "menu/MenuEntry.h"
#include "model/GlobaleVari.h"
#include "support/ScriptedRandom.h"
#include "support/TableSnapshot.h"
#include "support/VirtualTime.h"
#include "ui/ErrorGuard.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/PictureFiles.h"
#include "ui/Shape.h"

namespace {

// The settings the start screen writes for a difficulty (0 Leicht, 1 Mittel, 2 Schwer) and a
// bottle 1..4.
GlobaleVari settings(int level = 1, int bottle = 1) {
    // Both parameters index fixed arrays directly, so level must be 0..2 and bottle 1..4. The
    // defaults give the human 40, the opponents 55 and a schluck of 3; by the rule in drinksToLose
    // a drink then adds (100 - 40) x 3 = 180 for the human and (100 - 55) x 3 = 135 for an
    // opponent.
    const std::int16_t humans[] = {50, 40, 20};
    const std::int16_t opponents[] = {30, 55, 80};
    const std::int16_t sips[] = {3, 10, 6, 1};
    GlobaleVari vari;
    vari.spieler_name = {"Spieler 1", "Ulbo", "Wastl", "Borro"};
    vari.trinkfest = {humans[level], opponents[level], opponents[level], opponents[level]};
    vari.flasche = static_cast<std::int16_t>(bottle);
    vari.schluck = sips[bottle - 1];
    return vari;
}

// The path is resolved at the time of the call. While a GfxCopy exists, this reads the changed
// copy, so an expected picture follows a file the test has just replaced.
QImage gfxImage(const QString& name) {
    return loadPicture(gfxPath(name)).toImage();
}

// A table in virtual time that records a snapshot at every wait.
struct Table {
    // The default argument needs the leading :: because the parameter hides the function of the
    // same name.
    explicit Table(const GlobaleVari& settings = ::settings()) : vari(settings) {
        auto time = std::make_unique<VirtualTime>();
        // The plain pointer must be taken before the clock is moved into the window; after the
        // move, time is empty.
        clock = time.get();
        window = new GameWindow(vari, random, std::move(time));
        // The observer captures this, so a Table must stay where it was built and not be copied or
        // moved. It is installed after the window exists, so nothing that happens during creation
        // is recorded. The value at is the time at which the wait begins: a first wait of 1500 ms
        // is recorded at 0, the next one at 1500.
        clock->setObserver([this](std::int64_t at, std::int32_t ms) {
            // The snapshot is stored before the hook runs. The hook therefore gets 1 for the first
            // wait, and a hook that closes the window leaves the state before the close in shots.
            shots.push_back(TableSnapshot::of(*window, at, ms));
            if (onWait) {
                onWait(static_cast<int>(shots.size()));
            }
        });
    }
    // A test may already have closed the window and flushed its deletion. The QPointer is null
    // then, and deleting null does nothing.
    ~Table() { delete window.data(); }

    GameWindow& operator*() { return *window; }
    GameWindow* operator->() { return window.data(); }

    // The window fills the rank names into this very object, so it has to live as long as the
    // window. The destructor body deletes the window before the members go, which ensures that.
    GlobaleVari vari;
    ScriptedRandom random;
    VirtualTime* clock = nullptr;  // owned by the window
    // Turns null by itself when the window is deleted, which is how the tests see that a deferred
    // deletion really took place.
    QPointer<GameWindow> window;
    std::vector<TableSnapshot> shots;
    std::function<void(int wait)> onWait;  // called after the snapshot of the n-th wait
};

// Catches what would end the program with an error report.
struct FatalErrors {
    // The reporter is global and captures this, so the object must outlive whatever may report an
    // error. Tests declare it before the table for that reason, and the destructor clears the
    // reporter again.
    FatalErrors() {
        setFatalReporter([this](const QString& message) { messages << message; });
    }
    ~FatalErrors() { setFatalReporter(nullptr); }
    QStringList messages;
};

// A copy of the picture folder that a test may change; the game reads from it meanwhile.
struct GfxCopy {
    GfxCopy() {
        // The directory is reset first so that gfxPath names the original folder. The file g1.gif
        // serves just to find that folder; its content does not matter here.
        setGfxDirectory({});
        const QDir original(QFileInfo(gfxPath(QStringLiteral("g1.gif"))).path());
        for (const QString& name : original.entryList(QDir::Files)) {
            QFile::copy(original.filePath(name), dir.filePath(name));
        }
        setGfxDirectory(dir.path());
    }
    // The destructor body runs before the member dir deletes the temporary folder, so the game is
    // never left pointing at a folder that is gone.
    ~GfxCopy() { setGfxDirectory({}); }

    void remove(const QString& name) { QVERIFY(QFile::remove(dir.filePath(name))); }
    // The file `name` gets the content of `from`.
    void replace(const QString& name, const QString& from) {
        // QFile::copy does not overwrite an existing file, so the old one has to go first.
        remove(name);
        QVERIFY(QFile::copy(dir.filePath(from), dir.filePath(name)));
    }

    // The file becomes a picture of one pixel, quick to read.
    void shrink(const QString& name) {
        // QImage::save picks the format from the suffix, so a file named .jpg stays a JPEG that
        // the game can load.
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::gray);
        QVERIFY(pixel.save(dir.filePath(name)));
    }

    QTemporaryDir dir;
};

// Records, in order, when watched controls are shown, hidden or moved.
class EventLog : public QObject {
public:
    void watch(QWidget* control) { control->installEventFilter(this); }
    QStringList entries;

protected:
    // Entries have the form "show img_w1" or "move img_becher 584,429", with the position in
    // pixels relative to the parent. Qt holds back these events for children of a window that is
    // not shown, so tests must call show on the table before they rely on the log. Returning false
    // lets the control handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString name = watched->objectName();
        if (event->type() == QEvent::Show) {
            entries << "show " + name;
        } else if (event->type() == QEvent::Hide) {
            entries << "hide " + name;
        } else if (event->type() == QEvent::Move) {
            const QPoint p = static_cast<QMoveEvent*>(event)->pos();
            entries << QStringLiteral("move %1 %2,%3").arg(name).arg(p.x()).arg(p.y());
        }
        return false;
    }
};

// The three classes are tried in turn because the twips are read through the concrete type. The
// result points into the control and is valid as long as the control lives. Any other widget, such
// as a button or the claim list, gives nullptr.
const TwipRect* twipsOf(const QWidget* control) {
    if (const auto* picture = dynamic_cast<const Picture*>(control)) {
        return &picture->twips();
    }
    if (const auto* label = dynamic_cast<const Label*>(control)) {
        return &label->twips();
    }
    if (const auto* shape = dynamic_cast<const Shape*>(control)) {
        return &shape->twips();
    }
    return nullptr;
}

}  // namespace

// Lets TwipRect travel through the test data as a QVariant, which addColumn and QFETCH need. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TwipRect)

class TableTest : public QObject {
    Q_OBJECT

private slots:
    // Tests close their windows, and closing the last visible one would otherwise ask the
    // application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Places, sizes and states at creation, per kind of control.
    void controlsStartInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TwipRect>("rect");
        QTest::addColumn<bool>("shown");
        // The object name also serves as the name of the row, so a failure tells which control is
        // off.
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
    // Builds a new table for each row, finds the control by its object name and checks both the
    // exact twips and the pixels derived from them.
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
        // A pixel is 15 twips: the cup at 8760, 6480 stands at pixel 584, 432.
        QCOMPARE(control->geometry(), toPixels(rect));
        // The table is not shown in this test, so isVisible would be false for its children.
        // isHidden tells whether the control itself was hidden, whatever the state of the window.
        QCOMPARE(!control->isHidden(), shown);
    }

    // The window, the buttons, the claim list and the look of texts, gauges and pictures.
    void tableLooksAsDesignedAtCreation() {
        Table table;
        QCOMPARE(table->windowTitle(), QStringLiteral("Pluffern"));
        QCOMPARE(table->size(), QSize(636, 494));
        QCOMPARE(table->palette().color(QPalette::Window), QColor(Qt::black));

        // The buttons share their top and size and differ in caption, left edge and state. At
        // creation the first throw is due, so würfeln alone is enabled.
        const std::array<std::tuple<QPushButton*, const char*, float, bool>, 3> buttons{{
            {table->cmd_sag, "aussagen", 2640, false},
            {table->cmd_sehen, "sehen", 4800, false},
            {table->cmd_wuerfeln, "würfeln", 3720, true},
        }};
        for (const auto& [button, caption, left, enabled] : buttons) {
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
        // The list ends at index 18 with "5er Pasch". The rank names go on to 19, "6er Pasch", and
        // 20, "Pluffer!", which creationStartsTheMatch checks; those two cannot be picked here.
        QCOMPARE(list.count(), 19);
        QCOMPARE(list.itemText(0), QStringLiteral("31"));
        QCOMPARE(list.itemText(9), QStringLiteral("61"));
        QCOMPARE(list.itemText(18), QStringLiteral("5er Pasch"));
        QCOMPARE(list.currentText(), QStringLiteral("31"));
        QCOMPARE(list.palette().color(QPalette::ButtonText), QColor(Qt::white));
        QCOMPARE(list.palette().color(QPalette::Button), QColor(Qt::black));

        // The mask drops the vertical bits, so the check depends on the horizontal alignment
        // alone.
        QCOMPARE(table->lbl_speak->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(table->lbl_speak->font().pixelSize(), 13);
        QVERIFY(table->lbl_speak->font().bold());
        QVERIFY(table->lbl_speak->wordWrap());
        QCOMPARE(table->lbl_speak->palette().color(QPalette::WindowText), QColor(224, 224, 224));
        for (std::size_t blase = 0; blase < 3; ++blase) {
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
            QCOMPARE(name.alignment() & Qt::AlignHorizontal_Mask,
                     seat == 3 ? Qt::AlignRight : Qt::AlignLeft);

            // The fill is optional. Black stands in when there is none, so a gauge without a fill
            // fails the comparison with red; the frame in shp_rand must have no fill at all.
            QCOMPARE(table->shp_voll[seat]->fillColor().value_or(Qt::black), QColor(255, 0, 0));
            QCOMPARE(table->shp_voll[seat]->outlineColor(), QColor(192, 192, 255));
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
        // Qt keeps child widgets in stacking order with the lowest first, so prepending turns the
        // list front to back. Children that are not widgets have no place in the stack and are
        // skipped. An extra widget in the window would make the comparison fail.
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
        // The focus chain is a ring, so the walk ends when it is back at the list. It also passes
        // widgets that cannot take the focus, and the policy filters them out. Disabled buttons
        // still count, because the policy does not depend on the enabled state.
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
        GlobaleVari vari = settings(1, bottle);
        vari.spieler_name = {"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        QTemporaryDir elsewhere;
        const QString home = QDir::currentPath();
        // The table is built while the working directory is an empty folder, so a picture looked
        // up relative to it would not be found. The old directory is restored before any check,
        // since a failing check leaves the function at once.
        QDir::setCurrent(elsewhere.path());
        Table table(vari);
        QDir::setCurrent(home);

        QCOMPARE(table->img_kurz->picture().toImage(),
                 gfxImage(QStringLiteral("g%1.gif").arg(bottle)));
        const QStringList names{"<b>Ich</b>", "Ulbo", "", "Borro & Co"};
        for (std::size_t seat = 0; seat < 4; ++seat) {
            // The names hold markup, an ampersand and an empty text, and must arrive unchanged.
            // Plain text format keeps "<b>Ich</b>" from being drawn in bold.
            QCOMPARE(table->lbl_playername[seat]->text(), names[static_cast<qsizetype>(seat)]);
            QCOMPARE(table->lbl_playername[seat]->textFormat(), Qt::PlainText);
        }
        QCOMPARE(table.vari.wurf_name[0], std::string("31"));
        QCOMPARE(table.vari.wurf_name[13], std::string("65"));
        QCOMPARE(table.vari.wurf_name[19], std::string("6er Pasch"));
        QCOMPARE(table.vari.wurf_name[20], std::string("Pluffer!"));
        const Runde& runde = table->runde();
        QVERIFY(runde.erster_wurf);
        // The new round starts with vorgabe at -1, whereas wurf and ansage start at 0. As 0 is
        // also the index of the rank "31", the two start values must not be mixed up.
        QCOMPARE(runde.vorgabe, -1);
        QCOMPARE(runde.wurf, 0);
        QCOMPARE(runde.ansage, 0);
        QCOMPARE(runde.wuerfel1, 0);
        QCOMPARE(runde.wuerfel2, 0);
        QCOMPARE(table->gewaehlterEintrag(), 0);
    }

    // A line shows its bubble and the one label for its whole time, then both are hidden.
    void aLineStandsInItsBubble_data() {
        QTest::addColumn<int>("blase");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("left") << 0 << QStringLiteral("Mist! Alles klar!") << 1000;
        QTest::newRow("middle") << 1 << QStringLiteral("Hallo <i>Spieler 1</i>! Fag an!") << 1500;
        QTest::newRow("right") << 2 << QStringLiteral("Ich hatte recht!") << 300;
    }
    void aLineStandsInItsBubble() {
        QFETCH(int, blase);
        QFETCH(QString, text);
        QFETCH(int, ms);
        Table table;
        // sprechen makes one wait of the full length, so the one shot shows the line while it
        // stands, and the checks on the table itself show the state after it.
        table->sprechen(text.toStdString(), static_cast<std::int16_t>(blase), ms);
        QCOMPARE(table.shots.size(), 1u);
        QCOMPARE(table.shots[0].bubble, blase);
        QCOMPARE(table.shots[0].speech, text);
        QCOMPARE(table.shots[0].ms, ms);
        QCOMPARE(table->lbl_speak->text(), text);  // plain text, markup and all
        // A bubble of -1 means that no bubble is shown. The label keeps its text after the line
        // and is merely hidden.
        QCOMPARE(TableSnapshot::of(*table).bubble, -1);
        QVERIFY(table->lbl_speak->isHidden());
        QCOMPARE(table.clock->now(), ms);
    }

    // Lines said back to back follow each other at once: nothing is processed in between.
    void linesBackToBackLeaveNoGap() {
        Table table;
        bool processed = false;
        // A zero timer fires as soon as events are processed, which makes it a probe for that.
        // With the window as its context, the callback is dropped when the window is deleted.
        QTimer::singleShot(0, table.window, [&] { processed = true; });
        std::vector<bool> processedAt;
        // Notes at the start of each wait whether the timer has fired. The value false at the
        // third wait shows that neither the first two waits nor the gaps between the lines let
        // events through.
        table.onWait = [&](int) { processedAt.push_back(processed); };
        table->sprechen("Oh nein! Pluffer! Wir müssen alle einen trinken!", 2, 1500);
        table->sprechen("Prost!", 1, 300);
        table->sprechen("Prost!", 0, 300);
        QCOMPARE(table.shots.size(), 3u);
        const std::array<std::tuple<std::int64_t, int, const char*>, 3> expected{
            {{0, 2, "Oh nein! Pluffer! Wir müssen alle einen trinken!"},
             {1500, 1, "Prost!"},
             {1800, 0, "Prost!"}}};
        // The start times are running sums of the lengths: 0, then 1500, then 1500 + 300 = 1800.
        // The last line ends at 2100.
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
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<QPointF>("step");
        QTest::addColumn<QPointF>("end");
        // The step is a twentieth of the distance, rounded to a whole number: (4500 - 8760) / 20 =
        // -213 and (5500 - 6480) / 20 = -49 divide evenly, so the cup lands on the target.
        QTest::newRow("first move, to the human") << QPointF(8760, 6480) << QPointF(4500, 5500)
                                                  << QPointF(-213, -49) << QPointF(4500, 5500);
        // Here 2512 / 20 = 125.6 is rounded to 126, and 20 x 126 = 2520 carries the cup to 7020, 8
        // twips past the target. The last step does not make up for that.
        QTest::newRow("middle to right") << QPointF(4500, 2220) << QPointF(7012, 3500)
                                         << QPointF(126, 64) << QPointF(7020, 3500);
        QTest::newRow("left to right") << QPointF(2000, 3220) << QPointF(7012, 3500)
                                       << QPointF(251, 14) << QPointF(7020, 3500);
        QTest::newRow("right to human") << QPointF(7020, 3500) << QPointF(4500, 5500)
                                        << QPointF(-126, 100) << QPointF(4500, 5500);
        QTest::newRow("human to left") << QPointF(4500, 5500) << QPointF(2000, 3220)
                                       << QPointF(-125, -114) << QPointF(2000, 3220);
        // Halves go to the even number: 10 / 20 = 0.5 becomes 0 and the cup stays. In the next row
        // 30 / 20 = 1.5 becomes 2, which makes 40 twips in 20 steps.
        QTest::newRow("10 twips stay put")
            << QPointF(4500, 5500) << QPointF(4510, 5490) << QPointF(0, 0) << QPointF(4500, 5500);
        QTest::newRow("30 twips move 40")
            << QPointF(4500, 5500) << QPointF(4530, 5470) << QPointF(2, -2) << QPointF(4540, 5460);
        QTest::newRow("same spot")
            << QPointF(4500, 2220) << QPointF(4500, 2220) << QPointF(0, 0) << QPointF(4500, 2220);
    }
    // Puts the cup at the start by hand, since a new table has it at 8760, 6480, and then compares
    // the position at every wait with the rounded step. Even a slide with a step of zero takes its
    // 20 waits, 1000 ms in all.
    void cupSlides() {
        QFETCH(QPointF, start);
        QFETCH(QPointF, target);
        QFETCH(QPointF, step);
        QFETCH(QPointF, end);
        Table table;
        table->img_becher->setLeftTwips(static_cast<float>(start.x()));
        table->img_becher->setTopTwips(static_cast<float>(start.y()));
        table->becher_schieben(static_cast<std::int16_t>(target.x()),
                               static_cast<std::int16_t>(target.y()));
        QCOMPARE(table.shots.size(), 20u);
        for (std::size_t i = 0; i < 20; ++i) {
            QCOMPARE(table.shots[i].ms, 50);
            // A step moves the cup first and waits afterwards, so the first shot already shows one
            // step done.
            QCOMPARE(table.shots[i].cup, start + static_cast<double>(i + 1) * step);
        }
        QCOMPARE(TableSnapshot::of(*table).cup, end);
        QCOMPARE(table.clock->now(), 1000);
    }

    // Within each step the top moves before the left, for the cup and for the glass.
    void stepsMoveTheTopFirst() {
        Table table;
        // Move events reach the log just when the table is shown; for hidden widgets Qt puts them
        // off.
        table->show();
        EventLog log;
        log.watch(table->img_becher);
        log.watch(table->img_kurz);
        table.onWait = [&](int) { log.entries << "wait"; };

        table->becher_schieben(4500, 5500);  // from 584,432 px by -14.2, -3.27 px a step
        // Traced in twips: the top goes from 6480 to 6431, which is pixel 429, while the left is
        // still 8760, pixel 584. Then the left goes to 8547, pixel 570. The middle state shows up
        // as the first move.
        QCOMPARE(log.entries.mid(0, 3),
                 (QStringList{"move img_becher 584,429", "move img_becher 570,429", "wait"}));

        // From its normal place the glass goes straight down to the human and the left edge would
        // not move. Starting at 5080 gives the left a step of (4680 - 5080) / 20 = -20, so that
        // both moves occur. Clearing the log drops the entry made by this placement.
        table->img_kurz->setLeftTwips(5080);
        log.entries.clear();
        table->trink_animation(0);  // from 339,248 px by -1.33, 7.6 px a step
        QCOMPARE(log.entries.mid(0, 3),
                 (QStringList{"move img_kurz 339,256", "move img_kurz 337,256", "wait"}));
    }

    void shakingLeavesTheCupWhereItWas() {
        Table table;
        table->img_becher->setLeftTwips(7020);
        table->img_becher->setTopTwips(3500);
        table->becher_schuetteln();
        QCOMPARE(table.shots.size(), 12u);
        // The cup alternates between 200 twips lower and its own top. With an even number of waits
        // the last one has it back in place.
        for (std::size_t i = 0; i < 12; ++i) {
            QCOMPARE(table.shots[i].ms, 100);
            QCOMPARE(table.shots[i].cup, QPointF(7020, i % 2 == 0 ? 3700 : 3500));
        }
        QCOMPARE(TableSnapshot::of(*table).cup, QPointF(7020, 3500));
    }

    // The dice view shows the coaster, then the dice, each face read from its file every time;
    // hiding it takes the coaster first.
    void diceViewShowsTheFacesFromTheirFiles() {
        GfxCopy gfx;
        Table table;
        // Children get show and hide events when their window is shown, so without this the log
        // would stay empty.
        table->show();
        EventLog log;
        for (QWidget* view : {table->img_pils, table->img_w1, table->img_w2}) {
            log.watch(view);
        }
        table->wuerfel_zeigen(6, 2);
        // Moves are logged as well and are filtered out here, since the order of showing and
        // hiding is what counts.
        const QRegularExpression showHide(QStringLiteral("^(show|hide) "));
        QCOMPARE(log.entries.filter(showHide),
                 (QStringList{"show img_pils", "show img_w1", "show img_w2"}));
        QCOMPARE(table->img_w1->picture().toImage(), gfxImage("w6.gif"));
        QCOMPARE(table->img_w2->picture().toImage(), gfxImage("w2.gif"));

        // The same face now has another picture on disk. That w3.gif appears for a 6 proves that
        // the file is read again and not kept from the first call.
        gfx.replace("w6.gif", "w3.gif");
        table->wuerfel_zeigen(2, 6);
        QCOMPARE(table->img_w1->picture().toImage(), gfxImage("w2.gif"));
        QCOMPARE(table->img_w2->picture().toImage(), gfxImage("w3.gif"));

        log.entries.clear();
        table->wuerfel_verstecken();
        QCOMPARE(log.entries.filter(showHide),
                 (QStringList{"hide img_pils", "hide img_w1", "hide img_w2"}));
        // Showing and hiding the dice makes no wait of its own; how long they stay in view is up
        // to the caller.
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
        QTest::newRow("left") << 1 << QPointF(-109, 0) << 0 << QStringLiteral("left");
        QTest::newRow("middle") << 2 << QPointF(0, -36) << 1 << QStringLiteral("middle");
        QTest::newRow("right") << 3 << QPointF(116, 0) << 2 << QStringLiteral("right");
        // Seats outside 1..3 count as the human: the glass moves down by 20 x 114 = 2280 twips,
        // and no opponent picture changes.
        QTest::newRow("human") << 0 << QPointF(0, 114) << -1 << QString();
        QTest::newRow("seat 7 is the human") << 7 << QPointF(0, 114) << -1 << QString();
        QTest::newRow("seat -1 is the human") << -1 << QPointF(0, 114) << -1 << QString();
    }
    void glassTravelsToTheDrinker() {
        QFETCH(int, seat);
        QFETCH(QPointF, step);
        QFETCH(int, drinker);
        QFETCH(QString, picture);
        GfxCopy gfx;
        // For the human no opponent file may be read. With the files removed, an attempt would
        // turn up in errors.messages.
        if (drinker < 0) {
            for (const char* name : {"left", "middle", "right"}) {
                gfx.remove(QStringLiteral("%1.jpg").arg(name));
                gfx.remove(QStringLiteral("%1_heben.jpg").arg(name));
            }
        } else {
            // The drinker's normal file gets another opponent's picture. After the sip the table
            // must show that content, which tells a picture read from the file from the one the
            // table had at creation.
            gfx.replace(picture + ".jpg", drinker == 0 ? "right.jpg" : "left.jpg");
        }
        FatalErrors errors;
        Table table;
        // The dice are on view beforehand so that the shots can show that the animation hides them
        // before its first wait.
        table->wuerfel_zeigen(3, 4);
        const TableSnapshot before = TableSnapshot::of(*table);
        // Running through handle turns a picture that cannot be read into an entry in
        // errors.messages, which the next check expects to be empty.
        table->handle([&] { table->trink_animation(static_cast<std::int16_t>(seat)); });
        QCOMPARE(errors.messages, QStringList());

        const QPointF start(4680, 3720);
        const QPointF target = start + 20 * step;
        // There are 20 steps out, one sip and 20 steps back. Shots 0..19 are on the way out, shot
        // 20 is the sip and shots 21..40 are on the way back.
        QCOMPARE(table.shots.size(), 41u);
        for (std::size_t i = 0; i < 41; ++i) {
            const TableSnapshot& shot = table.shots[i];
            QVERIFY(!shot.diceShown);
            const bool out = i < 20;
            const bool sip = i == 20;
            QCOMPARE(shot.ms, sip ? 300 : 50);
            QCOMPARE(shot.glassShown, !sip);
            // On the way out the position counts up from the start, on the way back down from the
            // drinker. Shot 20 gives the drinker's place itself, and shot 40 gives target minus 20
            // steps, which is the start.
            QCOMPARE(shot.glass, out ? start + static_cast<double>(i + 1) * step
                                     : target - static_cast<double>(i - 20) * step);
            for (int other = 0; other < 3; ++other) {
                const QImage shown = shot.opponents[static_cast<std::size_t>(other)].toImage();
                // The drinker's picture changes at the sip, not before: the lifting picture stands
                // for the 300 ms, and the normal one from his file is back from the first step of
                // the return.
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
        // 20 x 50 + 300 + 20 x 50 = 2300 ms.
        QCOMPARE(table.clock->now(), 2300);
    }

    // From off its place the rounded steps bring the glass within 10 twips of the drinker,
    // and it still comes back exactly.
    void glassFromOffItsPlaceReturnsExactly_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("atDrinker");
        // The steps aim at the same place wherever the glass starts: for the left seat (2500 -
        // 4690) / 20 = -109.5 becomes -110, the even neighbour, and (3720 - 3725) / 20 = -0.25
        // becomes 0. The glass thus stops at 2490, 10 twips past 2500.
        QTest::newRow("left, -109.5 and -0.25")
            << 1 << QPointF(4690, 3725) << QPointF(4690 - 20 * 110, 3725);
        QTest::newRow("right, 116.35 and -0.55")
            << 3 << QPointF(4673, 3731) << QPointF(4673 + 20 * 116, 3731 - 20);
        QTest::newRow("human, -1 and 113.5")
            << 0 << QPointF(4700, 3730) << QPointF(4700 - 20, 3730 + 20 * 114);
    }
    // The way back has to use the same rounded steps as the way out. A step worked out afresh from
    // the drinker's place could be rounded differently and leave the glass off its start.
    void glassFromOffItsPlaceReturnsExactly() {
        QFETCH(int, seat);
        QFETCH(QPointF, start);
        QFETCH(QPointF, atDrinker);
        Table table;
        table->img_kurz->setLeftTwips(static_cast<float>(start.x()));
        table->img_kurz->setTopTwips(static_cast<float>(start.y()));
        table->trink_animation(static_cast<std::int16_t>(seat));
        QCOMPARE(table.shots.at(20).glass, atDrinker);
        QCOMPARE(TableSnapshot::of(*table).glass, start);
    }

    // The drinks a player stands: (100 - trinkfest) x schluck a drink from 100 or 105, and the
    // drink that reaches 2500 or more loses, however far it overshoots.
    void drinksToLose_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bottle");
        QTest::addColumn<bool>("human");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("drinks");
        const char* levels[] = {"Leicht", "Mittel", "Schwer"};
        // Indexed by level, then human or opponent, then bottle minus one. Medium with bottle 1
        // gives the human 180 a drink: 13 drinks make 100 + 2340 = 2440, and the 14th makes 2620
        // and loses. The easy human with bottle 1 reaches exactly 2500 with the 16th, which also
        // loses.
        const int sizes[3][2][4] = {{{150, 500, 300, 50}, {210, 700, 420, 70}},
                                    {{180, 600, 360, 60}, {135, 450, 270, 45}},
                                    {{240, 800, 480, 80}, {60, 200, 120, 20}}};
        const int drinks[3][2][4] = {{{16, 5, 8, 48}, {12, 4, 6, 35}},
                                     {{14, 4, 7, 40}, {18, 6, 9, 54}},
                                     {{10, 3, 5, 30}, {40, 12, 20, 120}}};
        for (int level = 0; level < 3; ++level) {
            for (int bottle = 1; bottle <= 4; ++bottle) {
                for (int who = 0; who < 2; ++who) {
                    QTest::addRow("%s, bottle %d, %s", levels[level], bottle,
                                  who == 0 ? "human" : "opponent")
                        << level << bottle << (who == 0) << sizes[level][who][bottle - 1]
                        << drinks[level][who][bottle - 1];
                }
            }
        }
    }
    void drinksToLose() {
        QFETCH(int, level);
        QFETCH(int, bottle);
        QFETCH(bool, human);
        QFETCH(int, size);
        QFETCH(int, drinks);
        // Opponents start at different fillings, seat 1 at 105 and seat 3 at 100. The number of
        // drinks must be the same from both, for example 18 with 135 a drink: 2535 and 2530.
        const std::vector<std::pair<std::int16_t, float>> seats =
            human ? std::vector<std::pair<std::int16_t, float>>{{0, 100.0f}}
                  : std::vector<std::pair<std::int16_t, float>>{{1, 105.0f}, {3, 100.0f}};
        GfxCopy gfx;  // the opponents' pictures are read twice a drink
        for (const char* name : {"left", "middle", "right"}) {
            gfx.shrink(QStringLiteral("%1.jpg").arg(name));
            gfx.shrink(QStringLiteral("%1_heben.jpg").arg(name));
        }
        for (const auto& [seat, start] : seats) {
            Table table(settings(level, bottle));
            // A drink makes 41 waits and a match here takes up to 120 drinks, so no snapshots are
            // taken. The list of shots stays empty in this test.
            table.clock->setObserver(nullptr);
            QSignalSpy lost(table.window.data(), &GameWindow::matchLost);
            int drunk = 0;
            bool ended = false;
            float last = 0;
            table->handle([&] {
                // The loop allows one drink more than expected. If the match fails to end, it
                // stops there with a wrong count instead of running on.
                while (!ended && drunk <= drinks) {
                    ended = table->runde().strafe_trinken(seat);
                    ++drunk;
                    // The filling is not cut off at 2500; the amount beyond it must still be there
                    // after the losing drink.
                    QCOMPARE(table->fuellung(seat), start + static_cast<float>(drunk * size));
                }
                last = table->fuellung(seat);
            });
            QCOMPARE(drunk, drinks);
            QVERIFY(ended);
            QCOMPARE(lost.size(), 1);
            QVERIFY(last >= 2500.0f);
            // Without its last drink the player was still below 2500, so the match did not go on
            // past the limit.
            QVERIFY(last - static_cast<float>(size) < 2500.0f);
        }
    }

    // Every drink, one that loses or not, opens a new round before the glass moves.
    void everyDrinkClearsTheAnnouncementsFirst_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<float>("length");
        QTest::newRow("human goes on") << 0 << 100.0f;
        QTest::newRow("left goes on") << 1 << 105.0f;
        QTest::newRow("middle loses") << 2 << 2400.0f;
        QTest::newRow("right loses") << 3 << 2499.0f;
    }
    void everyDrinkClearsTheAnnouncementsFirst() {
        QFETCH(int, seat);
        QFETCH(float, length);
        const auto s = static_cast<std::int16_t>(seat);
        Table table;
        // Fills the four announcements and sets vorgabe to something other than -1, so that a
        // cleared state cannot be mistaken for the one at creation.
        for (std::int16_t i = 0; i < 4; ++i) {
            table->setAussage(i, "63");
        }
        table->setFuellung(s, length);
        table->runde().vorgabe = 11;
        std::vector<std::int16_t> vorgabe;
        // The value is read at the waits, so the first entry shows the round as it is when the
        // glass has made its first step.
        table.onWait = [&](int) { vorgabe.push_back(table->runde().vorgabe); };
        table->handle([&] { table->runde().strafe_trinken(s); });
        QVERIFY(!table.shots.empty());
        QCOMPARE(table.shots[0].aussage, (std::array<QString, 4>{}));
        QCOMPARE(vorgabe.front(), -1);
    }

    // The loser is named in bubble 0 (seats 0 and 2) or 1 (seats 1 and 3) for 2000 ms, exactly
    // as entered; then the table closes and is gone once deletion is due.
    void defeatNamesTheLoser_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("blase");
        QTest::newRow("human") << 0 << QStringLiteral("Spieler 1") << 0;
        QTest::newRow("left") << 1 << QStringLiteral("Ulbo") << 1;
        QTest::newRow("middle") << 2 << QStringLiteral("Wastl") << 0;
        QTest::newRow("right, markup") << 3 << QStringLiteral("<b>Borro</b>") << 1;
        QTest::newRow("empty name") << 2 << QString() << 0;
    }
    void defeatNamesTheLoser() {
        QFETCH(int, seat);
        QFETCH(QString, name);
        QFETCH(int, blase);
        const auto s = static_cast<std::int16_t>(seat);
        GlobaleVari vari = settings();
        vari.spieler_name[static_cast<std::size_t>(seat)] = name.toStdString();
        Table table(vari);
        // With 2499 in the gauge any positive drink passes 2500, so one call ends the match for
        // every seat.
        table->setFuellung(s, 2499);
        QSignalSpy lost(table.window.data(), &GameWindow::matchLost);
        bool ended = false;
        bool hiddenAfter = false;
        table->handle([&] {
            ended = table->runde().strafe_trinken(s);
            // Taken inside the handler, right after strafe_trinken returns: the line must be gone
            // by then, not merely once the window has closed.
            const TableSnapshot after = TableSnapshot::of(*table);
            hiddenAfter = after.bubble == -1 && after.speech.isEmpty();
        });
        QVERIFY(ended);
        // The losing drink still plays the full glass animation of 41 waits; the line about the
        // defeat is the 42nd.
        QCOMPARE(table.shots.size(), 42u);
        const TableSnapshot& defeat = table.shots.back();
        QCOMPARE(defeat.bubble, blase);
        QCOMPARE(defeat.speech, "Du hast verloren " + name);
        QCOMPARE(defeat.ms, 2000);
        QVERIFY(hiddenAfter);
        QCOMPARE(lost.size(), 1);
        QVERIFY(table.window);
        // The window is closed but still exists until deferred deletions are carried out. No event
        // loop runs in the test, so they are sent by hand, after handle has returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!table.window);
    }

    // A lost match brings a fresh start screen up before the table closes; the next Start
    // loads a table in its creation state with the new settings.
    void aSecondMatchStartsFresh() {
        ScriptedRandom random;
        GlobaleVari vari;
        // The navigator asks the factory for a clock, so its tables run in virtual time without a
        // Table fixture. No observer is set, and the waits pass unrecorded.
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        // QPointers let the test see later that the first start screen and the first table have
        // really been deleted.
        QPointer<MenuWindow> firstMenu = navigator.showMenu();
        firstMenu->txt_spieler[0]->setText(QStringLiteral("Anna"));
        emit firstMenu->lbl_menu[0]->clicked();
        QPointer<GameWindow> first = navigator.game();
        QVERIFY(first);
        QVERIFY(first->isVisible());

        // Spoils everything a new table must not take over: announcements, fillings, the places of
        // cup and glass, and the first throw flag. The filling of 2400 also makes the human's next
        // drink the losing one.
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            first->setAussage(seat, "64");
            first->setFuellung(seat, 2400);
        }
        first->img_becher->setLeftTwips(4500);
        first->img_kurz->setLeftTwips(1000);
        first->runde().erster_wurf = false;
        bool menuShownFirst = false;
        // Looks at both windows at the moment of the signal. The new start screen must be visible
        // while the table still is, so that there is no moment without a window. The lambda refers
        // to locals, and the table that emits is deleted before they go.
        connect(first, &GameWindow::matchLost, this, [&] {
            menuShownFirst = navigator.menu() && navigator.menu() != firstMenu &&
                             navigator.menu()->isVisible() && first->isVisible();
        });
        first->handle([&] { QVERIFY(first->runde().strafe_trinken(0)); });
        QVERIFY(menuShownFirst);
        QVERIFY(first && !first->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!firstMenu);

        MenuWindow* menu = navigator.menu();
        // The new start screen shows its default name again, not the "Anna" typed before the first
        // match.
        QCOMPARE(menu->txt_spieler[0]->text(), QStringLiteral("Spieler 1"));
        menu->txt_spieler[1]->setText(QStringLiteral("Berta"));
        menu->cmd_next[0]->click();  // bottle 4
        emit menu->lbl_menu[0]->clicked();
        QPointer<GameWindow> second = navigator.game();
        QVERIFY(second && second != first);
        QCOMPARE(second->lbl_playername[0]->text(), QStringLiteral("Spieler 1"));
        QCOMPARE(second->lbl_playername[1]->text(), QStringLiteral("Berta"));
        QCOMPARE(second->img_kurz->picture().toImage(), gfxImage("g4.gif"));
        const TableSnapshot fresh = TableSnapshot::of(*second);
        QCOMPARE(fresh.aussage, (std::array<QString, 4>{}));
        // The gauges start at 100 for seats 0 and 3 and at 105 for seats 1 and 2, so they are not
        // one common value.
        QCOMPARE(fresh.fuellung, (std::array<float, 4>{100, 105, 105, 100}));
        QCOMPARE(fresh.cup, QPointF(8760, 6480));
        QCOMPARE(fresh.glass, QPointF(4680, 3720));
        QVERIFY(second->runde().erster_wurf);
        QCOMPARE(second->runde().vorgabe, -1);
        delete second.data();
        // Carries out deletions that are still queued, so that they do not reach into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closing the window during a wait abandons the sequence: the wait returns, no further
    // step runs, nothing moves or is loaded, and the window is deleted once deletion is due.
    void closingAbandonsTheSequence_data() {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("closeAt");
        QTest::addColumn<QString>("notLoaded");
        // The first sequence waits 20 times for the slide and then 12 times for the shake, so wait
        // 25 is the fifth of the shake. Wait 20 is the edge case: the slide is complete, but the
        // shake must not begin.
        QTest::newRow("slide, first step") << 0 << 1 << QString();
        QTest::newRow("slide, tenth step") << 0 << 10 << QString();
        QTest::newRow("slide, last step") << 0 << 20 << QString();
        QTest::newRow("shake") << 0 << 25 << QString();
        QTest::newRow("line") << 1 << 1 << QString();
        QTest::newRow("second line") << 1 << 2 << QString();
        // notLoaded is the file that the sequence would read next after the close: the lifting
        // picture after wait 20, the normal one after the sip, and the next drinker's lifting
        // picture once the first drink is over.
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
            // With the file gone, a sequence that went on to load it would leave a message in
            // errors, which is expected to stay empty.
            gfx.remove(notLoaded);
        }
        bool keptWhileItsHandlerRuns = false;
        table.onWait = [&](int wait) {
            if (wait == closeAt) {
                table->close();
                // Tries to delete the window in the middle of its own handler. It must survive,
                // because handle and the sequence are still on the call stack and go on using it
                // when the wait returns.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                keptWhileItsHandlerRuns = !table.window.isNull();
            }
        };
        // Stays false when handle gives up the whole action: leaving just the current animation
        // would let the next call in the sequence start.
        bool ranToTheEnd = false;
        table->handle([&] {
            switch (sequence) {
                case 0:
                    table->becher_schieben(4500, 5500);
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
        QVERIFY(!ranToTheEnd);
        QVERIFY(keptWhileItsHandlerRuns);
        QCOMPARE(errors.messages, QStringList());
        // The clock belongs to the window, so its count has to be read before the deletion below.
        // It must equal closeAt: a further wait would mean that a step ran after the close.
        QCOMPARE(table.clock->waits(), closeAt);
        QCOMPARE(table.shots.size(), static_cast<std::size_t>(closeAt));
        QVERIFY(table.window);
        const TableSnapshot last = table.shots.back();
        // Compares the table after the sequence with the last shot, which was taken just before
        // the close. Equal values show that nothing moved, appeared or vanished in between.
        const TableSnapshot now = TableSnapshot::of(*table);
        QCOMPARE(now.cup, last.cup);
        QCOMPARE(now.glass, last.glass);
        QCOMPARE(now.glassShown, last.glassShown);
        QCOMPARE(now.bubble, last.bubble);
        QCOMPARE(now.diceShown, false);
        // With the handler finished, the same flush that had to spare the window during the wait
        // now deletes it.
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
                table->wuerfel_zeigen(6, 2);
            } else {
                // For the drinks, action is also the seat: 1 left, 2 middle, 3 right.
                table->trink_animation(static_cast<std::int16_t>(action));
            }
            carriedOn = true;
        });
        QVERIFY(!carriedOn);
        QCOMPARE(errors.messages.size(), 1);
        // The message must hold the full path in the separators of the platform, not just the bare
        // file name.
        QVERIFY2(errors.messages[0].contains(QDir::toNativeSeparators(gfx.dir.filePath(file))),
                 qPrintable(errors.messages[0]));
        // The lifting picture is read after the 20 steps out and before the wait of the sip, so a
        // missing one stops the animation after 20 shots. The normal picture is read after the
        // sip.
        if (file.contains("_heben")) {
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
        // No handle is called here: a failure while the table is being built has to reach the
        // reporter by way of the start screen's own click.
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        MenuWindow* menu = navigator.showMenu();
        // One click on cmd_next[1] picks bottle 2, whose glass is the file removed above.
        menu->cmd_next[1]->click();
        emit menu->lbl_menu[0]->clicked();
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(QDir::toNativeSeparators(gfx.dir.filePath("g2.gif"))),
                 qPrintable(errors.messages[0]));
        QVERIFY(!navigator.game());
        // The start failed and the start screen is still there, so the test deletes it itself.
        delete menu;
    }
};

// QTEST_MAIN supplies main with the QApplication that the widgets need. The moc output is included
// after it because a class with Q_OBJECT that is declared in a source file needs its generated
// code in the same file.
QTEST_MAIN(TableTest)
#include "test_table.moc"
