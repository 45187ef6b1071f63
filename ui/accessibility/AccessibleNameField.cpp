/*
 * Lets screen readers read, select and edit a line edit through Qt's text and editable text
 * interfaces. Nothing is stored here: each answer is taken from the field at the time of the call.
 * Reading, counting and measuring share shownText(), so their offsets refer to the same
 * characters, and the three editing calls all end in replaceText().
 */
#include "ui/accessibility/AccessibleNameField.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

AccessibleNameField::AccessibleNameField(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* AccessibleNameField::field() const {
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleNameField::shownText() const {
    // With an echo mode that shows nothing, the text is empty and the character count 0.
    return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
}

void* AccessibleNameField::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleNameField::text(QAccessible::Text which) const {
    if (which == QAccessible::Value) {
        return shownText();
    }
    return QAccessibleWidget::text(which);
}

QAccessible::State AccessibleNameField::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    return state;
}

void AccessibleNameField::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Without a selection the field's own start is -1, so the range stays at the 0 to 0 set above.
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int AccessibleNameField::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleNameField::addSelection(int startOffset, int endOffset) {
    // A line edit holds a single selection, so adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void AccessibleNameField::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void AccessibleNameField::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // The field takes a start and a length: 2 to 5 becomes start 2, length 3.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleNameField::cursorPosition() const {
    return field()->cursorPosition();
}

void AccessibleNameField::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString AccessibleNameField::text(int startOffset, int endOffset) const {
    // A range from 4 to 3 would give mid() the length -1, which it takes as everything up to the
    // end.
    if (startOffset > endOffset) {
        return {};
    }
    return shownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleNameField::characterCount() const {
    return static_cast<int>(shownText().size());
}

QRect AccessibleNameField::characterRect(int offset) const {
    const QString shown = shownText();
    // The place behind the last character is a valid cursor position but holds no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Where the field draws its text: inside its frame, at the cursor's place for the offset.
    QStyleOptionFrame option;
    option.initFrom(field());
    const QRect inside =
        field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
    const QFontMetrics metrics = field()->fontMetrics();
    // The text before the offset is measured as a whole: for offset 2 in "Anna" the character
    // starts behind the width of "An" and is as wide as "n".
    const int left = inside.left() + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, inside.top(), metrics.horizontalAdvance(shown.at(offset)),
                      inside.height());
    // Screen readers expect screen coordinates; only the corner needs mapping, the size stays.
    return {field()->mapToGlobal(local.topLeft()), local.size()};
}

int AccessibleNameField::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void AccessibleNameField::scrollToSubstring(int startIndex, int) {
    // The field keeps its cursor in view, so moving the cursor does the scrolling; it also drops a
    // selection.
    field()->setCursorPosition(startIndex);
}

QString AccessibleNameField::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of no attributes over the whole text.
    const int count = characterCount();
    *startOffset = 0;
    *endOffset = offset < 0 || offset > count ? 0 : count;
    return {};
}

void AccessibleNameField::deleteText(int startOffset, int endOffset) {
    // Deleting is replacing with an empty text, and inserting is replacing an empty range, so both
    // keep the rules of replaceText().
    replaceText(startOffset, endOffset, {});
}

void AccessibleNameField::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AccessibleNameField::replaceText(int startOffset, int endOffset, const QString& text) {
    // Read-only keeps the user from typing but does not stop insert() called from code, hence the
    // check.
    if (field()->isReadOnly()) {
        return;
    }
    // Through the field's own editing, which keeps its limit and its validator.
    field()->setSelection(startOffset, std::max(0, endOffset - startOffset));
    // Replaces what is selected: putting "x" at 2 to 4 in "abcdef" selects "cd" and leaves
    // "abxef". With an empty range the selection call has only moved the cursor to the start
    // offset, and the text goes in there.
    field()->insert(text);
}
