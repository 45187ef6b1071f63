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

// The window has one size: the window manager offers neither maximize nor full screen, only
// minimize and close. The fixed size alone leaves a maximize button on some frames, Qt's own
// frame on Wayland among them.
void offerNoOtherSize(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    new StaysNormal(&window);
}

}  // namespace

Navigator::Navigator(GlobaleVari& vari, RandomSource& random, WaiterFactory makeWaiter)
    : vari_(vari), random_(random), makeWaiter_(std::move(makeWaiter)) {
    offerNoOtherSize(window_);
}

MenuWindow* Navigator::showMenu() {
    auto* startScreen = new MenuWindow(vari_);
    startScreen->setAttribute(Qt::WA_DeleteOnClose);
    connect(startScreen, &MenuWindow::startChosen, this, &Navigator::startMatch);
    menu_ = startScreen;
    window_.showScreen(startScreen);
    // A fresh start screen, as a window just opened: the keyboard leads once Tab is pressed.
    window_.setAttribute(Qt::WA_KeyboardFocusChange, false);
    return startScreen;
}

void Navigator::startMatch() {
    // The settings are written; the table's load step reads them.
    auto* table = new GameWindow(vari_, makeWaiter_());
    auto* rules = new MatchRules(*table, vari_, random_, this);
    connect(table, &GameWindow::matchLost, this,
            [this, table] { showMenu()->tellResult(table->result()); });
    connect(table, &GameWindow::finished, this, [table, rules] {
        rules->deleteLater();
        table->deleteLater();
    });
    game_ = table;
    match_ = rules;
    // Started by keys, the match goes on with the keyboard leading: the table marks its focus.
    const bool keyboardLeads = window_.testAttribute(Qt::WA_KeyboardFocusChange);
    window_.showScreen(table);
    window_.setAttribute(Qt::WA_KeyboardFocusChange, keyboardLeads);
    if (menu_) {
        menu_->close();
    }
}
