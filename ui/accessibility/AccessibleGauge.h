#pragma once

#include <QAccessibleWidget>

class Gauge;

// A gauge as screen readers see it: a read-only progress indicator described by its fill in
// percent. It offers no value to set: Qt gives anything with a value increase and decrease
// actions, and only a drink changes a gauge.
class AccessibleGauge : public QAccessibleWidget {
public:
    explicit AccessibleGauge(Gauge* gauge);

    QString text(QAccessible::Text which) const override;
    QAccessible::State state() const override;

private:
    Gauge* gauge() const;
};
