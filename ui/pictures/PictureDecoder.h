#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <stdexcept>

// A picture that cannot be read; the message names the file and the reason.
class PictureError : public std::runtime_error {
public:
    PictureError(const QString& path, const QString& reason);
};

// Turns a picture's file into an image, refusing whatever the game cannot show safely. The
// formats' own libraries do the decoding (GifDecoder, JpegDecoder); never an image plugin that
// claims the bytes. Any thread may decode.
class PictureDecoder {
public:
    // The file at `path`, read from disk every time. Only a regular file is read, only in the
    // format its name says (.gif or .jpg), and only a picture that decodes completely and
    // without damage is returned, of whatever size, as long as the game can hold it: its control
    // shows it unscaled from its top left corner and cuts off what lies beyond its own edges, so
    // the layout stays as it is. Throws PictureError with a German reason.
    static QImage decodeFile(const QString& path);

    // A picture built into the program, from the bytes found at `path`: always one of ours, in
    // the format its name says. Throws PictureError should it not decode.
    static QImage decodeBuiltIn(const QString& path, QByteArray data);
};
