#pragma once

#include <cstdint>
#include <optional>

#include "game/rules/OpponentTurns.h"

class Runde;

// The three computer opponents: left (seat 1), middle (seat 2) and right (seat 3). A turn hands
// play on to the next turn, so one call of zug_links, zug_mitte or zug_rechts plays a whole
// chain and returns only when play has reached the human or the match is over.
class Gegner final : public OpponentTurns {
public:
    explicit Gegner(Runde& runde);

    void zug_links() override;
    void zug_mitte() override;
    void zug_rechts() override;

    // One turn of the opponent at the seat. Gives the opponent that plays next, or nothing when
    // play is back with the human or the match is over.
    std::optional<std::int16_t> zug(std::int16_t seat);

private:
    void playChain(std::int16_t seat);
    // The rest of a turn after the throw: the Pluffer, the double six, or an announcement and
    // the next seat's judgement of it. Each gives the opponent that plays next, like zug.
    std::optional<std::int16_t> pluffer(std::int16_t seat);
    std::optional<std::int16_t> doubleSix(std::int16_t seat);
    std::optional<std::int16_t> announce(std::int16_t seat);
    std::optional<std::int16_t> judged(std::int16_t seat);
    // Play passes to the seat; for the human that means beginning a round with "würfeln".
    std::optional<std::int16_t> passTo(std::int16_t seat);

    Runde& runde_;
};
