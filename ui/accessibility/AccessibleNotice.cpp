#include "ui/accessibility/AccessibleNotice.h"

#include <QWidget>

Notice::Notice(QWidget* window) : QObject(window) {}

void Notice::tell(const QString& text) {
    static std::uint64_t told = 0;
    setShown(false);
    text_ = text;
    toldAs_ = ++told;
    setShown(true);
}

void Notice::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

AccessibleNotice::AccessibleNotice(Notice* notice) : QAccessibleObject(notice) {}

Notice* AccessibleNotice::notice() const {
    return static_cast<Notice*>(object());
}

QAccessibleInterface* AccessibleNotice::parent() const {
    return QAccessible::queryAccessibleInterface(notice()->parent());
}

QAccessibleInterface* AccessibleNotice::child(int) const {
    return nullptr;
}

int AccessibleNotice::childCount() const {
    return 0;
}

int AccessibleNotice::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString AccessibleNotice::text(QAccessible::Text which) const {
    return which == QAccessible::Name ? notice()->text() : QString();
}

QAccessible::Role AccessibleNotice::role() const {
    return QAccessible::Notification;
}

QAccessible::State AccessibleNotice::state() const {
    QAccessible::State state;
    state.invisible = !notice()->isShown();
    state.readOnly = true;
    return state;
}
