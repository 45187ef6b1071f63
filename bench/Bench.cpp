// The benchmark of the whole program, run under an X server (bench/run.sh starts one):
//   pluffern_bench           every figure in full (the 1500 ms waits alone take 5 minutes)
//   pluffern_bench --quick   fewer of the long waits, about 3 minutes
//   pluffern_bench --smoke   a few seconds: checks that every measurement runs, judges nothing
// Each figure stands beside its reference, measured in the same run, and its goal. The exit
// status is 0 when every goal is met, 1 when one is missed, 2 when a measurement failed.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/ChildProcess.h"

namespace {

// How much one mode measures. The three plans below fill this by position, so a field added or
// moved here has to be matched in each of them.
struct Plan {
    const char* name;
    int launches;        // start-up and start-to-table runs of each program
    int creations;       // in-process runs of the table's creation
    double waitSeconds;  // pure waits and the busy reference
    double chainSeconds;
    // How many waits of 50, 300 and 1500 ms are timed: 200 of the longest take 300 s, the quick
    // plan's 10 take 15 s.
    int pacing50, pacing300, pacing1500;
    int chainDrinks;
    int chainSeed;  // the match the chains are played from
    int matches;
    int roundSeconds;  // how long the round of the memory run plays
};

// One start differs from the next by a tenth and more: the median of fewer starts moves by
// more than the margin the start-up is judged by.
constexpr Plan fullPlan{"full", 31, 15, 10.0, 10.0, 200, 200, 200, 1, 7, 100, 20};
constexpr Plan quickPlan{"quick", 21, 10, 10.0, 10.0, 200, 50, 10, 1, 7, 100, 15};
// run() knows this plan by its address, not its values: a copy of it would be judged.
constexpr Plan smokePlan{"smoke", 1, 1, 0.5, 0.5, 3, 2, 1, 0, 1, 2, 1};

// Where the Start entry and the "würfeln" and "aussagen" buttons lie in their windows, in
// pixels at scale 1.
constexpr int startX = 52, startY = 88;
constexpr int wuerfelnX = 278, aussagenX = 206, buttonY = 476;

// Both are set in main() before run(), and the measuring functions read them.
std::filesystem::path binDir;
std::string probe;

std::string bin(const char* name) {
    return (binDir / name).string();
}

double ms(std::int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Sorts a copy, so the caller's order stays. An even count takes the mean of the two middle
// values: 1, 2, 4, 9 gives (2 + 4) / 2 = 3. The vector must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The scale the windows are drawn at (QT_SCALE_FACTOR), which the places clicked follow.
double scale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor && *factor ? std::atof(factor) : 1.0;
}

// Clicks at `dx`, `dy` of the window's design pixels from the window's corner at `x`, `y`.
void click(int x, int y, int dx, int dy) {
    const auto at = [](int corner, int offset) {
        return std::to_string(corner + static_cast<int>(offset * scale()));
    };
    runProgram({"xdotool", "mousemove", at(x, dx), at(y, dy), "click", "1"});
}

// "key value" lines of an in-process measurement.
std::map<std::string, std::vector<double>> inProcess(const std::vector<std::string>& args,
                                                     int timeoutMs) {
    std::vector<std::string> argv{bin("bench_inprocess")};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess child(argv, {.probe = {}, .captureOutput = true});
    // finish() returns only after the process has ended with status 0, so a crashed measurement
    // throws here and its partial figures are not used.
    std::istringstream lines(child.finish(timeoutMs));
    std::map<std::string, std::vector<double>> values;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // Reading stops at the first word that is no number. Lines that repeat a key add to the
        // same list in order, and a key without numbers gets no entry.
        for (double v; words >> v;) {
            values[key].push_back(v);
        }
    }
    return values;
}

// Gives the key's first number. A missing key throws, which main() turns into exit status 2, so a
// lost figure cannot pass for a zero.
double value(const std::map<std::string, std::vector<double>>& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end() || found->second.empty()) {
        throw std::runtime_error("the in-process measurement gave no " + key);
    }
    return found->second.front();
}

// An in-process measurement run again in a fresh process each time: the median of each key, in
// the form value() reads.
std::map<std::string, std::vector<double>> medians(const std::vector<std::string>& args, int runs) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < runs; ++i) {
        for (const auto& [key, values] : inProcess(args, 30000)) {
            // Only the first number of each key counts. front() is valid because inProcess() makes
            // no entry without a number.
            all[key].push_back(values.front());
        }
    }
    for (auto& [key, values] : all) {
        // A key that some runs left out has fewer values than runs, and its median would rest on a
        // smaller sample unnoticed. A key missing from all of them is caught later, by value().
        if (values.size() != static_cast<std::size_t>(runs)) {
            throw std::runtime_error("the in-process measurement gave no " + key + " in a run");
        }
        values = {median(values)};
    }
    return all;
}

