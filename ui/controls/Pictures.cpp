#include "ui/controls/Pictures.h"

#include <QWidget>

#include "ui/controls/Picture.h"
#include "ui/pictures/PictureSource.h"

namespace {

// Held only by the controls that show them, a closed window's pictures from gfx/ and a table
// picture a drink has replaced leave memory.
void showAtItsRatio(Picture& picture, const QString& path) {
    picture.setPicture(QPixmap::fromImage(PictureSource::readAt(path, picture.devicePixelRatioF())),
                       path);
}

}  // namespace

void Pictures::show(Picture& picture, const QString& fileName) {
    showAtItsRatio(picture, PictureSource::gfxPath(fileName));
}

void Pictures::showBuiltIn(Picture& picture, const QString& name) {
    showAtItsRatio(picture, PictureSource::builtInPath(name));
}

QPixmap Pictures::builtInFor(const QWidget& widget, const QString& name) {
    return QPixmap::fromImage(
        PictureSource::readAt(PictureSource::builtInPath(name), widget.devicePixelRatioF()));
}

QPixmap Pictures::builtIn(const QString& name) {
    return QPixmap::fromImage(PictureSource::read(PictureSource::builtInPath(name)));
}
