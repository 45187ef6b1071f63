#include "ui/HeldKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

bool acts(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The last release of a key that acts, whichever window it went to.
struct Release {
    int key = 0;
    quint64 at = 0;
};
Release lastRelease;

class RepeatFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        // A key event made without a time stamp tells nothing.
        if (!acts(key->key()) || key->timestamp() == 0) {
            return false;
        }
        if (event->type() == QEvent::KeyRelease) {
            lastRelease = {key->key(), key->timestamp()};
            return false;
        }
        return !key->isAutoRepeat() && key->key() == lastRelease.key &&
               key->timestamp() == lastRelease.at;
    }
};

}  // namespace

void dropRepeatsThatLookFresh(QWidget& window) {
    auto* filter = new RepeatFilter(&window);
    window.installEventFilter(filter);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        control->installEventFilter(filter);
    }
}
