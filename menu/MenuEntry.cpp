#include "menu/MenuEntry.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/FocusMark.h"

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
    if (auto* focused = qobject_cast<MenuEntry*>(window()->focusWidget())) {
        focused->clearFocus();
    }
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

namespace {

bool choosesEntry(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void MenuEntry::keyPressEvent(QKeyEvent* event) {
    if (!choosesEntry(event)) {
        Label::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) {
        keyDown_ = event->key();
    }
}

void MenuEntry::keyReleaseEvent(QKeyEvent* event) {
    if (!choosesEntry(event)) {
        Label::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && event->key() == keyDown_) {
        keyDown_ = 0;
        click();
    }
}

void MenuEntry::focusOutEvent(QFocusEvent* event) {
    keyDown_ = 0;
    Label::focusOutEvent(event);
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
    if (!showsFocusMark(*this)) {
        return;
    }
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    // Just inside the bar's outline, where the caption's ink never reaches.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
