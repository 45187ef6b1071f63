/*
 * Fills the shared settings from the start screen's choices. Level and bottle each pick a row from
 * a constant table, and the rank names are copied from the dice model.
 */
#include "model/MatchSettings.h"

#include <stdexcept>

#include "model/Dice.h"
#include "model/GlobaleVari.h"

namespace {

struct Tolerances {
    std::int16_t human;
    std::int16_t opponents;
};
// Indexed by Difficulty, so the rows must keep that enum's order.
constexpr std::array<Tolerances, 3> tolerances{{{50, 30}, {40, 55}, {20, 80}}};

// Bottle 2 gives the shortest match, bottle 4 the longest.
constexpr std::array<std::int16_t, 4> sipFactors{3, 10, 6, 1};

}  // namespace

void writeMatchSettings(GlobaleVari& vari, const std::array<std::string, 4>& names,
                        Difficulty level, std::int16_t bottle) {
    // Checked before the first write, so a bad bottle leaves the old settings untouched.
    if (bottle < 1 || bottle > static_cast<std::int16_t>(sipFactors.size())) {
        throw std::out_of_range("Flasche " + std::to_string(bottle) + " gibt es nicht");
    }
    vari.spieler_name = names;
    const Tolerances& tolerance = tolerances.at(static_cast<std::size_t>(level));
    vari.trinkfest[0] = tolerance.human;
    for (std::size_t seat = 1; seat < vari.trinkfest.size(); ++seat) {
        vari.trinkfest[seat] = tolerance.opponents;
    }
    vari.flasche = bottle;
    // Bottles count from 1, the table from 0: bottle 2 reads index 1 and gets factor 10.
    vari.schluck = sipFactors[static_cast<std::size_t>(bottle - 1)];
}

void fillRankNames(GlobaleVari& vari) {
    for (std::size_t rank = 0; rank < vari.wurf_name.size(); ++rank) {
        vari.wurf_name[rank] = std::string(rankNames()[rank]);
    }
}
