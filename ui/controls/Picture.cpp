/*
 * Shows a pixmap and remembers the path and device pixel ratio it was read for. When the control
 * is shown or its screen changes, the two ratios are compared and the picture is read again if
 * they differ. Reading again goes through setPicture, which also renews the remembered ratio and
 * the size.
 */
#include "ui/controls/Picture.h"

#include <QEvent>
#include <algorithm>

#include "ui/ErrorGuard.h"
#include "ui/pictures/PictureSource.h"

Picture::Picture(QWidget* parent, const TwipRect& rect, const QPixmap& picture, Kind kind)
    : Twipped(parent), kind_(kind), designWidth_(rect.width), designHeight_(rect.height) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setAutoFillBackground(false);
    setTwips(rect);
    setPicture(picture);
}

void Picture::setPicture(const QPixmap& picture) {
    setPicture(picture, {});
}

void Picture::setPicture(const QPixmap& picture, const QString& path) {
    picture_ = picture;
    path_ = path;
    readAt_ = devicePixelRatioF();
    if (kind_ == Kind::image) {
        // At a ratio of 2, a pixmap 200 pixels wide counts as 100 here.
        const QSizeF size = picture.deviceIndependentSize() * twipsPerPixel;
        // Compared with the designed size, not the current one, so a small picture after a large
        // one shrinks the control again.
        setWidthTwips(std::max(designWidth_, static_cast<float>(size.width())));
        setHeightTwips(std::max(designHeight_, static_cast<float>(size.height())));
    }
    setPixmap(picture);
}

bool Picture::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            // A hidden picture is read again when it is shown.
            if (isVisible()) {
                readAgainIfRatioChanged();
            }
            break;
        case QEvent::Show:
            readAgainIfRatioChanged();
            break;
        default:
            break;
    }
    return handled;
}

void Picture::readAgainIfRatioChanged() {
    if (path_.isEmpty() || devicePixelRatioF() == readAt_) {
        return;
    }
    guarded([&] {
        // The path is passed on, as the overload without one would clear it and end later
        // readings.
        setPicture(QPixmap::fromImage(PictureSource::readAt(path_, devicePixelRatioF())), path_);
    });
}
