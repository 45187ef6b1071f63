#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Navigator.h"
#include "menu/HelpLabel.h"
#include "menu/MenuEntry.h"
#include "menu/MenuWindow.h"
#include "support/AccessibleTree.h"
#include "simulation/VirtualTime.h"
#include "support/NoWaiter.h"
#include "support/ScriptedRandom.h"
#include "support/Table.h"
#include "ui/accessibility/AccessibleNotice.h"

namespace {

// The stages of a match at which the table is read.
enum Stage { creation, afterThrow, afterDrink };

// What a screen reader reads of one control: role, name, a gauge's fill and state, "|" between
// them.
QString readingOf(QWidget* control) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    if (!node) {
        return QStringLiteral("no interface");
    }
    QString value;
    if (node->role() == QAccessible::ProgressBar) {
        value = node->text(QAccessible::Description);
    }
    const QAccessible::State state = node->state();
    QString shown = state.invisible ? QStringLiteral("hidden") : QStringLiteral("shown");
    if (state.disabled) {
        shown += QStringLiteral(" disabled");
    }
    return QStringList{roleName(node->role()), node->text(QAccessible::Name), value, shown}.join(
        QLatin1Char('|'));
}

QWidget* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<QWidget*>(name);
    if (!found) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// Throws 5 and 3 ("53"); after the drink, "65" was announced on it and uncovered, and the human
// took the drink.
void playTo(Table& table, Stage stage) {
    if (stage == creation) {
        return;
    }
    table.random.push(drawForFace(5));
    table.random.push(drawForFace(3));
    table->controls().cmd_wuerfeln->click();
    if (stage == afterDrink) {
        table.random.push(0.5f);
        table->controls().list_w->setCurrentIndex(13);
        table->controls().cmd_sag->click();
    }
}

// The accessibility events sent while it lives, each with the name and description of its
// control at the moment it was sent; they are kept from the platform. Qt sends them only while a
// screen reader listens, which needs the platform's accessibility: the offscreen platform has none.
struct SentEvent {
    QObject* control;
    QAccessible::Event type;
    QString name;
    QString description;
    bool active;
};
QList<SentEvent> sent;

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* node = event->accessibleInterface();
    sent.append({event->object(), event->type(), node ? node->text(QAccessible::Name) : QString(),
                 node ? node->text(QAccessible::Description) : QString(),
                 node && node->state().active});
}

struct EventRecorder {
    EventRecorder() {
        sent.clear();
        previous = QAccessible::installUpdateHandler(recordEvent);
        QAccessible::setActive(true);
    }
    ~EventRecorder() { QAccessible::installUpdateHandler(previous); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // On a listening bus Qt turns its accessibility on once the bus has answered.
    static bool canListen() {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            return false;
        }
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    }

    QList<SentEvent> of(QObject* control, QAccessible::Event type) const {
        QList<SentEvent> found;
        for (const SentEvent& event : sent) {
            if (event.control == control && event.type == type) {
                found << event;
            }
        }
        return found;
    }

    QAccessible::UpdateHandler previous;
};

// What the window last told without moving the focus, read as a screen reader reads its tree
// (a notification in the window's status bar), and whether that is still shown.
QString toldBy(QWidget& window) {
    const QList<Notice*> notices = window.findChildren<Notice*>();
    const auto latest = std::max_element(
        notices.begin(), notices.end(),
        [](const Notice* a, const Notice* b) { return a->toldAs() < b->toldAs(); });
    if (latest == notices.end() || (*latest)->toldAs() == 0) {
        return QStringLiteral("nothing told");
    }
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(*latest);
    QAccessibleInterface* bar = node->parent();
    const int index = bar ? tree->indexOfChild(bar) : -1;
    if (index < 0 || tree->child(index) != bar || bar->parent()->object() != &window ||
        bar->role() != QAccessible::StatusBar || bar->child(bar->indexOfChild(node)) != node ||
        node->role() != QAccessible::Notification) {
        return QStringLiteral("a notice outside its window's status bar");
    }
    return node->text(QAccessible::Name) +
           (node->state().invisible ? QStringLiteral("|hidden") : QStringLiteral("|shown"));
}

// Counts the times the control takes the focus.
class FocusCounter : public QObject {
public:
    FocusCounter(QWidget* control, int& count) : count_(count) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            ++count_;
        }
        return false;
    }

private:
    int& count_;
};

// The texts the window told since the one numbered `last`, oldest first; `last` moves on.
QStringList toldSince(QWidget& window, std::uint64_t& last) {
    QList<Notice*> notices = window.findChildren<Notice*>();
    std::sort(notices.begin(), notices.end(),
              [](const Notice* a, const Notice* b) { return a->toldAs() < b->toldAs(); });
    QStringList told;
    for (const Notice* notice : notices) {
        if (notice->toldAs() > last) {
            told << notice->text();
            last = notice->toldAs();
        }
    }
    return told;
}

