#pragma once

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

// Reads a picture from disk, every time: nothing is cached. Throws PictureError.
QPixmap loadPicture(const QString& path);

// A picture built into the program, by its name under images/.
QPixmap builtInPicture(const QString& name);
