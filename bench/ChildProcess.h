#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A program the benchmark starts and watches: optionally with the frame probe preloaded, whose
// lines it reads, and its standard output captured. Linux only, like the benchmark.
class ChildProcess {
public:
    struct Options {
        std::string probe;  // path of the probe library to preload, or empty
        bool captureOutput = false;
    };

    ChildProcess(const std::vector<std::string>& argv, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The monotonic clock in nanoseconds just before the process was spawned.
    std::int64_t spawnedNs() const { return spawnedNs_; }
    pid_t pid() const { return pid_; }

    // The next line from the probe whose first word is word; throws after timeoutMs.
    std::vector<std::string> probeLine(const std::string& word, int timeoutMs);

    // A field of /proc/<pid>/status in KiB (VmRSS, VmHWM), or -1.
    long statusKiB(const std::string& field) const;
    // User and system CPU seconds used so far.
    double cpuSeconds() const;

    // Waits for the end and gives the whole standard output; throws unless the exit status is 0
    // or the process does not end within timeoutMs.
    std::string finish(int timeoutMs);
    // Ends the process with SIGTERM and reaps it.
    void terminate();

private:
    std::optional<std::string> readLine(int fd, std::string& buffer, int timeoutMs);

    pid_t pid_ = -1;
    int probeFd_ = -1;
    int outputFd_ = -1;
    std::string probeBuffer_;
    std::int64_t spawnedNs_ = 0;
    std::string name_;
};

// Runs a program to its end (xdotool, say) and throws unless it succeeds.
void runProgram(const std::vector<std::string>& argv);

std::int64_t nowNs();
