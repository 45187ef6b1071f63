#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// Reading what a window painted: colours, contrast and where the ink lies.

// A picture's pixels as the file has them, whatever ratio Qt gives a picture read from it.
inline QImage pixels(const QImage& image) {
    QImage copy = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    copy.setDevicePixelRatio(1.0);
    return copy;
}

// name@2x.ext for name.ext.
inline QString with2x(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double luminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// The contrast ratio of two colours, 1 to 21; small print wants 4.5 or more.
inline double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel of the area with the lowest (or highest) luminance.
inline QColor extreme(const QImage& image, const QRect& area, bool darkest) {
    QColor found = image.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (darkest ? luminance(c) < luminance(found) : luminance(c) > luminance(found)) {
                found = c;
            }
        }
    }
    return found;
}

// The rows of the area in which some pixel satisfies `ink`; an empty range is (1, 0).
inline std::pair<int, int> inkRows(const QImage& image, const QRect& area,
                                   const std::function<bool(const QColor&)>& ink) {
    int first = 1;
    int last = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ink(image.pixelColor(x, y))) {
                if (first > last) {
                    first = y;
                }
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// True when every pixel of the area has exactly this colour.
inline bool allOf(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}
