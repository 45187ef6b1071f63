/*
 * Times how long the game's windows take to create and paint, how much processor time its waits
 * and chains use, how punctual the waits are, and how memory develops over repeated matches. The
 * measures that need a window on the screen build a Frames first, whose event filter records first
 * frames, and then pump events until the wanted window is reported. They let the window settle
 * before starting the clock, so that leftover start-up work is not counted. Elapsed times come
 * from the monotonic clock, processor times from the process as a whole. The match settings and
 * random source are locals handed to the windows by reference, so the windows have to go before
 * the function returns.
 */
#include "bench/InProcessMeasures.h"

#include <malloc.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "app/Navigator.h"
#include "bench/BusyWaiter.h"
#include "bench/FirstFrame.h"
#include "game/clock/Waiter.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/MatchSettings.h"
#include "model/RandomSource.h"
#include "simulation/RandomPlayer.h"
#include "simulation/SeededRandom.h"
#include "simulation/VirtualTime.h"
#include "ui/Fonts.h"
#include "ui/controls/Pictures.h"
#include "ui/pictures/PictureSource.h"
#include "ui/ProgramWindow.h"

namespace {

const std::array<std::string, 4> names{"Spieler 1", "Ulbo", "Wastl", "Borro"};

// Takes a start read from monotonicNs(), since the two values must come from the same clock;
// 2,500,000 ns later it gives 2.5.
double msSince(std::int64_t startNs) {
    return static_cast<double>(monotonicNs() - startNs) / 1e6;
}

// std::clock counts the processor time of the whole process, all its threads together, so a
// fraction built from it can exceed 1 when several threads are busy.
double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The resident set, or its peak, in KiB, as the kernel reports it.
long statusKiB(const char* field) {
    // Files under /proc report a size of zero, so the text is read in one go instead of being
    // looped over until an end-of-file test.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The colon makes the whole field name match, not just the beginning of a longer one.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            // For a line such as "VmRSS:   51200 kB" the key is cut off, trimming leaves "51200
            // kB", and the part before the space gives 51200.
            return line.mid(key.size()).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

// Watches the application's windows for their first painted frame.
struct Frames {
    // FirstFrame calls its frame callback without testing it, so an empty lambda is passed rather
    // than none; the result is polled through painted() instead. The filter sits on the
    // application, so a QApplication must exist, and a Frames made before a window is shown sees
    // that window's first paint.
    Frames() : watch([](QWidget&, std::int64_t) {}) { qApp->installEventFilter(&watch); }
    ~Frames() { qApp->removeEventFilter(&watch); }

    // Pumps events until the filter has reported the window, and throws after 10 s. The window
    // must count as a screen for FirstFrame, or it is never reported.
    void waitPainted(const QWidget& window) {
        QElapsedTimer limit;
        limit.start();
        QTimer tick;
        // Waiting for more events can block for as long as nothing happens. The 50 ms timer wakes
        // the loop regularly, so the time limit is still checked when the window stays silent.
        tick.start(50);
        while (!watch.painted(&window)) {
            if (limit.elapsed() > 10000) {
                throw std::runtime_error("the window was not painted within 10 s");
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    // Lets the windows settle: whatever was queued after the first frame runs now.
    static void settle(int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
    }

    FirstFrame watch;
};

// The table comes back painted and settled, and the caller has to delete it. vari and random are
// passed on by reference and must outlive it.
GameWindow* shownTable(Frames& frames, GlobaleVari& vari, RandomSource& random) {
    writeMatchSettings(vari, names, Difficulty::medium, 1);
    auto* table = new GameWindow(vari, std::make_unique<RealTimeWaiter>());
    new MatchRules(*table, vari, random, table);
    table->show();
    frames.waitPainted(*table);
    Frames::settle(300);
    return table;
}

// Nearest-rank percentile: the rank counts from 1 and is then turned into an index. With 60
// values, p = 0.5 gives rank 30 and index 29, p = 0.99 gives ceil(59.4) = 60 and index 59, and p =
// 1.0 gives the largest value. The list must hold at least one value; it is taken by copy, so the
// caller's order survives the sort.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

}  // namespace

int measureMenuCreation(std::int64_t applicationNs, std::int64_t setUpNs) {
    Frames frames;
    GlobaleVari vari;
    const std::int64_t start = monotonicNs();
    auto* menu = new MenuWindow(vari);
    const double creation = msSince(start);
    // The paint time runs from just before show() until waitPainted returns, so it includes the
    // layout and event handling in between as well as the painting itself.
    const std::int64_t shown = monotonicNs();
    menu->show();
    frames.waitPainted(*menu);
    std::printf("application_ms %.3f\nsetup_ms %.3f\nmenu_creation_ms %.3f\nmenu_paint_ms %.3f\n",
                static_cast<double>(applicationNs) / 1e6, static_cast<double>(setUpNs) / 1e6,
                creation, msSince(shown));
    delete menu;
    return 0;
}

int measureTableCreation() {
    Frames frames;
    GlobaleVari vari;
    SystemRandom random;
    ProgramWindow window;
    auto* menu = new MenuWindow(vari);
    // The menu deletes itself when it is closed below, so there is no delete for it here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    window.showScreen(menu);
    frames.waitPainted(*menu);
    // Work the start screen still has queued would otherwise run during the table's first paint
    // and be charged to it.
    Frames::settle(300);

    // As Start does it: the settings, the table's creation, showing it, closing the menu.
    writeMatchSettings(vari, names, Difficulty::medium, 1);
    const std::int64_t start = monotonicNs();
    auto* table = new GameWindow(vari, std::make_unique<RealTimeWaiter>());
    new MatchRules(*table, vari, random, table);
    const double creation = msSince(start);
    // This second clock covers showing the table, closing the menu and the events up to the
    // table's first frame.
    const std::int64_t shown = monotonicNs();
    window.showScreen(table);
    menu->close();
    frames.waitPainted(*table);
    const double paint = msSince(shown);

    // The table's pictures once more, read as the table reads them, at its creation or, for the
    // bubbles and the mat, when they are shown: nothing is cached.
    const std::int64_t reading = monotonicNs();
    for (const char* name : {"table_left.png", "table_middle.png", "table_right.png", "cup.png",
                             "coaster.png", "bubble_0.png", "bubble_1.png", "bubble_2.png"}) {
        // The pictures are dropped at once; only the time for loading them counts.
        Pictures::builtInFor(*table, QString::fromLatin1(name));
    }
    QPixmap::fromImage(PictureSource::readAt(PictureSource::gfxPath(QStringLiteral("g1.gif")),
                                             table->devicePixelRatioF()));
    const double pictures = msSince(reading);

    std::printf("creation_ms %.3f\npaint_ms %.3f\npictures_ms %.3f\n", creation, paint, pictures);
    delete table;
    return 0;
}

int measureTableFonts() {
    Frames frames;
    GlobaleVari vari;
    auto* menu = new MenuWindow(vari);
    menu->show();
    frames.waitPainted(*menu);
    Frames::settle(300);

    // The table's fonts, measured and drawn once: what its creation and first paint ask of the
    // font system beyond what the start screen already loaded.
    const std::int64_t start = monotonicNs();
    // Drawing goes to an image in memory, so no window's painting is mixed into the figure. Its
    // pixels are never initialised, as nobody looks at them.
    QImage canvas(640, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const QFont& font : {verdana(8.25), verdana(9.75, true), verdana(11.25, true)}) {
        painter.setFont(font);
        const QString text = QString::fromUtf8("würfeln aussagen sehen Spieler 1 Ulbo 31 63");
        QFontMetrics(font).horizontalAdvance(text);
        painter.drawText(0, 20, text);
    }
    // The painter is ended before the clock is read, so that finishing the drawing is part of the
    // time.
    painter.end();
    std::printf("fonts_ms %.3f\n", msSince(start));
    delete menu;
    return 0;
}

int measureWaitCpu(double seconds, bool busy) {
    Frames frames;
    GlobaleVari vari;
    SystemRandom random;
    // Declared after frames, vari and random, the table is destroyed before them.
    std::unique_ptr<GameWindow> table(shownTable(frames, vari, random));
    std::unique_ptr<Waiter> waiter;
    if (busy) {
        waiter = std::make_unique<BusyWaiter>();
    } else {
        waiter = std::make_unique<RealTimeWaiter>();
    }

    // The lengths of the game's waits: cup steps, sips, lines.
    const std::array<std::int32_t, 6> lengths{50, 100, 300, 1000, 1500, 2000};
    const double cpu = cpuSeconds();
    const std::int64_t start = monotonicNs();
    std::size_t next = 0;
    // Time is checked only between waits, so the run can overshoot by up to one wait; the fraction
    // is therefore taken over the real elapsed time. One cycle of lengths is 4950 ms: for 10
    // seconds, two cycles reach 9900 ms, and 50 and 100 ms more end the loop after 14 waits.
    while (msSince(start) < seconds * 1000.0) {
        waiter->warten(lengths[next++ % lengths.size()]);
    }
    const double wall = msSince(start) / 1000.0;
    std::printf("cpu_fraction %.6f\nseconds %.3f\nwaits %zu\n", (cpuSeconds() - cpu) / wall, wall,
                next);
    return 0;
}

int measureChainCpu(double seconds, int minDrinks, int seed) {
    Frames frames;
    GlobaleVari vari;
    SeededRandom random(static_cast<std::uint32_t>(seed));
    // The human's clicks draw from a generator of their own, so they do not use up numbers of the
    // game's sequence; both follow from seed.
    std::mt19937 human(static_cast<std::uint32_t>(1000 + seed));
    // A click can lose the match and with it the table. The QPointer then turns null, which the
    // loops below test before each use.
    QPointer<GameWindow> table(shownTable(frames, vari, random));

    std::array<float, 4> gauges{};
    for (std::int16_t seat = 0; seat < 4; ++seat) {
        gauges[seat] = table->gaugeLength(seat);
    }
    int drinks = 0;
    int clicks = 0;
    const double cpu = cpuSeconds();
    const std::int64_t start = monotonicNs();
    // At least one click: a throw, the cup's slide and shake, maybe a chain.
    do {
        clickAtRandom(*table, human);
        ++clicks;
        for (std::int16_t seat = 0; table && seat < 4; ++seat) {
            // A moved glass counts as a drink. Glasses are compared once after a click, so a seat
            // that drinks twice during one chain counts once.
            if (table->gaugeLength(seat) != gauges[seat]) {
                gauges[seat] = table->gaugeLength(seat);
                ++drinks;
            }
        }
    } while (table && table->isVisible() &&
             (drinks < minDrinks || msSince(start) < seconds * 1000.0));
    const double wall = msSince(start) / 1000.0;
    std::printf("cpu_fraction %.6f\nseconds %.3f\ndrinks %d\nclicks %d\n",
                (cpuSeconds() - cpu) / wall, wall, drinks, clicks);
    // Deleting a null pointer does nothing, so this also fits a table that is already gone.
    delete table.data();
    return 0;
}

int measurePacing(int count50, int count300, int count1500) {
    Frames frames;
    GlobaleVari vari;
    SystemRandom random;
    std::unique_ptr<GameWindow> table(shownTable(frames, vari, random));
    RealTimeWaiter waiter;
    // Each output line holds the length, the count, the median and 99th percentile of lateness,
    // the number of early returns and the greatest lateness.
    for (const auto& [ms, count] : {std::pair{50, count50}, {300, count300}, {1500, count1500}}) {
        // Besides skipping an unwanted length, this keeps an empty list away from percentile().
        if (count <= 0) {
            continue;
        }
        std::vector<double> overshoot;
        int early = 0;
        for (int i = 0; i < count; ++i) {
            const std::int64_t start = monotonicNs();
            waiter.warten(ms);
            // Negative when the wait came back too soon; such values stay in the list and are also
            // counted as early.
            const double late = msSince(start) - ms;
            overshoot.push_back(late);
            early += late < 0.0 ? 1 : 0;
        }
        std::printf("pacing %d %d %.3f %.3f %d %.3f\n", ms, count, percentile(overshoot, 0.5),
                    percentile(overshoot, 0.99), early, percentile(overshoot, 1.0));
        // Flushed after each length, so a reader at a pipe gets finished lines while the long
        // waits still run.
        std::fflush(stdout);
    }
    return 0;
}

int measureMatchMemory(int matches) {
    GlobaleVari vari;
    SeededRandom random(11);
    std::mt19937 human(1011);
    Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
    navigator.showMenu();
    // After the first match glibc raises its mmap threshold to the size of the pictures it
    // freed, so the next matches' pictures come from the heap and stay resident: a step once,
    // not growth. Growth is measured from the 10th match on.
    const int settledAfter = std::min(10, matches);
    long first = -1;
    long settled = -1;
    std::size_t settledHeap = 0;
    for (int match = 1; match <= matches; ++match) {
        navigator.menu()->lbl_menu_Click(0);
        QPointer<GameWindow> table(navigator.game());
        QCoreApplication::processEvents();
        while (table && table->isVisible()) {
            clickAtRandom(*table, human);
            QCoreApplication::processEvents();
        }
        // processEvents alone does not deliver deferred deletions when no event loop is running,
        // so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // A table still alive here would pile up match after match and show as memory growth, so
        // the run stops instead.
        if (table) {
            throw std::runtime_error("the table of a lost match was not deleted");
        }
        if (match == 1) {
            first = statusKiB("VmRSS");
        }
        if (match == settledAfter) {
            settled = statusKiB("VmRSS");
            // Counts the bytes in live allocations, which tells real growth from freed memory that
            // merely stays resident.
            settledHeap = mallinfo2().uordblks;
        }
    }
    std::printf(
        "rss_first_kib %ld\nrss_settled_kib %ld\nrss_last_kib %ld\n"
        "heap_settled_kib %zu\nheap_last_kib %zu\nsettled_after %d\nmatches %d\n",
        first, settled, statusKiB("VmRSS"), settledHeap / 1024, mallinfo2().uordblks / 1024,
        settledAfter, matches);
    return 0;
}
