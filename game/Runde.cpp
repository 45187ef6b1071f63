/*
 * Throws the dice and carries out the penalty drink that closes a round. werfen leaves the pair in
 * the shared fields and hands back only its rank. strafe_trinken clears the claims and vorgabe,
 * then reads the seat's fill from the table and writes it back raised.
 */
#include "game/Runde.h"

#include "game/Tisch.h"
#include "model/GlobaleVari.h"
#include "model/Int16.h"
#include "model/RandomSource.h"

namespace {

constexpr float gaugeLimit = 2500.0f;

}  // namespace

Runde::Runde(Tisch& tisch, GlobaleVari& vari, RandomSource& random)
    : tisch_(tisch), vari_(vari), random_(random) {}

std::int16_t Runde::werfen() {
    const Throw pair = throwPair(random_);
    wuerfel1 = pair.wuerfel1;
    wuerfel2 = pair.wuerfel2;
    return rankOf(pair);
}

bool Runde::strafe_trinken(std::int16_t seat) {
    for (std::int16_t i = 0; i < 4; ++i) {
        tisch_.setAussage(i, {});
    }
    vorgabe = noClaim;
    tisch_.trink_animation(seat);

    // With trinkfest 60 and schluck 5 the fill grows by (100 - 60) * 5 = 200; a trinkfest of 100
    // adds nothing.
    const std::int16_t nuechtern = int16(100 - vari_.trinkfest.at(seat));
    const std::int16_t schluckGroesse = int16(nuechtern * vari_.schluck);
    const float laenge = tisch_.fuellung(seat) + static_cast<float>(schluckGroesse);
    tisch_.setFuellung(seat, laenge);
    if (laenge < gaugeLimit) {
        return false;
    }

    const std::int16_t blase = (seat == 0 || seat == 2) ? 0 : 1;
    tisch_.sprechen("Du hast verloren " + vari_.spieler_name.at(seat), blase, 2000);
    tisch_.niederlage();
    return true;
}
