#include "game/clock/Waiter.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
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
    // Set after the tick is read: once it has expired, the tick has run the whole wait too.
    const QDeadlineTimer end(std::chrono::milliseconds(ms), Qt::PreciseTimer);
    for (;;) {
        const quint32 elapsed = ticks_() - start;
        const qint64 leftNs = end.remainingTimeNSecs();  // 0 once expired
        if (elapsed >= duration && leftNs == 0) {
            return;
        }
        // Either clock may be through before the other.
        const qint64 ticksLeft = elapsed < duration ? qint64{duration - elapsed} : 0;
        const qint64 left = std::max(ticksLeft, (leftNs + 999999) / 1000000);
        // The system may wake a sleep late by a thousandth of its length, 1.5 ms of a 1500 ms
        // line: a long wait sleeps to just before its end and then for the rest.
        const qint64 margin = left / 1000 + 1;
        const qint64 interval = left > 2 * margin ? left - margin : left;
        QEventLoop loop;
        QTimer deadline;
        bool due = false;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            due = true;
            loop.quit();
        });
        deadline.start(static_cast<int>(interval));
        loops_.push_back(&loop);
        loop.exec();
        loops_.pop_back();
        if (!due || isAbandoned()) {
            // Woken before its time, or closed in the pass its deadline came: the table was
            // closed or the program is quitting. No further loop may start: entering one drops
            // the quit that closing the last window posted.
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
