#include "app/FontConfigWarmUp.h"

#if defined(PLUFFERN_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#if defined(__linux__)
#include <sched.h>
#endif
#endif

#if defined(PLUFFERN_FONTCONFIG) && defined(__linux__)

namespace {

// Every core the process may run on but the calling thread's; none where that is the only one.
cpu_set_t otherCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof cores, &cores) != 0) {
        CPU_ZERO(&cores);
        return cores;
    }
    CPU_CLR(current, &cores);
    return cores;
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp(const ThreadStarter& start) {
    // Started on the main thread's core, the two would take turns there for milliseconds
    // before the scheduler moves one; on a single core the warm-up could only take turns.
    const cpu_set_t others = otherCores();
    if (CPU_COUNT(&others) == 0) {
        return;
    }
    // Parsing the configuration and mapping the font caches takes milliseconds; Qt then finds
    // it read. fontconfig sets its configuration up atomically, from whichever thread. Without
    // a thread Qt reads it when it first needs it.
    thread_ = startHelper(start, [others] {
        sched_setaffinity(0, sizeof others, &others);
        FcInit();
    });
}

#elif defined(PLUFFERN_FONTCONFIG)

FontConfigWarmUp::FontConfigWarmUp(const ThreadStarter& start)
    : thread_(startHelper(start, [] { FcInit(); })) {}

#else

FontConfigWarmUp::FontConfigWarmUp(const ThreadStarter& /*start*/) {}

#endif

FontConfigWarmUp::~FontConfigWarmUp() {
    finish();
}

void FontConfigWarmUp::finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
