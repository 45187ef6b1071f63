/*
 * Presents a gauge to screen readers as a progress bar from 0 to 100, computing its value from the
 * gauge's fill at each query and ignoring attempts to set it.
 */
#include "ui/AccessibleGauge.h"

#include <algorithm>
#include <cmath>

#include "ui/Gauge.h"

AccessibleGauge::AccessibleGauge(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

Gauge* AccessibleGauge::gauge() const {
    // Safe to cast because the constructor accepts nothing but a Gauge.
    return static_cast<Gauge*>(widget());
}

void* AccessibleGauge::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The value interface is the second base class, so the pointer must be converted to it
        // before it becomes void*; a plain this would point at the wrong base.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleGauge::text(QAccessible::Text which) const {
    if (which == QAccessible::Value) {
        // Whole percent, rounded down as screen readers do: "100" only once the gauge is full.
        return QStringLiteral("%1 Prozent").arg(std::floor(currentValue().toDouble()));
    }
    return QAccessibleWidget::text(which);
}

QAccessible::State AccessibleGauge::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QVariant AccessibleGauge::currentValue() const {
    // A fill of 103.5 gives 100, and one of 99.6 stays 99.6, which text() reads as "99 Prozent".
    return std::min(100.0, gauge()->percent());
}

void AccessibleGauge::setCurrentValue(const QVariant&) {}

QVariant AccessibleGauge::maximumValue() const {
    return 100.0;
}

QVariant AccessibleGauge::minimumValue() const {
    return 0.0;
}

QVariant AccessibleGauge::minimumStepSize() const {
    return 0.0;
}
