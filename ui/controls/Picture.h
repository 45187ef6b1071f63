#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "ui/Twips.h"

// An image or a picture box: shows its picture unscaled, at the picture's own size, from its
// top-left corner. An image grows to show a picture larger than its place whole, and takes its
// place's size again for one that fits; a picture box keeps its size and cuts off the rest.
class Picture : public Twipped<QLabel> {
public:
    enum class Kind { image, pictureBox };

    Picture(QWidget* parent, const TwipRect& rect, const QPixmap& picture = {},
            Kind kind = Kind::image);

    // A picture made for the control; kept as it is.
    void setPicture(const QPixmap& picture);
    // A picture read from `path` at the control's device pixel ratio. Moved to a screen of
    // another ratio, the control reads it again from there, so that it is chosen for that ratio
    // (see PictureSource.h).
    void setPicture(const QPixmap& picture, const QString& path);
    const QPixmap& picture() const { return picture_; }

protected:
    bool event(QEvent* event) override;

private:
    void readAgainIfRatioChanged();

    Kind kind_;
    float designWidth_;
    float designHeight_;
    QPixmap picture_;
    QString path_;
    qreal readAt_ = 1.0;
};
