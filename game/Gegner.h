#pragma once

#include <cstdint>
#include <optional>

class Runde;

// The three computer opponents' turns: left (seat 1), middle (seat 2) and right (seat 3). A turn
// hands play on to the next turn, so one call plays a whole chain and returns only when play has
// reached the human or the match is over.
class Gegner {
public:
    explicit Gegner(Runde& runde);

    void zug_links();
    void zug_mitte();
    void zug_rechts();

private:
    void spielen(std::int16_t seat);
    // One opponent's turn. Gives the opponent that plays next, or nothing when play is back with
    // the human or the match is over.
    std::optional<std::int16_t> zug(std::int16_t seat);
    // Play passes to the seat; for the human that means beginning a round with "würfeln".
    std::optional<std::int16_t> weiter(std::int16_t seat);

    Runde& runde_;
};
