#pragma once

#include <array>
#include <cstdint>

#include "model/TwipRect.h"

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

// Where each seat's things stand on the table, in twips.
struct SeatPlaces {
    TwipRect name;
    TwipRect claim;  // as designed: the label widens to its caption
    TwipRect gaugeFrame;
    TwipRect gaugeFill;    // empty; it grows along its frame
    std::int16_t cupLeft;  // the cup while the seat throws
    std::int16_t cupTop;
    float glassLeft;  // the glass while the seat drinks
    float glassTop;
    std::int16_t bubble;  // the bubble pointing to the seat
};

// clang-format off
inline constexpr std::array<SeatPlaces, seatCount> seatPlaces{{
    // name, claim
    // gauge frame, gauge fill
    // cup, glass, bubble
    {{6120, 6480, 2295, 255}, {6120, 6840, 375, 255},
     {6000, 6720, 2500, 600}, {6000, 6720, 100, 600},
     4500, 5500, 4680, 6000, noBubble},
    {{0, 1920, 2295, 255}, {120, 2280, 375, 255},
     {0, 2160, 600, 2500}, {0, 2160, 600, 105},
     2000, 3220, 2500, 3720, bubbleLeft},
    {{3360, 120, 2295, 255}, {3480, 480, 375, 255},
     {3360, 360, 2505, 600}, {3360, 360, 105, 600},
     4500, 2220, 4680, 3000, bubbleMiddle},
    {{7200, 1920, 2295, 255}, {9000, 2280, 375, 255},
     {8880, 2160, 600, 2505}, {8880, 2160, 600, 100},
     7012, 3500, 7000, 3720, bubbleRight},
}};
// clang-format on

constexpr const SeatPlaces& placesOf(std::int16_t seat) {
    return seatPlaces.at(static_cast<std::size_t>(seat));
}

// An opponent speaks through the bubble that points to him.
constexpr std::int16_t bubbleOf(std::int16_t opponent) {
    return placesOf(opponent).bubble;
}

// The defeat line of the human or the middle opponent stands in the left bubble, that of the
// left or right opponent in the middle one.
constexpr std::int16_t defeatBubble(std::int16_t loser) {
    return loser == seatHuman || loser == seatMiddle ? bubbleLeft : bubbleMiddle;
}
