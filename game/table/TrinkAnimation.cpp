/*
 * Plays one seat's drink from start to end: the dice are cleared, the glass slides to the seat,
 * vanishes for the sip while an opponent's picture changes, and slides back. It returns only after
 * the last wait.
 */
#include "game/table/TrinkAnimation.h"

#include "game/clock/Waiter.h"
#include "game/rules/Seats.h"
#include "game/table/Becher.h"
#include "game/table/Motion.h"
#include "game/table/TableLayout.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Pictures.h"

namespace {

constexpr std::int32_t sipMs = 300;

// The opponent's gfx/<name>.jpg and gfx/<name>_heben.jpg; the human is not shown drinking.
const char* drinkerPictures(std::int16_t seat) {
    switch (seat) {
        case seatLeft:
            return "left";
        case seatMiddle:
            return "middle";
        case seatRight:
            return "right";
        default:
            return nullptr;
    }
}

}  // namespace

TrinkAnimation::TrinkAnimation(Picture& glass, Becher& becher,
                               const std::array<Picture*, 3>& opponents, Waiter& waiter)
    : glass_(glass), becher_(becher), opponents_(opponents), waiter_(waiter) {}

void TrinkAnimation::trink_animation(std::int16_t seat) {
    // The glass lies behind the coaster.
    becher_.wuerfel_verstecken();

    const char* pictures = drinkerPictures(seat);
    // Opponents sit at seats 1 to 3 but are stored from 0, so seat 3 takes opponents_[2]. Null for
    // the human, whose drink changes no picture.
    Picture* drinker = pictures ? opponents_.at(static_cast<std::size_t>(seat - 1)) : nullptr;
    // Any seat but an opponent's drinks at the human's place.
    const SeatPlaces& places = placesOf(pictures ? seat : seatHuman);
    const Step step = stepTowards(glass_, places.glassLeft, places.glassTop);

    slide(glass_, step, waiter_);
    if (drinker) {
        Pictures::show(*drinker, QStringLiteral("%1_heben.jpg").arg(QLatin1String(pictures)));
    }
    glass_.hide();
    waiter_.warten(sipMs);
    glass_.show();
    if (drinker) {
        Pictures::show(*drinker, QStringLiteral("%1.jpg").arg(QLatin1String(pictures)));
    }
    // Negates the step taken instead of measuring anew, so the glass ends where it began even if
    // the step was rounded, and drinks add up no drift.
    slide(glass_, step.reversed(), waiter_);
}
