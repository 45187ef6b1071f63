#pragma once

#include <QComboBox>
#include <QPushButton>
#include <random>

#include "game/rules/Tisch.h"
#include "game/table/GameWindow.h"
#include "model/Dice.h"

// One move of a player who believes, bluffs and uncovers at random: uncovers at half the
// chances "sehen" offers, else announces, another claim four times in ten, else throws. Gives
// the control clicked.
inline Control clickAtRandom(GameWindow& table, std::mt19937& player) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (table.controls().cmd_sehen->isEnabled() && chance(player) < 0.5) {
        table.controls().cmd_sehen->click();
        return Control::cmd_sehen;
    }
    if (table.controls().cmd_sag->isEnabled()) {
        if (chance(player) < 0.4) {
            table.controls().list_w->setCurrentIndex(
                std::uniform_int_distribution<int>(0, highestClaim)(player));
        }
        table.controls().cmd_sag->click();
        return Control::cmd_sag;
    }
    table.controls().cmd_wuerfeln->click();
    return Control::cmd_wuerfeln;
}
