#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <stdexcept>

// A picture that cannot be read; the message names the file and the reason.
class PictureError : public std::runtime_error {
public:
    PictureError(const QString& path, const QString& reason);
};

// <the program's own directory>/gfx/<fileName>, whatever the working directory is.
QString gfxPath(const QString& fileName);

// Tests point the picture folder elsewhere; an empty path restores the program's own.
void setGfxDirectory(const QString& directory);

// Reads a picture from disk, every time, or one built into the program, once (BuiltInImages
// keeps it). Only a regular file is read, only in the format its name says (.gif or .jpg), and
// only a picture that decodes completely and without damage is returned, of whatever size, as
// long as the game can hold it: its control shows it unscaled from its top left corner and cuts
// off what lies beyond its own edges, so the layout stays as it is. Throws PictureError with a
// German reason.
QPixmap loadPicture(const QString& path);
// The same, as an image: any thread may read one.
QImage decodePicture(const QString& path);

// Where a picture built into the program is found, by its name under images/.
QString builtInPath(const QString& name);

// A picture built into the program, by its name under images/.
QPixmap builtInPicture(const QString& name);
