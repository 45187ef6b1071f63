#include "app/Navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "game/clock/Waiter.h"

namespace {

// Returns a window that was made maximized or full screen to its one size at once. Some window
// managers (openbox among them) offer full screen to every window that can be moved.
constexpr Qt::WindowStates otherSizes = Qt::WindowMaximized | Qt::WindowFullScreen;

class StaysNormal final : public QObject {
public:
    explicit StaysNormal(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & otherSizes)) {
            // Posted: the window system's change is still being delivered.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }

    void customEvent(QEvent* /*event*/) override {
        window_->setWindowState(window_->windowState() & ~otherSizes);
    }

private:
    QWidget* window_;  // the parent
};

// Both windows have one size: the window manager offers neither maximize nor full screen, only
// minimize and close. The fixed size alone leaves a maximize button on some frames, Qt's own
// frame on Wayland among them.
void offerNoOtherSize(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    new StaysNormal(&window);
}

// The next window opens where the player's eyes are: with its frame where the last window's
// frame was. Given before the window is shown, so the window manager places it there at once.
// A Wayland client cannot place its windows; there the compositor places each one.
void openWhereTheLastWas(QWidget& next, const QWidget* last) {
    if (last && last->isVisible()) {
        next.move(last->frameGeometry().topLeft());
    }
}

}  // namespace

Navigator::Navigator(GlobaleVari& vari, RandomSource& random, WaiterFactory makeWaiter)
    : vari_(vari), random_(random), makeWaiter_(std::move(makeWaiter)) {}

MenuWindow* Navigator::showMenu() {
    auto* window = new MenuWindow(vari_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    offerNoOtherSize(*window);
    openWhereTheLastWas(*window, game_);
    connect(window, &MenuWindow::startChosen, this, &Navigator::startMatch);
    menu_ = window;
    window->show();
    return window;
}

void Navigator::startMatch() {
    // The settings are written; the table's load step reads them.
    auto* window = new GameWindow(vari_, makeWaiter_());
    auto* rules = new MatchRules(*window, vari_, random_, this);
    offerNoOtherSize(*window);
    openWhereTheLastWas(*window, menu_);
    connect(window, &GameWindow::matchLost, this,
            [this, window] { showMenu()->tellResult(window->result()); });
    connect(window, &GameWindow::finished, this, [window, rules] {
        rules->deleteLater();
        window->deleteLater();
    });
    game_ = window;
    match_ = rules;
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
