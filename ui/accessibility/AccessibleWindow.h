#pragma once

#include <QAccessibleWidget>
#include <QList>

// A top-level window, or a screen that the program's window shows, as screen readers see it:
// its controls, without the pictures and drawings that are hidden from screen readers, and what
// it last told them without moving the focus. A screen in the window is a plain part of it.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    // The controls back to front, as they are stacked; then the notices.
    QList<QObject*> readChildren() const;
};
