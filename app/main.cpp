#include <QApplication>

#include "app/Application.h"
#include "app/FontConfigWarmUp.h"
#include "app/Navigator.h"
#include "game/clock/Waiter.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"
#include "ui/ErrorGuard.h"

int main(int argc, char* argv[]) {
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
