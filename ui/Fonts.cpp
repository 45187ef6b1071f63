#include "ui/Fonts.h"

#include <QStringList>
#include <cmath>

namespace {

QFont makeFont(const QStringList& families, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont verdana(double points, bool bold) {
    // Veranda (fonts-arkpandora) has Verdana's metrics.
    return makeFont({"Verdana", "Veranda", "DejaVu Sans"}, points, bold);
}

QFont msSansSerif(double points, bool bold) {
    return makeFont({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Aerial", "Liberation Sans",
                     "DejaVu Sans"},
                    points, bold);
}
