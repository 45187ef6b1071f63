#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "menu/MenuEntry.h"
#include "simulation/RandomPlayer.h"
#include "support/FatalErrors.h"
#include "support/MatchRun.h"
#include "support/TableSnapshot.h"
#include "ui/pictures/PictureSource.h"

namespace {

// What the table was doing at an event.
QString kindOf(GameWindow* table, QWidget* shown, std::int32_t ms) {
    if (shown) {
        if (qobject_cast<GameWindow*>(shown)) {
            return QStringLiteral("hand-over to the table");
        }
        return table ? QStringLiteral("hand-over to the start screen")
                     : QStringLiteral("first start screen");
    }
    if (!table->controls().lbl_speak->isHidden()) {
        return table->controls().lbl_speak->caption().startsWith(QStringLiteral("Du hast verloren"))
                   ? QStringLiteral("defeat line")
                   : QStringLiteral("line");
    }
    if (table->controls().img_kurz->isHidden() ||
        table->controls().img_kurz->leftTwips() != 4680.0f ||
        table->controls().img_kurz->topTwips() != 3720.0f) {
        return QStringLiteral("drink");
    }
    return ms == 100 ? QStringLiteral("shake") : QStringLiteral("slide");
}

// Everything a player could see change on the table.
QString stateOf(GameWindow& table) {
    const TableSnapshot shot = TableSnapshot::of(table);
    QStringList parts{QString::number(shot.bubble),
                      shot.speech,
                      QStringLiteral("%1,%2").arg(shot.cup.x()).arg(shot.cup.y()),
                      QStringLiteral("%1,%2").arg(shot.glass.x()).arg(shot.glass.y()),
                      QString::number(shot.glassShown),
                      QString::number(shot.diceShown),
                      enabledControls(table),
                      QString::number(table.controls().list_w->currentIndex())};
    for (const QPixmap& opponent : shot.opponents) {
        parts << QString::number(opponent.cacheKey());
    }
    for (std::size_t seat = 0; seat < 4; ++seat) {
        parts << shot.aussage[seat] << QString::number(shot.gauges[seat]);
    }
    return parts.join(QLatin1Char('|'));
}

// Calls a function with the watched object when its deletion comes due, before it happens.
class DeletionWatch : public QObject {
public:
    explicit DeletionWatch(std::function<void()> due) : due_(std::move(due)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DeferredDelete && due_) {
            due_();
            due_ = nullptr;
        }
        return false;
    }

private:
    std::function<void()> due_;
};

struct Match {
    std::uint32_t seed;
    int level;
    int bottle;
};

// One run of a match that closes the window open at event closeAt (never for 0). Outside the
// hand-overs, which run within one handler, one window is open at any moment.
struct CloseRun {
    int status = -1;
    int events = 0;
    QStringList kinds;     // of every event, in order
    QString closedAt;      // the kind of event the windows were closed at
    QStringList broken;    // what happened after the close
    QStringList messages;  // errors reported

    CloseRun(const Match& match, int closeAt) {
        FatalErrors errors;
        MatchRun run(match.seed);
        std::mt19937 human(match.seed + 1);
        bool closed = false;
        QPointer<GameWindow> closedTable;
        QString tableAtClose;
        // After the close, no picture can be read: a load is reported as an error.
        const QString nowhere = QDir::temp().filePath(QStringLiteral("pluffern-no-gfx"));

        DeletionWatch deletion([&] {
            if (closedTable && stateOf(*closedTable) != tableAtClose) {
                broken << QStringLiteral("the table changed after the close");
            }
        });
        bool closeWhenIdle = false;
        const auto closeAll = [&] {
            closed = true;
            PictureSource::setGfxDirectory(nowhere);
            QWidget* window = run.navigator->game();
            if (window) {
                closedTable = run.navigator->game();
                tableAtClose = stateOf(*closedTable);
                closedTable->installEventFilter(&deletion);
            } else {
                window = run.navigator->menu();
            }
            window->window()->close();
        };
        run.onEvent = [&](int event, QWidget* shown) {
            GameWindow* table = run.navigator->game();
            if (closed) {
                broken << QStringLiteral("event %1 (%2) after the close")
                              .arg(event)
                              .arg(kindOf(table, shown, run.waitMs));
                return;
            }
            kinds << kindOf(table, shown, run.waitMs);
            if (event != closeAt) {
                return;
            }
            closedAt = kinds.last();
            if (shown) {
                // A window being shown cannot be closed yet: the player closes it as soon as
                // the hand-over has run and the loop is idle again.
                closeWhenIdle = true;
            } else {
                closeAll();
            }
        };
        bool matchOver = false;
        run.onIdle = [&] {
            GameWindow* table = run.navigator->game();
            if (table && !table->isVisible()) {
                table = nullptr;  // closed, its deletion due
            }
            MenuWindow* menu = run.navigator->menu();
            if (closeWhenIdle) {
                closeWhenIdle = false;
                closeAll();
                return;
            }
            if (closed) {
                return;
            }
            if (!table && menu && !matchOver) {
                if (match.level != 1) {
                    QTest::mouseClick(menu->controls().op_skill[match.level], Qt::LeftButton);
                }
                for (int i = 1; i < match.bottle; ++i) {
                    menu->controls().cmd_next[1]->click();
                }
                matchOver = true;  // the next start screen with no table is the one after it
                emit menu->controls().lbl_menu[0]->clicked();
                return;
            }
            if (!table) {
                // Defeat brought the start screen back: the player closes it.
                if (menu) {
                    menu->window()->close();
                }
                return;
            }
            clickAtRandom(*table, human);
        };
        status = run.exec();
        PictureSource::setGfxDirectory({});
        events = run.events;
        messages = errors.messages;
        if (!closedTable.isNull()) {
            broken << QStringLiteral("the closed table was not deleted");
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<MenuWindow*>(window) || qobject_cast<GameWindow*>(window)) {
                broken << QStringLiteral("a window is left: ") + window->metaObject()->className();
            }
        }
        deleteGameWindows();
    }
};

}  // namespace

