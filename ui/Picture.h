#pragma once

#include <QLabel>
#include <QPixmap>

#include "ui/Twips.h"

// An image control: shows its picture unscaled, at the picture's own size, from its top-left
// corner. Whatever lies outside the control is cut off.
class Picture : public Twipped<QLabel> {
public:
    Picture(QWidget* parent, const TwipRect& rect, const QPixmap& picture = {});

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

private:
    QPixmap picture_;
};
