/*
 * Blocks the caller for a given time while a nested event loop goes on handling events. abandon
 * sets a flag and quits the running loops, and warten turns that flag into an Abandoned exception.
 */
#include "game/speech/Warten.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "ui/ErrorGuard.h"

void Waiter::warten(std::int32_t ms) {
    if (abandoned_) {
        throw Abandoned{};
    }
    if (ms <= 0) {
        return;
    }
    waitFor(ms);
    // waitFor also returns normally when it was interrupted; only the flag tells the two cases
    // apart.
    if (abandoned_) {
        throw Abandoned{};
    }
}

void Waiter::abandon() {
    if (!abandoned_) {
        abandoned_ = true;
        interrupt();
    }
}

TickSource monotonicTicks() {
    return [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<quint32>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
}

RealTimeWaiter::RealTimeWaiter(TickSource ticks) : ticks_(std::move(ticks)) {}

void RealTimeWaiter::waitFor(std::int32_t ms) {
    const auto duration = static_cast<quint32>(ms);
    const quint32 start = ticks_();
    for (;;) {
        // Unsigned subtraction survives the wrap: start 4294967290 and a tick of 10 give 16.
        const quint32 elapsed = ticks_() - start;
        if (elapsed >= duration) {
            return;
        }
        QEventLoop loop;
        QTimer deadline;
        bool due = false;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            due = true;
            loop.quit();
        });
        deadline.start(static_cast<int>(duration - elapsed));
        loops_.push_back(&loop);
        loop.exec();
        // The loop is a local object, so its pointer must leave the list before this pass ends.
        loops_.pop_back();
        if (!due) {
            // Woken before its time: the table was closed or the program is quitting.
            abandon();
            return;
        }
    }
}

void RealTimeWaiter::interrupt() {
    for (QEventLoop* loop : loops_) {
        loop->quit();
    }
}
