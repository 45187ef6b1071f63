#pragma once

#include <QFont>

// The game's two faces. Sizes are given in points as designed and set in pixels at 96 dpi, so
// every text fits its fixed label whatever the screen reports. Where Verdana or MS Sans Serif is
// missing, a metric-compatible face stands in.
QFont verdana(double points, bool bold = false);
QFont msSansSerif(double points, bool bold = false);

// Each face's families in the order they are preferred.
QStringList verdanaFamilies();
QStringList msSansSerifFamilies();

// The first of the families that is installed, alone, or all of them where none is. Qt takes the
// same face from the whole list, but asks fontconfig to sort fallbacks for every missing family
// before it, on each new size: milliseconds at start-up.
QStringList installedFirst(const QStringList& families);
