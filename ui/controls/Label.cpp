#include "ui/controls/Label.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

Label::Label(QWidget* parent, const TwipRect& rect, const QString& caption) : Twipped(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwips(rect);
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    // QLabel breaks lines only at a line feed; a lone carriage return would show as nothing.
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    setText(shown);
}

void Label::setTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

float Label::captionWidthTwips() const {
    const QFontMetrics metrics(font());
    // A bold glyph may reach past its advance.
    const int pixels =
        std::max(metrics.horizontalAdvance(text()), metrics.tightBoundingRect(text()).right() + 1);
    return static_cast<float>(pixels) * twipsPerPixel;
}
