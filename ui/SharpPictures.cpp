/*
 * Picks between a picture and its "@2x" twin by the screen's ratio, then decodes the choice
 * through decodePicture. The other loaders only supply the ratio or the path and end in the same
 * decoding step.
 */
#include "ui/SharpPictures.h"

#include <QFileInfo>
#include <QWidget>

#include "ui/PictureFiles.h"

QString pathForRatio(const QString& path, qreal ratio) {
    if (ratio <= 1.0) {
        return path;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash) {
        dot = path.size();
    }
    const QString sharp = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    return QFileInfo::exists(sharp) ? sharp : path;
}

QImage decodePictureAt(const QString& path, qreal ratio, QSize /*size*/) {
    const QString chosen = pathForRatio(path, ratio);
    if (chosen == path) {
        return decodePicture(chosen);
    }
    QImage picture = decodePicture(chosen);
    // Fixed at 2 even on a screen of ratio 1.5: it describes the file, so 200 pixels count as 100
    // in the layout.
    picture.setDevicePixelRatio(2.0);
    return picture;
}

QPixmap loadPictureAt(const QString& path, qreal ratio, QSize size) {
    return QPixmap::fromImage(decodePictureAt(path, ratio, size));
}

QPixmap loadPictureFor(const QWidget& widget, const QString& path) {
    return loadPictureAt(path, widget.devicePixelRatioF());
}

QPixmap loadFittingPictureFor(const QWidget& widget, const QString& path) {
    return loadPictureAt(path, widget.devicePixelRatioF(), widget.size());
}

QPixmap builtInPictureFor(const QWidget& widget, const QString& name) {
    return loadPictureFor(widget, builtInPath(name));
}
