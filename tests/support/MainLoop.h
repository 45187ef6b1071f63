#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

// Runs the program's main loop until something ends it; a loop that keeps running fails.
inline int runMainLoop() {
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    return QCoreApplication::exec();
}
