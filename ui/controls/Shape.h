#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "ui/Twips.h"

// A rectangle drawn with an optional fill and a thin outline. Like a drawing on the window it
// is never hit by the mouse: moves over it reach the window beneath.
class Shape : public Twipped<QWidget> {
public:
    Shape(QWidget* parent, const TwipRect& rect, std::optional<QColor> fill, QColor outline);

    std::optional<QColor> fillColor() const { return fill_; }
    void setFillColor(const QColor& fill);
    QColor outlineColor() const { return outline_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> fill_;
    QColor outline_;
};
