#include "ui/pictures/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString cut(const char* where) {
    return QStringLiteral("Die GIF-Datei ist unvollständig: %1").arg(QString::fromUtf8(where));
}

QString damaged() {
    return QStringLiteral("Die Bilddaten sind beschädigt");
}

// What the blocks of a GIF tell before anything is decoded: empty when they are whole, else
// the reason they are not.
struct Blocks {
    QString fault;
    qint64 frames = 0;
};

// The bytes of the colour table that a descriptor's flags announce.
qsizetype colourTable(unsigned char flags) {
    return (flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0;
}

// Where the sub-blocks starting at `at` end, past their terminator; beyond the data's end where
// they run on past it.
qsizetype skipSubBlocks(const QByteArray& data, qsizetype at) {
    while (at < data.size()) {
        const auto length = static_cast<unsigned char>(data[at]);
        ++at;
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return data.size() + 1;
}

// Walks a GIF's blocks. They are whole when the trailer 0x3B comes where they say, or when the
// file ends right after a whole block that follows at least one picture: the trailer alone is
// missing. What lies after the trailer is not read. The first frame, the one shown, must lie on
// the logical screen, as giflib's own tools demand; beyond it, it would show as a fragment.
// Walking costs no more than the file's length, whatever its frames hold.
Blocks walkBlocks(const QByteArray& data) {
    const auto size = data.size();
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
    const auto word = [&](qsizetype at) { return qint64{byte(at)} | qint64{byte(at + 1)} << 8; };
    Blocks blocks;
    if (size < 13) {
        blocks.fault = cut("sie bricht vor den Bilddaten ab");
        return blocks;
    }
    qsizetype at = 13 + colourTable(byte(10));
    while (at < size) {
        switch (byte(at)) {
            case 0x3B:
                break;
            case 0x21:  // extension: introducer, label, sub-blocks
                at = skipSubBlocks(data, at + 2);
                if (at > size) {
                    blocks.fault = blocks.frames > 0 ? cut("eine Erweiterung bricht ab")
                                                     : cut("sie bricht vor den Bilddaten ab");
                    return blocks;
                }
                continue;
            case 0x2C: {  // picture: descriptor, local colour table, code size, sub-blocks
                if (at + 10 > size) {
                    blocks.fault = cut("ihre Bilddaten brechen ab");
                    return blocks;
                }
                const qint64 width = word(at + 5);
                const qint64 height = word(at + 7);
                if (blocks.frames == 0 &&
                    (word(at + 1) + width > word(6) || word(at + 3) + height > word(8))) {
                    blocks.fault = QStringLiteral(
                        "Die GIF-Datei ist beschädigt: ein Einzelbild ragt über ihre Bildfläche "
                        "hinaus");
                    return blocks;
                }
                ++blocks.frames;
                at = skipSubBlocks(data, at + 10 + colourTable(byte(at + 9)) + 1);
                if (at > size) {
                    blocks.fault = cut("ihre Bilddaten brechen ab");
                    return blocks;
                }
                continue;
            }
            default:
                blocks.fault = damaged();
                return blocks;
        }
        break;
    }
    if (at > size) {  // the screen's colour table runs past the end
        blocks.fault = cut("sie bricht vor den Bilddaten ab");
    } else if (blocks.frames == 0) {
        blocks.fault = at < size ? QStringLiteral("Die GIF-Datei enthält kein Bild")
                                 : cut("ihre Bilddaten fehlen");
    }
    return blocks;
}

struct Source {
    const QByteArray& data;
    qsizetype at = 0;
};

int readSource(GifFileType* gif, GifByteType* into, int length) {
    auto* source = static_cast<Source*>(gif->UserData);
    const auto count = static_cast<int>(
        std::clamp<qsizetype>(source->data.size() - source->at, 0, std::max(length, 0)));
    std::memcpy(into, source->data.constData() + source->at, static_cast<std::size_t>(count));
    source->at += count;
    return count;
}

struct CloseGif {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Gif = std::unique_ptr<GifFileType, CloseGif>;

QString reasonFor(int error) {
    switch (error) {
        case D_GIF_ERR_READ_FAILED:  // the blocks are whole: the picture's data is too short
        case D_GIF_ERR_NOT_GIF_FILE:
            return QStringLiteral("Das ist keine GIF-Datei");
        case D_GIF_ERR_NO_COLOR_MAP:
            return QStringLiteral("Die GIF-Datei hat keine Farbtabelle");
        case D_GIF_ERR_NOT_ENOUGH_MEM:
            return QStringLiteral("Zu wenig Speicher, um das Bild zu lesen");
        default:
            return damaged();
    }
}

// The graphic control extension just read, if it is whole: its first block has four bytes.
std::optional<GraphicsControlBlock> control(GifByteType* extension) {
    GraphicsControlBlock read{};
    if (extension && DGifExtensionToGCB(extension[0], extension + 1, &read) == GIF_OK) {
        return read;
    }
    return std::nullopt;
}

// Reads the picture whose descriptor comes next, row by row in the order shown.
QString readPicture(GifFileType* gif, std::vector<GifPixelType>& pixels) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        return reasonFor(gif->Error);
    }
    const GifImageDesc& frame = gif->Image;
    if (frame.Width <= 0 || frame.Height <= 0) {
        return QStringLiteral("Das Bild hat keine Pixel");
    }
    if (!fitsInMemory(frame.Width, frame.Height)) {
        return tooLargeReason(frame.Width, frame.Height);
    }
    if (!frame.ColorMap && !gif->SColorMap) {
        return reasonFor(D_GIF_ERR_NO_COLOR_MAP);
    }
    const auto width = static_cast<std::size_t>(frame.Width);
    pixels.assign(width * static_cast<std::size_t>(frame.Height), 0);
    const auto readRow = [&](int row) {
        return DGifGetLine(gif, pixels.data() + width * static_cast<std::size_t>(row),
                           frame.Width) != GIF_ERROR;
    };
    // In four passes when interlaced, else in one.
    using Passes = std::vector<std::pair<int, int>>;
    const Passes passes = frame.Interlace ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}};
    for (const auto& [first, step] : passes) {
        for (int row = first; row < frame.Height; row += step) {
            if (!readRow(row)) {
                return reasonFor(gif->Error);
            }
        }
    }
    return {};
}

