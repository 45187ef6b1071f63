/*
 * Animates the cup by changing its picture's position in twips and waiting after each move, and
 * shows the two dice. The position lives only in the picture, so a slide starts wherever the last
 * one ended. The pictures and the waiter are held by reference and must outlive this object.
 */
#include "game/Becher.h"

#include "game/speech/Warten.h"
#include "model/Dice.h"
#include "ui/Picture.h"
#include "ui/PictureFiles.h"

namespace {

constexpr int slideSteps = 20;
constexpr std::int32_t slideStepMs = 50;
constexpr int shakes = 6;
constexpr float shakeTwips = 200.0f;
constexpr std::int32_t shakeHalfMs = 100;

QPixmap face(std::int16_t value) {
    return loadPicture(gfxPath(QStringLiteral("w%1.gif").arg(value)));
}

}  // namespace

Becher::Becher(Picture& becher, Picture& pils, Picture& w1, Picture& w2, Waiter& waiter)
    : becher_(becher), pils_(pils), w1_(w1), w2_(w2), waiter_(waiter) {}

void Becher::becher_schieben(std::int16_t ziel_links, std::int16_t ziel_oben) {
    // The step is rounded once and repeated, so the cup may stop up to 10 twips off: from 2000 to
    // 7012 a step is 250.6, rounded to 251, and 20 steps end at 7020.
    const std::int16_t dx = roundHalfEven((ziel_links - double{becher_.leftTwips()}) / slideSteps);
    const std::int16_t dy = roundHalfEven((ziel_oben - double{becher_.topTwips()}) / slideSteps);
    for (int step = 0; step < slideSteps; ++step) {
        becher_.setTopTwips(becher_.topTwips() + dy);
        becher_.setLeftTwips(becher_.leftTwips() + dx);
        waiter_.warten(slideStepMs);
    }
}

void Becher::becher_schuetteln() {
    for (int shake = 0; shake < shakes; ++shake) {
        becher_.setTopTwips(becher_.topTwips() + shakeTwips);
        waiter_.warten(shakeHalfMs);
        becher_.setTopTwips(becher_.topTwips() - shakeTwips);
        waiter_.warten(shakeHalfMs);
    }
}

void Becher::wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) {
    pils_.show();
    w1_.show();
    w2_.show();
    w1_.setPicture(face(erster));
    w2_.setPicture(face(zweiter));
}
