#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

class Picture;
class QWidget;

// Pictures for screens with more than one device pixel per pixel: name@2x.ext beside name.ext is
// the same picture at twice the size, drawn at the size of name.ext. It belongs to name.ext only
// while it is exactly twice its size, was written no earlier and, halved, shows the same picture:
// a player who puts a picture of their own in place of name.ext sees it, blown up smoothly, never
// the old 2x file. A picture unpacked with an old date is told apart by what it shows.

// The file to read first for a picture shown at the device pixel ratio: name@2x.ext if the ratio
// is above 1 and that file exists and is not older than the path, else the path itself. A
// picture built into the program, or a 2x name that is no regular file, gives the 2x name.
QString pathForRatio(const QString& path, qreal ratio);

// Reads the picture at the device pixel ratio: its 2x file where that belongs to it, as a picture
// of ratio 2 whose size in pixels of the window is that of the 1x picture, else the 1x picture
// scaled smoothly to the device pixels it covers. The 1x file is read every time, but for a
// picture built into the program that has a 2x one. Throws PictureError.
QPixmap loadPictureAt(const QString& path, qreal ratio);
// The same, as an image: any thread may read one.
QImage decodePictureAt(const QString& path, qreal ratio);

// The same, at the ratio of the screen the widget is shown on.
QPixmap loadPictureFor(const QWidget& widget, const QString& path);
QPixmap builtInPictureFor(const QWidget& widget, const QString& name);

// Reads the picture at the control's ratio and shows it there; moved to a screen of another
// ratio, the control reads it again.
void showPicture(Picture& picture, const QString& path);
void showBuiltInPicture(Picture& picture, const QString& name);
