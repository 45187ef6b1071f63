#pragma once

#include <QString>
#include <QValidator>

// What a name field accepts: the player's text without the characters that are not text, and
// at most a number of whole characters, counted as a reader counts them (an emoji or a letter
// with its combining marks is one).
class NameValidator : public QValidator {
public:
    static constexpr qsizetype maxCharacters = 22;

    explicit NameValidator(QObject* parent = nullptr);

    // Cleans the text in place; a text too long loses the characters just before the cursor,
    // so a 23rd typed character is refused and a pasted name is cut where the paste ended.
    State validate(QString& input, int& pos) const override;
};

// Removes control characters (tab, line feed, carriage return, escape, ...), line and paragraph
// separators, noncharacters, lone halves of surrogate pairs, and the isolate marks that would
// end the isolation of a name early or leave it open.
QString withoutNonText(const QString& text);

// The number of whole characters (grapheme clusters) in the text.
qsizetype characterCount(const QString& text);

// A name as Start takes it: without what is not text, cut to the field's length at its end.
QString takenName(const QString& text);
