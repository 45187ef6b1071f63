#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Dice.h"

// The match settings the start screen hands to the game table. They live for the whole run,
// start out empty and are overwritten by every Start.
struct GlobaleVari {
    std::array<std::string, 4> spieler_name{};       // index = seat; 0 is the human
    std::array<std::int16_t, 4> trinkfest{};         // drink tolerance in percent
    std::int16_t flasche = 0;                        // chosen bottle 1..4
    std::int16_t schluck = 0;                        // sip factor of that bottle
    std::array<std::string, rankCount> wurf_name{};  // display name of every rank
};

// The one instance the program's windows share.
extern GlobaleVari globale_vari;
