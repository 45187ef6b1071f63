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
    std::fprintf(stderr, "pluffern: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("Pluffern"), message);
    // Ends at once: the handler that failed must not carry on, nor any sequence around it.
    std::_Exit(EXIT_FAILURE);
}
