#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

// Draws in whole device pixels, at any device pixel ratio. At a fractional ratio a widget's
// edges fall inside device pixels, and a line one pixel of the window wide would cover one
// device pixel on one side and two on the other. Here the edges are rounded to device pixels,
// the same way for every widget, so controls that meet in pixels of the window meet in device
// pixels too, and every line is as wide on all four sides.
class DevicePixels {
public:
    // For a painter that has just begun on a widget of `size` pixels of the window.
    DevicePixels(QPainter& painter, QSize size);

    // The widget's area in device pixels.
    const QRect& rect() const { return rect_; }
    // A line `pixels` pixels of the window wide, in whole device pixels: at least one.
    int line(int pixels = 1) const;
    // Where a distance of the window's pixels from the widget's top edge lies.
    int y(int pixels) const;

    // Runs draw(painter) with the painter's units device pixels, counted as rect() is.
    template <class Draw>
    void draw(Draw&& draw) const {
        painter_.save();
        painter_.setWorldTransform(toDevice_, true);
        draw(painter_);
        painter_.restore();
    }
    // Runs draw(painter) on a picture of the widget's device pixels, at a ratio of 1 and with
    // rect()'s top left corner at 0, 0, and shows it: for drawing routines that would round to
    // device pixels from the widget's own corner.
    template <class Draw>
    void drawOnPixels(Draw&& drawOn) const {
        QImage pixels(rect_.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        {
            QPainter onPixels(&pixels);
            drawOn(onPixels);
        }
        draw([&](QPainter& painter) { painter.drawImage(rect_.topLeft(), pixels); });
    }
    void fill(const QRect& area, const QColor& colour) const {
        draw([&](QPainter& painter) { painter.fillRect(area, colour); });
    }

private:
    QPainter& painter_;
    qreal ratio_;
    qreal originX_;
    qreal originY_;
    QTransform toDevice_;
    QRect rect_;
};
