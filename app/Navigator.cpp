#include "app/Navigator.h"

#include "game/speech/Warten.h"

Navigator::Navigator(GlobaleVari& vari, RandomSource& random, WaiterFactory makeWaiter)
    : vari_(vari), random_(random), makeWaiter_(std::move(makeWaiter)) {}

MenuWindow* Navigator::showMenu() {
    auto* menu = new MenuWindow(vari_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &MenuWindow::startChosen, this, &Navigator::startMatch);
    menu_ = menu;
    menu->show();
    return menu;
}

void Navigator::startMatch() {
    // The settings are written; the table's load step reads them.
    auto* game = new GameWindow(vari_, random_, makeWaiter_());
    connect(game, &GameWindow::matchLost, this, &Navigator::showMenu);
    game_ = game;
    game->show();
    game->activateWindow();
    if (menu_) {
        menu_->close();
    }
}
