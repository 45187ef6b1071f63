/*
 * Presents a label as a push button: the name falls back to the caption when no accessible name is
 * set, and a press is passed on to the widget's own slot.
 */
#include "ui/accessibility/AccessibleButton.h"

#include <QLabel>

AccessibleButton::AccessibleButton(QWidget* label)
    : QAccessibleWidget(label, QAccessible::Button) {}

QString AccessibleButton::text(QAccessible::Text which) const {
    if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget())) {
            return label->text();
        }
    }
    return QAccessibleWidget::text(which);
}

QStringList AccessibleButton::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString& action) {
    if (action == pressAction()) {
        if (widget()->isEnabled()) {
            // Called by name, since the widget is held as a plain QWidget, which has no click().
            QMetaObject::invokeMethod(widget(), "click");
        }
        // A press on a disabled button ends here too and does nothing.
        return;
    }
    QAccessibleWidget::doAction(action);
}
