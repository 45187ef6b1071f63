#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Pictures for screens with more than one device pixel per pixel: name@2x.ext beside name.ext is
// the same picture at twice the size, drawn at the size of name.ext.

// The file to read for a picture shown at the device pixel ratio: name@2x.ext if the ratio is
// above 1 and that file exists, else the path itself.
QString pathForRatio(const QString& path, qreal ratio);

// Reads the picture at the device pixel ratio; a 2x file becomes a picture of ratio 2, whose size
// in pixels of the window is that of the 1x picture. A valid `size` is the size the picture must
// have, in pixels of the window: the 2x file must be twice that. Throws PictureError.
QPixmap loadPictureAt(const QString& path, qreal ratio, QSize size = {});
// The same, as an image: any thread may read one.
QImage decodePictureAt(const QString& path, qreal ratio, QSize size = {});

// The same, at the ratio of the screen the widget is shown on.
QPixmap loadPictureFor(const QWidget& widget, const QString& path);
// A picture the game makes to fill the widget exactly: it must be of the widget's size.
QPixmap loadFittingPictureFor(const QWidget& widget, const QString& path);
QPixmap builtInPictureFor(const QWidget& widget, const QString& name);
