// The in-process half of the benchmark; pluffern_bench runs it under the same X server.
// Usage: bench_inprocess menu | table | fonts | waits <s> | busy <s> | chain <s> <drinks> <seed> |
//        pacing <n50> <n300> <n1500> | matches <n>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/Application.h"
#include "app/FontConfigWarmUp.h"
#include "bench/FirstFrame.h"
#include "bench/InProcessMeasures.h"

int main(int argc, char* argv[]) {
    // The clock starts before QApplication is built. Two spans come out of it: applied - start
    // covers the application with the font warm-up, whose finish() is waited for inside it, and
    // setUp - applied covers setUpApplication() alone. Only the menu mode reports them.
    const std::int64_t start = monotonicNs();
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.finish();
    const std::int64_t applied = monotonicNs();
    setUpApplication();
    const std::int64_t setUp = monotonicNs();
    // Index 2 is the first value after the mode. With "chain 20 3", arg(2) is 20, arg(3) is 3 and
    // arg(4) falls back to 7. Text that is not a number gives 0.
    const auto arg = [&](int i, double fallback) {
        return argc > i ? std::atof(argv[i]) : fallback;
    };
    // Keeps strcmp from getting a null pointer when no mode is given.
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "menu") == 0) {
        return measureMenuCreation(applied - start, setUp - applied);
    }
    if (std::strcmp(mode, "table") == 0) {
        return measureTableCreation();
    }
    if (std::strcmp(mode, "fonts") == 0) {
        return measureTableFonts();
    }
    // Both modes run the same measurement and differ only in the waiter used.
    if (std::strcmp(mode, "waits") == 0 || std::strcmp(mode, "busy") == 0) {
        return measureWaitCpu(arg(2, 10.0), std::strcmp(mode, "busy") == 0);
    }
    if (std::strcmp(mode, "chain") == 0) {
        return measureChainCpu(arg(2, 10.0), static_cast<int>(arg(3, 1)),
                               static_cast<int>(arg(4, 7)));
    }
    // With the fallback of 200 waits each, this takes at least 200 * (50 + 300 + 1500) ms, about
    // 370 s.
    if (std::strcmp(mode, "pacing") == 0) {
        return measurePacing(static_cast<int>(arg(2, 200)), static_cast<int>(arg(3, 200)),
                             static_cast<int>(arg(4, 200)));
    }
    if (std::strcmp(mode, "matches") == 0) {
        return measureMatchMemory(static_cast<int>(arg(2, 100)));
    }
    std::fprintf(stderr, "usage: %s menu|table|fonts|waits|busy|chain|pacing|matches ...\n",
                 argv[0]);
    return 2;
}
