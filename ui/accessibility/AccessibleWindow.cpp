/*
 * Decides which children of a window screen readers get to see. readChildren() builds that list
 * anew for each query, and counting, fetching, indexing and hit testing all use it, so an index
 * from one call fits the others as long as the children stay the same.
 */
#include "ui/accessibility/AccessibleWindow.h"

#include <QWidget>
#include <algorithm>

#include "ui/accessibility/AccessibleNotice.h"
#include "ui/accessibility/ScreenReader.h"
#include "ui/ProgramWindow.h"

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QList<QObject*> AccessibleWindow::readChildren() const {
    QList<QObject*> read;
    for (QObject* object : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        // A child that is a window of its own, such as a dialog, is not part of this one's
        // content.
        if (control && !control->isWindow() && !isHiddenFromScreenReaders(control)) {
            read << control;
        }
    }
    // Notice bars are no widgets, so the loop above passes over them; they are added behind the
    // controls.
    for (NoticeBar* bar :
         widget()->findChildren<NoticeBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        read << bar;
    }
    return read;
}

int AccessibleWindow::childCount() const {
    return static_cast<int>(readChildren().size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const {
    const QList<QObject*> read = readChildren();
    if (index < 0 || index >= read.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(read.at(index));
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    return static_cast<int>(readChildren().indexOf(child->object()));
}

QAccessibleInterface* AccessibleWindow::childAt(int x, int y) const {
    // A child's geometry is given in its parent's coordinates, so the point is mapped into them
    // once.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const QList<QObject*> read = readChildren();
    // The frontmost control at the point.
    const auto hit = std::find_if(read.crbegin(), read.crend(), [&](const QObject* object) {
        // Qt keeps a raised child last among its siblings, hence the search from the back. A
        // notice bar fails the cast and is never hit.
        const auto* control = qobject_cast<const QWidget*>(object);
        return control && control->isVisible() && control->geometry().contains(at);
    });
    return hit == read.crend() ? nullptr : QAccessible::queryAccessibleInterface(*hit);
}

QAccessible::Role AccessibleWindow::role() const {
    // The same class also serves a widget placed inside another, which is then a pane.
    return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
}

QAccessible::State AccessibleWindow::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // While isHandingOver() holds, the window is reported as not active, whatever the base class
    // says.
    if (widget()->isWindow() && isHandingOver(widget())) {
        state.active = false;
    }
    return state;
}
