#pragma once

#include <array>
#include <cstdint>
#include <string>

struct GlobaleVari;

// The start screen's three difficulty levels, in the order of its options "Leicht", "Mittel"
// and "Schwer". The level sets nothing but the drink tolerances.
enum class Difficulty : std::int16_t { easy, medium, hard };

// Writes a match's settings as Start does, in its order: the names as they stand, the human's
// tolerance, the opponents' common tolerance, the bottle 1..4 and its sip factor. Throws
// std::out_of_range for a bottle outside 1..4.
void writeMatchSettings(GlobaleVari& vari, const std::array<std::string, 4>& names,
                        Difficulty level, std::int16_t bottle);

// Fills wurf_name with the display names of all ranks, in rank order, as the table does when it
// is created.
void fillRankNames(GlobaleVari& vari);
