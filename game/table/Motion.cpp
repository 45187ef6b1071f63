/*
 * Works out an even step from a picture's place to a target and moves the picture by it, pausing
 * through the Waiter after each move.
 */
#include "game/table/Motion.h"

#include "game/clock/Waiter.h"
#include "model/Dice.h"
#include "model/Int16.h"
#include "ui/controls/Picture.h"

namespace {

constexpr std::int32_t stepMs = 50;

}  // namespace

Step Step::reversed() const {
    return {int16(-dx), int16(-dy)};
}

Step stepTowards(const Picture& picture, float targetLeft, float targetTop) {
    // From 8760 to 7012 the step is -1748 / 20 = -87.4, rounded to -87: the slide ends at 7020, 8
    // twips short.
    return {roundHalfEven((double{targetLeft} - double{picture.leftTwips()}) / slideSteps),
            roundHalfEven((double{targetTop} - double{picture.topTwips()}) / slideSteps)};
}

void slide(Picture& picture, Step step, Waiter& waiter) {
    for (int i = 0; i < slideSteps; ++i) {
        picture.setTopTwips(picture.topTwips() + static_cast<float>(step.dy));
        picture.setLeftTwips(picture.leftTwips() + static_cast<float>(step.dx));
        waiter.warten(stepMs);
    }
}
