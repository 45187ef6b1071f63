#pragma once

#include <QAccessibleWidget>

class Gauge;

// A gauge as screen readers see it: a progress indicator whose value is its fill in percent.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(Gauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text which) const override;
    // Read-only: only a drink changes a gauge.
    QAccessible::State state() const override;

    // A full gauge reads 100, also when its fill has overshot the limit.
    QVariant currentValue() const override;
    // Only a drink changes a gauge.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    Gauge* gauge() const;
};
