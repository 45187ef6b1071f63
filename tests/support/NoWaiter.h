#pragma once

#include "game/clock/Waiter.h"

// A wait that takes no time at all, for windows whose waits don't matter to the test.
class NoWaiter final : public Waiter {
protected:
    void waitFor(std::int32_t) override {}
};
