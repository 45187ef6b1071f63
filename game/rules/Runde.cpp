/*
 * Keeps the drink levels of a match and supplies the turns with the throw and the penalty drink. A
 * drink closes the round by clearing the claims and vorgabe, raises the seat's level and shows it,
 * and ends the match at the limit.
 */
#include "game/rules/Runde.h"

#include "game/rules/Lines.h"
#include "game/rules/Seats.h"
#include "game/rules/Tisch.h"
#include "model/GlobaleVari.h"
#include "model/Int16.h"
#include "model/IsolatedName.h"
#include "model/RandomSource.h"

Runde::Runde(Tisch& tisch, GlobaleVari& vari, RandomSource& random)
    : tisch_(tisch), vari_(vari), random_(random) {}

std::int16_t Runde::rollDice() {
    const Throw pair = throwPair(random_);
    wuerfel1 = pair.wuerfel1;
    wuerfel2 = pair.wuerfel2;
    return rankOf(pair);
}

const std::string& Runde::rankName(std::int16_t rank) const {
    // The rank is the index itself; one outside the list makes at() throw.
    return vari_.wurf_name.at(static_cast<std::size_t>(rank));
}

bool Runde::strafe_trinken(std::int16_t seat) {
    for (std::int16_t i = 0; i < seatCount; ++i) {
        tisch_.setClaimText(i, {});
    }
    vorgabe = noClaim;
    tisch_.trink_animation(seat);

    const std::int16_t sober = int16(100 - vari_.trinkfest.at(static_cast<std::size_t>(seat)));
    const std::int16_t sip = int16(static_cast<long long>(sober) * vari_.schluck);
    float& level = pegel_.at(static_cast<std::size_t>(seat));
    level += static_cast<float>(sip);
    tisch_.pegel_zeigen(seat, level);
    // Reaching the limit exactly loses: a sip of 200 takes a level of 2300 to 2500.
    if (level < pegelLimit) {
        return false;
    }

    // Spoken before endMatch, which closes the table the line stands on.
    tisch_.sprechen(
        lines::defeat(isolatedName(vari_.spieler_name.at(static_cast<std::size_t>(seat)))),
        defeatBubble(seat), 2000);
    tisch_.endMatch();
    return true;
}
