/*
 * Keeps its own copy of the pixmap beside the label's, so picture() can hand out a reference to
 * it.
 */
#include "ui/Picture.h"

Picture::Picture(QWidget* parent, const TwipRect& rect, const QPixmap& picture) : Twipped(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setAutoFillBackground(false);
    setTwips(rect);
    setPicture(picture);
}

void Picture::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture);
}
