/*
 * Shows the focus mark by one flag on the top-level window, Qt::WA_KeyboardFocusChange, which Qt
 * sets and the event filter here clears on a mouse press.
 */
#include "ui/controls/FocusMark.h"

#include <QEvent>
#include <QWidget>

namespace {

class ClickEndsKeyboardLead final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            watched->isWidgetType()) {
            QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window->testAttribute(Qt::WA_KeyboardFocusChange)) {
                window->setAttribute(Qt::WA_KeyboardFocusChange, false);
                // Repainted, whatever control drew the mark loses it.
                window->update();
            }
        }
        // The press is only watched; returning true would keep it from the control.
        return false;
    }
};

}  // namespace

bool showsFocusMark(const QWidget& control) {
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void endKeyboardLeadOnClicks(QWidget& window) {
    auto* filter = new ClickEndsKeyboardLead(&window);
    window.installEventFilter(filter);
    // A filter sees only events sent to the objects it is installed on, so a control added later
    // needs its own installation.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->installEventFilter(filter);
    }
}
