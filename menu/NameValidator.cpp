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

// Whether the text is `before` with units inserted just before the cursor.
bool isInsertion(const QString& before, const QString& text, int pos) {
    const qsizetype inserted = text.size() - before.size();
    return inserted > 0 && pos >= inserted && pos <= text.size() &&
           QStringView(text).left(pos - inserted) == QStringView(before).left(pos - inserted) &&
           QStringView(text).mid(pos) == QStringView(before).mid(pos - inserted);
}

}  // namespace

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State NameValidator::validate(QString& input, int& pos) const {
    input = cleaned(input, pos);
    const qsizetype excess = input.size() - maxUnits;
    if (excess > 0) {
        const QString before = accepted_;
        const int insertedAt = pos - static_cast<int>(input.size() - before.size());
        const bool inserted = isInsertion(before, input, pos);
        // Whole characters that end at or before the cursor go, nearest first, until the rest
        // fits.
        const QList<qsizetype> boundaries = characterBoundaries(input);
        qsizetype end = 0;
        while (end + 1 < boundaries.size() && boundaries[end + 1] <= pos) {
            ++end;
        }
        qsizetype begin = end;
        while (begin > 0 && boundaries[end] - boundaries[begin] < excess) {
            --begin;
        }
        input.remove(boundaries[begin], boundaries[end] - boundaries[begin]);
        pos = static_cast<int>(boundaries[begin]);
        // The cursor stood too near the start: the rest goes from the end.
        input = fitted(input);
        pos = std::min(pos, static_cast<int>(input.size()));
        if (inserted && input.size() < before.size()) {
            input = before;
            pos = insertedAt;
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
