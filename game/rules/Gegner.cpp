/*
 * Plays the opponents' turns as a chain: a turn throws, settles a Pluffer, a double six or an
 * announcement, and returns the seat that plays next. An empty result stops the chain, because the
 * human must act or a penalty drink ended the match. Throw, announcement and the rank to beat stay
 * in the shared Runde, where the next seat finds them.
 */
#include "game/rules/Gegner.h"

#include <string>

#include "game/rules/Lines.h"
#include "game/rules/Runde.h"
#include "game/rules/Seats.h"
#include "game/rules/Tisch.h"
#include "game/rules/Urteil.h"
#include "model/Dice.h"
#include "model/RandomSource.h"

Gegner::Gegner(Runde& runde) : runde_(runde) {}

void Gegner::zug_links() {
    playChain(seatLeft);
}

void Gegner::zug_mitte() {
    playChain(seatMiddle);
}

void Gegner::zug_rechts() {
    playChain(seatRight);
}

void Gegner::playChain(std::int16_t seat) {
    // The hand-overs of a chain run as a loop rather than nested calls: a long chain of exposed
    // bluffs never deepens the stack.
    std::optional<std::int16_t> next = seat;
    while (next) {
        next = zug(*next);
    }
}

// The human plays by button, so the chain stops here with the button enabled. Returned as a next
// seat, 0 would be played by zug like an opponent.
std::optional<std::int16_t> Gegner::passTo(std::int16_t seat) {
    if (seat == seatHuman) {
        runde_.tisch().setControlEnabled(Control::cmd_wuerfeln, true);
        return std::nullopt;
    }
    return seat;
}

namespace {

// Seats 1 to 3 map to entries 0 to 2; seat 0 would make at() throw.
const lines::OpponentLines& linesOf(std::int16_t opponent) {
    return lines::opponents.at(static_cast<std::size_t>(opponent - 1));
}

}  // namespace

std::optional<std::int16_t> Gegner::zug(std::int16_t seat) {
    Runde& r = runde_;
    r.tisch().becher_schieben(seat);
    r.tisch().becher_schuetteln();
    r.wurf = r.rollDice();
    if (r.wurf == rankPluffer) {
        return pluffer(seat);
    }
    if (r.wurf == rankDoubleSix) {
        return doubleSix(seat);
    }
    return announce(seat);
}

std::optional<std::int16_t> Gegner::pluffer(std::int16_t seat) {
    Runde& r = runde_;
    r.tisch().tellThrow(seat, r.wuerfel1, r.wuerfel2);
    r.tisch().sprechen(linesOf(seat).plufferLament, linesOf(seat).lamentBubble, 1500);
    r.tisch().sprechen(lines::prost, bubbleMiddle, 300);
    for (std::int16_t drinker = 0; drinker < seatCount; ++drinker) {
        if (drinker != seat && r.strafe_trinken(drinker)) {
            return std::nullopt;
        }
    }
    return passTo(successor(seat));
}

std::optional<std::int16_t> Gegner::doubleSix(std::int16_t seat) {
    runde_.tisch().sprechen(linesOf(seat).doubleSix, bubbleOf(seat), 1500);
    // The seat before the thrower drinks and also opens the next round. For the left opponent that
    // is the human: (1 + 4 - 1) % 4 = 0.
    if (runde_.strafe_trinken(predecessor(seat))) {
        return std::nullopt;
    }
    return passTo(predecessor(seat));
}

std::optional<std::int16_t> Gegner::announce(std::int16_t seat) {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    // A throw equal to vorgabe does not beat it. With vorgabe 10, a throw of 10 and a draw of 0.5,
    // the bluff is 10 + 1 + 1 = 12.
    r.ansage = r.wurf > r.vorgabe ? r.wurf : bluff(r.vorgabe, r.random().draw());
    const std::string& claim = r.rankName(r.ansage);
    tisch.sprechen(lines::claim(claim), bubbleOf(seat), 1000);
    tisch.setClaimText(seat, claim);

    if (seat == seatRight) {
        tisch.setControlEnabled(Control::cmd_sehen, true);
        tisch.setControlEnabled(Control::cmd_wuerfeln, true);
        // The human answers this claim by uncovering it or by throwing to beat it, so vorgabe is
        // set before the choice is known.
        r.vorgabe = r.ansage;
        return std::nullopt;
    }
    return judged(seat);
}

std::optional<std::int16_t> Gegner::judged(std::int16_t seat) {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    const lines::OpponentLines& say = linesOf(seat);
    const std::int16_t judge = successor(seat);
    const std::int16_t judgeBubble = bubbleOf(judge);
    r.random().reseed();
    // A draw of 0.5 gives the threshold 12: an announcement of 11 is believed, 12 is doubted.
    if (r.ansage < schwelle_gegner(r.random().draw())) {
        r.vorgabe = r.ansage;
        return judge;
    }
    tisch.sprechen(say.doubt, judgeBubble, 1500);
    tisch.tellThrow(seat, r.wuerfel1, r.wuerfel2);
    // Equality is enough: a bluff lies above vorgabe, which the throw did not beat, so it can't
    // match the throw.
    if (r.wurf == r.ansage) {
        tisch.sprechen(say.foundTrue, judgeBubble, 1000);
        if (r.strafe_trinken(judge)) {
            return std::nullopt;
        }
        return judge;
    }
    tisch.sprechen(lines::exposed(say, r.rankName(r.wurf), r.rankName(r.ansage)), judgeBubble,
                   2000);
    if (r.strafe_trinken(seat)) {
        return std::nullopt;
    }
    return seat;
}
