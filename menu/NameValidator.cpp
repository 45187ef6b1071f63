#include "menu/NameValidator.h"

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

}  // namespace

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    input = cleaned(input, pos);
    const QList<qsizetype> boundaries = characterBoundaries(input);
    const qsizetype excess = boundaries.size() - 1 - maxCharacters;
    if (excess > 0) {
        // The whole characters that end at or before the cursor, nearest first, are cut.
        qsizetype end = 0;
        while (end + 1 < boundaries.size() && boundaries[end + 1] <= pos) {
            ++end;
        }
        const qsizetype begin = std::max<qsizetype>(0, end - excess);
        const qsizetype stillTooMany = excess - (end - begin);
        input.remove(boundaries[begin], boundaries[end] - boundaries[begin]);
        pos = static_cast<int>(boundaries[begin]);
        if (stillTooMany > 0) {
            // The cursor stood too near the start: the rest goes from the end.
            input.truncate(characterBoundaries(input)[maxCharacters]);
        }
    }
    return Acceptable;
}

QString withoutNonText(const QString& text) {
    int pos = 0;
    return cleaned(text, pos);
}

qsizetype characterCount(const QString& text) {
    return characterBoundaries(text).size() - 1;
}

QString takenName(const QString& text) {
    QString name = withoutNonText(text);
    const QList<qsizetype> boundaries = characterBoundaries(name);
    if (boundaries.size() - 1 <= NameValidator::maxCharacters) {
        return name;
    }
    return name.left(boundaries[NameValidator::maxCharacters]);
}
