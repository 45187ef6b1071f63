#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// A picture decoded from the bytes of its file, or the German reason it cannot be.
struct DecodedPicture {
    QImage image;
    QString reason;
};

// Far above every picture of the game (the largest, a 2x opponent, decodes to under 2 MB): the
// most a picture file may hold, and the most its pixels may take once decoded.
inline constexpr qint64 maxPictureBytes = qint64{16} * 1024 * 1024;

inline bool fitsInMemory(qint64 width, qint64 height) {
    return width * height * 4 <= maxPictureBytes;
}

inline QString tooLargeReason(qint64 width, qint64 height) {
    return QStringLiteral("Das Bild ist mit %1 × %2 Pixeln zu groß für das Spiel")
        .arg(width)
        .arg(height);
}
