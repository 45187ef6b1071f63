/*
 * Makes labels and other fixed texts readable line by line. ReadOnlyText answers Qt's text
 * interface from what a subclass supplies: the whole text, its area and, if there is one, a caret.
 * TextCaret sits on a label as an event filter and turns reading keys into offsets, which it
 * reports to screen readers. Keys and line queries both split the text with lineStarts(), so they
 * agree on where a line begins.
 */
#include "ui/accessibility/AccessibleText.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <optional>

namespace {

// The line a reading key moves to, or none for a key that reads no line.
std::optional<int> lineAfter(int key, int line, int last) {
    // Up on the first line and Down on the last stay on that line but still return it, so the key
    // counts as handled.
    switch (key) {
        case Qt::Key_Up:
            return std::max(0, line - 1);
        case Qt::Key_Down:
            return std::min(last, line + 1);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return last;
        default:
            return std::nullopt;
    }
}

}  // namespace

TextCaret::TextCaret(QLabel* label) : QObject(label), label_(label) {
    // The caret filters its own parent, so it lives no longer than the label whose keys it
    // watches.
    label->installEventFilter(this);
}

QList<int> TextCaret::lineStarts(const QString& text) {
    // Never empty, as the first line starts at 0 even in an empty text. "ab\ncd" gives 0 and 3;
    // "ab\n" also gives 0 and 3, the second line being empty.
    QList<int> starts{0};
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0;
         at = text.indexOf(QLatin1Char('\n'), at + 1)) {
        starts << static_cast<int>(at + 1);
    }
    return starts;
}

// Sends the cursor event even when the offset stays the same. The offset is not checked here: the
// key handler takes it from lineStarts(), and ReadOnlyText::setCursorPosition() checks the range
// first.
void TextCaret::setOffset(int offset) {
    offset_ = offset;
    QAccessibleTextCursorEvent event(label_, offset);
    QAccessible::updateAccessibility(&event);
}

bool TextCaret::eventFilter(QObject* watched, QEvent* event) {
    if (watched != label_) {
        return false;
    }
    if (event->type() == QEvent::Show) {
        // Reading starts over each time the label is shown; no cursor event is sent for this.
        offset_ = 0;
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // Split again at each key, since the label's text may have changed since the last one.
    const QList<int> starts = lineStarts(label_->text());
    const auto line = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset_) -
                                       starts.begin() - 1);
    const std::optional<int> next =
        lineAfter(static_cast<QKeyEvent*>(event)->key(), line, static_cast<int>(starts.size()) - 1);
    if (!next) {
        return false;
    }
    setOffset(starts.at(*next));
    // The label does not get a key that moved the reader; any other key goes on to it.
    return true;
}

AccessibleText::AccessibleText(QLabel* label)
    : QAccessibleWidget(label, QAccessible::EditableText) {}

QLabel* AccessibleText::label() const {
    return static_cast<QLabel*>(widget());
}

TextCaret* AccessibleText::caret() const {
    // A label without a caret gives nullptr: its cursor position is then 0, and setting one has no
    // effect.
    return label()->findChild<TextCaret*>(QString(), Qt::FindDirectChildrenOnly);
}

QString AccessibleText::wholeText() const {
    return label()->text();
}

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleText::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // Only written line breaks count; a long text the label wraps by itself is still one line.
    state.multiLine = wholeText().contains(QLatin1Char('\n'));
    return state;
}

void ReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int ReadOnlyText::selectionCount() const {
    return 0;
}

void ReadOnlyText::addSelection(int, int) {}

void ReadOnlyText::removeSelection(int) {}

void ReadOnlyText::setSelection(int, int, int) {}

int ReadOnlyText::cursorPosition() const {
    const TextCaret* at = caret();
    return at ? at->offset() : 0;
}

void ReadOnlyText::setCursorPosition(int position) {
    // The end of the text is allowed as a position. So are places within a line, though the keys
    // only lead to line starts.
    if (TextCaret* at = caret(); at && position >= 0 && position <= characterCount()) {
        at->setOffset(position);
    }
}

QString ReadOnlyText::text(int startOffset, int endOffset) const {
    return wholeText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyText::characterCount() const {
    return static_cast<int>(wholeText().size());
}

QRect ReadOnlyText::characterRect(int) const {
    return area();
}

int ReadOnlyText::offsetAtPoint(const QPoint&) const {
    // Characters have no places of their own here, so no point leads to an offset.
    return -1;
}

void ReadOnlyText::scrollToSubstring(int, int) {}

QString ReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
    // One run over the whole text: an empty run at the offset makes Orca read a line one
    // character short.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int ReadOnlyText::lineAt(int offset) const {
    // An offset at the end of the text belongs to the last line; a negative one gives -1, which
    // line() answers with no line.
    const QList<int> starts = TextCaret::lineStarts(wholeText());
    return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) -
                            starts.begin() - 1);
}

QString ReadOnlyText::line(int index, int* startOffset, int* endOffset) const {
    const QList<int> starts = TextCaret::lineStarts(wholeText());
    // The callers rely on this check: asking for the line before the first or after the last
    // passes an index just outside, and gets an empty text with both offsets -1.
    if (index < 0 || index >= starts.size()) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = starts.at(index);
    *endOffset = index + 1 < starts.size() ? starts.at(index + 1) : characterCount();
    return text(*startOffset, *endOffset);
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        // Characters, words and other units are left to Qt, which works them out from text() and
        // characterCount().
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    }
    return line(lineAt(offset) - 1, startOffset, endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                   int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    return line(lineAt(offset), startOffset, endOffset);
}

QString ReadOnlyText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    }
    return line(lineAt(offset) + 1, startOffset, endOffset);
}
