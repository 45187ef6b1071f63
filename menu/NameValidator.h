#pragma once

#include <QString>
#include <QValidator>

// What a name field accepts: the player's text without the characters that are not text, and
// at most 22 UTF-16 units, as the field has always counted, made of whole characters only (an
// emoji or a letter with its combining marks is kept whole or left out).
class NameValidator : public QValidator {
public:
    static constexpr qsizetype maxUnits = 22;

    explicit NameValidator(QObject* parent = nullptr);

    // Cleans the text in place; a text too long loses whole characters just before the cursor,
    // so a 23rd typed unit is refused and a pasted name is cut where the paste ended. What is
    // typed or pasted never takes away what the field held: a mark typed onto a full field's
    // last letter is refused, the letter stays.
    State validate(QString& input, int& pos) const override;

private:
    // The text last accepted, to tell what was inserted.
    mutable QString accepted_;
};

// Removes control characters (tab, line feed, carriage return, escape, ...), line and paragraph
// separators, noncharacters, lone halves of surrogate pairs, and the isolate marks that would
// end the isolation of a name early or leave it open.
QString withoutNonText(const QString& text);

// A name as Start takes it: without what is not text, cut at its end to the whole characters
// that fit the field's length.
QString takenName(const QString& text);
