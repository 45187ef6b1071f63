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
    painter.setPen(outline_);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
