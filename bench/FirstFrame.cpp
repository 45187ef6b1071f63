#include "bench/FirstFrame.h"

#include <QEvent>
#include <QMouseEvent>
#include <chrono>

std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FirstFrame::FirstFrame(FrameSeen onFrame, ClickSeen onClick)
    : onFrame_(std::move(onFrame)), onClick_(std::move(onClick)) {}

bool FirstFrame::painted(const QWidget* window) const {
    for (const QPointer<QWidget>& w : reported_) {
        if (w == window) {
            return true;
        }
    }
    return false;
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (onClick_ && watched->isWindowType() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                onClick_(monotonicNs());
            }
            break;
        case QEvent::Paint:
            if (watched->isWidgetType()) {
                auto* widget = static_cast<QWidget*>(watched);
                if (isScreen(widget) && !known(widget)) {
                    pending_.emplace_back(widget);
                }
            }
            break;
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            // A window paints its widgets and flushes them to the screen inside its own
            // handling of these: run that here, so that its end can be noted. A window on show
            // repaints through its top-level widget's update request.
            if ((watched->isWindowType() ||
                 (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())) &&
                depth_ == 0) {
                ++depth_;
                const bool handled = watched->event(event);
                --depth_;
                reportPainted();
                return handled;
            }
            break;
        default:
            break;
    }
    return false;
}

bool FirstFrame::isScreen(const QWidget* widget) {
    // Told by name: the probe is preloaded into a program whose classes it does not link.
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->isWindow() && parent->inherits("ProgramWindow")) {
        return true;
    }
    return widget->isWindow() && !widget->inherits("ProgramWindow");
}

bool FirstFrame::known(const QWidget* widget) const {
    if (painted(widget)) {
        return true;
    }
    for (const QPointer<QWidget>& w : pending_) {
        if (w == widget) {
            return true;
        }
    }
    return false;
}

void FirstFrame::reportPainted() {
    if (pending_.empty()) {
        return;
    }
    // Taken before the callbacks, so that the time one of them needs does not count against the
    // next widget.
    const std::int64_t at = monotonicNs();
    // The loop runs over its own list: a callback may cause paints that add to pending_.
    const std::vector<QPointer<QWidget>> done = std::move(pending_);
    pending_.clear();
    for (const QPointer<QWidget>& widget : done) {
        // The QPointer is null if the widget was destroyed between its paint and this report.
        if (widget) {
            reported_.push_back(widget);
            onFrame_(*widget, at);
        }
    }
}
