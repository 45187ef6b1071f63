#pragma once

#include <array>
#include <string>

#include "model/GlobaleVari.h"
#include "model/MatchSettings.h"

// The names the start screen offers.
inline const std::array<std::string, 4> defaultNames{"Spieler 1", "Ulbo", "Wastl", "Borro"};

// The settings Start writes for the default names, a difficulty and a bottle 1..4.
inline GlobaleVari matchSettings(Difficulty level = Difficulty::medium, int bottle = 1) {
    GlobaleVari vari;
    writeMatchSettings(vari, defaultNames, level, static_cast<std::int16_t>(bottle));
    return vari;
}
