#pragma once

#include <QAccessibleWidget>
#include <QObject>

class QLabel;

// Where a screen reader stands in a label read as text: at the start of one of its lines. Up
// and Down move it a line, Home and End to the first and the last; nothing on screen changes.
class TextCaret : public QObject {
    Q_OBJECT

public:
    explicit TextCaret(QLabel* label);

    int offset() const { return offset_; }
    void setOffset(int offset);

    // Where each line of the label's text starts.
    static QList<int> lineStarts(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;  // the parent
    int offset_ = 0;
};

// A read-only text as screen readers read it: no selection, the reader's place at `caret()`, a
// line being one of the text's lines as it was written.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;

protected:
    virtual QString wholeText() const = 0;
    // The reader's place, if it can move; a text without one is read from its start.
    virtual TextCaret* caret() const { return nullptr; }
    // Where the text stands on screen, in screen coordinates: every character is read there.
    virtual QRect area() const = 0;

private:
    // The line at the given index, with its line break, and where it starts and ends.
    QString line(int index, int* startOffset, int* endOffset) const;
    int lineAt(int offset) const;
};

// A label as screen readers see it when it is read as text: a read-only text they move through
// line by line.
class AccessibleText : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit AccessibleText(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text which) const override { return QAccessibleWidget::text(which); }
    using ReadOnlyText::text;

protected:
    QString wholeText() const override;
    TextCaret* caret() const override;
    QRect area() const override { return rect(); }

private:
    QLabel* label() const;
};