Q_DECLARE_METATYPE(Match)

// The player closes the windows at any moment of a match: during a slide, a shake, a line, a
// drink, the defeat line, or while one window hands over to the other.
class CloseAnytimeTest : public QObject {
    Q_OBJECT

private slots:
    // Each close ends the event loop with status 0, and after it nothing is drawn, loaded,
    // spoken or drunk, and no window opens.
    void closingEndsEverything_data() {
        QTest::addColumn<Match>("match");
        QTest::addColumn<int>("every");
        QTest::newRow("Schwer, bottle 2") << Match{7, 2, 2} << 13;
        QTest::newRow("Leicht, bottle 2") << Match{11, 0, 2} << 29;
        QTest::newRow("Mittel, bottle 3") << Match{5, 1, 3} << 97;
    }
    void closingEndsEverything() {
        QFETCH(Match, match);
        QFETCH(int, every);
        const CloseRun whole(match, 0);
        QCOMPARE(whole.status, 0);
        QCOMPARE(whole.messages, QStringList());
        QCOMPARE(whole.kinds.size(), whole.events);
        QCOMPARE(whole.kinds.first(), QStringLiteral("first start screen"));
        QCOMPARE(whole.kinds.last(), QStringLiteral("hand-over to the start screen"));

        // Every k-th event, and the first event of each kind.
        QList<int> closes;
        for (int k = every; k <= whole.events; k += every) {
            closes << k;
        }
        QStringList kinds;
        for (int k = 1; k <= whole.events; ++k) {
            if (!kinds.contains(whole.kinds[k - 1])) {
                kinds << whole.kinds[k - 1];
                closes << k;
            }
        }
        // Both hand-overs of the table's start happen only once; the defeat line comes last.
        closes << whole.events;
        std::sort(closes.begin(), closes.end());
        closes.erase(std::unique(closes.begin(), closes.end()), closes.end());

        QStringList closedAt;
        int runs = 0;
        for (int k : closes) {
            {
                const CloseRun run(match, k);
                ++runs;
                const QString where = QStringLiteral("closed at event %1 of %2 (%3)")
                                          .arg(k)
                                          .arg(whole.events)
                                          .arg(run.closedAt);
                QVERIFY2(run.kinds == whole.kinds.mid(0, k), qPrintable(where));
                QVERIFY2(run.status == 0,
                         qPrintable(where + QStringLiteral(": status %1").arg(run.status)));
                QVERIFY2(run.messages.isEmpty(), qPrintable(where + ": " + run.messages.join(";")));
                QVERIFY2(run.broken.isEmpty(), qPrintable(where + ": " + run.broken.join("; ")));
                closedAt << run.closedAt;
            }
        }
        for (const char* kind : {"first start screen", "hand-over to the table", "slide", "shake",
                                 "line", "drink", "defeat line", "hand-over to the start screen"}) {
            QVERIFY2(closedAt.contains(QLatin1String(kind)), kind);
        }
        qInfo("%d events, %d closes", whole.events, runs);
    }
};

QTEST_MAIN(CloseAnytimeTest)
#include "test_close_anytime.moc"
