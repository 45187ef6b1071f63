/*
 * Swaps screens inside one lasting window and keeps screen readers informed. A swap reports the
 * window inactive, hides the old screen, adopts and shows the new one, reports the window active
 * and only then sets the focus. Closing is passed on to the screen on show, which can refuse.
 */
#include "ui/ProgramWindow.h"

#include <QAccessible>
#include <QCloseEvent>

#include "ui/accessibility/ScreenReader.h"

namespace {

constexpr const char* handingOverProperty = "pluffernHandingOver";

}  // namespace

ProgramWindow::ProgramWindow() {
    useGameReadings();
}

void ProgramWindow::showScreen(QWidget* screen) {
    QWidget* last = screen_;
    const bool handOver = last && isVisible();
    // The control the screen chose for the focus; taking the screen in clears it.
    QPointer<QWidget> focus = screen->focusWidget();
    if (handOver) {
        tellActive(false);
    }
    if (last) {
        if (QWidget* focused = last->focusWidget()) {
            focused->clearFocus();
        }
        hideFromScreenReaders(last);
        last->hide();
    }
    screen->setParent(this);
    screen->move(0, 0);
    screen_ = screen;
    setWindowTitle(screen->windowTitle());
    setFixedSize(screen->size());
    // setParent() hides a widget, so the screen needs its own show().
    screen->show();
    if (!isVisible()) {
        show();
    }
    if (handOver) {
        tellActive(true);
    }
    if (focus && screen->isAncestorOf(focus)) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        focusNextPrevChild(true);
    }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // A screen that is gone or hidden cannot hold the window open.
    if (screen_ && screen_->isVisible() && !screen_->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

void ProgramWindow::tellActive(bool active) {
    setProperty(handingOverProperty, !active);
    QAccessible::State changed;
    // This marks which state changed, not its new value; the property set above tells the two
    // cases apart.
    changed.active = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    setProperty(handingOverProperty, false);
}

QWidget* screenOf(QWidget* control) {
    QWidget* widget = control;
    // A widget without a parent is a window, so the walk ends before it meets a null parent.
    while (!widget->isWindow() && !qobject_cast<ProgramWindow*>(widget->parentWidget())) {
        widget = widget->parentWidget();
    }
    return widget;
}

bool isHandingOver(const QWidget* window) {
    return window->property(handingOverProperty).toBool();
}
