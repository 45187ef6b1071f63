#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/MatchRules.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "ui/ProgramWindow.h"

class RandomSource;
class Waiter;
struct GlobaleVari;

// The one place that knows both screens and hands the program over between them in its one
// window: Start opens a game table with the rules of a new match, a lost match brings back a
// fresh start screen. It owns the screens and the rules, and deletes each once it is done with.
class Navigator : public QObject {
    Q_OBJECT

public:
    using WaiterFactory = std::function<std::unique_ptr<Waiter>()>;

    Navigator(GlobaleVari& vari, RandomSource& random, WaiterFactory makeWaiter);

    // Loads a fresh start screen and shows it.
    MenuWindow* showMenu();

    // The window that shows the start screen or the table.
    ProgramWindow& window() { return window_; }

    MenuWindow* menu() const { return menu_; }
    GameWindow* game() const { return game_; }
    // The rules of the match on the table, while there is one.
    MatchRules* match() const { return match_; }

private:
    void startMatch();

    GlobaleVari& vari_;
    RandomSource& random_;
    WaiterFactory makeWaiter_;
    ProgramWindow window_;
    QPointer<MenuWindow> menu_;
    QPointer<GameWindow> game_;
    QPointer<MatchRules> match_;
};
