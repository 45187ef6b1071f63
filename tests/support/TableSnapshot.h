#pragma once

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

#include "game/table/GameWindow.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"

// What a player sees on the table during one wait; VirtualTime's observer takes one per wait.
// Controls count as shown unless hidden themselves, so the window need not be on screen.
struct TableSnapshot {
    std::int64_t at = 0;  // virtual time at the start of the wait
    std::int32_t ms = 0;  // how long it stays like this
    int bubble = -1;      // the bubble shown: 0..2, -1 for none, -2 for more than one
    QString speech;       // the line shown, empty while the speech label is hidden
    QPointF cup;          // Left, Top of img_becher in twips
    QPointF glass;        // Left, Top of img_kurz in twips
    bool glassShown = false;
    bool diceShown = false;              // the coaster with both dice
    std::array<QPixmap, 3> opponents{};  // the pictures of img_left, img_middle, img_right
    std::array<QString, 4> aussage{};    // lbl_aussage by seat
    std::array<float, 4> gauges{};       // gauge lengths by seat

    static TableSnapshot of(GameWindow& table, std::int64_t at = 0, std::int32_t ms = 0) {
        TableSnapshot shot;
        shot.at = at;
        shot.ms = ms;
        for (int i = 0; i < 3; ++i) {
            if (!table.controls().img_speakl[static_cast<std::size_t>(i)]->isHidden()) {
                shot.bubble = shot.bubble == -1 ? i : -2;
            }
        }
        if (!table.controls().lbl_speak->isHidden()) {
            shot.speech = table.controls().lbl_speak->caption();
        }
        shot.cup = {table.controls().img_becher->leftTwips(),
                    table.controls().img_becher->topTwips()};
        shot.glass = {table.controls().img_kurz->leftTwips(),
                      table.controls().img_kurz->topTwips()};
        shot.glassShown = !table.controls().img_kurz->isHidden();
        shot.diceShown = !table.controls().img_pils->isHidden() &&
                         !table.controls().img_w1->isHidden() &&
                         !table.controls().img_w2->isHidden();
        shot.opponents = {table.controls().img_left->picture(),
                          table.controls().img_middle->picture(),
                          table.controls().img_right->picture()};
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            const auto i = static_cast<std::size_t>(seat);
            shot.aussage[i] = table.controls().lbl_aussage[i]->caption();
            shot.gauges[i] = table.gaugeLength(seat);
        }
        return shot;
    }
};
