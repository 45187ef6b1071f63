#pragma once

#include <array>

#include "model/TwipRect.h"
#include "ui/Twips.h"

// Every control of the start screen, in twips, as the window is built from it.
struct MenuLayout {
    std::array<TwipRect, 5> lines;  // the thin lines down the left edge
    TwipRect titleBar;
    TwipRect title;  // as designed: the label widens to its caption
    // Indexed as the entries: Start, Hilfe, Info, Beenden, Menü.
    std::array<TwipRect, 5> entries;
    TwipRect logo;
    std::array<TwipRect, 4> nameCaptions;
    std::array<TwipRect, 4> names;
    TwipRect help;
    TwipRect webAddress;
    TwipRect credit;
    TwipRect skillFrame;
    std::array<TwipRect, 3> skills;  // Leicht, Mittel, Schwer
    TwipRect bottleFrame;
    std::array<TwipRect, 2> arrows;  // "<", ">"
    TwipRect bottle;
    TwipRect info;
};

namespace menuLayoutRows {

constexpr float lineHeight = 7440;
constexpr TwipRect line(float left) {
    return {left, 0, twipsPerPixel, lineHeight};  // one pixel wide
}
constexpr TwipRect entry(float top) {
    return {0, top, 1575, 255};
}
// The four names stand in rows 480 twips apart.
constexpr float nameTop(int row) {
    return 1200.0f + 480.0f * static_cast<float>(row);
}
constexpr TwipRect nameCaption(int row) {
    return {1800, nameTop(row), 1455, 255};
}
constexpr TwipRect name(int row) {
    return {3000, nameTop(row), 1215, 285};
}

}  // namespace menuLayoutRows

inline constexpr MenuLayout menuLayout{
    .lines = {{menuLayoutRows::line(45), menuLayoutRows::line(0), menuLayoutRows::line(120),
               menuLayoutRows::line(240), menuLayoutRows::line(375)}},
    .titleBar = {0, 120, 9495, 615},
    .title = {120, 120, 1695, 495},
    .entries = {{menuLayoutRows::entry(1200), menuLayoutRows::entry(2400),
                 menuLayoutRows::entry(3000), menuLayoutRows::entry(3600),
                 menuLayoutRows::entry(1800)}},
    .logo = {0, 6120, 1500, 1245},
    .nameCaptions = {{menuLayoutRows::nameCaption(0), menuLayoutRows::nameCaption(1),
                      menuLayoutRows::nameCaption(2), menuLayoutRows::nameCaption(3)}},
    .names = {{menuLayoutRows::name(0), menuLayoutRows::name(1), menuLayoutRows::name(2),
               menuLayoutRows::name(3)}},
    .help = {1800, 1200, 6975, 5415},
    .webAddress = {2640, 6600, 5895, 375},
    .credit = {7800, 7080, 1815, 255},
    .skillFrame = {4560, 1200, 4095, 615},
    .skills = {{{4800, 1440, 855, 255}, {6120, 1440, 855, 255}, {7440, 1440, 975, 255}}},
    .bottleFrame = {4560, 2400, 4095, 3975},
    .arrows = {{{4680, 2640, 375, 3615}, {8160, 2640, 375, 3615}}},
    .bottle = {5160, 2640, 2895, 3615},
    .info = {1800, 840, 7575, 5775},
};
