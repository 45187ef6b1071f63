#pragma once

#include <cstdint>

// The figures measured inside one process running the game's windows on a real screen. Each
// prints "name value..." lines on standard output and returns the process's exit status.

// Where the start screen's start-up goes: the application (ns given), its set-up (ns given; the
// program's icon follows the first frame), the start screen's creation and its first paint.
int measureMenuCreation(std::int64_t applicationNs, std::int64_t setUpNs);
// The creation step of the table, its pictures and its first paint, in a fresh process after
// the start screen has been painted.
int measureTableCreation();
// The first use of the table's fonts, in a fresh process after the start screen.
int measureTableFonts();
// CPU time over pure waits with the table shown, as a fraction of one core; busy takes the
// naive waiting loop instead of the game's wait.
int measureWaitCpu(double seconds, bool busy);
// CPU time over real opponents' chains, played until at least drinks penalty drinks (the glass
// moves) and the seconds have passed; seed picks the match.
int measureChainCpu(double seconds, int drinks, int seed);
// How much later than asked each wait returns, count waits of each length 50, 300, 1500 ms.
int measurePacing(int count50, int count300, int count1500);
// Resident set after the first and the last of matches played in virtual time.
int measureMatchMemory(int matches);
