/*
 * Announces texts to screen readers through objects that are not widgets. A notice hides and shows
 * itself around each new text, and each change sends an event. One accessible class serves both
 * the bar and its notices, telling them apart by a cast, and finds its way through the QObject
 * tree.
 */
#include "ui/accessibility/AccessibleNotice.h"

#include <QWidget>

NoticeBar::NoticeBar(QWidget* window) : QObject(window) {}

Notice::Notice(NoticeBar* bar) : QObject(bar) {}

void Notice::tell(const QString& text) {
    // Shared by all notices, so their numbers can be compared; the first text gets 1, and a notice
    // that has told nothing keeps 0.
    static std::uint64_t told = 0;
    // Hidden before the text changes: otherwise the second call of setShown() would find no change
    // and send no event.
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

AccessibleNotice::AccessibleNotice(QObject* barOrNotice) : QAccessibleObject(barOrNotice) {}

Notice* AccessibleNotice::notice() const {
    return qobject_cast<Notice*>(object());
}

QList<Notice*> AccessibleNotice::notices() const {
    // Hidden notices are listed as well, so indexes do not shift when one is hidden; state() marks
    // them invisible.
    return object()->findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* AccessibleNotice::parent() const {
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface* AccessibleNotice::child(int index) const {
    const QList<Notice*> told = notices();
    if (index < 0 || index >= told.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(told.at(index));
}

int AccessibleNotice::childCount() const {
    return static_cast<int>(notices().size());
}

int AccessibleNotice::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    // An object that is no notice casts to nullptr, which is not in the list, so the result is -1.
    return static_cast<int>(notices().indexOf(qobject_cast<Notice*>(child->object())));
}

QString AccessibleNotice::text(QAccessible::Text which) const {
    if (which != QAccessible::Name) {
        return {};
    }
    return notice() ? notice()->text() : QStringLiteral("Zuletzt gesagt");
}

QAccessible::Role AccessibleNotice::role() const {
    return notice() ? QAccessible::Notification : QAccessible::StatusBar;
}

QAccessible::State AccessibleNotice::state() const {
    QAccessible::State state;
    state.invisible = notice() && !notice()->isShown();
    state.readOnly = true;
    return state;
}
