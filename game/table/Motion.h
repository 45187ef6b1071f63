#pragma once

#include <cstdint>

class Picture;
class Waiter;

// One step of a picture sliding over the table, in whole twips.
struct Step {
    std::int16_t dx = 0;
    std::int16_t dy = 0;

    Step reversed() const;
};

// A slide is made of 20 equal steps, 50 ms apart.
inline constexpr int slideSteps = 20;

// The step that brings the picture from where it stands to the target in slideSteps steps. It
// is rounded once, to the nearest twip with a half going to the even neighbour, so a distance
// that is no multiple of 20 twips ends up to 10 twips off the target.
Step stepTowards(const Picture& picture, float targetLeft, float targetTop);

// Moves the picture slideSteps times by the step, Top before Left, waiting 50 ms after each.
void slide(Picture& picture, Step step, Waiter& waiter);
