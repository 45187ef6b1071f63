// The windows' places at the hand-overs as the X server sees them, under a real window manager:
// the player moves the start screen, the table opens where it stood; the player moves the
// table, the start screen after the lost match comes back there, and so does the next table.
// Run under openbox by e2e/openbox.sh; the match is played in virtual time.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <random>

#include "app/Navigator.h"
#include "model/GlobaleVari.h"
#include "simulation/RandomPlayer.h"
#include "simulation/VirtualTime.h"
#include "support/Windows.h"

namespace {

// Runs an X client and gives what it printed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Where the X server has the window's frame: its client area's place on the screen less the
// frame the window manager put around it.
QPoint framePlace(const QWidget& screen) {
    const QString id = QString::number(screen.window()->winId());
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&info](const char* field) {
        const QRegularExpression line(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(field)));
        return line.match(info).captured(1).toInt();
    };
    const QString extents = run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QStringList sides = extents.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (sides.size() != 4) {
        qFatal("no frame extents: %s", qPrintable(extents));
    }
    return {number("Absolute upper-left X") - sides[0].trimmed().toInt(),
            number("Absolute upper-left Y") - sides[2].trimmed().toInt()};
}

// Moves the window as the player would, through the window manager, and waits until it stands
// there and the program has heard of it.
void moveByHand(QWidget& screen, QPoint frame) {
    QWidget& window = *screen.window();
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window.winId()),
         QStringLiteral("-e"), QStringLiteral("1,%1,%2,-1,-1").arg(frame.x()).arg(frame.y())});
    QTRY_COMPARE_WITH_TIMEOUT(framePlace(screen), frame, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().topLeft(), frame, 5000);
}

bool shownOnScreen(const QWidget* screen) {
    return screen && screen->isVisible() && screen->window()->windowHandle() &&
           screen->window()->windowHandle()->isExposed();
}

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void theNextWindowOpensWhereTheLastStood() {
        GlobaleVari vari;
        SeededRandom random(5);
        std::mt19937 human(7);
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });

        MenuWindow* menu = navigator.showMenu();
        QTRY_VERIFY(shownOnScreen(menu));
        const QPoint chosen(97, 41);
        moveByHand(*menu, chosen);
        if (QTest::currentTestFailed()) {
            return;
        }

        const QList<QPoint> tablePlaces{{251, 173}, {3, 260}};
        for (int match = 0; match < 2; ++match) {
            for (int bottle = 1; bottle < 4; ++bottle) {
                menu->controls().cmd_next[1]->click();  // to the shortest match
            }
            const QPoint menuPlace = framePlace(*menu);
            menu->lbl_menu_Click(0);
            QPointer<GameWindow> table = navigator.game();
            QTRY_VERIFY(shownOnScreen(table));
            QCOMPARE(framePlace(*table), menuPlace);
            qInfo("match %d: start screen at (%d,%d), table opened at (%d,%d)", match + 1,
                  menuPlace.x(), menuPlace.y(), framePlace(*table).x(), framePlace(*table).y());

            moveByHand(*table, tablePlaces[match]);
            if (QTest::currentTestFailed()) {
                return;
            }
            for (int clicks = 0; table && table->isVisible() && clicks < 100000; ++clicks) {
                clickAtRandom(*table, human);
            }
            QTRY_VERIFY(!table && shownOnScreen(navigator.menu()));
            menu = navigator.menu();
            QCOMPARE(framePlace(*menu), tablePlaces[match]);
            qInfo("match %d lost: table at (%d,%d), start screen back at (%d,%d)", match + 1,
                  tablePlaces[match].x(), tablePlaces[match].y(), framePlace(*menu).x(),
                  framePlace(*menu).y());
        }
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place.moc"
