/*
 * Turns the table's three button signals into calls on mensch_, which works on the same runde_ as
 * gegner_.
 */
#include "app/MatchRules.h"

#include "game/table/GameWindow.h"
#include "model/MatchSettings.h"

MatchRules::MatchRules(GameWindow& table, GlobaleVari& vari, RandomSource& random, QObject* parent)
    : QObject(parent), runde_(table, vari, random), gegner_(runde_), mensch_(runde_, gegner_) {
    fillRankNames(vari);
    // With this as the context object, each connection ends when these rules are destroyed.
    connect(&table, &GameWindow::wuerfelnChosen, this, [this] { mensch_.cmd_wuerfeln_Click(); });
    connect(&table, &GameWindow::sagChosen, this, [this] { mensch_.cmd_sag_Click(); });
    connect(&table, &GameWindow::sehenChosen, this, [this] { mensch_.cmd_sehen_Click(); });
}
