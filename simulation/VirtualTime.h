#pragma once

#include <cstdint>
#include <functional>

#include "game/clock/Waiter.h"

// A Waiter for tests: a wait sleeps not at all, it only moves a virtual millisecond clock on.
// Processes no events, so a whole match runs in milliseconds.
//
// The observer is called at the start of every wait, before the clock moves, with the virtual
// time at that moment and the wait's length: what the table shows then is what a player sees
// for those ms. It may close the window; the wait then ends abandoned like a real one.
//
//     auto time = std::make_unique<VirtualTime>();
//     VirtualTime& clock = *time;  // valid as long as the window that owns it
//     GameWindow table(vari, random, std::move(time));
//     clock.setObserver([&](std::int64_t at, std::int32_t ms) { shots.push_back(...); });
class VirtualTime final : public Waiter {
public:
    using Observer = std::function<void(std::int64_t at, std::int32_t ms)>;

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // Milliseconds waited so far.
    std::int64_t now() const { return now_; }
    // Waits of more than 0 ms so far (shorter ones return before they reach the clock).
    int waits() const { return waits_; }

protected:
    void waitFor(std::int32_t ms) override {
        ++waits_;
        if (observer_) {
            observer_(now_, ms);
        }
        if (!isAbandoned()) {
            now_ += ms;
        }
    }

private:
    Observer observer_;
    std::int64_t now_ = 0;
    int waits_ = 0;
};
