#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class RandomSource;

// Ranks on the one scale every throw and announcement is compared on.
inline constexpr std::int16_t rankCount = 21;
inline constexpr std::int16_t claimCount = 19;     // ranks 0..18 can be announced
inline constexpr std::int16_t highestClaim = 18;   // "5er Pasch"
inline constexpr std::int16_t rankDoubleSix = 19;  // "6er Pasch"
inline constexpr std::int16_t rankPluffer = 20;    // the roll 2-1
inline constexpr std::int16_t noClaim = -1;        // nothing announced yet this round

struct Throw {
    std::int16_t wuerfel1 = 0;
    std::int16_t wuerfel2 = 0;
};

// Nearest whole number, a half going to the even neighbour. Every draw of the game is turned
// into a number this way, and the rounding is what gives the faces and thresholds their weights.
// Throws std::overflow_error outside the 16-bit range.
std::int16_t roundHalfEven(double value);

// One die from one draw: r * 5 + 1 rounded, so 1 and 6 come half as often as 2..5.
std::int16_t dieFromDraw(float r);

// Re-seeds, then throws the first die, then the second.
Throw throwPair(RandomSource& random);

// Higher die first: 6 and 2 give 62, 1 and 2 give 21.
std::int16_t rollValue(std::int16_t first, std::int16_t second);

// Rank index 0..20 of a roll value; throws std::invalid_argument for a value no pair can give.
std::int16_t rankOf(std::int16_t rollValue);

// Rank of a pair of dice.
std::int16_t rankOf(const Throw& pair);

// The display names of the ranks, in rank order; the first 19 are the claim list.
const std::array<std::string_view, rankCount>& rankNames();
