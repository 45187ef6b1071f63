#include "menu/MenuEntry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "ui/ScreenReader.h"

MenuEntry::MenuEntry(QWidget* parent, const TwipRect& rect, const QString& caption)
    : Label(parent, rect) {
    readAsButton(this);
    setCaption(caption);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

bool MenuEntry::event(QEvent* event) {
    // A label that can take the focus lays its caption out as a text document when it is
    // polished; the entry draws its caption itself, so that document would be built for nothing.
    // The label does nothing else at its polish.
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event);  // NOLINT(bugprone-parent-virtual-call)
    }
    return Label::event(event);
}

void MenuEntry::click() {
    emit clicked();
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
    const bool releasedOnEntry = pressed_ && event->button() == Qt::LeftButton &&
                                 rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (releasedOnEntry) {
        emit clicked();
    }
}

void MenuEntry::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            // A held key chooses once.
            if (!event->isAutoRepeat()) {
                click();
            }
            break;
        default:
            Label::keyPressEvent(event);
            break;
    }
}

void MenuEntry::paintEvent(QPaintEvent*) {
    // Drawn as a label without focus draws its caption: a label that can take the focus lays
    // the caption out as a document instead, a pixel lower.
    QPainter painter(this);
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()).toInt());
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
    if (!hasFocus()) {
        return;
    }
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    // Just inside the bar's outline, where the caption's ink never reaches.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
