#include "ui/controls/GroupFrame.h"

#include <qdrawutil.h>
#include <QPainter>

#include "ui/DevicePixels.h"

namespace {

const QColor etch(192, 192, 192);
constexpr int captionLeft = 6;
constexpr int captionPadding = 4;

}  // namespace

GroupFrame::GroupFrame(const QString& caption, const QColor& captionColour, QWidget* parent)
    : QGroupBox(caption, parent), captionColour_(captionColour) {}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int captionWidth = metrics.horizontalAdvance(title()) + 2 * captionPadding;
    painter.save();
    // The caption covers the outline where it crosses it.
    painter.setClipRegion(QRegion(rect()) -
                          QRegion(captionLeft, 0, captionWidth, metrics.height()));
    // A groove: the outer line shadowed above and left, the inner one lit, and the reverse below
    // and right, each a line of whole device pixels.
    const DevicePixels device(painter, size());
    const QRect area = device.rect();
    const int top = device.y(metrics.height() / 2);
    QPalette groove;
    groove.setColor(QPalette::Dark, etch);
    groove.setColor(QPalette::Light, etch.lighter());
    device.drawOnPixels([&](QPainter& pixels) {
        qDrawShadeRect(&pixels, 0, top - area.top(), area.width(), area.bottom() - top + 1, groove,
                       true, device.line());
    });
    painter.restore();
    painter.setPen(captionColour_);
    painter.drawText(QRect(captionLeft + captionPadding, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title());
}
