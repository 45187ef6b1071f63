/*
 * Runs a replaceable thread starter and turns a system_error or bad_alloc into an empty
 * std::thread, so joinable() tells whether it started.
 */
#include "ui/HelperThread.h"

#include <new>
#include <system_error>
#include <utility>

std::thread startThread(std::function<void()> work) {
    return std::thread(std::move(work));
}

std::thread startHelper(const ThreadStarter& start, std::function<void()> work) {
    try {
        return start(std::move(work));
    } catch (const std::system_error&) {
        return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
}
