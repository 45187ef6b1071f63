#pragma once

#include <gif_lib.h>

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// A GIF of `count` frames of one colour at 0, 0 of a screen of the frames' size, written by
// giflib: one frame encoded, its bytes repeated. A frame of one colour is the deepest LZW can
// nest its codes, each one string longer than the one before.
inline QByteArray gifOfFrames(int width, int height, int count) {
    QByteArray encoded;
    const auto append = [](GifFileType* gif, const GifByteType* bytes, int length) {
        static_cast<QByteArray*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(bytes), length);
        return length;
    };
    int error = 0;
    GifFileType* gif = EGifOpen(&encoded, append, &error);
    GifColorType colours[2] = {{200, 30, 30}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    const std::vector<GifPixelType> row(static_cast<std::size_t>(width), 0);
    bool written = gif && EGifPutScreenDesc(gif, width, height, 1, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < height; ++y) {
        written = EGifPutLine(gif, const_cast<GifPixelType*>(row.data()), width) == GIF_OK;
    }
    GifFreeMapObject(map);
    written = EGifCloseFile(gif, &error) == GIF_OK && written;
    if (!written) {
        qFatal("giflib cannot write %d frames of %d x %d", count, width, height);
    }
    const qsizetype frame = 13 + 6;  // after the screen and its two colours
    const QByteArray one = encoded.mid(frame, encoded.size() - 1 - frame);
    QByteArray data = encoded.left(frame);
    data.reserve(frame + one.size() * count + 1);
    for (int i = 0; i < count; ++i) {
        data += one;
    }
    return data + encoded.right(1);
}
