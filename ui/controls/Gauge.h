#pragma once

#include <QObject>

#include "ui/controls/Shape.h"

// The fill of a gauge: a filled shape that grows along one axis towards a limit. Screen readers
// read it as a progress indicator described by the fill in percent of the limit.
class Gauge : public Shape {
    Q_OBJECT

public:
    enum class Axis { width, height };

    Gauge(QWidget* parent, const TwipRect& rect, Axis axis, float limit, QColor fill,
          QColor outline);

    // The fill's extent along its axis, in twips.
    float length() const;
    void setLength(float length);

    float limit() const { return limit_; }
    // The length in percent of the limit; above 100 once the fill has overshot it.
    double percent() const;

private:
    Axis axis_;
    float limit_;
};
