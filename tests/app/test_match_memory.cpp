#include <QtTest>

#include <QPointer>
#include <random>

#include "app/Application.h"
#include "app/Navigator.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "simulation/RandomPlayer.h"
#include "simulation/VirtualTime.h"
#include "support/Windows.h"
#include "ui/controls/Pictures.h"

#if defined(__SANITIZE_ADDRESS__)
#define PLUFFERN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLUFFERN_OWN_ALLOCATOR 1
#endif
#endif

// glibc's allocator tells how much of the heap is in use; the address sanitizer's replaces it.
#if defined(__GLIBC__) && !defined(PLUFFERN_OWN_ALLOCATOR)
#define PLUFFERN_HEAP_IN_USE_KNOWN 1
#include <malloc.h>
#endif

namespace {

#if defined(PLUFFERN_HEAP_IN_USE_KNOWN)
// Bytes the program holds on the heap right now.
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

// One match from the start screen's Start to the defeat line, in virtual time.
void playMatch(Navigator& navigator, std::mt19937& player) {
    navigator.menu()->lbl_menu_Click(0);
    QPointer<GameWindow> table(navigator.game());
    QVERIFY(table);
    for (int click = 0; table && table->isVisible(); ++click) {
        QVERIFY2(click < 10000, "the match does not end");
        clickAtRandom(*table, player);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY2(!table, "the table of a lost match was not deleted");
}
#endif

#if defined(__linux__)
// KiB of the program's own file resident in the mapping that holds `inside`, from
// /proc/self/smaps; -1 if none holds it.
long residentKiBAround(const void* inside) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // A file of /proc tells no size: read to its end, not to the end it announces.
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    const auto address = reinterpret_cast<quintptr>(inside);
    bool holds = false;
    for (const QByteArray& line : lines) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        if (dash > 0 && space > dash) {
            bool beginRead = false;
            bool endRead = false;
            const quintptr begin = line.left(dash).toULongLong(&beginRead, 16);
            const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&endRead, 16);
            holds = beginRead && endRead && begin <= address && address < end;
        } else if (holds && line.startsWith("Rss:")) {
            return line.mid(4).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}
#endif

}  // namespace

// What the program holds over an evening of matches.
class MatchMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        setUpApplication();
    }

    // Decoding a built-in picture reads its bytes out of the program's file; the pages the
    // kernel mapped for them are given back, else every picture read stays resident for good.
    // Code run afterwards maps a few runs of pages back, so the drop is what is measured.
    void builtInPicturesLeaveTheProgramsPagesBehind() {
#if !defined(__linux__)
        QSKIP("the resident pages are read from Linux's /proc");
#else
        const QStringList names = QDir(QStringLiteral(":/images")).entryList();
        QVERIFY(names.size() > 20);
        const QResource any(QStringLiteral(":/images/") + names.first());
        qint64 bytes = 0;
        for (const QString& name : names) {
            QFile file(QStringLiteral(":/images/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes += file.readAll().size();
        }
        const long before = residentKiBAround(any.data());
        QVERIFY2(before >= 0, "no mapping holds the built-in pictures");
        QVERIFY(!Pictures::builtIn(names.first()).isNull());
        const long after = residentKiBAround(any.data());
        QVERIFY2((before - after) * 1024 > bytes / 3,
                 qPrintable(QStringLiteral("%1 KiB resident before a picture is decoded, %2 after, "
                                           "of %3 KiB read")
                                .arg(before)
                                .arg(after)
                                .arg(bytes / 1024)));
#endif
    }

    // Every match opens two new windows with palettes of their own; what the style cached for a
    // closed window would pile up, some 100 KiB a match. Some KiB a match are the heap's own
    // noise on a busy machine.
    void manyMatchesLeaveTheHeapAsTheyFoundIt() {
#if !defined(__GLIBC__)
        QSKIP("the heap in use is read from glibc's allocator");
#elif defined(PLUFFERN_OWN_ALLOCATOR)
        QSKIP("the address sanitizer's allocator keeps its own books");
#else
        GlobaleVari vari;
        SeededRandom random(11);
        std::mt19937 player(1011);
        Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
        navigator.showMenu();
        // The first matches fill what lasts the program's life: fonts, glyphs, the style's
        // own tables, which still grow a little for a while.
        constexpr int warmUp = 20;
        constexpr int measured = 40;
        for (int match = 0; match < warmUp && !QTest::currentTestFailed(); ++match) {
            playMatch(navigator, player);
        }
        const std::size_t before = heapInUse();
        for (int match = 0; match < measured && !QTest::currentTestFailed(); ++match) {
            playMatch(navigator, player);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        const double perMatch =
            (static_cast<double>(heapInUse()) - static_cast<double>(before)) / measured;
        QVERIFY2(perMatch < 8192.0,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes a match").arg(perMatch)));
#endif
    }
};

int main(int argc, char* argv[]) {
    // Hash tables laid out alike in every run grow at the same matches: the figure is the
    // same from run to run.
    qputenv("QT_HASH_SEED", "0");
    QApplication app(argc, argv);
    MatchMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_match_memory.moc"
