#pragma once

#include <QAccessibleWidget>

#include "ui/accessibility/AccessibleText.h"

class Gauge;

// A gauge as screen readers see it: a read-only progress indicator described by its fill in
// percent. It offers no value to set: Qt gives anything with a value increase and decrease
// actions, and only a drink changes a gauge. Its name and fill are also a text, which a screen
// reader's review of the window reads where a value is missing.
class AccessibleGauge : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit AccessibleGauge(Gauge* gauge);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text which) const override;
    using ReadOnlyText::text;
    QAccessible::State state() const override;

protected:
    QString wholeText() const override;
    QRect area() const override { return rect(); }

private:
    Gauge* gauge() const;
};
