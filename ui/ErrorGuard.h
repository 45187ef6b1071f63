#pragma once

#include <QString>
#include <exception>
#include <functional>

// Thrown to abandon a running sequence quietly, e.g. when its window is closed mid-wait.
// It is no error: the guard lets it end the handler and reports nothing.
struct Abandoned {};

// Reports a fatal error: a message box with the text, the same on stderr, and the program ends
// with a non-zero status. Tests may put their own reporter in place; nullptr restores the real one.
using FatalReporter = std::function<void(const QString& message)>;
void setFatalReporter(FatalReporter reporter);
void reportFatal(const QString& message);

// Runs one event handler's work. No exception leaves it: Qt's event loop never sees one.
template <class Work>
void guarded(Work&& work) noexcept {
    try {
        work();
    } catch (const Abandoned&) {
    } catch (const std::exception& error) {
        reportFatal(QString::fromUtf8(error.what()));
    } catch (...) {
        reportFatal(QStringLiteral("Unbekannter Fehler"));
    }
}
