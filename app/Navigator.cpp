#include "app/Navigator.h"

#include "game/speech/Warten.h"

Navigator::Navigator(GlobaleVari& vari, RandomSource& random, WaiterFactory makeWaiter)
    : vari_(vari), random_(random), makeWaiter_(std::move(makeWaiter)) {}

MenuWindow* Navigator::showMenu() {
    auto* window = new MenuWindow(vari_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &MenuWindow::startChosen, this, &Navigator::startMatch);
    menu_ = window;
    window->show();
    return window;
}

void Navigator::startMatch() {
    // The settings are written; the table's load step reads them.
    auto* window = new GameWindow(vari_, random_, makeWaiter_());
    connect(window, &GameWindow::matchLost, this, &Navigator::showMenu);
    game_ = window;
    window->show();
    // Started by keys, the match goes on with the keyboard leading: the table marks its focus.
    // Showing a window ends a lead, so this comes after.
    window->setAttribute(Qt::WA_KeyboardFocusChange,
                         menu_ && menu_->testAttribute(Qt::WA_KeyboardFocusChange));
    window->activateWindow();
    if (menu_) {
        menu_->close();
    }
}