// Prints the figures and counts the missed goals, which decide the exit status. With judge off,
// the goals are still printed but none is counted.
struct Report {
    bool judge = true;
    int missed = 0;

    void title(const std::string& text) { std::printf("\n%s\n", text.c_str()); }

    // One figure with what it is measured against and its goal: the figure passes when it is at
    // most the limit.
    void line(const std::string& figure, const std::string& shown, const std::string& against,
              const std::string& goal, double measured, double limit) {
        const char* verdict = "";
        // An empty goal marks a figure for information: its verdict stays blank and its measured
        // and limit are not looked at, which is why info() can pass zeros.
        if (!goal.empty()) {
            // A figure equal to its limit passes. A ratio that is not a number, such as 0 / 0,
            // compares false and counts as missed.
            const bool pass = measured <= limit;
            verdict = !judge ? "(smoke)" : pass ? "PASS" : "MISS";
            missed += judge && !pass ? 1 : 0;
        }
        std::printf("  %-34s %-12s %-34s %-14s %s\n", figure.c_str(), shown.c_str(),
                    against.c_str(), goal.c_str(), verdict);
    }
    void info(const std::string& figure, const std::string& shown,
              const std::string& against = "") {
        line(figure, shown, against, "", 0, 0);
    }
};

// The format must hold a single conversion for a double, so texts with two numbers are joined from
// two calls. Text past 63 characters is cut off.
std::string fmt(const char* format, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

// One entry per run: times in milliseconds, and the peak resident sets of the two reference
// windows. The game's own peak comes from matchPeak(), which plays a round as well.
struct Launches {
    std::vector<double> game, bare, text, table;
    std::vector<double> bareKiB, textKiB;
};

// Starts the program and gives the time to its first painted frame; leaves it running.
double startUp(ChildProcess& child, std::vector<std::string>* frame = nullptr) {
    // The line's second word is a time in nanoseconds. It must come from the same clock as
    // spawnedNs(), or the difference below means nothing.
    const std::vector<std::string> line = child.probeLine("frame", 20000);
    if (frame) {
        *frame = line;
    }
    return ms(std::stoll(line.at(1)) - child.spawnedNs());
}

Launches launch(const Plan& plan) {
    Launches result;
    for (int run = 0; run < plan.launches; ++run) {
        // Taken in turn, so that a busy moment of the machine falls on all three alike.
        {
            ChildProcess game({bin("pluffern")}, {.probe = probe, .captureOutput = false});
            std::vector<std::string> frame;
            result.game.push_back(startUp(game, &frame));
            sleepMs(300);
            click(std::stoi(frame.at(3)), std::stoi(frame.at(4)), startX, startY);
            const std::int64_t clicked = std::stoll(game.probeLine("click", 10000).at(1));
            const std::vector<std::string> table = game.probeLine("frame", 10000);
            if (table.at(2) != "GameWindow") {
                throw std::runtime_error("the Start click painted " + table.at(2));
            }
            result.table.push_back(ms(std::stoll(table.at(1)) - clicked));
        }
        for (const char* kind : {"bare", "text"}) {
            ChildProcess reference({bin("bench_reference"), kind},
                                   {.probe = probe, .captureOutput = false});
            const double t = startUp(reference);
            sleepMs(300);
            const long kib = reference.statusKiB("VmHWM");
            (std::strcmp(kind, "bare") == 0 ? result.bare : result.text).push_back(t);
            (std::strcmp(kind, "bare") == 0 ? result.bareKiB : result.textKiB).push_back(kib);
        }
    }
    return result;
}

// The game's peak resident set over the start screen, the table and one round played.
long matchPeak(const Plan& plan) {
    ChildProcess game({bin("pluffern")}, {.probe = probe, .captureOutput = false});
    std::vector<std::string> frame;
    startUp(game, &frame);
    const int x = std::stoi(frame.at(3));
    const int y = std::stoi(frame.at(4));
    sleepMs(300);
    click(x, y, startX, startY);
    game.probeLine("frame", 10000);
    sleepMs(300);
    click(x, y, wuerfelnX, buttonY);
    // The throw, the cup's slide and shake; then "aussagen", if the throw allows it, sets off
    // the opponents' chain.
    sleepMs(std::min(4000, plan.roundSeconds * 1000));
    click(x, y, aussagenX, buttonY);
    sleepMs(plan.roundSeconds * 1000);
    return game.statusKiB("VmHWM");
}

// Takes the measurements one after the other and prints each section as its figures come in.
// Returns 0 or 1 by the goals; a measurement that fails throws past it to main().
int run(const Plan& plan) {
    Report report;
    report.judge = &plan != &smokePlan;
    std::printf("Pluffern benchmark, %s mode; %ld cores online\n", plan.name,
                sysconf(_SC_NPROCESSORS_ONLN));
    if (!report.judge) {
        std::printf("(smoke: too few runs to judge; only checks that every measurement runs)\n");
    }

    // These launches feed three sections: the start-up, the start to the table and the references
    // of the memory section.
    const Launches l = launch(plan);
    const double game = median(l.game), bare = median(l.bare), text = median(l.text);
    report.title("Start-up: process start to the start screen's first painted frame, median of " +
                 std::to_string(plan.launches));
    report.info("bare window (reference)", fmt("%.1f ms", bare));
    report.info("label + line edit (text floor)", fmt("%.1f ms", text));
    // Judged as a ratio, so the goal moves with the machine's speed: at a text floor of 200 ms the
    // start screen may take 220 ms. The bare window is shown but not judged.
    report.line("Pluffern start screen", fmt("%.1f ms", game),
                fmt("%.2f x bare, ", game / bare) + fmt("%.2f x text floor", game / text),
                "<= 1.10 x text", game / text, 1.10);

    const auto menu = medians({"menu"}, plan.creations);
    std::printf("  in-process, fresh process each, median of %d:\n", plan.creations);
    report.info("  QApplication + fontconfig read", fmt("%.1f ms", value(menu, "application_ms")));
    report.info("  set-up: font, icon after frame", fmt("%.1f ms", value(menu, "setup_ms")));
    report.info("  start screen's creation", fmt("%.1f ms", value(menu, "menu_creation_ms")));
    report.info("  show to first painted frame", fmt("%.1f ms", value(menu, "menu_paint_ms")));

    const double table = median(l.table);
    report.title(
        "Start to table: click on \"Start\" to the table's first painted frame, "
        "median of " +
        std::to_string(plan.launches));
    // Unlike the start-up, this goal is a fixed time, so a slower machine can miss it. The minimum
    // and maximum show how far the single runs lie apart.
    report.line("Pluffern, painted", fmt("%.1f ms", table),
                fmt("min %.1f, ", *std::min_element(l.table.begin(), l.table.end())) +
                    fmt("max %.1f ms", *std::max_element(l.table.begin(), l.table.end())),
                "<= 50 ms", table, 50.0);

    const auto tableParts = medians({"table"}, plan.creations);
    // The fonts get processes apart from the table's: one that had already built a table would no
    // longer show their first use.
    const auto fonts = medians({"fonts"}, plan.creations);
    std::printf("  in-process, fresh process each, median of %d:\n", plan.creations);
    report.info("  creation step (new GameWindow)",
                fmt("%.1f ms", value(tableParts, "creation_ms")), "incl. reading its pictures");
    report.info("  its pictures, read once more", fmt("%.1f ms", value(tableParts, "pictures_ms")),
                "8 built in + the glass from gfx/");
    report.info("  its fonts, first use", fmt("%.1f ms", value(fonts, "fonts_ms")),
                "measured and drawn");
    report.info("  show to first painted frame", fmt("%.1f ms", value(tableParts, "paint_ms")));

    report.title("CPU while waiting, fraction of one core");
    // The busy wait is the yardstick for both figures below, measured for as long as the pure
    // waits.
    const double busy =
        value(inProcess({"busy", std::to_string(plan.waitSeconds)}, 120000), "cpu_fraction");
    const auto waits = inProcess({"waits", std::to_string(plan.waitSeconds)}, 120000);
    const auto chain = inProcess({"chain", std::to_string(plan.chainSeconds),
                                  std::to_string(plan.chainDrinks), std::to_string(plan.chainSeed)},
                                 300000);
    report.info("busy-loop wait (reference)", fmt("%.1f %%", 100 * busy),
                fmt("over %.1f s", plan.waitSeconds));
    const double pure = value(waits, "cpu_fraction");
    // Goal and limit are in percent while the measurement gives a fraction: 0.002 is shown as
    // 0.200 % and passes the limit of 0.5.
    report.line(fmt("pure waits, table shown, %.1f s", value(waits, "seconds")),
                fmt("%.3f %%", 100 * pure), fmt("%.4f x busy loop", pure / busy), "<= 0.5 %",
                100 * pure, 0.5);
    const double played = value(chain, "cpu_fraction");
    report.line(
        fmt("opponents' chains, %.1f s", value(chain, "seconds")), fmt("%.3f %%", 100 * played),
        fmt("%.0f drinks, ", value(chain, "drinks")) + fmt("%.4f x busy loop", played / busy),
        "<= 1 %", 100 * played, 1.0);

    report.title("Pacing: how much later than asked warten returns, in ms");
    // The time limit has to exceed the waits themselves: the full plan asks for 200 * (50 + 300 +
    // 1500) ms = 370 s, within the 600 s allowed here.
    const auto pacing = inProcess({"pacing", std::to_string(plan.pacing50),
                                   std::to_string(plan.pacing300), std::to_string(plan.pacing1500)},
                                  600000);
    const auto found = pacing.find("pacing");
    // Three lengths with six numbers each make 18. Checking the count first keeps the indexing
    // below within the list.
    if (found == pacing.end() || found->second.size() != 18) {
        throw std::runtime_error("the pacing measurement gave no figures for all three lengths");
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // The lengths follow one another in the list: for i = 1 this points at number 6, and p[0]
        // to p[5] are numbers 6 to 11.
        const double* p = &found->second[6 * i];  // ms, count, median, p99, early, max
        const std::string name = fmt("warten(%.0f), ", p[0]) + fmt("%.0f waits", p[1]);
        report.line(name + ": median", fmt("%.3f", p[2]), "", "<= 1 ms", p[2], 1.0);
        report.line("  99th percentile", fmt("%.3f", p[3]), fmt("max %.3f", p[5]), "<= 5 ms", p[3],
                    5.0);
        // The limit is zero, so a single wait that came back early misses the goal.
        report.line("  came back early", fmt("%.0f", p[4]), "", "0", p[4], 0.0);
    }

    report.title("Memory: resident set");
    const double bareKiB = median(std::vector<double>(l.bareKiB.begin(), l.bareKiB.end()));
    const double textKiB = median(std::vector<double>(l.textKiB.begin(), l.textKiB.end()));
    // Plays a further game from its start, since the launches above ended each game soon after its
    // table appeared.
    const auto peak = static_cast<double>(matchPeak(plan));
    report.info("bare window, peak (reference)", fmt("%.1f MiB", bareKiB / 1024));
    report.info("label + line edit, peak (floor)", fmt("%.1f MiB", textKiB / 1024));
    report.line("Pluffern peak, start + one round", fmt("%.1f MiB", peak / 1024),
                fmt("%.2f x bare, ", peak / bareKiB) + fmt("%.2f x text floor", peak / textKiB),
                "<= 1.20 x text", peak / textKiB, 1.20);
    const auto matches = inProcess({"matches", std::to_string(plan.matches)}, 600000);
    const double first = value(matches, "rss_first_kib");
    const double settled = value(matches, "rss_settled_kib");
    const double last = value(matches, "rss_last_kib");
    const double settledAfter = value(matches, "settled_after");
    const double count = value(matches, "matches");
    report.info("after match 1 (virtual time)", fmt("%.1f MiB", first / 1024));
    report.info(fmt("after match %.0f", settledAfter), fmt("%.1f MiB", settled / 1024),
                fmt("%+.0f KiB, the heap settles", settled - first));
    // Growth is judged from the settled match on, not from the first, whose heap is still filling:
    // 100 MiB settled allows at most 101 MiB after the last match.
    report.line(fmt("after match %.0f", count), fmt("%.1f MiB", last / 1024),
                fmt("%+.0f KiB since match ", last - settled) + fmt("%.0f", settledAfter),
                "growth <= 1 %", last / settled, 1.01);
    report.info(
        "  heap in use (mallinfo2)",
        fmt("%+.0f KiB", value(matches, "heap_last_kib") - value(matches, "heap_settled_kib")),
        fmt("match %.0f to ", settledAfter) + fmt("%.0f", count));

    std::printf("\n%s\n", !report.judge        ? "smoke run complete"
                          : report.missed == 0 ? "all goals met"
                                               : "goals missed: see MISS above");
    // A smoke run counts no misses and so returns 0 whenever its measurements ran through.
    return report.missed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Plan* plan = &fullPlan;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            plan = &quickPlan;
        } else if (std::strcmp(argv[i], "--smoke") == 0) {
            plan = &smokePlan;
        } else {
            std::fprintf(stderr, "usage: %s [--quick | --smoke]\n", argv[0]);
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s needs an X server: run it with bench/run.sh\n", argv[0]);
        return 2;
    }
    // Where no session bus is given, D-Bus would start one for the references, plain Qt programs,
    // and their start would take its time; the game starts none. Neither looks on one then.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
    binDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    probe = (binDir / "libpluffern_frame_probe.so").string();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        return run(*plan);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        return 2;
    }
}
