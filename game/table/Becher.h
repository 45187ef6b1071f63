#pragma once

#include <cstdint>

class Picture;
class Waiter;

// The dice cup, which every roller slides to his spot and shakes, and the human's dice shown on
// the coaster.
class Becher {
public:
    Becher(Picture& cup, Picture& coaster, Picture& die1, Picture& die2, Waiter& waiter);

    // Slides the cup towards the target in 20 steps of 50 ms. The steps are rounded once, so a
    // distance that is no multiple of 20 ends up to 10 twips off; the next slide starts there.
    void becher_schieben(std::int16_t ziel_links, std::int16_t ziel_oben);
    // Six jumps of 200 twips down and back up; the cup ends where it was.
    void becher_schuetteln();
    // Shows the coaster with both dice, their faces read from gfx/w1.gif..w6.gif every time.
    void wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter);
    // Hides the coaster and the dice and lets go of the coaster's picture.
    void wuerfel_verstecken();

private:
    Picture& cup_;
    Picture& coaster_;
    Picture& die1_;
    Picture& die2_;
    Waiter& waiter_;
};
