#pragma once

#include <QObject>

#include "game/rules/Gegner.h"
#include "game/rules/Mensch.h"
#include "game/rules/Runde.h"

class GameWindow;
class RandomSource;
struct GlobaleVari;

// One match's rules, made for a table and wired to it: the human's buttons play the human's
// turns, and the rules act on the table. Lives as long as the table it plays on.
class MatchRules : public QObject {
public:
    MatchRules(GameWindow& table, GlobaleVari& vari, RandomSource& random,
               QObject* parent = nullptr);

    Runde& runde() { return runde_; }

private:
    Runde runde_;
    Gegner gegner_;
    Mensch mensch_;
};
