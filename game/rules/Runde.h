#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/rules/Seats.h"
#include "model/Dice.h"

struct GlobaleVari;
class RandomSource;
class Tisch;

// A seat's drink level: where it starts a match, grown by every penalty drink's sip. A seat
// whose level reaches the limit has lost the match; the last sip may carry it past.
inline constexpr std::array<float, seatCount> startPegel{100.0f, 105.0f, 105.0f, 100.0f};
inline constexpr float pegelLimit = 2500.0f;

// The state of a round on the table, which every turn reads and writes.
struct RoundState {
    bool erster_wurf = true;
    std::int16_t vorgabe = noClaim;  // the rank the next announcement must beat
    std::int16_t wurf = 0;           // rank of the latest throw, whoever threw
    std::int16_t ansage = 0;         // rank of the latest announcement, whoever made it
    std::int16_t wuerfel1 = 0;
    std::int16_t wuerfel2 = 0;
};

// A match on the table: the round's state, each seat's drink level, and the routines every turn
// shares, the throw and the penalty drink.
class Runde : public RoundState {
public:
    Runde(Tisch& tisch, GlobaleVari& vari, RandomSource& random);

    // Throws a pair into wuerfel1 and wuerfel2 and returns its rank (not yet stored in wurf).
    std::int16_t rollDice();

    // The seat takes a penalty drink. Returns true when it ended the match: the caller must
    // stop at once.
    bool strafe_trinken(std::int16_t seat);

    Tisch& tisch() { return tisch_; }
    GlobaleVari& vari() { return vari_; }
    RandomSource& random() { return random_; }

    // The display name of a rank.
    const std::string& rankName(std::int16_t rank) const;

    float pegel(std::int16_t seat) const { return pegel_.at(static_cast<std::size_t>(seat)); }

private:
    Tisch& tisch_;
    GlobaleVari& vari_;
    RandomSource& random_;
    std::array<float, seatCount> pegel_ = startPegel;
};
