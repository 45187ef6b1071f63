#include "ui/Shape.h"

#include <QPainter>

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
    if (fill_) {
        painter.fillRect(rect(), *fill_);
    }
    // The outline is the shape's outermost pixel all round, also at a device pixel ratio above 1,
    // where a pen would be centred on the edge and cover half of it.
    const int w = width();
    const int h = height();
    for (const QRect& edge :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)}) {
        painter.fillRect(edge, outline_);
    }
}
