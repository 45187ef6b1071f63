#pragma once

#include <array>
#include <cstdint>

class Becher;
class Picture;
class Waiter;

// A penalty drink at the table: the glass slides to the drinker and back. An opponent lifts it
// in his picture meanwhile; the human's drink moves the glass only.
class TrinkAnimation {
public:
    // opponents: the pictures of the left, middle and right opponent.
    TrinkAnimation(Picture& glass, Becher& becher, const std::array<Picture*, 3>& opponents,
                   Waiter& waiter);

    // Seats 1..3 are the opponents; 0 and any other value the human. Returns after about 2.3 s
    // with the glass exactly where it started and the dice view hidden.
    void trink_animation(std::int16_t seat);

private:
    Picture& glass_;
    Becher& becher_;
    std::array<Picture*, 3> opponents_;
    Waiter& waiter_;
};
