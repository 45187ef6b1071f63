#pragma once

#include <QImage>
#include <QString>

// Where the picture of a name comes from: a file of the gfx/ folder beside the program or a
// picture built into the program, read and decoded every time, so that none takes memory while
// no control shows it. Any thread may read one.
//
// Screens with more than one device pixel per pixel: name@2x.ext beside name.ext is the same
// picture at twice the size, drawn at the size of name.ext. It belongs to name.ext only while it
// is exactly twice its size, was written no earlier and, halved, shows the same picture: a
// player who puts a picture of their own in place of name.ext sees it, blown up smoothly, never
// the old 2x file. A picture unpacked with an old date is told apart by what it shows.
class PictureSource {
public:
    // <the program's own directory>/gfx/<fileName>, whatever the working directory is.
    static QString gfxPath(const QString& fileName);
    // Tests point the picture folder elsewhere; an empty path restores the program's own.
    static void setGfxDirectory(const QString& directory);
    // Where a picture built into the program is found, by its name under images/.
    static QString builtInPath(const QString& name);

    // The file to read first for a picture shown at the device pixel ratio: name@2x.ext if the
    // ratio is above 1 and that file exists and is not older than the path, else the path
    // itself. A picture built into the program, or a 2x name that is no regular file, gives the
    // 2x name.
    static QString pathForRatio(const QString& path, qreal ratio);

    // A picture built into the program, decoded from its bytes. Throws PictureError.
    static QImage decodeBuiltIn(const QString& path);
    using BuiltInReader = QImage (*)(const QString& path);
    // Tests that show the built-in pictures thousands of times read them through a reader of
    // their own, which keeps them; nullptr restores decodeBuiltIn. Set before any thread reads.
    static void setBuiltInReader(BuiltInReader reader);

    // The picture at `path`, a file or built in, as PictureDecoder reads it. Throws PictureError.
    static QImage read(const QString& path);
    // The picture at the device pixel ratio: its 2x file where that belongs to it, as a picture
    // of ratio 2 whose size in pixels of the window is that of the 1x picture, else the 1x
    // picture scaled smoothly to the device pixels it covers. The 1x file is read every time,
    // but for a picture built into the program that has a 2x one. Throws PictureError.
    static QImage readAt(const QString& path, qreal ratio);
};
