/*
 * Derives a widget's rounded device-pixel edges from the painter's transform.
 */
#include "ui/DevicePixels.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go up, below zero too: -0.5 gives 0, where std::round gives -1.
int rounded(qreal device) {
    return static_cast<int>(std::floor(device + 0.5));
}

}  // namespace

// At ratio 1.5 and origin 10.5, a width of 5 covers pixels 11 to 17; a neighbour starting at 18
// meets it without gap or overlap.
DevicePixels::DevicePixels(QPainter& painter, QSize size)
    : painter_(painter),
      ratio_(painter.deviceTransform().m11()),
      originX_(painter.deviceTransform().dx()),
      originY_(painter.deviceTransform().dy()),
      toDevice_(1 / ratio_, 0, 0, 1 / ratio_, -originX_ / ratio_, -originY_ / ratio_),
      rect_(QPoint(rounded(originX_), rounded(originY_)),
            QPoint(rounded(originX_ + size.width() * ratio_) - 1,
                   rounded(originY_ + size.height() * ratio_) - 1)) {}

int DevicePixels::line(int pixels) const {
    return std::max(1, rounded(pixels * ratio_));
}

int DevicePixels::y(int pixels) const {
    return rounded(originY_ + pixels * ratio_);
}
