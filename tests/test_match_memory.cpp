#include <QtTest>

#include <QPointer>
#include <random>

#include "app/Application.h"
#include "app/Navigator.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "support/RandomPlayer.h"
#include "support/VirtualTime.h"
#include "support/Windows.h"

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

}  // namespace

// What the program holds over an evening of matches.
class MatchMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        setUpApplication();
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
