/*
 * Paints a group box as an etched groove with a gap for a coloured caption. The outline comes
 * first, clipped and drawn through DevicePixels; then the clip is lifted and the caption fills the
 * gap. Both steps use the same caption width and font height, so the gap follows the text.
 */
#include "ui/GroupFrame.h"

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
    // and right. Its lines are `k` device pixels wide.
    const DevicePixels device(painter, size());
    const int k = device.line();
    const int left = device.rect().left();
    const int right = device.rect().right();
    const int top = device.y(metrics.height() / 2);
    const int bottom = device.rect().bottom();
    // Both ends count, hence the + 1; the thickness grows downwards from `at`.
    const auto across = [&](int from, int to, int at, const QColor& colour) {
        device.fill(QRect(from, at, to - from + 1, k), colour);
    };
    const auto down = [&](int at, int from, int to, const QColor& colour) {
        device.fill(QRect(at, from, k, to - from + 1), colour);
    };
    // lighter() raises the brightness by half: 192 would become 288 and is capped at 255, so this
    // is white.
    const QColor lit = etch.lighter();
    across(left, right - k, top, etch);
    down(left, top, bottom - k, etch);
    across(left + k, right - k, bottom - 2 * k + 1, etch);
    // With k = 2 and right = 99 this covers columns 96 and 97, and the lit line further down 98
    // and 99.
    down(right - 2 * k + 1, top + k, bottom - k, etch);
    across(left + k, right - 2 * k, top + k, lit);
    down(left + k, top + k, bottom - 2 * k, lit);
    across(left, right, bottom - k + 1, lit);
    down(right - k + 1, top, bottom, lit);
    // Lifts the clip, under which the caption would not show.
    painter.restore();
    painter.setPen(captionColour_);
    painter.drawText(QRect(captionLeft + captionPadding, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title());
}
