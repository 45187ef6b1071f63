// Preloaded into a Qt Widgets program (LD_PRELOAD), it writes to the file descriptor named by
// PLUFFERN_PROBE_FD one line per event, with the monotonic clock in nanoseconds:
//   frame <ns> <class> <x> <y>   a screen's first frame is painted and flushed to the screen;
//                                its class and its top-left corner on the screen
//   click <ns>                   a left button's release reached a window
// With PLUFFERN_PROBE_QUIT set, the program ends at its first frame, for profiling its start-up
// alone (perf stat, perf record).
// The program is not changed: the probe hooks into QCoreApplication's start-up.

#include <unistd.h>
#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "bench/FirstFrame.h"

namespace {

void writeLine(int fd, std::string line) {
    line += '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            return;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

void installProbe() {
    const char* fdName = std::getenv("PLUFFERN_PROBE_FD");
    const bool quit = std::getenv("PLUFFERN_PROBE_QUIT") != nullptr;
    if (!fdName && !quit) {
        return;
    }
    const int fd = fdName ? std::atoi(fdName) : -1;
    auto* probe = new FirstFrame(
        [fd, quit](QWidget& window, std::int64_t ns) {
            if (fd >= 0) {
                const QPoint corner = window.mapToGlobal(QPoint(0, 0));
                writeLine(fd, "frame " + std::to_string(ns) + " " +
                                  window.metaObject()->className() + " " +
                                  std::to_string(corner.x()) + " " + std::to_string(corner.y()));
            }
            if (quit) {
                std::_Exit(0);
            }
        },
        [fd](std::int64_t ns) { writeLine(fd, "click " + std::to_string(ns)); });
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
