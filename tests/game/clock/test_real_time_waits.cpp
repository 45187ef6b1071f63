#include <QtTest>

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <limits>

#include "game/clock/Waiter.h"
#include "ui/ErrorGuard.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The processor time the process has used. Windows' std::clock() counts the wall clock instead.
double cpuSeconds() {
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        qFatal("GetProcessTimes failed");
    }
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<quint64>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime) /
               1e7;  // in units of 100 ns
    };
    return seconds(kernel) + seconds(user);
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

}  // namespace

// The waits of a game in real time, measured on the wall clock: ctest runs them alone, since a
// busy machine wakes a sleeper late.
class RealTimeWaitsTest : public QObject {
    Q_OBJECT

private slots:
    // A wait of 0 or less returns at once and processes nothing.
    void nonPositiveWaitsReturnAtOnce() {
        RealTimeWaiter waiter;
        QObject scope;  // drops the timer with the test's locals
        bool ran = false;
        QTimer::singleShot(0, &scope, [&] { ran = true; });
        waiter.warten(0);
        waiter.warten(-5);
        QVERIFY(!ran);
    }

    // A wait lasts at least its time, keeps events flowing, and sleeps rather than spins.
    void waitsLastTheirTimeProcessEventsAndSleep() {
        RealTimeWaiter waiter;
        QObject scope;
        bool ran = false;
        QTimer::singleShot(10, &scope, [&] { ran = true; });
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = cpuSeconds();
        waiter.warten(300);
        const double cpuUsed = cpuSeconds() - cpuBefore;
        QVERIFY(clock.elapsed() >= 300);
        QVERIFY(ran);
        QVERIFY2(cpuUsed < 0.1, qPrintable(QString::number(cpuUsed)));
    }

    // A long wait is not woken late by the system's slack on sleeps, a thousandth of their
    // length. The least of three overshoots: a busy machine only adds to them. Windows' precise
    // timers count whole milliseconds, and each of a wait's two sleeps (the long one and the
    // rest) may end up to one of them late.
    void longWaitsEndOnTime() {
#ifdef Q_OS_WIN
        constexpr qint64 timerSteps = 2 * 1000000;
#else
        constexpr qint64 timerSteps = 0;
#endif
        RealTimeWaiter waiter;
        qint64 least = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer clock;
            clock.start();
            waiter.warten(1000);
            const qint64 overshoot = clock.nsecsElapsed() - 1000000000;
            QVERIFY2(overshoot >= 0, qPrintable(QString::number(overshoot)));
            least = std::min(least, overshoot);
        }
        QVERIFY2(least < 900000 + timerSteps, qPrintable(QStringLiteral("%1 ns late").arg(least)));
    }

    // Tick differences are unsigned: a wait across the wrap of the count is as long as any.
    void waitsAcrossTheTickWrapLastAsLong() {
        const TickSource real = monotonicTicks();
        const quint32 offset = 0xFFFFFFFFu - real() - 20;  // wraps 20 ms into the wait
        RealTimeWaiter waiter([&] { return real() + offset; });
        QElapsedTimer clock;
        clock.start();
        waiter.warten(100);
        QVERIFY(clock.elapsed() >= 100);
        QVERIFY(clock.elapsed() < 1000);
    }

    // A tick that is through before the monotonic clock (read apart on a busy machine, or
    // counted elsewhere) neither ends the wait early nor stalls it.
    void waitsWithTheTickAheadLastTheirTime() {
        const TickSource real = monotonicTicks();
        int reads = 0;
        RealTimeWaiter waiter([&] { return real() + (reads++ == 0 ? 0u : 1000u); });
        QObject scope;
        QTimer::singleShot(2000, &scope, [&] { waiter.abandon(); });
        QElapsedTimer clock;
        clock.start();
        bool ended = false;
        try {
            waiter.warten(100);
            ended = true;
        } catch (const Abandoned&) {
        }
        QVERIFY2(ended, "the wait stalled until abandoned");
        QVERIFY(clock.elapsed() >= 100);
    }

    // Abandoning ends the running wait at once, and every later wait refuses to run.
    void abandoningEndsTheRunningWait() {
        RealTimeWaiter waiter;
        QObject scope;
        QTimer::singleShot(20, &scope, [&] { waiter.abandon(); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY_THROWS_EXCEPTION(Abandoned, waiter.warten(5000));
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY_THROWS_EXCEPTION(Abandoned, waiter.warten(10));
    }
};

QTEST_MAIN(RealTimeWaitsTest)
#include "test_real_time_waits.moc"
