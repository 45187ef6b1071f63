#pragma once

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <vector>

class QEventLoop;

// The one timed wait all pacing of the table comes from. Tests put a virtual clock in its place.
class Waiter {
public:
    virtual ~Waiter() = default;

    // Returns once at least ms milliseconds have passed; meanwhile the windows go on painting
    // and taking input. 0 or less returns at once without processing anything. Once abandoned,
    // every wait, the running one included, throws Abandoned.
    void warten(std::int32_t ms);

    // The table is gone: the running wait returns and the sequence around it is abandoned.
    void abandon();
    bool isAbandoned() const { return abandoned_; }

protected:
    virtual void waitFor(std::int32_t ms) = 0;
    virtual void interrupt() {}

private:
    bool abandoned_ = false;
};

// Milliseconds since some fixed moment, as a 32-bit count that wraps like the system's tick.
using TickSource = std::function<quint32()>;
TickSource monotonicTicks();

// Waits in real time. It sleeps in a nested event loop until its deadline or the next event,
// so a match never keeps a core busy, and returns once both the tick and the monotonic clock
// have run the whole time: never early, and late by well under a millisecond. Differences of
// ticks are taken unsigned: a wait that spans the wrap of the count lasts as long as any other.
class RealTimeWaiter final : public Waiter {
public:
    explicit RealTimeWaiter(TickSource ticks = monotonicTicks());

protected:
    void waitFor(std::int32_t ms) override;
    void interrupt() override;

private:
    TickSource ticks_;
    std::vector<QEventLoop*> loops_;  // the waits running, innermost last
};
