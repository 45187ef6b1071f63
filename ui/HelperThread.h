#pragma once

#include <functional>
#include <thread>

// A helper thread is a head start, never a condition: where none can be started (no threads or
// no memory left), the caller does the work itself.
using ThreadStarter = std::function<std::thread(std::function<void()> work)>;

// Starts a std::thread; the starter the game uses. Tests put one in its place that fails.
std::thread startThread(std::function<void()> work);

// The work on a thread of its own, or, where `start` cannot start one, a thread that is not
// joinable and the work not done.
std::thread startHelper(const ThreadStarter& start, std::function<void()> work);
