#pragma once

#include <QString>
#include <QValidator>

// What a name field accepts: the player's text without the characters that are not text, and
// at most 22 UTF-16 units, as the field has always counted, made of whole characters only (an
// emoji or a letter with its combining marks is kept whole or left out).
class NameValidator : public QValidator {
public:
    static constexpr qsizetype maxUnits = 22;

    // Set on a field, it starts from the text the field holds.
    explicit NameValidator(QObject* parent = nullptr);

    // Cleans the text in place. An edit that makes it too long, typed, pasted over a selection
    // or dropped, keeps what the field held around it and as many whole characters of what it
    // brought as fit, the first ones, cut where they would pass the limit; where not one fits
    // (a 23rd unit typed, a mark onto a full field's last letter, a letter with more marks
    // than there is room), the edit is refused and the field keeps what it held.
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
