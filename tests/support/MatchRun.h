#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/Navigator.h"
#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "simulation/VirtualTime.h"
#include "support/Windows.h"

// The program's event loop with both windows in virtual time, driven by a player who acts
// whenever the loop is idle, until the last window closes and the loop ends.
//
// Events are the table's waits (every step of a slide or a shake, a line, a sip) and the
// showing of either window (the start, and the two hand-overs); onEvent is told of each, with
// its number from 1, at the moment it happens.
class MatchRun : public QObject {
public:
    MatchRun(std::uint32_t seed) : random(seed) {
        navigator = std::make_unique<Navigator>(vari, random, [this] {
            auto time = std::make_unique<VirtualTime>();
            time->setObserver([this](std::int64_t, std::int32_t ms) {
                waitMs = ms;
                tell(nullptr);
                waitMs = 0;
            });
            return time;
        });
    }

    GlobaleVari vari;
    SeededRandom random;
    std::unique_ptr<Navigator> navigator;
    int events = 0;
    std::int32_t waitMs = 0;  // the length of the wait being told of, 0 for a window shown

    // Called at every event; the window is the one being shown, nullptr at a wait.
    std::function<void(int event, QWidget* shown)> onEvent;
    // Called whenever the event loop is idle: the player's next move.
    std::function<void()> onIdle;

    // Runs the program from its first start screen until the event loop ends; its status.
    int exec() {
        QApplication::setQuitOnLastWindowClosed(true);
        qApp->installEventFilter(this);
        QTimer player;
        player.setInterval(0);
        QObject::connect(&player, &QTimer::timeout, this, [this] {
            if (onIdle) {
                onIdle();
            }
        });
        QTimer::singleShot(0, this, [this, &player] {
            guarded([this] { navigator->showMenu(); });
            player.start();
        });
        const int status = QApplication::exec();
        qApp->removeEventFilter(this);
        QApplication::setQuitOnLastWindowClosed(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return status;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show && isGameWindow(watched)) {
            tell(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    static bool isGameWindow(QObject* object) {
        return qobject_cast<MenuWindow*>(object) || qobject_cast<GameWindow*>(object);
    }

    void tell(QWidget* shown) {
        ++events;
        if (onEvent) {
            onEvent(events, shown);
        }
    }
};
