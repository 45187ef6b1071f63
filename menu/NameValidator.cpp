#include "menu/NameValidator.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

bool isText(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
    }
    // LRI, RLI, FSI and PDI: the name's own would pair with the marks that isolate it.
    const bool isolateMark = c >= 0x2066 && c <= 0x2069;
    return !isolateMark && !QChar::isNonCharacter(c);
}

// Calls visit(start, length) for every code point of the text, a lone surrogate as one unit.
template <class Visit>
void forEachCodePoint(const QString& text, Visit visit) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(i, 2, QChar::surrogateToUcs4(unit, text.at(i + 1)));
            i += 2;
        } else {
            // A lone surrogate keeps its own value, whose category is Other_Surrogate.
            visit(i, 1, static_cast<char32_t>(unit.unicode()));
            i += 1;
        }
    }
}

// Removes what is not text and moves the position along with the text before it.
QString cleaned(const QString& text, int& pos) {
    QString kept;
    kept.reserve(text.size());
    int newPos = pos;
    forEachCodePoint(text, [&](qsizetype start, qsizetype length, char32_t c) {
        if (isText(c)) {
            kept.append(text.mid(start, length));
        } else if (start < pos) {
            newPos -= static_cast<int>(std::min(length, pos - start));
        }
    });
    pos = newPos;
    return kept;
}

// The starts of the text's grapheme clusters, and its length at the end.
QList<qsizetype> characterBoundaries(const QString& text) {
    QList<qsizetype> boundaries{0};
    qsizetype end = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0) {
        end = finder.position();
        boundaries << end;
    }
    if (end != text.size()) {
        boundaries << text.size();
    }
    return boundaries;
}

// The text cut back to the last whole character that ends within the field's length.
QString fitted(const QString& text) {
    if (text.size() <= NameValidator::maxUnits) {
        return text;
    }
    const QList<qsizetype> boundaries = characterBoundaries(text);
    const auto end =
        std::upper_bound(boundaries.begin(), boundaries.end(), NameValidator::maxUnits);
    return text.left(*std::prev(end));
}

// Where an edit changed the text: `before` with the units [begin, beforeEnd) replaced by
// those of `after` in [begin, afterEnd), which end at the cursor or before it.
struct Edit {
    qsizetype begin = 0;
    qsizetype beforeEnd = 0;
    qsizetype afterEnd = 0;
};

Edit editBetween(const QString& before, const QString& after, int pos) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype suffix = 0;
    while (suffix < shorter && suffix < after.size() - pos &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    qsizetype prefix = 0;
    while (prefix < shorter - suffix && before[prefix] == after[prefix]) {
        ++prefix;
    }
    return {prefix, before.size() - suffix, after.size() - suffix};
}

}  // namespace

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {
    if (const auto* field = qobject_cast<const QLineEdit*>(parent)) {
        accepted_ = field->text();
    }
}

// A text too long keeps what the field held around the edit and as much of what the edit
// brought as fits, cut between whole characters; where not one of them fits, the edit is refused.
QValidator::State NameValidator::validate(QString& input, int& pos) const {
    input = cleaned(input, pos);
    if (input.size() > maxUnits) {
        const Edit edit = editBetween(accepted_, input, pos);
        const qsizetype room = maxUnits - (accepted_.size() - (edit.beforeEnd - edit.begin));
        const QList<qsizetype> boundaries = characterBoundaries(input);
        const auto last = std::upper_bound(boundaries.begin(), boundaries.end(),
                                           std::min(edit.begin + room, edit.afterEnd));
        const qsizetype cut = *std::prev(last);
        if (room <= 0 || cut <= edit.begin) {
            input = accepted_;
            pos = static_cast<int>(edit.begin);
        } else {
            input = input.left(cut) + input.mid(edit.afterEnd);
            pos = static_cast<int>(cut);
        }
    }
    accepted_ = input;
    return Acceptable;
}

QString withoutNonText(const QString& text) {
    int pos = 0;
    return cleaned(text, pos);
}

QString takenName(const QString& text) {
    return fitted(withoutNonText(text));
}
