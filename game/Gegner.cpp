/*
 * Plays the computer opponents' turns as a loop in which each turn names the seat that follows. A
 * turn rolls, deals with the two special rolls at once, and otherwise announces the roll or a
 * bluff, which the next seat believes or doubts. Runde carries the state between turns: wurf is
 * the real roll, ansage the announced one and vorgabe the one to beat. Whenever strafe_trinken
 * gives true the match is over, and the turn must stop without touching the buttons or passing
 * play on.
 */
#include "game/Gegner.h"

#include <array>
#include <string>

#include "game/Runde.h"
#include "game/Tisch.h"
#include "game/Urteil.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"

namespace {

// What differs between the three opponents. The judge of an opponent's announcement is the next
// seat; it speaks the doubt lines.
struct Platz {
    std::int16_t becherLinks;
    std::int16_t becherOben;
    const char* plufferKlage;
    // The complaint about a Pluffer comes from another opponent than the roller: bubble 2, the
    // right one, for the left and middle seats, bubble 0, the left one, for the right seat.
    std::int16_t klageBlase;
    const char* sechserPasch;
    const char* zweifel;      // the judge doubts
    const char* rechtGehabt;  // the judge finds the announcement true
    const char* wenigerAls;   // between the real roll and the announcement of an exposed bluff
};

// Indexed by seat - 1. The null texts of the last entry are never read, because zug returns for
// the right seat before a judge speaks.
constexpr std::array<Platz, 3> plaetze{{
    {2000, 3220, "Oh nein! Pluffer! Wir müssen alle einen trinken!", 2, "66!! TRINK!",
     "Ich glaub dir kein Wort!", "Sollt ich nächste mal!", " sind weniger als "},
    {4500, 2220, "Oh nein! Pluffer! Wir müssen alle einen trinken!", 2, "66!! TRINK!",
     "Hoch die Tassen!", "Oh nein!", " < "},
    // The human judges the right opponent.
    {7012, 3500, "Verdammt! Pluffer! Wir müssen alle einen trinken!", 0, "66!! TRINK DU HUND!",
     nullptr, nullptr, nullptr},
}};

constexpr std::int16_t mensch = 0;
constexpr std::int16_t rechts = 3;

// Only for seats 1 to 3, giving bubbles 0 to 2; the human's seat 0 would give -1 and has no
// bubble.
std::int16_t blaseVon(std::int16_t seat) {
    return static_cast<std::int16_t>(seat - 1);
}

}  // namespace

Gegner::Gegner(Runde& runde) : runde_(runde) {}

void Gegner::zug_links() {
    spielen(1);
}

void Gegner::zug_mitte() {
    spielen(2);
}

void Gegner::zug_rechts() {
    spielen(3);
}

void Gegner::spielen(std::int16_t seat) {
    // The hand-overs of a chain run as a loop rather than nested calls: a long chain of exposed
    // bluffs never deepens the stack.
    std::optional<std::int16_t> next = seat;
    while (next) {
        next = zug(*next);
    }
}

// For the human it switches on the roll button and gives nothing, which ends the loop in spielen;
// the next move is then the human's click.
std::optional<std::int16_t> Gegner::weiter(std::int16_t seat) {
    if (seat == mensch) {
        runde_.tisch().setEnabled(Bedienung::cmd_wuerfeln, true);
        return std::nullopt;
    }
    return seat;
}

std::optional<std::int16_t> Gegner::zug(std::int16_t seat) {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    const auto& names = r.vari().wurf_name;
    const Platz& platz = plaetze.at(static_cast<std::size_t>(seat - 1));
    const std::int16_t blase = blaseVon(seat);

    tisch.becher_schieben(platz.becherLinks, platz.becherOben);
    tisch.becher_schuetteln();
    r.wurf = r.werfen();

    if (r.wurf == rankPluffer) {
        tisch.sprechen(platz.plufferKlage, platz.klageBlase, 1500);
        tisch.sprechen("Prost!", 1, 300);
        // All but the roller drink, in seat order, and the seat after the roller goes on. When
        // seat 3 rolls, seats 0, 1 and 2 drink and (3 + 1) % 4 = 0 hands play to the human.
        for (std::int16_t trinker = 0; trinker < 4; ++trinker) {
            if (trinker != seat && r.strafe_trinken(trinker)) {
                return std::nullopt;
            }
        }
        return weiter(static_cast<std::int16_t>((seat + 1) % 4));
    }
    if (r.wurf == rankDoubleSix) {
        tisch.sprechen(platz.sechserPasch, blase, 1500);
        // Adding 3 steps one seat back without going negative: seat 1 gives 4 % 4 = 0, seat 3
        // gives 6 % 4 = 2. That seat drinks and plays next.
        const auto vorgaenger = static_cast<std::int16_t>((seat + 3) % 4);
        if (r.strafe_trinken(vorgaenger)) {
            return std::nullopt;
        }
        return weiter(vorgaenger);
    }

    // Equalling vorgabe is not enough: against 7, a roll of 8 is announced truthfully, while a 7
    // leads to a bluff. The random number is drawn only for a bluff.
    r.ansage = r.wurf > r.vorgabe ? r.wurf : bluff(r.vorgabe, r.random().draw());
    const std::string& angesagt = names.at(static_cast<std::size_t>(r.ansage));
    tisch.sprechen(angesagt + "!", blase, 1000);
    tisch.setAussage(seat, angesagt);

    // The human judges this seat, so the turn ends with both choices open: cmd_sehen doubts,
    // cmd_wuerfeln accepts and rolls. wurf and ansage stay in Runde for cmd_sehen_Click to
    // compare.
    if (seat == rechts) {
        tisch.setEnabled(Bedienung::cmd_sehen, true);
        tisch.setEnabled(Bedienung::cmd_wuerfeln, true);
        r.vorgabe = r.ansage;
        return std::nullopt;
    }

    const auto richter = static_cast<std::int16_t>(seat + 1);
    const std::int16_t richterBlase = blaseVon(richter);
    r.random().reseed();
    // An announcement below the drawn threshold is believed and becomes what the judge has to
    // beat. With a threshold of 10, a 9 passes and a 10 is doubted.
    if (r.ansage < schwelle_gegner(r.random().draw())) {
        r.vorgabe = r.ansage;
        return richter;
    }
    tisch.sprechen(platz.zweifel, richterBlase, 1500);
    if (r.wurf == r.ansage) {
        tisch.sprechen(platz.rechtGehabt, richterBlase, 1000);
        if (r.strafe_trinken(richter)) {
            return std::nullopt;
        }
        // The judge is seat 2 or 3 here, never the human, so it can be returned without going
        // through weiter.
        return richter;
    }
    tisch.sprechen(names.at(static_cast<std::size_t>(r.wurf)) + platz.wenigerAls + angesagt + "!",
                   richterBlase, 2000);
    if (r.strafe_trinken(seat)) {
        return std::nullopt;
    }
    // The exposed bluffer drinks and rolls again.
    return seat;
}
