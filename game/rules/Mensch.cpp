/*
 * Carries out the human's throw, announcement and uncovering of the right opponent. A handler
 * disables the controls that were used, plays out the result, and then either enables what may be
 * pressed next or starts an opponent chain. Throw and announcement pass from one handler to the
 * next through the shared Runde. When strafe_trinken returns true the match is over, and the
 * handler returns without touching the table again.
 */
#include "game/rules/Mensch.h"

#include <string>

#include "game/rules/Lines.h"
#include "game/rules/OpponentTurns.h"
#include "game/rules/Runde.h"
#include "game/rules/Seats.h"
#include "game/rules/Tisch.h"
#include "game/rules/Urteil.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "model/IsolatedName.h"
#include "model/RandomSource.h"

Mensch::Mensch(Runde& runde, OpponentTurns& gegner) : runde_(runde), gegner_(gegner) {}

void Mensch::cmd_wuerfeln_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    // Both go off before a line is spoken: a timed wait goes on taking input, and a second click
    // could start a throw inside this one.
    tisch.setControlEnabled(Control::cmd_sehen, false);
    tisch.setControlEnabled(Control::cmd_wuerfeln, false);

    if (r.erster_wurf) {
        tisch.sprechen(lines::greeting(isolatedName(r.vari().spieler_name.at(seatHuman))),
                       bubbleMiddle, 1500);
        r.erster_wurf = false;
    }
    tisch.becher_schieben(seatHuman);
    tisch.becher_schuetteln();
    const std::int16_t rank = r.rollDice();
    tisch.wuerfel_zeigen(r.wuerfel1, r.wuerfel2);
    tisch.setControlEnabled(Control::list_w, true);
    tisch.setControlEnabled(Control::cmd_sag, true);
    r.wurf = rank;

    // These two throws are settled without an announcement, so the claim controls enabled above go
    // off again.
    if (r.wurf == rankPluffer || r.wurf == rankDoubleSix) {
        tisch.setControlEnabled(Control::list_w, false);
        tisch.setControlEnabled(Control::cmd_sag, false);
        tisch.setControlEnabled(Control::cmd_wuerfeln, false);
    }
    if (r.wurf == rankPluffer) {
        tisch.sprechen(lines::plufferLament, bubbleRight, 1500);
        tisch.sprechen(lines::prost, bubbleMiddle, 300);
        tisch.sprechen(lines::prost, bubbleLeft, 300);
        for (std::int16_t drinker = seatLeft; drinker <= seatRight; ++drinker) {
            if (r.strafe_trinken(drinker)) {
                return;
            }
        }
        gegner_.zug_links();
        return;
    }
    if (r.wurf == rankDoubleSix) {
        tisch.sprechen(lines::doubleSixForTheHuman, bubbleRight, 1500);
        // The right opponent sits before the human, so he drinks and then opens the next round, as
        // in Gegner::doubleSix.
        if (r.strafe_trinken(seatRight)) {
            return;
        }
        gegner_.zug_rechts();
        return;
    }
    // The true rank is offered; the human may pick any other.
    tisch.selectClaim(r.wurf);
}

void Mensch::cmd_sag_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    tisch.wuerfel_verstecken();
    r.ansage = tisch.selectedClaim();
    tisch.setControlEnabled(Control::list_w, false);
    tisch.setControlEnabled(Control::cmd_sag, false);

    // Repeating the rank is not enough: with vorgabe 10, announcing 10 costs a drink. The drink
    // resets vorgabe, so the human's next throw opens a new round.
    if (r.ansage <= r.vorgabe) {
        tisch.sprechen(lines::notMoreThanBefore, bubbleLeft, 1500);
        if (r.strafe_trinken(seatHuman)) {
            return;
        }
        tisch.setControlEnabled(Control::cmd_wuerfeln, true);
        return;
    }

    r.random().reseed();
    // A draw of 0.5 gives 0.5 * 4 + 9 = 11: an announcement of 10 is believed, 11 is doubted.
    if (r.ansage < schwelle_links(r.random().draw())) {
        tisch.setClaimText(seatHuman, r.rankName(r.ansage));
        // Must be stored before the chain starts, because the left opponent's turn compares its
        // throw with it.
        r.vorgabe = r.ansage;
        gegner_.zug_links();
        return;
    }

    tisch.sprechen(lines::doubtTheHuman, bubbleLeft, 1500);
    // The human may announce less than was thrown: a throw of 12 announced as 11 counts as true,
    // hence >= and not ==.
    if (r.wurf >= r.ansage) {
        tisch.sprechen(lines::humanWasRight, bubbleLeft, 1000);
        if (r.strafe_trinken(seatLeft)) {
            return;
        }
        gegner_.zug_links();
        return;
    }
    tisch.sprechen(lines::humanExposed(r.rankName(r.wurf), r.rankName(r.ansage)), bubbleLeft, 2000);
    if (r.strafe_trinken(seatHuman)) {
        return;
    }
    tisch.setControlEnabled(Control::cmd_wuerfeln, true);
}

void Mensch::cmd_sehen_Click() {
    Runde& r = runde_;
    Tisch& tisch = r.tisch();
    tisch.setControlEnabled(Control::cmd_wuerfeln, false);
    tisch.setControlEnabled(Control::cmd_sehen, false);
    // The dice fields still hold the right opponent's throw, since his chain stopped right after
    // he announced.
    tisch.tellThrow(seatRight, r.wuerfel1, r.wuerfel2);

    if (r.ansage == r.wurf) {
        tisch.sprechen(lines::rightWasTrue, bubbleRight, 1000);
        if (r.strafe_trinken(seatHuman)) {
            return;
        }
        tisch.setControlEnabled(Control::cmd_wuerfeln, true);
        return;
    }
    tisch.sprechen(lines::rightExposed(r.rankName(r.wurf)), bubbleRight, 1500);
    if (r.strafe_trinken(seatRight)) {
        return;
    }
    gegner_.zug_rechts();
}
