/*
 * Maps a gauge's length to the width or height of its shape and tells screen readers of each
 * change.
 */
#include "ui/controls/Gauge.h"

#include <QAccessible>

Gauge::Gauge(QWidget* parent, const TwipRect& rect, Axis axis, float limit, QColor fill,
             QColor outline)
    : Shape(parent, rect, fill, outline), axis_(axis), limit_(limit) {}

float Gauge::length() const {
    return axis_ == Axis::width ? widthTwips() : heightTwips();
}

void Gauge::setLength(float length) {
    if (axis_ == Axis::width) {
        setWidthTwips(length);
    } else {
        setHeightTwips(length);
    }
    // Sent after the resize, so a reader that asks back gets the new percentage.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// A length of 150 with a limit of 200 gives 75.
double Gauge::percent() const {
    return 100.0 * static_cast<double>(length()) / static_cast<double>(limit_);
}
