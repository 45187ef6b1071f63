#pragma once

#include <array>
#include <cstdint>

#include "game/rules/Seats.h"
#include "model/TwipRect.h"

// Where each seat's things stand on the table, in twips.
struct SeatPlaces {
    TwipRect name;
    TwipRect claim;        // as designed: the label widens to its caption
    TwipRect gaugeFrame;   // the gauge's fill starts at its top left and grows along it
    std::int16_t cupLeft;  // the cup while the seat throws
    std::int16_t cupTop;
    float glassLeft;  // the glass while the seat drinks
    float glassTop;
};

// Every control of the game table, in twips, as the window is built from it.
struct TableLayout {
    // The scene, in three pictures from left to right.
    std::array<TwipRect, 3> scene;
    TwipRect cup;  // where the cup stands when the table is laid
    TwipRect glass;
    TwipRect coaster;
    std::array<TwipRect, 2> dice;
    TwipRect bubble;  // the three bubbles are one picture each, in one place
    TwipRect speech;
    TwipRect claimList;
    // "würfeln", "sehen", "aussagen"
    std::array<TwipRect, 3> buttons;
    std::array<SeatPlaces, seatCount> seats;
};

// clang-format off
inline constexpr TableLayout tableLayout{
    .scene = {{{0, 0, 2970, 7200}, {2880, 0, 3840, 7200}, {6720, 0, 2790, 7200}}},
    .cup = {8760, 6480, 750, 840},
    .glass = {4680, 3720, 270, 450},
    .coaster = {3000, 2280, 4050, 4080},
    .dice = {{{3600, 3240, 1125, 1125}, {5040, 4320, 1125, 1125}}},
    .bubble = {960, 120, 7980, 2160},
    .speech = {1680, 360, 6495, 975},
    .claimList = {120, 6960, 2415, 315},
    .buttons = {{{3720, 6960, 975, 375}, {4800, 6960, 975, 375}, {2640, 6960, 975, 375}}},
    // name, claim, gauge frame
    // cup, glass
    .seats = {{
        {{6120, 6480, 2295, 255}, {6120, 6840, 375, 255}, {6000, 6720, 2500, 600},
         4500, 5500, 4680, 6000},
        {{0, 1920, 2295, 255}, {120, 2280, 375, 255}, {0, 2160, 600, 2500},
         2000, 3220, 2500, 3720},
        {{3360, 120, 2295, 255}, {3480, 480, 375, 255}, {3360, 360, 2505, 600},
         4500, 2220, 4680, 3000},
        {{7200, 1920, 2295, 255}, {9000, 2280, 375, 255}, {8880, 2160, 600, 2505},
         7012, 3500, 7000, 3720},
    }},
};
// clang-format on

constexpr const SeatPlaces& placesOf(std::int16_t seat) {
    return tableLayout.seats.at(static_cast<std::size_t>(seat));
}

// Seats 0 and 2 fill their gauges in width, seats 1 and 3 in height.
constexpr bool fillsInWidth(std::int16_t seat) {
    return seat == seatHuman || seat == seatMiddle;
}

// The gauge's fill at a drink level: its length along the frame is the level.
constexpr TwipRect gaugeFill(std::int16_t seat, float pegel) {
    TwipRect fill = placesOf(seat).gaugeFrame;
    (fillsInWidth(seat) ? fill.width : fill.height) = pegel;
    return fill;
}
