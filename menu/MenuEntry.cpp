#include "menu/MenuEntry.h"

#include <QMouseEvent>

MenuEntry::MenuEntry(QWidget* parent, const TwipRect& rect, const QString& caption)
    : Label(parent, rect, caption) {
    setMouseTracking(true);
}

void MenuEntry::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved();
}

void MenuEntry::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void MenuEntry::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) {
        emit clicked();
    }
}
