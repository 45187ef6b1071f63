/*
 * Paints a group box by hand: first the grooved outline with a gap left for the caption, then the
 * caption in that gap.
 */
#include "ui/GroupFrame.h"

#include <QPainter>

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
    // Padding on both sides: a caption 40 pixels wide leaves a gap of 48, from x = 6, with the
    // text starting at x = 10.
    const int captionWidth = metrics.horizontalAdvance(title()) + 2 * captionPadding;
    const int top = metrics.height() / 2;
    const int left = 0;
    // Lines include their end points, so the last column and row are one less than the size.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.save();
    // The caption covers the outline where it crosses it.
    painter.setClipRegion(QRegion(rect()) -
                          QRegion(captionLeft, 0, captionWidth, metrics.height()));
    // A groove: the outer line shadowed above and left, the inner one lit, and the reverse below
    // and right.
    const QColor lit = etch.lighter();
    // The etched rectangle stops one pixel short of the right and bottom edges, which leaves room
    // there for the lit lines.
    painter.setPen(etch);
    painter.drawLine(left, top, right - 1, top);
    painter.drawLine(left, top, left, bottom - 1);
    painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
    painter.setPen(lit);
    painter.drawLine(left + 1, top + 1, right - 2, top + 1);
    painter.drawLine(left + 1, top + 1, left + 1, bottom - 2);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    // Drops the clip region, which would otherwise cut away the caption itself.
    painter.restore();
    painter.setPen(captionColour_);
    painter.drawText(QRect(captionLeft + captionPadding, 0, captionWidth, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title());
}
