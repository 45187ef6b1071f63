#include "ui/ErrorGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace {

FatalReporter& currentReporter() {
    static FatalReporter reporter;
    return reporter;
}

}  // namespace

void setFatalReporter(FatalReporter reporter) {
    currentReporter() = std::move(reporter);
}

void reportFatal(const QString& message) {
    if (currentReporter()) {
        currentReporter()(message);
        return;
    }
    // With stderr gone the message box still tells the player.
    static_cast<void>(std::fprintf(stderr, "pluffern: %s\n", message.toLocal8Bit().constData()));
    static_cast<void>(std::fflush(stderr));
    QMessageBox::critical(nullptr, QStringLiteral("Pluffern"), message);
    // Ends at once: the handler that failed must not carry on, nor any sequence around it.
    std::_Exit(EXIT_FAILURE);
}
