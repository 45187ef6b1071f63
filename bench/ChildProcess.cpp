/*
 * Starts a program for the benchmark and reads from it over up to two pipes, one for the probe's
 * lines and one for its standard output. The constructor notes the time and spawns the child;
 * while it runs, probeLine() waits for an event and statusKiB() and cpuSeconds() read its /proc
 * entries. finish() or terminate() then reaps it and sets pid_ to -1, the mark that no child is
 * left. The destructor terminates a child still held. The timed waits count against a deadline
 * from nowNs(), so repeated polls do not stretch them.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// The pointers lead into the given strings, which must stay alive and unchanged while the result
// is used. The null at the end closes the list, as argv and envp require.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// Asks every 5 ms, since waitpid() has no time limit of its own. Even a limit of 0 asks once.
// False means time ran out or waitpid() failed.
bool waitForExit(pid_t pid, int timeoutMs, int& status) {
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return true;
        }
        if (done < 0 || nowNs() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Options& options)
    : name_(argv.front()) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int probePipe[2] = {-1, -1};
    int outputPipe[2] = {-1, -1};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        // Dropped from the inherited environment so that a child gets the probe only when its
        // options ask for it. The lengths 11 and 18 include the equals sign.
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "PLUFFERN_PROBE_FD=", 18) != 0) {
            env.emplace_back(*e);
        }
    }
    if (!options.probe.empty()) {
        // Both ends close themselves when the child's program starts; only the copy made as
        // descriptor 3 stays open there, the number the variable below names.
        if (pipe2(probePipe, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_adddup2(&actions, probePipe[1], 3);
        env.push_back("PLUFFERN_PROBE_FD=3");
        env.push_back("LD_PRELOAD=" + options.probe);
    }
    if (options.captureOutput) {
        if (pipe2(outputPipe, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], 1);
    }
    std::vector<std::string> args = argv;
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    // Taken right before the spawn, so a start-up time includes the creation of the process.
    spawnedNs_ = nowNs();
    const int failed = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (probePipe[1] >= 0) {
        // The parent gives up its writing end: while it held one, reading would not report the end
        // after the child closed its own.
        close(probePipe[1]);
        probeFd_ = probePipe[0];
    }
    if (outputPipe[1] >= 0) {
        close(outputPipe[1]);
        outputFd_ = outputPipe[0];
    }
    // posix_spawnp() returns the error number itself, so the message is made from that and not
    // from errno.
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start " + name_ + ": " + std::strerror(failed));
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        terminate();
    }
    for (int fd : {probeFd_, outputFd_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

// Text after the line stays in buffer for the next call: "a\nb" returns "a" and keeps "b". Gives
// nothing when time runs out or the pipe ends, and an unfinished line then stays in the buffer.
std::optional<std::string> ChildProcess::readLine(int fd, std::string& buffer, int timeoutMs) {
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    for (;;) {
        const std::size_t end = buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return line;
        }
        const std::int64_t left = (deadline - nowNs()) / 1000000;
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            return std::nullopt;
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

// Lines with another first word are dropped for good, so events have to be asked for in the order
// they arrive. The dropped lines use up the same time limit.
std::vector<std::string> ChildProcess::probeLine(const std::string& word, int timeoutMs) {
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    for (;;) {
        const auto left = static_cast<int>((deadline - nowNs()) / 1000000);
        const std::optional<std::string> line =
            left > 0 ? readLine(probeFd_, probeBuffer_, left) : std::nullopt;
        if (!line) {
            throw std::runtime_error(name_ + ": no '" + word + "' from the probe within " +
                                     std::to_string(timeoutMs) + " ms");
        }
        std::istringstream words(*line);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) {
            parts.push_back(w);
        }
        if (!parts.empty() && parts.front() == word) {
            return parts;
        }
    }
}

long ChildProcess::statusKiB(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a longer field name with the same beginning from matching. stol() skips
        // the blanks before the number and stops at the unit.
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

double ChildProcess::cpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's name in parentheses; utime and stime are the 14th and 15th.
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    // Counting starts at 3 because the number and the name, fields 1 and 2, were cut off above.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string ChildProcess::finish(int timeoutMs) {
    std::string output;
    const std::int64_t deadline = nowNs() + std::int64_t{timeoutMs} * 1000000;
    // The output is drained before the wait for the exit: a child that filled the pipe would block
    // in its write and not end.
    if (outputFd_ >= 0) {
        for (;;) {
            const std::int64_t left = (deadline - nowNs()) / 1000000;
            if (left <= 0) {
                break;
            }
            pollfd p{outputFd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) {
                continue;
            }
            char chunk[4096];
            const ssize_t n = read(outputFd_, chunk, sizeof chunk);
            if (n <= 0) {
                break;
            }
            output.append(chunk, static_cast<std::size_t>(n));
        }
    }
    int status = 0;
    const auto left = static_cast<int>(std::max<std::int64_t>(0, (deadline - nowNs()) / 1000000));
    if (!waitForExit(pid_, left, status)) {
        terminate();
        throw std::runtime_error(name_ + " did not end within " + std::to_string(timeoutMs) +
                                 " ms");
    }
    // The child is reaped and its number may be given to another process, so the destructor must
    // not signal it any more.
    pid_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(name_ + " failed (status " + std::to_string(status) + ")");
    }
    return output;
}

void ChildProcess::terminate() {
    if (pid_ <= 0) {
        return;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    // A child that has not ended 5 s after SIGTERM is killed. SIGKILL cannot be caught, so the
    // last wait needs no time limit.
    if (!waitForExit(pid_, 5000, status)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

void runProgram(const std::vector<std::string>& argv) {
    ChildProcess program(argv, {});
    program.finish(10000);
}
