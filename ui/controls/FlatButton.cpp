/*
 * Paints a push button in layers: the face, then either the dotted focus outline or the raised
 * edge, and the caption last. The edge is drawn through DevicePixels, the face and caption in the
 * widget's own coordinates.
 */
#include "ui/controls/FlatButton.h"

#include <QPainter>

#include "ui/DevicePixels.h"
#include "ui/controls/FocusMark.h"

FlatButton::FlatButton(const QString& caption, const Colours& colours, QWidget* parent)
    : QPushButton(caption, parent), colours_(colours) {}

void FlatButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, colours_.face);
    const DevicePixels device(painter, size());
    const int edge = device.line(2);
    // A pressed button shows its sunk edge even with the focus, so the press stays visible.
    if (showsFocusMark(*this) && !isDown()) {
        device.draw([&](QPainter& devicePainter) {
            devicePainter.setPen(QPen(colours_.caption, edge, Qt::DotLine));
            // A pen is centred on its path: moved in by half its width, an edge of 2 covers 0 to 2
            // instead of -1 to 1.
            devicePainter.drawRect(
                QRectF(device.rect()).adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0));
        });
    } else {
        // Raised, the top and left edges catch the light, pressed the bottom and right; they
        // meet the others on the diagonal at the two far corners.
        const QRect r = device.rect();
        const int x0 = r.left();
        const int y0 = r.top();
        // One past the last pixel, where QRect::right() would be the last pixel itself: for left 0
        // and width 100, 100 instead of 99.
        const int x1 = r.left() + r.width();
        const int y1 = r.top() + r.height();
        const QPolygon topLeft{{x0, y0},
                               {x1, y0},
                               {x1 - edge, y0 + edge},
                               {x0 + edge, y0 + edge},
                               {x0 + edge, y1 - edge},
                               {x0, y1}};
        const QPolygon bottomRight{{x1, y1},
                                   {x0, y1},
                                   {x0 + edge, y1 - edge},
                                   {x1 - edge, y1 - edge},
                                   {x1 - edge, y0 + edge},
                                   {x1, y0}};
        device.draw([&](QPainter& devicePainter) {
            devicePainter.setPen(Qt::NoPen);
            devicePainter.setBrush(colours_.face.lighter());
            // Only the lit half is painted; the other two edges keep the face colour.
            devicePainter.drawPolygon(isDown() ? bottomRight : topLeft);
        });
    }
    painter.setPen(isEnabled() ? colours_.caption : colours_.disabledCaption);
    painter.drawText(area, Qt::AlignCenter, text());
}
