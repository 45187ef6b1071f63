#include "ui/controls/Shape.h"

#include <QPainter>

#include "ui/DevicePixels.h"

Shape::Shape(QWidget* parent, const TwipRect& rect, std::optional<QColor> fill, QColor outline)
    : Twipped(parent), fill_(fill), outline_(outline) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTwips(rect);
}

void Shape::setFillColor(const QColor& fill) {
    fill_ = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DevicePixels device(painter, size());
    const QRect area = device.rect();
    if (fill_) {
        device.fill(area, *fill_);
    }
    // The outline is the shape's outermost pixel all round, in whole device pixels at every
    // device pixel ratio, where a pen would be centred on the edge and cover half of it.
    const int line = device.line();
    for (const QRect& edge : {QRect(area.left(), area.top(), area.width(), line),
                              QRect(area.left(), area.bottom() - line + 1, area.width(), line),
                              QRect(area.left(), area.top(), line, area.height()),
                              QRect(area.right() - line + 1, area.top(), line, area.height())}) {
        device.fill(edge, outline_);
    }
}
