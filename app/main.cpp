#include <QApplication>

#include "app/Application.h"
#include "app/FontConfigWarmUp.h"
#include "app/Navigator.h"
#include "game/clock/Waiter.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"
#include "ui/ErrorGuard.h"

int main(int argc, char* argv[]) {
#if defined(__MINGW32__)
    // MinGW frees a thread's emulated thread-local storage before its thread_local destructors
    // run: the stack Qt keeps per thread for compiled regular expressions would be freed from
    // freed memory as a helper thread ends. Interpreted, they need none.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
    nameForTheWindowSystem();
    launchNoSessionBus();
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.finish();
    setUpApplication();

    SystemRandom random;
    Navigator navigator(globale_vari, random, [] { return std::make_unique<RealTimeWaiter>(); });
    guarded([&] { navigator.showMenu(); });
    return QApplication::exec();
}
