#pragma once

class Runde;

// The three computer opponents' turns: left (seat 1), middle (seat 2) and right (seat 3). A turn
// hands play on by starting the next turn as its last action, so one call plays a whole chain
// and returns only when play has reached the human or the match is over.
class Gegner {
public:
    explicit Gegner(Runde& runde);

    void zug_links();
    void zug_mitte();
    void zug_rechts();

private:
    Runde& runde_;
};
