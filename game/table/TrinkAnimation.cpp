#include "game/table/TrinkAnimation.h"

#include "game/Seats.h"
#include "game/speech/Warten.h"
#include "game/table/Motion.h"
#include "ui/Picture.h"
#include "ui/PictureFiles.h"
#include "ui/SharpPictures.h"

namespace {

constexpr std::int32_t sipMs = 300;

struct Target {
    float left;
    float top;
    const char* pictures;  // the opponent's gfx/<pictures>.jpg and gfx/<pictures>_heben.jpg
};

Target targetOf(std::int16_t seat) {
    switch (seat) {
        case seatLeft:
            return {2500, 3720, "left"};
        case seatMiddle:
            return {4680, 3000, "middle"};
        case seatRight:
            return {7000, 3720, "right"};
        default:
            return {4680, 6000, nullptr};
    }
}

}  // namespace

TrinkAnimation::TrinkAnimation(Picture& glass, Picture& coaster, Picture& die1, Picture& die2,
                               const std::array<Picture*, 3>& opponents, Waiter& waiter)
    : glass_(glass),
      coaster_(coaster),
      die1_(die1),
      die2_(die2),
      opponents_(opponents),
      waiter_(waiter) {}

void TrinkAnimation::trink_animation(std::int16_t seat) {
    // The glass lies behind the coaster.
    die1_.hide();
    die2_.hide();
    coaster_.hide();
    coaster_.setPicture({});

    const Target target = targetOf(seat);
    Picture* drinker =
        target.pictures ? opponents_.at(static_cast<std::size_t>(seat - 1)) : nullptr;
    const Step step = stepTowards(glass_, target.left, target.top);

    slide(glass_, step, waiter_);
    if (drinker) {
        showPicture(*drinker, gfxPath(QStringLiteral("%1_heben.jpg").arg(target.pictures)));
    }
    glass_.hide();
    waiter_.warten(sipMs);
    glass_.show();
    if (drinker) {
        showPicture(*drinker, gfxPath(QStringLiteral("%1.jpg").arg(target.pictures)));
    }
    slide(glass_, step.reversed(), waiter_);
}
