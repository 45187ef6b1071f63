/*
 * Turns twip geometry into whole pixels for widgets, rounding to the nearest.
 */
#include "ui/Twips.h"

#include <QWidget>
#include <cmath>

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QRect toPixels(const TwipRect& rect) {
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // Left 10 and width 25 give edges 1 and 2, so 1 pixel; rounding the width alone would give 2.
    const int right = toPixels(rect.left + rect.width);
    const int bottom = toPixels(rect.top + rect.height);
    return {left, top, right - left, bottom - top};
}

void placeTwips(QWidget* widget, const TwipRect& rect) {
    widget->setGeometry(toPixels(rect));
}
