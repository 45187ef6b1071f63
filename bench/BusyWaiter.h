#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include "game/clock/Waiter.h"

// The naive timed wait the game's own is measured against: it processes events and reads the
// clock in a loop until the time is up, keeping a core busy all the while.
class BusyWaiter final : public Waiter {
protected:
    void waitFor(std::int32_t ms) override {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            QCoreApplication::processEvents();
        }
    }
};
