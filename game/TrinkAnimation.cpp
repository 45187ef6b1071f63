/*
 * Moves the glass to the drinker, hides it for the sip and moves it back, all within one call
 * paced by the waiter. The step is worked out once from where the glass stands, so both ways cover
 * the same distance and the glass returns to its start. An opponent also changes to a second
 * picture during the sip.
 */
#include "game/TrinkAnimation.h"

#include "game/speech/Warten.h"
#include "model/Dice.h"
#include "ui/Picture.h"
#include "ui/PictureFiles.h"

namespace {

constexpr int steps = 20;
constexpr std::int32_t stepMs = 50;
constexpr std::int32_t sipMs = 300;

struct Ziel {
    float left;
    float top;
    const char* bild;  // the opponent's pictures gfx/<bild>.jpg and gfx/<bild>_heben.jpg
};

Ziel zielFuer(std::int16_t seat) {
    switch (seat) {
        case 1:
            return {2500, 3720, "left"};
        case 2:
            return {4680, 3000, "middle"};
        case 3:
            return {7000, 3720, "right"};
        default:
            // The human has no picture on the table; the null bild makes the animation skip both
            // picture changes.
            return {4680, 6000, nullptr};
    }
}

}  // namespace

TrinkAnimation::TrinkAnimation(Picture& glas, Picture& pils, Picture& w1, Picture& w2,
                               const std::array<Picture*, 3>& gegner, Waiter& waiter)
    : glas_(glas), pils_(pils), w1_(w1), w2_(w2), gegner_(gegner), waiter_(waiter) {}

void TrinkAnimation::trink_animation(std::int16_t seat) {
    // The glass lies behind the coaster.
    w1_.hide();
    w2_.hide();
    pils_.hide();

    const Ziel ziel = zielFuer(seat);
    Picture* trinker = ziel.bild ? gegner_.at(static_cast<std::size_t>(seat - 1)) : nullptr;
    // From left 4680, seat 1 at 2500 gives (2500 - 4680) / 20 = -109 twips a step. Rounding to
    // whole twips can leave the glass up to 10 twips off the target.
    const std::int16_t dx = roundHalfEven((ziel.left - double{glas_.leftTwips()}) / steps);
    const std::int16_t dy = roundHalfEven((ziel.top - double{glas_.topTwips()}) / steps);

    for (int step = 0; step < steps; ++step) {
        glas_.setTopTwips(glas_.topTwips() + dy);
        glas_.setLeftTwips(glas_.leftTwips() + dx);
        waiter_.warten(stepMs);
    }
    if (trinker) {
        trinker->setPicture(loadPicture(gfxPath(QStringLiteral("%1_heben.jpg").arg(ziel.bild))));
    }
    glas_.hide();
    waiter_.warten(sipMs);
    glas_.show();
    if (trinker) {
        trinker->setPicture(loadPicture(gfxPath(QStringLiteral("%1.jpg").arg(ziel.bild))));
    }
    for (int step = 0; step < steps; ++step) {
        glas_.setTopTwips(glas_.topTwips() - dy);
        glas_.setLeftTwips(glas_.leftTwips() - dx);
        waiter_.warten(stepMs);
    }
}