bool inTree(QWidget& window, QWidget* control) {
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < tree->childCount(); ++i) {
        if (tree->child(i)->object() == control) {
            return true;
        }
    }
    return false;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each control of the table reads as what it is: the dice by their faces, the gauges as
    // progress indicators at their fill in percent of the limit, the cup and the glass by name,
    // and the human's controls enabled as the turn allows.
    void tableReadsAsAPlayerSeesIt_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("reading");
        const auto row = [](Stage stage, const char* name, const char* reading) {
            const char* stages[] = {"creation", "after a throw", "after a drink"};
            QTest::addRow("%s: %s", stages[stage], name)
                << int(stage) << QString::fromLatin1(name) << QString::fromUtf8(reading);
        };
        row(creation, "img_becher", "Graphic|Würfelbecher||shown");
        row(creation, "img_kurz", "Graphic|Glas||shown");
        row(creation, "shp_voll(0)", "ProgressBar|Pegel: Spieler 1|4 Prozent|shown");
        row(creation, "shp_voll(1)", "ProgressBar|Pegel: Ulbo|4 Prozent|shown");
        row(creation, "shp_voll(2)", "ProgressBar|Pegel: Wastl|4 Prozent|shown");
        row(creation, "shp_voll(3)", "ProgressBar|Pegel: Borro|4 Prozent|shown");
        row(creation, "img_w1", "Graphic|||hidden");
        row(creation, "lbl_speak", "StaticText|||hidden");
        row(creation, "lbl_playername(3)", "StaticText|Borro||shown");
        row(creation, "list_w", "ComboBox|31||shown disabled");
        row(creation, "cmd_wuerfeln", "Button|würfeln||shown");
        row(creation, "cmd_sehen", "Button|sehen||shown disabled");
        row(creation, "cmd_sag", "Button|aussagen||shown disabled");

        row(afterThrow, "img_w1", "Graphic|Würfel: 5||shown");
        row(afterThrow, "img_w2", "Graphic|Würfel: 3||shown");
        row(afterThrow, "img_becher", "Graphic|Würfelbecher: Spieler 1||shown");
        row(afterThrow, "shp_voll(0)", "ProgressBar|Pegel: Spieler 1|4 Prozent|shown");
        row(afterThrow, "list_w", "ComboBox|53||shown");
        row(afterThrow, "cmd_wuerfeln", "Button|würfeln||shown disabled");
        row(afterThrow, "cmd_sehen", "Button|sehen||shown disabled");
        row(afterThrow, "cmd_sag", "Button|aussagen||shown");

        // 100 + (100 - 40) x 3 = 280 of 2500 twips.
        row(afterDrink, "shp_voll(0)", "ProgressBar|Pegel: Spieler 1|11 Prozent|shown");
        row(afterDrink, "shp_voll(1)", "ProgressBar|Pegel: Ulbo|4 Prozent|shown");
        row(afterDrink, "img_w1", "Graphic|Würfel: 5||hidden");
        row(afterDrink, "img_kurz", "Graphic|Glas||shown");
        row(afterDrink, "lbl_aussage(0)", "StaticText|||shown");
        row(afterDrink, "list_w", "ComboBox|65||shown disabled");
        row(afterDrink, "cmd_wuerfeln", "Button|würfeln||shown");
        row(afterDrink, "cmd_sag", "Button|aussagen||shown disabled");
    }
    void tableReadsAsAPlayerSeesIt() {
        QFETCH(int, stage);
        QFETCH(QString, control);
        QFETCH(QString, reading);
        Table table;
        table->show();
        playTo(table, static_cast<Stage>(stage));
        QCOMPARE(readingOf(::control(*table, control)), reading);
    }

    // A gauge is read-only and reads its fill in whole percent, rounded down, up to full, also
    // when the last drink overshot its frame. It offers nothing to set, so no actions either.
    void aGaugeReadsItsFillUpToFull_data() {
        QTest::addColumn<float>("length");
        QTest::addColumn<QString>("reading");
        QTest::newRow("empty") << 0.0f << QStringLiteral("0 Prozent");
        QTest::newRow("half") << 1250.0f << QStringLiteral("50 Prozent");
        QTest::newRow("one twip short") << 2499.0f << QStringLiteral("99 Prozent");
        QTest::newRow("full") << 2500.0f << QStringLiteral("100 Prozent");
        QTest::newRow("overshot") << 2900.0f << QStringLiteral("100 Prozent");
    }
    void aGaugeReadsItsFillUpToFull() {
        QFETCH(float, length);
        QFETCH(QString, reading);
        Table table;
        table->pegel_zeigen(2, length);
        QAccessibleInterface* gauge =
            QAccessible::queryAccessibleInterface(table->controls().shp_voll[2]);
        QCOMPARE(gauge->text(QAccessible::Description), reading);
        QVERIFY(gauge->state().readOnly);
        QVERIFY(!gauge->valueInterface());
        QAccessibleActionInterface* actions = gauge->actionInterface();
        QVERIFY(!actions || actions->actionNames().isEmpty());
        // A review of the window, which reads texts, reads the gauge with its owner.
        QAccessibleTextInterface* text = gauge->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Pegel: Wastl, ") + reading);
    }

    // While a line shows, the speech label reads it and says whose bubble it stands in; then it
    // is hidden again.
    void linesAreReadWhileTheyShow_data() {
        QTest::addColumn<int>("bubble");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("speaker");
        QTest::newRow("left") << 0 << QStringLiteral("Mist! Alles klar!") << 1
                              << QStringLiteral("Ulbo sagt");
        QTest::newRow("middle, twice")
            << 1 << QStringLiteral("Prost!") << 2 << QStringLiteral("Wastl sagt");
        QTest::newRow("right") << 2 << QStringLiteral("Ich hatte recht!") << 1
                               << QStringLiteral("Borro sagt");
    }
    void linesAreReadWhileTheyShow() {
        QFETCH(int, bubble);
        QFETCH(QString, line);
        QFETCH(int, times);
        QFETCH(QString, speaker);
        Table table;
        table->show();
        QStringList whileShown;
        table.onWait = [&](int) {
            QAccessibleInterface* node =
                QAccessible::queryAccessibleInterface(table->controls().lbl_speak);
            whileShown << readingOf(table->controls().lbl_speak) + '|' +
                              node->text(QAccessible::Description);
        };
        for (int i = 0; i < times; ++i) {
            table->sprechen(line.toStdString(), static_cast<std::int16_t>(bubble), 300);
        }
        const QString shown = "StaticText|" + line + "||shown|" + speaker;
        QCOMPARE(whileShown, QStringList(times, shown));
        QCOMPARE(readingOf(table->controls().lbl_speak), "StaticText|" + line + "||hidden");
    }

    // Every line is announced as it comes up, also the same line said again; the name sent is
    // the new line.
    void linesAreAnnounced_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("two lines")
            << QStringList{QStringLiteral("Oh nein! Pluffer! Wir müssen alle einen trinken!"),
                           QStringLiteral("Prost!")};
        QTest::newRow("the same line twice")
            << QStringList{QStringLiteral("Prost!"), QStringLiteral("Prost!")};
    }
    void linesAreAnnounced() {
        QFETCH(QStringList, lines);
        Table table;
        table->show();
        EventRecorder recorder;
        if (!EventRecorder::canListen()) {
            QSKIP("no platform accessibility here; e2e_screen_reader runs this on a listening bus");
        }
        qsizetype before = 0;
        QStringList told;
        for (const QString& line : lines) {
            table->sprechen(line.toStdString(), 1, 300);
            const QList<SentEvent> names =
                recorder.of(table->controls().lbl_speak, QAccessible::NameChanged);
            QVERIFY2(names.size() > before, qPrintable(line));
            QCOMPARE(names.last().name, line);
            before = names.size();
            // The speaker is said only before the first of their lines in a row.
            told << (told.isEmpty() ? QStringLiteral("Wastl: ") : QString()) + line;
        }
        // Each line comes up afresh as a notification: a screen reader voices a notification as
        // it is shown, also the same line again.
        QStringList shown;
        for (const SentEvent& event : sent) {
            if (event.type == QAccessible::ObjectShow &&
                QAccessible::queryAccessibleInterface(event.control)->role() ==
                    QAccessible::Notification) {
                shown << event.name;
            }
        }
        QCOMPARE(shown, told);
    }

    // A line, a throw and a drink are told at once, wherever the focus is: the line with the
    // name of the opponent its bubble points to, the throw by both dice, a drink by the
    // drinker's name and the new fill in whole percent, rounded down. A defeat is told by its
    // line.
    void theTableTellsWhatHappens_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("told");
        QTest::newRow("nothing yet") << QString() << QStringLiteral("nothing told");
        QTest::newRow("a line of the left opponent")
            << QStringLiteral("line 0") << QStringLiteral("Ulbo: Mist! Alles klar!|shown");
        QTest::newRow("a line of the right opponent")
            << QStringLiteral("line 2") << QStringLiteral("Borro: Mist! Alles klar!|shown");
        // The name of the one who just spoke is not said again; another speaker's is.
        QTest::newRow("a line after the same speaker's")
            << QStringLiteral("line 00") << QStringLiteral("Mist! Alles klar!|shown");
        QTest::newRow("a line after another speaker's")
            << QStringLiteral("line 02") << QStringLiteral("Borro: Mist! Alles klar!|shown");
        QTest::newRow("a throw") << QStringLiteral("throw")
                                 << QString::fromUtf8("Würfel: 5 und 3|shown");
        // 100 + (100 - 40) x 3 = 280 of 2500 twips: 11.2 %.
        QTest::newRow("the human's drink")
            << QStringLiteral("uncovered") << QStringLiteral("Spieler 1: 11 Prozent|shown");
        // 100 + (100 - 55) x 3 = 235 of 2500 twips: 9.4 %.
        QTest::newRow("an opponent's drink")
            << QStringLiteral("drink 3") << QStringLiteral("Borro: 9 Prozent|shown");
        // The 18th drink of 135 from 105: 2535 twips, full. Ulbo lost; the middle bubble says so.
        QTest::newRow("a defeat") << QStringLiteral("defeat 1")
                                  << QStringLiteral("Wastl: Du hast verloren Ulbo|shown");
        // Told with no wait between them, the drink and the defeat both stay to be read. Ulbo's
        // gauge was told last before it: his name is not said again.
        QTest::newRow("the drink before a defeat")
            << QStringLiteral("defeat 1, the one before") << QStringLiteral("100 Prozent|shown");
    }
    void theTableTellsWhatHappens() {
        QFETCH(QString, what);
        QFETCH(QString, told);
        Table table;
        table->show();
        if (what.startsWith(QLatin1String("line "))) {
            for (QChar digit : what.mid(5)) {
                table->sprechen("Mist! Alles klar!", static_cast<std::int16_t>(digit.digitValue()),
                                300);
            }
        } else if (what == QLatin1String("throw")) {
            playTo(table, afterThrow);
        } else if (what == QLatin1String("uncovered")) {
            playTo(table, afterDrink);
        } else if (what == QLatin1String("drink 3")) {
            table->handle([&] { table.runde().strafe_trinken(3); });
        } else if (what.startsWith(QLatin1String("defeat 1"))) {
            table.drinkUpToTheLast(1);
            table->handle([&] { table.runde().strafe_trinken(1); });
        }
        QVERIFY(table.window);
        if (what.endsWith(QLatin1String("the one before"))) {
            QList<Notice*> notices = table->findChildren<Notice*>();
            QCOMPARE(notices.size(), 2);
            std::sort(notices.begin(), notices.end(),
                      [](const Notice* a, const Notice* b) { return a->toldAs() < b->toldAs(); });
            QCOMPARE(notices[0]->text() + QStringLiteral("|shown"), told);
            QVERIFY(notices[0]->isShown());
            return;
        }
        QCOMPARE(toldBy(*table), told);
    }

    // Each claim the player picks in the closed list is told as its text, by whatever key; the
    // throw's, which the list takes before it has the focus, is not: the throw is told.
    void theClaimListTellsThePick_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("told");
        QTest::newRow("the throw") << QList<int>{} << QString::fromUtf8("Würfel: 5 und 3|shown");
        QTest::newRow("up") << QList<int>{Qt::Key_Up} << QStringLiteral("52|shown");
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << QStringLiteral("54|shown");
        QTest::newRow("down, then up")
            << QList<int>{Qt::Key_Down, Qt::Key_Up} << QStringLiteral("53|shown");
        QTest::newRow("home") << QList<int>{Qt::Key_Home} << QStringLiteral("31|shown");
        QTest::newRow("end") << QList<int>{Qt::Key_End} << QStringLiteral("5er Pasch|shown");
        // A closed list turns a page by one entry.
        QTest::newRow("page down") << QList<int>{Qt::Key_PageDown} << QStringLiteral("54|shown");
        QTest::newRow("page up") << QList<int>{Qt::Key_PageUp} << QStringLiteral("52|shown");
        QTest::newRow("typed") << QList<int>{Qt::Key_2} << QStringLiteral("2er Pasch|shown");
    }
    void theClaimListTellsThePick() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, told);
        Table table;
        table->show();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table.window));
        playTo(table, afterThrow);
        QCOMPARE(QApplication::focusWidget(), table->controls().list_w);
        for (int key : keys) {
            QTest::keyClick(table->controls().list_w, static_cast<Qt::Key>(key));
        }
        QCOMPARE(toldBy(*table), told);
    }

    // While the human can use none of their controls for the opponents' turns, the focus waits
    // on the cup, named after whose throw it holds; it moves there once and stays, so it is not
    // read again. During the human's own throw it does not go there: the claim list takes it
    // next. When the turn comes back, the focus moves to "würfeln" and is heard there. A
    // standing claim reads with whose it is, and an opponent's dice that come out are told with
    // the thrower. Here Ulbo believes 53 and claims 65, Wastl finds it true and drinks, throws a
    // Pluffer, and Borro claims 31.
    void theFocusWaitsOnTheCup() {
        Table table;
        table->show();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table.window));
        const GameControls& c = table->controls();
        int cupFocused = 0;
        FocusCounter counter(c.img_becher, cupFocused);
        QStringList throwFocus;
        table.onWait = [&](int) {
            QWidget* focused = QApplication::focusWidget();
            if (focused == c.img_becher || (focused && !focused->isEnabled())) {
                throwFocus << focused->objectName();
            }
        };
        playTo(table, afterThrow);
        QCOMPARE(throwFocus, QStringList());
        QCOMPARE(cupFocused, 0);
        for (float draw : {0.9f, drawForFace(6), drawForFace(5), 0.0f, drawForFace(2),
                           drawForFace(1), drawForFace(3), drawForFace(1)}) {
            table.random.push(draw);
        }
        QStringList throws;
        QStringList deadFocus;
        QStringList told;
        std::uint64_t last = 0;
        toldSince(*table, last);
        table.onWait = [&](int) {
            told << toldSince(*table, last);
            QWidget* focused = QApplication::focusWidget();
            if (focused != c.img_becher) {
                deadFocus << (focused ? focused->objectName() : QStringLiteral("nothing"));
            } else if (throws.isEmpty() || throws.last() != c.img_becher->accessibleName()) {
                throws << c.img_becher->accessibleName();
            }
        };
        c.cmd_sag->click();
        table.onWait = nullptr;
        QCOMPARE(table.random.remaining(), std::size_t{0});
        QCOMPARE(deadFocus, QStringList());
        QCOMPARE(cupFocused, 1);
        QCOMPARE(throws, (QStringList{QString::fromUtf8("Würfelbecher: Ulbo"),
                                      QString::fromUtf8("Würfelbecher: Wastl"),
                                      QString::fromUtf8("Würfelbecher: Borro")}));
        const qsizetype lament = told.indexOf(
            QString::fromUtf8("Borro: Oh nein! Pluffer! Wir müssen alle einen trinken!"));
        QVERIFY2(lament > 0, qPrintable(told.join(QLatin1Char('|'))));
        QCOMPARE(told.at(lament - 1), QString::fromUtf8("Würfel von Wastl: 2 und 1"));
        QCOMPARE(told.filter(QString::fromUtf8("Würfel von")),
                 (QStringList{QString::fromUtf8("Würfel von Ulbo: 6 und 5"),
                              QString::fromUtf8("Würfel von Wastl: 2 und 1")}));
        QCOMPARE(QAccessible::queryAccessibleInterface(c.img_becher)->text(QAccessible::Name),
                 QString::fromUtf8("Würfelbecher: Borro"));
        QCOMPARE(QApplication::focusWidget(), c.cmd_wuerfeln);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.lbl_aussage[3])->text(QAccessible::Name),
                 QStringLiteral("Borro: 31"));
    }

    // An opponent's doubted claim and the human's uncovering of the right opponent tell the
    // thrower's dice with the lines that uncover them; a believed claim tells none.
    void anUncoveredThrowIsToldWithItsThrower_data() {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<bool>("uncover");
        QTest::addColumn<QStringList>("told");
        // The human's 53 is believed; Ulbo throws and claims 65, Wastl doubts it, finds it true
        // and drinks; then 31 and 41 are believed.
        QTest::newRow("doubted and true")
            << QList<float>{0.9f, drawForFace(6), drawForFace(5),
                            0.0f, drawForFace(3), drawForFace(1),
                            0.9f, drawForFace(4), drawForFace(1)}
            << false
            << QStringList{QStringLiteral("Ulbo: 65!"),
                           QStringLiteral("Wastl: Ich glaub dir kein Wort!"),
                           QString::fromUtf8("Würfel von Ulbo: 6 und 5"),
                           QStringLiteral("Wastl: Sollt ich nächste mal!")};
        // 53, 62 and 63 are believed in turn; the human uncovers Borro's true 64.
        QTest::newRow("uncovered by the human")
            << QList<float>{0.9f,  drawForFace(6), drawForFace(2),
                            0.0f,  drawForFace(6), drawForFace(3),
                            0.99f, drawForFace(6), drawForFace(4)}
            << true << QStringList{QString::fromUtf8("Würfel von Borro: 6 und 4")};
    }
    void anUncoveredThrowIsToldWithItsThrower() {
        QFETCH(QList<float>, draws);
        QFETCH(bool, uncover);
        QFETCH(QStringList, told);
        Table table;
        table->show();
        playTo(table, afterThrow);
        for (float draw : draws) {
            table.random.push(draw);
        }
        QStringList heard;
        std::uint64_t last = 0;
        toldSince(*table, last);
        table.onWait = [&](int) { heard << toldSince(*table, last); };
        table->controls().cmd_sag->click();
        if (uncover) {
            heard.clear();
            table->controls().cmd_sehen->click();
        }
        table.onWait = nullptr;
        heard << toldSince(*table, last);
        const qsizetype at = heard.indexOf(told.first());
        QVERIFY2(at >= 0, qPrintable(heard.join(QLatin1Char('|'))));
        QCOMPARE(heard.mid(at, told.size()), told);
        QCOMPARE(heard.filter(QString::fromUtf8("Würfel von")).size(), 1);
    }

    // After a defeat the start screen comes back with the focus in the first name field, which
    // tells how the match ended: the loser's last drink and the defeat line.
    void theStartScreenTellsTheDefeat() {
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        navigator.showMenu()->lbl_menu_Click(0);
        QPointer<GameWindow> table = navigator.game();
        QVERIFY(table);
        QCOMPARE(navigator.menu()->controls().txt_spieler[0]->accessibleDescription(), QString());
        Runde& runde = navigator.match()->runde();
        table->handle([&] {
            while (!runde.strafe_trinken(1)) {
            }
        });
        QVERIFY(navigator.menu());
        QLineEdit* first = navigator.menu()->controls().txt_spieler[0];
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Description),
                 QStringLiteral("Ulbo: 100 Prozent. Wastl: Du hast verloren Ulbo"));
        QTRY_VERIFY(!table);
    }

    // A name is heard as it was entered, whatever its script: the marks that set a right-to-left
    // name apart on screen are never read out, and a combining mark stays with its letter.
    void aNameIsHeardAsEntered_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("right to left") << QStringLiteral(u"\u05E9\u05E8\u05D4");
        QTest::newRow("combining mark") << QStringLiteral(u"Zoe\u0308");
    }
    void aNameIsHeardAsEntered() {
        QFETCH(QString, name);
        GlobaleVari vari = matchSettings();
        vari.spieler_name[0] = name.toStdString();
        vari.spieler_name[1] = name.toStdString();
        Table table(vari);
        table->show();
        QStringList heard;
        table.onWait = [&](int) {
            const QString line = readingOf(table->controls().lbl_speak);
            if (line.endsWith(QLatin1String("|shown")) && !heard.contains(line)) {
                heard << line;
            }
        };
        playTo(table, afterThrow);
        QCOMPARE(readingOf(::control(*table, "lbl_playername(1)")),
                 "StaticText|" + name + "||shown");
        QCOMPARE(readingOf(::control(*table, "shp_voll(0)")),
                 "ProgressBar|Pegel: " + name + "|4 Prozent|shown");
        table.drinkUpToTheLast(1);
        table->handle([&] { table.runde().strafe_trinken(1); });
        QCOMPARE(heard, (QStringList{"StaticText|Hallo " + name + "! Fag an!||shown",
                                     "StaticText|Du hast verloren " + name + "||shown"}));
        QCOMPARE(toldBy(*table), "Wastl: Du hast verloren " + name + "|shown");
    }

    // A drink tells the screen reader the drinker's new fill.
    void aDrinkSendsTheNewFill() {
        Table table;
        table->show();
        EventRecorder recorder;
        if (!EventRecorder::canListen()) {
            QSKIP("no platform accessibility here; e2e_screen_reader runs this on a listening bus");
        }
        table->handle([&] { table.runde().strafe_trinken(3); });
        QStringList readings;
        for (const SentEvent& event :
             recorder.of(table->controls().shp_voll[3], QAccessible::DescriptionChanged)) {
            readings << event.description;
        }
        // 100 + (100 - 55) x 3 = 235 of 2500 twips.
        QCOMPARE(readings, QStringList{QStringLiteral("9 Prozent")});
        for (const SentEvent& event : sent) {
            QVERIFY(event.type != QAccessible::DescriptionChanged ||
                    event.control == table->controls().shp_voll[3]);
        }
    }

    // The scene, the bubbles, the coaster and the gauges' frames tell nothing: they are left out
    // of the tree, which keeps every other control, also a hidden one. A point on the scene
    // hits nothing, a point on the cup the cup.
    void tableTreeLeavesOutThePictures_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("read");
        for (const char* left :
             {"img_left", "img_middle", "img_right", "img_pils", "img_speakl(0)", "img_speakl(1)",
              "img_speakl(2)", "shp_rand(0)", "shp_rand(1)", "shp_rand(2)", "shp_rand(3)"}) {
            QTest::newRow(left) << QString::fromLatin1(left) << false;
        }
        for (const char* kept : {"img_becher", "img_kurz", "img_w1", "img_w2", "shp_voll(0)",
                                 "lbl_speak", "lbl_aussage(1)", "lbl_playername(0)", "list_w",
                                 "cmd_wuerfeln", "cmd_sehen", "cmd_sag"}) {
            QTest::newRow(kept) << QString::fromLatin1(kept) << true;
        }
    }
    void tableTreeLeavesOutThePictures() {
        QFETCH(QString, control);
        QFETCH(bool, read);
        Table table;
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.window));
        QWidget* widget = ::control(*table, control);
        QCOMPARE(inTree(*table, widget), read);

        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(table.window);
        QCOMPARE(tree->indexOfChild(QAccessible::queryAccessibleInterface(widget)) >= 0, read);
        for (int i = 0; i < tree->childCount(); ++i) {
            QCOMPARE(tree->indexOfChild(tree->child(i)), i);
        }
        const QPoint scene = table->mapToGlobal(QPoint(30, 30));
        QCOMPARE(tree->childAt(scene.x(), scene.y()), nullptr);
        const QPoint cup = table->mapToGlobal(table->controls().img_becher->geometry().center());
        QAccessibleInterface* hit = tree->childAt(cup.x(), cup.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), table->controls().img_becher);
    }

    // The table after a throw as a screen reader reads it, printed for the record. Every control
    // it reads has a name or a description.
    void tableTreeAfterAThrow() {
        Table table;
        table->show();
        playTo(table, afterThrow);
        const QStringList tree = accessibleTree(table.window, false);
        for (const QString& line : tree) {
            qInfo().noquote() << line;
        }
        const std::function<void(QAccessibleInterface*)> check = [&](QAccessibleInterface* node) {
            if (node->state().invisible) {
                return;
            }
            QVERIFY2(!node->text(QAccessible::Name).isEmpty() ||
                         !node->text(QAccessible::Description).isEmpty(),
                     qPrintable(describe(node)));
            for (int i = 0; i < node->childCount(); ++i) {
                check(node->child(i));
            }
        };
        check(QAccessible::queryAccessibleInterface(table.window));
        QVERIFY(tree.contains(QString::fromUtf8("  Graphic \"Würfel: 5\"")));
    }

    // The start screen's controls read by their captions: the name fields after their labels,
    // the bottle by its number, the menu entries as buttons.
    void startScreenReads_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("reading");
        const auto row = [](const char* name, const char* reading) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(reading);
        };
        row("txt_spieler(0)", "EditableText|Dein Name:||shown");
        row("txt_spieler(3)", "EditableText|Gegner 3:||shown");
        row("op_skill(1)", "RadioButton|Mittel||shown");
        row("cmd_next(1)", "Button|>||shown");
        row("pic_alk", "Graphic|Flasche 1||shown");
        row("lbl_menu(0)", "Button|Start||shown");
        row("lbl_menu(4)", "Button|Menü||shown");
        row("lbl_menu(1)", "Button|Hilfe||shown");
        row("lbl_menu(2)", "Button|Info||shown");
        row("lbl_menu(3)", "Button|Beenden||shown");
        row("lbl_sonstiges", "EditableText|Hilfe||hidden");
    }
    void startScreenReads() {
        QFETCH(QString, control);
        QFETCH(QString, reading);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QCOMPARE(readingOf(::control(menu, control)), reading);
    }

    // A name field reads its whole text, in one run of attributes: a screen reader reads the
    // field's line by that run. Text a screen reader puts in keeps the field's limit.
    void aNameFieldReadsItsWholeText_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("the first field as it opens")
            << 0 << QString() << QStringLiteral("Spieler 1");
        QTest::newRow("an opponent's field") << 3 << QString() << QStringLiteral("Borro");
        QTest::newRow("emptied") << 1 << QStringLiteral("") << QString();
        QTest::newRow("longer than the limit")
            << 2 << QStringLiteral("Ein Name mit mehr als zweiundzwanzig Zeichen")
            << QStringLiteral("Ein Name mit mehr als ");
    }
    void aNameFieldReadsItsWholeText() {
        QFETCH(int, seat);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QLineEdit* field = menu.controls().txt_spieler[static_cast<std::size_t>(seat)];
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
        QAccessibleTextInterface* reading = node->textInterface();
        QVERIFY(reading);
        if (!typed.isNull()) {
            QAccessibleEditableTextInterface* editing = node->editableTextInterface();
            QVERIFY(editing);
            editing->replaceText(0, reading->characterCount(), typed);
        }
        QCOMPARE(field->text(), text);
        const int count = static_cast<int>(text.size());
        QCOMPARE(reading->characterCount(), count);
        QCOMPARE(reading->text(0, count), text);
        QCOMPARE(node->text(QAccessible::Value), text);
        for (const int offset : {0, count / 2, std::max(0, count - 1)}) {
            int start = -1;
            int end = -1;
            reading->attributes(offset, &start, &end);
            QCOMPARE(std::make_pair(start, end), std::make_pair(0, count));
        }
        QVERIFY(node->state().editable);
    }

    // What comes up in a view is told at once: the help text, the web address, the next
    // bottle. The options and the arrows lie over their frames and are read with their captions.
    void theStartScreenTellsWhatItShows_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("told");
        QTest::newRow("Hilfe") << QStringLiteral("Hilfe") << QStringLiteral("lbl_sonstiges");
        QTest::newRow("Info") << QStringLiteral("Info") << QStringLiteral("lbl_info");
        QTest::newRow(">") << QStringLiteral(">") << QStringLiteral("Flasche 2");
        QTest::newRow("<") << QStringLiteral("<") << QStringLiteral("Flasche 4");
    }
    void theStartScreenTellsWhatItShows() {
        QFETCH(QString, chosen);
        QFETCH(QString, told);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QCOMPARE(toldBy(menu), QStringLiteral("nothing told"));
        if (chosen == QLatin1String("Hilfe")) {
            menu.lbl_menu_Click(1);
        } else if (chosen == QLatin1String("Info")) {
            menu.lbl_menu_Click(2);
        } else {
            menu.controls().cmd_next[chosen == QLatin1String(">") ? 1 : 0]->click();
        }
        if (auto* label = menu.findChild<QLabel*>(told)) {
            QVERIFY(!label->text().isEmpty());
            told = label->text();
        }
        QCOMPARE(toldBy(menu), told + QStringLiteral("|shown"));
        const QString skill = QStringLiteral("Schwierigkeitsgrad");
        const QString drink = QString::fromUtf8("Getränk");
        const std::array<std::pair<QWidget*, QString>, 4> overFrames{
            {{menu.controls().op_skill[0], skill},
             {menu.controls().op_skill[2], skill},
             {menu.controls().cmd_next[0], drink},
             {menu.controls().cmd_next[1], drink}}};
        for (const auto& [control, frame] : overFrames) {
            QCOMPARE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description),
                     frame);
        }
    }

    // The arrows change the bottle the screen reader names.
    // The help and the info are read-only texts that Tab reaches and a screen reader moves
    // through line by line, each line as written; the keys move only the reader's place.
    void theHelpIsReadLineByLine_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("line");
        QTest::newRow("help, at its start") << int(MenuWindow::entryHelp) << QList<int>{} << 0;
        QTest::newRow("help, down") << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_Down} << 1;
        QTest::newRow("help, down twice, up")
            << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
            << 1;
        QTest::newRow("help, up at its start")
            << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_Up} << 0;
        QTest::newRow("help, end") << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_End} << -1;
        QTest::newRow("help, down at its end")
            << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_End, Qt::Key_Down} << -1;
        QTest::newRow("help, end, home")
            << int(MenuWindow::entryHelp) << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("info, down") << int(MenuWindow::entryInfo) << QList<int>{Qt::Key_Down} << 0;
    }
    void theHelpIsReadLineByLine() {
        QFETCH(int, entry);
        QFETCH(QList<int>, keys);
        QFETCH(int, line);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        menu.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&menu));
        menu.lbl_menu_Click(static_cast<std::int16_t>(entry));
        auto* shown = qobject_cast<QLabel*>(
            entry == MenuWindow::entryHelp ? static_cast<QWidget*>(menu.controls().lbl_sonstiges)
                                           : menu.controls().lbl_info);
        const QString written = shown->text();
        const QStringList lines = written.split(QLatin1Char('\n'));
        QVERIFY(entry != MenuWindow::entryHelp || lines.size() > 10);
        for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != shown; ++tabs) {
            QTest::keyClick(&menu, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), shown);
        for (int key : keys) {
            QTest::keyClick(shown, static_cast<Qt::Key>(key));
        }
        QCOMPARE(shown->text(), written);

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(shown);
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text);
        QVERIFY(node->state().readOnly);
        QVERIFY(node->state().focused);
        QCOMPARE(text->text(0, text->characterCount()), written);
        const qsizetype index = line < 0 ? lines.size() - 1 : line;
        int start = -1;
        int end = -1;
        const QString at =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QCOMPARE(at,
                 lines.at(index) + (index + 1 < lines.size() ? QStringLiteral("\n") : QString()));
        QCOMPARE(start, text->cursorPosition());
        // One run of attributes over the line: an empty one makes a reader say it short.
        int runStart = -1;
        int runEnd = -1;
        text->attributes(start, &runStart, &runEnd);
        QVERIFY(runStart <= start && runEnd >= end);
        if (index > 0) {
            QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
                     lines.at(index - 1) + QStringLiteral("\n"));
        }
    }

    void theBottleIsNamedByItsNumber() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        for (const int bottle : {2, 3, 4, 1}) {
            menu.controls().cmd_next[1]->click();
            QCOMPARE(readingOf(menu.controls().pic_alk),
                     QStringLiteral("Graphic|Flasche %1||shown").arg(bottle));
        }
        menu.controls().cmd_next[0]->click();
        QCOMPARE(readingOf(menu.controls().pic_alk), QStringLiteral("Graphic|Flasche 4||shown"));
    }

    // A screen reader presses an entry as a click chooses it; Tab reaches it.
    void entriesArePressedLikeButtons_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shows");
        QTest::newRow("Hilfe") << 1 << QStringLiteral("lbl_sonstiges");
        QTest::newRow("Info") << 2 << QStringLiteral("lbl_info");
        QTest::newRow("Menü") << 4 << QStringLiteral("txt_spieler(0)");
    }
    void entriesArePressedLikeButtons() {
        QFETCH(int, entry);
        QFETCH(QString, shows);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        if (entry == 4) {
            menu.lbl_menu_Click(1);
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(
            menu.controls().lbl_menu[static_cast<std::size_t>(entry)]);
        QVERIFY(node->state().focusable);
        QAccessibleActionInterface* actions = node->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!::control(menu, shows)->isVisible() || entry == 4);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(::control(menu, shows)->isVisible());
    }

    // A hand-over is heard as a new window is: the window goes inactive, comes back active with
    // the other screen, and then the focus is on that screen's first control.
    void aHandOverIsHeardAsANewWindow_data() {
        QTest::addColumn<bool>("defeat");
        QTest::newRow("Start") << false;
        QTest::newRow("defeat") << true;
    }
    void aHandOverIsHeardAsANewWindow() {
        QFETCH(bool, defeat);
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator.window()));
        navigator.window().activateWindow();  // no window manager does
        QVERIFY(QTest::qWaitForWindowActive(&navigator.window()));
        if (defeat) {
            navigator.menu()->lbl_menu_Click(0);
            Runde& runde = navigator.match()->runde();
            const auto sip = static_cast<float>((100 - vari.trinkfest.at(0)) * vari.schluck);
            navigator.game()->handle([&] {
                while (runde.pegel(0) + sip < pegelLimit) {
                    runde.strafe_trinken(0);
                }
            });
        }
        EventRecorder recorder;
        if (!EventRecorder::canListen()) {
            QSKIP("no platform accessibility here; e2e_screen_reader runs this on a listening bus");
        }
        QWidget* focus = nullptr;
        if (defeat) {
            GameWindow* table = navigator.game();
            table->handle([&] { QVERIFY(navigator.match()->runde().strafe_trinken(0)); });
            focus = navigator.menu()->controls().txt_spieler[0];
        } else {
            navigator.menu()->lbl_menu_Click(0);
            focus = navigator.game()->controls().cmd_wuerfeln;
        }
        QStringList heard;
        for (const SentEvent& event : sent) {
            if (event.control == &navigator.window() && event.type == QAccessible::StateChanged) {
                heard << (event.active ? QStringLiteral("active") : QStringLiteral("inactive"));
            } else if (event.control == focus && event.type == QAccessible::Focus) {
                heard << QStringLiteral("focus");
            }
        }
        QCOMPARE(heard, (QStringList{"inactive", "active", "focus"}));
    }

    // Pressing Start writes the settings and hands over to the table, as a click does.
    void pressingStartStartsTheMatch() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        QSignalSpy started(&menu, &MenuWindow::startChosen);
        menu.controls().txt_spieler[1]->setText(QStringLiteral("Olga"));
        QAccessible::queryAccessibleInterface(menu.controls().lbl_menu[0])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(started.count(), 1);
        QCOMPARE(vari.spieler_name[1], std::string("Olga"));
    }

    // The logos, the banner, the bars and the lines tell nothing and are left out of the tree.
    void startScreenTreeLeavesOutTheDrawings_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("read");
        for (const char* left : {"Image1", "img_info", "shp_pluffern", "shp_menu(0)", "shp_menu(3)",
                                 "Line(0)", "Line(4)"}) {
            QTest::newRow(left) << QString::fromLatin1(left) << false;
        }
        for (const char* kept : {"lbl_pluffern", "lbl_menu(0)", "lbl_info", "pic_alk",
                                 "txt_spieler(0)", "frame_skill", "Label1"}) {
            QTest::newRow(kept) << QString::fromLatin1(kept) << true;
        }
    }
    void startScreenTreeLeavesOutTheDrawings() {
        QFETCH(QString, control);
        QFETCH(bool, read);
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QCOMPARE(inTree(menu, ::control(menu, control)), read);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
