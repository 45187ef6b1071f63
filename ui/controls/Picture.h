#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include "ui/Twips.h"

// An image control: shows its picture unscaled, at the picture's own size, from its top-left
// corner. Whatever lies outside the control is cut off.
class Picture : public Twipped<QLabel> {
public:
    Picture(QWidget* parent, const TwipRect& rect, const QPixmap& picture = {});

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

    QPixmap picture_;
    QString path_;
    qreal readAt_ = 1.0;
};
