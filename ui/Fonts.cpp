/*
 * Builds the two faces from lists of preferred families. Each list is narrowed once to the first
 * installed family, and makeFont() then sets size and weight for every request.
 */
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// The database lists a family found at several foundries once for each, as "Family [Foundry]".
QString withoutFoundry(const QString& family) {
    // "Verdana [abc]" becomes "Verdana"; a name without a bracket stays as it is.
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

QFont makeFont(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    // A point is 1/72 inch, so 8 points give 10.67 and round to 11 pixels.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

// The order of `families` decides, not that of the database, and case is ignored.
QStringList installedFirst(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&](const QString& family) {
        return std::any_of(installed.begin(), installed.end(), [&](const QString& present) {
            return withoutFoundry(present).compare(family, Qt::CaseInsensitive) == 0;
        });
    };
    const auto found = std::find_if(families.begin(), families.end(), isInstalled);
    return found == families.end() ? families : QStringList{*found};
}

QStringList verdanaFamilies() {
    // Veranda (fonts-arkpandora) has Verdana's metrics.
    return {"Verdana", "Veranda", "DejaVu Sans"};
}

QStringList msSansSerifFamilies() {
    return {"MS Sans Serif", "Microsoft Sans Serif", "Arial",
            "Aerial",        "Liberation Sans",      "DejaVu Sans"};
}

QFont verdana(double points, bool bold) {
    // Looked up on the first call and kept, so the application object must exist by then and fonts
    // installed later go unnoticed.
    static const QStringList families = installedFirst(verdanaFamilies());
    return makeFont(families, points, bold);
}

QFont msSansSerif(double points, bool bold) {
    static const QStringList families = installedFirst(msSansSerifFamilies());
    return makeFont(families, points, bold);
}
