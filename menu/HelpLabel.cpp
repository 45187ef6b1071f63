/*
 * Breaks and paints the help text with one QTextLayout per paragraph. Measuring and painting run
 * the same code, so the reported height fits the lines drawn.
 */
#include "menu/HelpLabel.h"

#include <QPainter>
#include <QTextLayout>

void HelpLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layOut(&painter);
}

qreal HelpLabel::layOut(QPainter* painter) const {
    const QRectF area = contentsRect();
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = area.top();
    for (const QString& paragraph : text().split(QChar('\n'))) {
        QTextLayout layout(paragraph, font(), this);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition({area.left(), y});
            // The height is known only once setLineWidth has filled the line, so y advances after
            // the line is placed at its old value.
            y += line.height();
        }
        layout.endLayout();
        if (painter) {
            layout.draw(painter, {});
        }
    }
    return y - area.top();
}
