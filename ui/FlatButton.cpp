#include "ui/FlatButton.h"

#include <QPainter>

#include "ui/FocusMark.h"

FlatButton::FlatButton(const QString& caption, const Colours& colours, QWidget* parent)
    : QPushButton(caption, parent), colours_(colours) {}

void FlatButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, colours_.face);
    constexpr int edge = 2;
    if (showsFocusMark(*this) && !isDown()) {
        painter.setPen(QPen(colours_.caption, edge, Qt::DotLine));
        painter.drawRect(QRectF(area).adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0));
    } else {
        // Raised, the top and left edges catch the light, pressed the bottom and right; they
        // meet the others on the diagonal at the two far corners.
        const int w = area.width();
        const int h = area.height();
        const QPolygon topLeft{{0, 0},       {w, 0},           {w - edge, edge},
                               {edge, edge}, {edge, h - edge}, {0, h}};
        const QPolygon bottomRight{{w, h},           {0, h}, {edge, h - edge}, {w - edge, h - edge},
                                   {w - edge, edge}, {w, 0}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours_.face.lighter());
        painter.drawPolygon(isDown() ? bottomRight : topLeft);
    }
    painter.setPen(isEnabled() ? colours_.caption : colours_.disabledCaption);
    painter.drawText(area, Qt::AlignCenter, text());
}
