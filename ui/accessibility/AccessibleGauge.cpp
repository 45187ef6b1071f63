/*
 * Describes a gauge by its fill and joins name and fill into one string, from which the inherited
 * read-only text methods answer.
 */
#include "ui/accessibility/AccessibleGauge.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/Gauge.h"

AccessibleGauge::AccessibleGauge(Gauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

Gauge* AccessibleGauge::gauge() const {
    return static_cast<Gauge*>(widget());
}

QString AccessibleGauge::text(QAccessible::Text which) const {
    if (which == QAccessible::Description) {
        // Whole percent, rounded down: "100" only once the gauge is full, also when the last
        // drink overshot its frame.
        const double percent = std::min(100.0, std::floor(gauge()->percent()));
        // A fill of 99.7 gives 99; one of 104.2 is floored to 104 and then capped at 100.
        return QStringLiteral("%1 Prozent").arg(percent);
    }
    return QAccessibleWidget::text(which);
}

void* AccessibleGauge::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast matters: the text interface is a second base at an address of its own, and the
        // caller gets a bare void pointer.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleGauge::wholeText() const {
    // Put together at each call, so the text and its length follow the gauge.
    return text(QAccessible::Name) + QStringLiteral(", ") + text(QAccessible::Description);
}

QAccessible::State AccessibleGauge::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}
