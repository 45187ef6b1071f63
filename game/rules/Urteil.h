#pragma once

#include <cstdint>

// The few draws behind every decision at the table, each one draw u in [0, 1) rounded to a whole
// number with halves going to the even neighbour. The rounding gives the weights.

// The left opponent believes the human's announcement when it lies below this threshold:
// 9 (1/8), 10, 11, 12 (1/4 each) or 13 (1/8).
std::int16_t schwelle_links(float u);

// An opponent believes the previous opponent's announcement when it lies below this threshold:
// 11 (1/4), 12 (1/2) or 13 (1/4).
std::int16_t schwelle_gegner(float u);

// An opponent whose roll does not beat the claim announces one to three ranks above it:
// +1 (1/4), +2 (1/2) or +3 (1/4).
std::int16_t bluff(std::int16_t vorgabe, float u);
