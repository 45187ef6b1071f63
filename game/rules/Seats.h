#pragma once

#include <array>
#include <cstdint>

// The four seats at the table, in the order of play: the human, then the left, middle and right
// opponent. Everything that exists once per seat is indexed by seat.
inline constexpr std::int16_t seatHuman = 0;
inline constexpr std::int16_t seatLeft = 1;
inline constexpr std::int16_t seatMiddle = 2;
inline constexpr std::int16_t seatRight = 3;
inline constexpr std::int16_t seatCount = 4;

constexpr std::int16_t successor(std::int16_t seat) {
    return static_cast<std::int16_t>((seat + 1) % seatCount);
}
constexpr std::int16_t predecessor(std::int16_t seat) {
    return static_cast<std::int16_t>((seat + seatCount - 1) % seatCount);
}

// The three speech bubbles, named after the opponent their tail points to. The human has none.
inline constexpr std::int16_t bubbleLeft = 0;
inline constexpr std::int16_t bubbleMiddle = 1;
inline constexpr std::int16_t bubbleRight = 2;
inline constexpr std::int16_t noBubble = -1;

// An opponent speaks through the bubble that points to him.
constexpr std::int16_t bubbleOf(std::int16_t opponent) {
    constexpr std::array<std::int16_t, seatCount> bubbles{noBubble, bubbleLeft, bubbleMiddle,
                                                          bubbleRight};
    return bubbles.at(static_cast<std::size_t>(opponent));
}

// The defeat line of the human or the middle opponent stands in the left bubble, that of the
// left or right opponent in the middle one.
constexpr std::int16_t defeatBubble(std::int16_t loser) {
    return loser == seatHuman || loser == seatMiddle ? bubbleLeft : bubbleMiddle;
}
