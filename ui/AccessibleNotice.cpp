/*
 * Makes short messages readable to screen readers though no widget shows them. A NoticeBar hangs
 * below a window and its notices below the bar, and the accessible classes mirror that tree
 * through the QObject parents. Telling a notice changes its text and sends a hide and a show
 * event, upon which its name and state can be queried.
 */
#include "ui/AccessibleNotice.h"

#include <QWidget>

NoticeBar::NoticeBar(QWidget* window) : QObject(window) {}

Notice::Notice(NoticeBar* bar) : QObject(bar) {}

// Hiding first makes a notice already shown send a fresh show event, even for the same text;
// setShown(true) alone would return early. The text is replaced between the two, so it is in place
// when the show event goes out. The counter is shared by all notices, so a later telling has the
// higher number whichever notice it came from.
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
    // Set before the event, since a listener may query the state while the event is being
    // delivered.
    shown_ = shown;
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

AccessibleNoticeBar::AccessibleNoticeBar(NoticeBar* bar) : QAccessibleObject(bar) {}

QList<Notice*> AccessibleNoticeBar::notices() const {
    // Hidden notices are listed too, so hiding one doesn't shift the indexes of the others.
    return object()->findChildren<Notice*>(QString(), Qt::FindDirectChildrenOnly);
}

QAccessibleInterface* AccessibleNoticeBar::parent() const {
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface* AccessibleNoticeBar::child(int index) const {
    const QList<Notice*> told = notices();
    if (index < 0 || index >= told.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(told.at(index));
}

int AccessibleNoticeBar::childCount() const {
    return static_cast<int>(notices().size());
}

int AccessibleNoticeBar::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    // The pointer is only compared, so an object that is no notice of this bar gives -1.
    return static_cast<int>(notices().indexOf(static_cast<Notice*>(child->object())));
}

QString AccessibleNoticeBar::text(QAccessible::Text which) const {
    return which == QAccessible::Name ? QStringLiteral("Zuletzt gesagt") : QString();
}

QAccessible::Role AccessibleNoticeBar::role() const {
    return QAccessible::StatusBar;
}

QAccessible::State AccessibleNoticeBar::state() const {
    QAccessible::State state;
    state.readOnly = true;
    return state;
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
