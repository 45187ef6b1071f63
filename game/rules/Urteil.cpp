#include "game/rules/Urteil.h"

#include "model/Dice.h"

// In double every sum below is exact for a 24-bit draw, so only the true halves are ties.

std::int16_t schwelle_links(float u) {
    return roundHalfEven(static_cast<double>(u) * 4.0 + 9.0);
}

std::int16_t schwelle_gegner(float u) {
    return roundHalfEven(11.0 + 2.0 * static_cast<double>(u));
}

std::int16_t bluff(std::int16_t vorgabe, float u) {
    return roundHalfEven(static_cast<double>(vorgabe) + 1.0 + 2.0 * static_cast<double>(u));
}
