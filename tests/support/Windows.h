#pragma once

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "simulation/SeededRandom.h"
#include "ui/ProgramWindow.h"

// The game's windows on screen: the program's window, and start screens and tables shown alone.
inline int visibleWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() &&
            (qobject_cast<ProgramWindow*>(widget) || qobject_cast<MenuWindow*>(widget) ||
             qobject_cast<GameWindow*>(widget))) {
            ++count;
        }
    }
    return count;
}

// The human's controls that can be used now, in a fixed order, separated by blanks.
inline QString enabledControls(const GameWindow& table) {
    QStringList on;
    if (table.controls().cmd_wuerfeln->isEnabled()) {
        on << QStringLiteral("cmd_wuerfeln");
    }
    if (table.controls().cmd_sehen->isEnabled()) {
        on << QStringLiteral("cmd_sehen");
    }
    if (table.controls().list_w->isEnabled()) {
        on << QStringLiteral("list_w");
    }
    if (table.controls().cmd_sag->isEnabled()) {
        on << QStringLiteral("cmd_sag");
    }
    return on.join(QLatin1Char(' '));
}

// Deletes whatever windows of the game are left, e.g. after a failed test.
inline void deleteGameWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MenuWindow*>(widget) || qobject_cast<GameWindow*>(widget)) {
            windows << widget;
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        delete window.data();
    }
}

// The application turned right to left, as -reverse does, while it lives.
struct RightToLeftApplication {
    RightToLeftApplication() { QApplication::setLayoutDirection(Qt::RightToLeft); }
    ~RightToLeftApplication() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    RightToLeftApplication(const RightToLeftApplication&) = delete;
    RightToLeftApplication& operator=(const RightToLeftApplication&) = delete;
};
