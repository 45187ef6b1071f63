#pragma once

#include <QAccessibleWidget>

// A label that works as a push button, as screen readers see it: a button named by its caption
// that can be pressed. The label has a click() slot.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QWidget* label);

    QString text(QAccessible::Text which) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
};
