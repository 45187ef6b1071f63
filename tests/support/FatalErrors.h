#pragma once

#include <QString>
#include <QStringList>

#include "ui/ErrorGuard.h"

// Catches what would end the program with an error report, for as long as it lives.
struct FatalErrors {
    FatalErrors() {
        setFatalReporter([this](const QString& message) { messages << message; });
    }
    ~FatalErrors() { setFatalReporter(nullptr); }
    FatalErrors(const FatalErrors&) = delete;
    FatalErrors& operator=(const FatalErrors&) = delete;

    QStringList messages;
};
