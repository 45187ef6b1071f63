/*
 * Handles the human's three buttons: rolling, announcing a roll, and doubting the right opponent.
 * The roll and announcement are kept in Runde between clicks, and which buttons are enabled
 * decides what the human can do next. When play passes to an opponent, the call into Gegner runs
 * the whole chain and sets the buttons itself once the human is on again. After a penalty that
 * ends the match, a handler returns at once.
 */
#include "game/Mensch.h"

#include <string>

#include "game/Gegner.h"
#include "game/Runde.h"
#include "game/Tisch.h"
#include "game/Urteil.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/RandomSource.h"

namespace {

constexpr std::int16_t mensch = 0;
constexpr std::int16_t links = 1;
constexpr std::int16_t rechts = 3;

// Bubbles of the left, middle and right opponent.
constexpr std::int16_t blaseLinks = 0;
constexpr std::int16_t blaseMitte = 1;
constexpr std::int16_t blaseRechts = 2;

}  // namespace

Mensch::Mensch(Runde& runde, Gegner& gegner) : runde_(runde), gegner_(gegner) {}

// A rank outside the table, negative ones included, makes at() throw instead of reading past the
// names.
const std::string& Mensch::name(std::int16_t rank) const {
    return runde_.vari().wurf_name.at(static_cast<std::size_t>(rank));
}

void Mensch::cmd_wuerfeln_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    // Both buttons go off before the speech and the cup's movement, so no second roll or doubt can
    // be clicked while this one is under way. Rolling instead of doubting accepts the right
    // opponent's announcement.
    tisch.setEnabled(Bedienung::cmd_sehen, false);
    tisch.setEnabled(Bedienung::cmd_wuerfeln, false);

    if (r.erster_wurf) {
        tisch.sprechen("Hallo " + r.vari().spieler_name.at(mensch) + "! Fag an!", blaseMitte, 1500);
        r.erster_wurf = false;
    }
    tisch.becher_schieben(4500, 5500);
    tisch.becher_schuetteln();
    const std::int16_t rank = r.werfen();
    tisch.wuerfel_zeigen(r.wuerfel1, r.wuerfel2);
    tisch.setEnabled(Bedienung::list_w, true);
    tisch.setEnabled(Bedienung::cmd_sag, true);
    r.wurf = rank;

    // Neither special roll is announced, so the list and the announce button just enabled are
    // switched off again.
    if (r.wurf == rankPluffer || r.wurf == rankDoubleSix) {
        tisch.setEnabled(Bedienung::list_w, false);
        tisch.setEnabled(Bedienung::cmd_sag, false);
        tisch.setEnabled(Bedienung::cmd_wuerfeln, false);
    }
    if (r.wurf == rankPluffer) {
        tisch.sprechen("Oh nein! Pluffer! Wir müssen alle einen trinken!", blaseRechts, 1500);
        tisch.sprechen("Prost!", blaseMitte, 300);
        tisch.sprechen("Prost!", blaseLinks, 300);
        // Seats 1 to 3 drink, the human as the roller does not, and the left opponent plays next.
        for (std::int16_t trinker = 1; trinker <= 3; ++trinker) {
            if (r.strafe_trinken(trinker)) {
                return;
            }
        }
        gegner_.zug_links();
        return;
    }
    // The seat before the human, the right opponent, drinks and then takes the turn, the same rule
    // as in Gegner::zug.
    if (r.wurf == rankDoubleSix) {
        tisch.sprechen("66!! Au man du Glücksschwein!", blaseRechts, 1500);
        if (r.strafe_trinken(rechts)) {
            return;
        }
        gegner_.zug_rechts();
        return;
    }
    // The true rank is offered; the human may pick any other.
    tisch.waehleEintrag(r.wurf);
}

void Mensch::cmd_sag_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    tisch.wuerfel_verstecken();
    // The chosen position is used directly as a rank, so the list's entries must stand in the
    // order of the ranks.
    r.ansage = tisch.gewaehlterEintrag();
    tisch.setEnabled(Bedienung::list_w, false);
    tisch.setEnabled(Bedienung::cmd_sag, false);

    // The announcement must be higher than vorgabe, whatever was really rolled: against 7,
    // announcing 7 costs a drink and a new roll, while 8 goes on to the left opponent's judgement.
    if (r.ansage <= r.vorgabe) {
        tisch.sprechen("hey! Du hast nicht mehr als dein Vorgänger!", blaseLinks, 1500);
        if (r.strafe_trinken(mensch)) {
            return;
        }
        tisch.setEnabled(Bedienung::cmd_wuerfeln, true);
        return;
    }

    r.random().reseed();
    // Below the drawn threshold the left opponent believes it: the announcement is shown, becomes
    // the one to beat, and play moves left. From the threshold upwards it is doubted.
    if (r.ansage < schwelle_links(r.random().draw())) {
        tisch.setAussage(mensch, name(r.ansage));
        r.vorgabe = r.ansage;
        gegner_.zug_links();
        return;
    }

    tisch.sprechen("Hey! Mal langsag... Deck mal auf...", blaseLinks, 1500);
    // An announcement lower than the roll counts as true too: with a 12 rolled and 9 announced,
    // the left opponent drinks and then plays.
    if (r.wurf >= r.ansage) {
        tisch.sprechen("Mist! Alles klar!", blaseLinks, 1000);
        if (r.strafe_trinken(links)) {
            return;
        }
        gegner_.zug_links();
        return;
    }
    // Reached only when the roll is lower than the announcement, so the spoken comparison holds.
    // The human drinks and rolls again.
    tisch.sprechen("Wusst ich es doch! Du hast nur " + name(r.wurf) + ", dass sind weniger als " +
                       name(r.ansage) + "!",
                   blaseLinks, 2000);
    if (r.strafe_trinken(mensch)) {
        return;
    }
    tisch.setEnabled(Bedienung::cmd_wuerfeln, true);
}

// Judges the right opponent's last turn, using the ansage and wurf that Gegner::zug left in Runde;
// nothing may overwrite them before this click.
void Mensch::cmd_sehen_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    tisch.setEnabled(Bedienung::cmd_wuerfeln, false);
    tisch.setEnabled(Bedienung::cmd_sehen, false);

    // The opponent told the truth, so the human drinks for the wrong doubt and begins again.
    if (r.ansage == r.wurf) {
        tisch.sprechen("Ich hatte recht!", blaseRechts, 1000);
        if (r.strafe_trinken(mensch)) {
            return;
        }
        tisch.setEnabled(Bedienung::cmd_wuerfeln, true);
        return;
    }
    tisch.sprechen("Ich hatte nur " + name(r.wurf), blaseRechts, 1500);
    if (r.strafe_trinken(rechts)) {
        return;
    }
    // The exposed right opponent plays again. No button is enabled here, since the chain does that
    // when it reaches the human.
    gegner_.zug_rechts();
}
