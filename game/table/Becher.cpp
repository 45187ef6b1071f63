#include "game/table/Becher.h"

#include "game/clock/Waiter.h"
#include "game/table/Motion.h"
#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Pictures.h"

namespace {

constexpr int shakes = 6;
constexpr float shakeTwips = 200.0f;
constexpr std::int32_t shakeHalfMs = 100;

void showFace(Picture& die, std::int16_t value) {
    Pictures::show(die, QStringLiteral("w%1.gif").arg(value));
    die.setAccessibleName(QString::fromUtf8("Würfel: %1").arg(value));
}

}  // namespace

Becher::Becher(Picture& cup, Picture& coaster, Picture& die1, Picture& die2, Waiter& waiter)
    : cup_(cup), coaster_(coaster), die1_(die1), die2_(die2), waiter_(waiter) {}

void Becher::becher_schieben(std::int16_t ziel_links, std::int16_t ziel_oben) {
    slide(cup_, stepTowards(cup_, ziel_links, ziel_oben), waiter_);
}

void Becher::becher_schuetteln() {
    for (int shake = 0; shake < shakes; ++shake) {
        // Six shakes of two 100 ms halves take 1200 ms. The same distance is added and taken off,
        // so no drift builds up.
        cup_.setTopTwips(cup_.topTwips() + shakeTwips);
        waiter_.warten(shakeHalfMs);
        cup_.setTopTwips(cup_.topTwips() - shakeTwips);
        waiter_.warten(shakeHalfMs);
    }
}

void Becher::wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) {
    // The beer mat is read as it is shown, like the dice, and let go as they are hidden.
    Pictures::showBuiltIn(coaster_, QStringLiteral("coaster.png"));
    coaster_.show();
    die1_.show();
    die2_.show();
    showFace(die1_, erster);
    showFace(die2_, zweiter);
    // A blind player hears the throw as a sighted one sees it come up.
    announce(&die1_, QString::fromUtf8("Würfel: %1 und %2").arg(erster).arg(zweiter));
}

void Becher::wuerfel_verstecken() {
    coaster_.hide();
    coaster_.setPicture({});
    die1_.hide();
    die2_.hide();
}
