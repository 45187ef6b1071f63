#include <QApplication>
#include <QIcon>

#include "app/Navigator.h"
#include "game/speech/Warten.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"
#include "ui/ErrorGuard.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pluffern"));

    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/images/icon_%1.png").arg(size));
    }
    QApplication::setWindowIcon(icon);

    SystemRandom random;
    Navigator navigator(globale_vari, random, [] { return std::make_unique<RealTimeWaiter>(); });
    guarded([&] { navigator.showMenu(); });
    return app.exec();
}
