#include "game/rules/Gegner.h"

#include <array>
#include <string>

#include "game/rules/Runde.h"
#include "game/rules/Seats.h"
#include "game/rules/Tisch.h"
#include "game/rules/Urteil.h"
#include "model/Dice.h"
#include "model/RandomSource.h"

namespace {

// What differs between the three opponents. The judge of an opponent's announcement is the next
// seat; it speaks the doubt lines.
struct Place {
    const char* plufferLament;
    std::int16_t lamentBubble;
    const char* doubleSixLine;
    const char* doubtLine;      // the judge doubts
    const char* foundTrueLine;  // the judge finds the announcement true
    const char* lessThan;       // between the real roll and the announcement of an exposed bluff
};

constexpr std::array<Place, 3> places{{
    {"Oh nein! Pluffer! Wir müssen alle einen trinken!", bubbleRight, "66!! TRINK!",
     "Ich glaub dir kein Wort!", "Sollt ich nächste mal!", " sind weniger als "},
    {"Oh nein! Pluffer! Wir müssen alle einen trinken!", bubbleRight, "66!! TRINK!",
     "Hoch die Tassen!", "Oh nein!", " < "},
    // The human judges the right opponent.
    {"Verdammt! Pluffer! Wir müssen alle einen trinken!", bubbleLeft, "66!! TRINK DU HUND!",
     nullptr, nullptr, nullptr},
}};

}  // namespace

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

std::optional<std::int16_t> Gegner::passTo(std::int16_t seat) {
    if (seat == seatHuman) {
        runde_.tisch().setControlEnabled(Control::cmd_wuerfeln, true);
        return std::nullopt;
    }
    return seat;
}

std::optional<std::int16_t> Gegner::zug(std::int16_t seat) {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    const Place& place = places.at(static_cast<std::size_t>(seat - 1));
    const std::int16_t bubble = bubbleOf(seat);

    tisch.becher_schieben(placesOf(seat).cupLeft, placesOf(seat).cupTop);
    tisch.becher_schuetteln();
    r.wurf = r.rollDice();

    if (r.wurf == rankPluffer) {
        tisch.sprechen(place.plufferLament, place.lamentBubble, 1500);
        tisch.sprechen("Prost!", bubbleMiddle, 300);
        for (std::int16_t drinker = 0; drinker < seatCount; ++drinker) {
            if (drinker != seat && r.strafe_trinken(drinker)) {
                return std::nullopt;
            }
        }
        return passTo(successor(seat));
    }
    if (r.wurf == rankDoubleSix) {
        tisch.sprechen(place.doubleSixLine, bubble, 1500);
        if (r.strafe_trinken(predecessor(seat))) {
            return std::nullopt;
        }
        return passTo(predecessor(seat));
    }

    r.ansage = r.wurf > r.vorgabe ? r.wurf : bluff(r.vorgabe, r.random().draw());
    const std::string& claim = r.rankName(r.ansage);
    tisch.sprechen(claim + "!", bubble, 1000);
    tisch.setClaimText(seat, claim);

    if (seat == seatRight) {
        tisch.setControlEnabled(Control::cmd_sehen, true);
        tisch.setControlEnabled(Control::cmd_wuerfeln, true);
        r.vorgabe = r.ansage;
        return std::nullopt;
    }

    const std::int16_t judge = successor(seat);
    const std::int16_t judgeBubble = bubbleOf(judge);
    r.random().reseed();
    if (r.ansage < schwelle_gegner(r.random().draw())) {
        r.vorgabe = r.ansage;
        return judge;
    }
    tisch.sprechen(place.doubtLine, judgeBubble, 1500);
    if (r.wurf == r.ansage) {
        tisch.sprechen(place.foundTrueLine, judgeBubble, 1000);
        if (r.strafe_trinken(judge)) {
            return std::nullopt;
        }
        return judge;
    }
    tisch.sprechen(r.rankName(r.wurf) + place.lessThan + claim + "!", judgeBubble, 2000);
    if (r.strafe_trinken(seat)) {
        return std::nullopt;
    }
    return seat;
}