// The first picture on its logical screen: outside it transparent, as is its transparent colour.
QImage compose(const GifFileType& gif, const std::vector<GifPixelType>& pixels, int transparent) {
    const GifImageDesc& frame = gif.Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif.SColorMap;
    const bool alpha = transparent != NO_TRANSPARENT_COLOR || frame.Left != 0 || frame.Top != 0 ||
                       frame.Width < gif.SWidth || frame.Height < gif.SHeight;
    QImage image(gif.SWidth, gif.SHeight, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    image.fill(Qt::transparent);
    for (int row = 0; row < frame.Height && frame.Top + row < gif.SHeight; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(frame.Top + row));
        const GifPixelType* indices =
            pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.Width);
        for (int column = 0; column < frame.Width && frame.Left + column < gif.SWidth; ++column) {
            const int index = indices[column];
            if (index == transparent) {
                continue;
            }
            const GifColorType colour =
                index < colours->ColorCount ? colours->Colors[index] : GifColorType{0, 0, 0};
            line[frame.Left + column] = qRgb(colour.Red, colour.Green, colour.Blue);
        }
    }
    return image;
}

// Empty, or why the screen the GIF describes cannot be shown.
QString screenFault(const GifFileType& gif) {
    if (!fitsInMemory(gif.SWidth, gif.SHeight)) {
        return tooLargeReason(gif.SWidth, gif.SHeight);
    }
    if (gif.SWidth == 0 || gif.SHeight == 0) {
        return QStringLiteral("Das Bild hat keine Pixel");
    }
    return {};
}

// Reads the extension at the reader's place, before the first picture, to its end. The first
// graphic control block counts, as giflib reads it: it may set `transparent`. Empty, or the
// reason it cannot be read.
QString readExtension(GifFileType* gif, std::optional<int>& transparent) {
    int code = 0;
    GifByteType* extension = nullptr;
    if (DGifGetExtension(gif, &code, &extension) == GIF_ERROR) {
        return reasonFor(gif->Error);
    }
    if (code == GRAPHICS_EXT_FUNC_CODE) {
        const std::optional<GraphicsControlBlock> read = control(extension);
        if (!read) {
            return damaged();
        }
        if (!transparent) {
            transparent = read->TransparentColor;
        }
    }
    while (extension) {
        if (DGifGetExtensionNext(gif, &extension) == GIF_ERROR) {
            return reasonFor(gif->Error);
        }
    }
    return {};
}

// Reads the records after the screen up to the first picture, the one shown. What follows it was
// found whole by the walk and is not decoded: the game shows no other frame.
DecodedPicture readRecords(GifFileType* gif, const Source& source) {
    std::optional<int> transparent;
    std::vector<GifPixelType> pixels;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        // The blocks are whole: at the end of the bytes only the trailer is missing.
        if (source.at == source.data.size() || DGifGetRecordType(gif, &record) == GIF_ERROR ||
            record == TERMINATE_RECORD_TYPE) {
            if (source.at < source.data.size() && record != TERMINATE_RECORD_TYPE) {
                return {{}, reasonFor(gif->Error)};
            }
            return {{}, QStringLiteral("Die GIF-Datei enthält kein Bild")};
        }
        QString fault;
        if (record == EXTENSION_RECORD_TYPE) {
            fault = readExtension(gif, transparent);
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            fault = readPicture(gif, pixels);
            if (fault.isEmpty()) {
                QImage shown = compose(*gif, pixels, transparent.value_or(NO_TRANSPARENT_COLOR));
                if (shown.isNull()) {
                    return {{}, reasonFor(D_GIF_ERR_NOT_ENOUGH_MEM)};
                }
                return {shown, {}};
            }
        } else {
            fault = damaged();
        }
        if (!fault.isEmpty()) {
            return {{}, fault};
        }
    }
}

}  // namespace

DecodedPicture decodeGif(const QByteArray& data) {
    if (!data.startsWith("GIF87a") && !data.startsWith("GIF89a")) {
        return {{}, QStringLiteral("Das ist keine GIF-Datei")};
    }
    if (const Blocks blocks = walkBlocks(data); !blocks.fault.isEmpty()) {
        return {{}, blocks.fault};
    }
    Source source{data};
    int error = 0;
    const Gif gif(DGifOpen(&source, &readSource, &error));
    if (!gif) {
        return {{}, reasonFor(error)};
    }
    if (const QString fault = screenFault(*gif); !fault.isEmpty()) {
        return {{}, fault};
    }
    return readRecords(gif.get(), source);
}
