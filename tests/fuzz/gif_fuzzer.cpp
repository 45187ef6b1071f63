// Any bytes as a GIF. A crash, a hang or running out of memory is a finding, and so is a picture
// taken whose blocks are not whole, or whose pixels differ from giflib's complete read of the
// file up to its first picture (the game decodes no other frame).
#include <gif_lib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ui/pictures/GifDecoder.h"

namespace {

struct Source {
    const QByteArray& data;
    qsizetype at = 0;
};

int readSource(GifFileType* gif, GifByteType* into, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    const qsizetype count = std::min<qsizetype>(source->data.size() - source->at, length);
    std::memcpy(into, source->data.constData() + source->at, static_cast<std::size_t>(count));
    source->at += count;
    return static_cast<int>(count);
}

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "accepted but corrupt: %s\n", what);
    std::abort();
}

// The bytes of the colour table that a descriptor's flags announce.
qsizetype colourTable(unsigned char flags) {
    return (flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0;
}

// The bytes without the extensions that hold no sub-block at all. Those are valid and add
// nothing, but giflib's complete read takes the byte after one for another sub-block's length
// and loses its place in the file.
QByteArray withoutEmptyExtensions(const QByteArray& data) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
    qsizetype at = 13 + colourTable(byte(10));
    QByteArray kept = data.left(at);
    while (at < data.size()) {
        const qsizetype start = at;
        const unsigned char kind = byte(at);
        if (kind == 0x21 && at + 2 < data.size() && byte(at + 2) == 0) {
            at += 3;
            continue;
        }
        if (kind == 0x21) {
            at += 2;
        } else if (kind == 0x2C && at + 10 <= data.size()) {
            at += 10 + colourTable(byte(at + 9)) + 1;
        } else {
            break;
        }
        while (at < data.size() && byte(at) != 0) {
            at += byte(at) + 1;
        }
        ++at;
        kept.append(data.mid(start, at - start));
    }
    kept.append(data.mid(at));
    return kept;
}

// Where giflib, reading the records up to the first picture, finds that picture's end; -1 where
// it cannot read them.
qsizetype endOfFirstPicture(const QByteArray& data) {
    Source source{data};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, &readSource, &error);
    if (!gif) {
        return -1;
    }
    qsizetype end = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        GifByteType* block = nullptr;
        if (DGifGetRecordType(gif, &record) == GIF_ERROR) {
            break;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
                break;
            }
            while (block && DGifGetExtensionNext(gif, &block) != GIF_ERROR) {
            }
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            int codeSize = 0;
            if (DGifGetImageDesc(gif) == GIF_ERROR ||
                DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) {
                break;
            }
            while (block && DGifGetCodeNext(gif, &block) != GIF_ERROR) {
            }
            if (!block) {
                end = source.at;
            }
            break;
        } else {
            break;
        }
        if (block) {  // a sub-block could not be read
            break;
        }
    }
    DGifCloseFile(gif, &error);
    return end;
}

// Whether the blocks from `at` on are whole: through to the trailer, or to the file's end right
// after a whole block. What later frames hold is not looked at: the game shows none of them.
bool restIsWhole(const QByteArray& data, qsizetype at) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    while (at < data.size()) {
        if (byte(at) == 0x3B) {
            return true;
        }
        if (byte(at) == 0x21) {
            at += 2;
        } else if (byte(at) == 0x2C && at + 10 <= data.size()) {
            at += 10 + colourTable(byte(at + 9)) + 1;
        } else {
            return false;
        }
        while (at < data.size() && byte(at) != 0) {
            at += byte(at) + 1;
        }
        if (at >= data.size()) {
            return false;
        }
        ++at;
    }
    return true;
}

// The first picture as giflib's complete read of every block gives it, or a null image.
QImage slurped(QByteArray data) {
    if (!data.endsWith(';')) {
        data.append(';');  // taken without its trailer, which the complete read needs
    }
    Source source{data};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, &readSource, &error);
    if (!gif) {
        return {};
    }
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* colours =
            frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, 0, &control);
        image = QImage(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const GifImageDesc& at = frame.ImageDesc;
        for (int y = 0; y < at.Height && at.Top + y < image.height(); ++y) {
            for (int x = 0; x < at.Width && at.Left + x < image.width(); ++x) {
                const int index = frame.RasterBits[y * at.Width + x];
                if (index == control.TransparentColor) {
                    continue;
                }
                const GifColorType colour = colours && index < colours->ColorCount
                                                ? colours->Colors[index]
                                                : GifColorType{0, 0, 0};
                image.setPixel(at.Left + x, at.Top + y,
                               qRgb(colour.Red, colour.Green, colour.Blue));
            }
        }
    }
    DGifCloseFile(gif, &error);
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const DecodedPicture decoded = decodeGif(data);
    if (decoded.image.isNull()) {
        if (decoded.reason.isEmpty()) {
            finding("refused without a reason");
        }
        return 0;
    }
    if (!decoded.reason.isEmpty()) {
        finding("a picture with a reason");
    }
    const QByteArray read = withoutEmptyExtensions(data);
    const qsizetype end = endOfFirstPicture(read);
    if (end < 0) {
        finding("giflib cannot read it up to its first picture's end");
    }
    if (!restIsWhole(read, end)) {
        finding("its blocks after the first picture are not whole");
    }
    const QImage reference = slurped(read.left(end));
    if (reference.isNull()) {
        finding("giflib's complete read of its first picture refuses it");
    }
    if (reference.convertToFormat(QImage::Format_ARGB32) !=
        decoded.image.convertToFormat(QImage::Format_ARGB32)) {
        finding("its pixels differ from giflib's complete read of its first picture");
    }
    return 0;
}
