#include "ui/pictures/JpegDecoder.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports errors by calling back; every warning (a negative message level) is an error
// here too, and nothing is printed.
struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf failed{};
    int code = 0;
};

[[noreturn]] void fail(j_common_ptr common) {
    auto* errors = reinterpret_cast<Errors*>(common->err);
    errors->code = common->err->msg_code;
    // libjpeg's own way out of a failed decode: an exception cannot pass through its C frames.
    std::longjmp(errors->failed, 1);  // NOLINT(cert-err52-cpp)
}

void emitMessage(j_common_ptr common, int level) {
    if (level < 0) {
        fail(common);
    }
}

void outputNothing(j_common_ptr) {}

// Hands libjpeg the bytes `chunk` at a time. What libjpeg notices of damaged coded data depends
// on how far ahead of its reading the bytes lie in its buffer: given all at once, it reads
// coded data that goes on after the last block into its bit buffer unseen, and it may read a
// damaged code otherwise than when it reads in steps. 4096 is the step of its own file reader.
struct Source {
    jpeg_source_mgr manager{};
    const QByteArray* data = nullptr;
    qsizetype at = 0;
    qsizetype chunk = 0;
    // The bytes ended before the end-of-image marker; the header had been read by then.
    bool ended = false;
    bool scanning = false;
};

void startSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr decoder) {
    auto* source = reinterpret_cast<Source*>(decoder->src);
    if (source->at >= source->data->size()) {
        // As libjpeg's readers do: an end marker of its own. Whether the picture was whole by
        // then is judged when it has been read.
        static constexpr std::array<JOCTET, 2> end{0xFF, JPEG_EOI};
        source->ended = true;
        source->manager.next_input_byte = end.data();
        source->manager.bytes_in_buffer = end.size();
        return TRUE;
    }
    const qsizetype count = std::min(source->chunk, source->data->size() - source->at);
    source->manager.next_input_byte =
        reinterpret_cast<const JOCTET*>(source->data->constData() + source->at);
    source->manager.bytes_in_buffer = static_cast<std::size_t>(count);
    source->at += count;
    return TRUE;
}

void skipSource(j_decompress_ptr decoder, long count) {
    jpeg_source_mgr& manager = *decoder->src;
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        fillSource(decoder);
    }
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

void endSource(j_decompress_ptr) {}

QString cut(const char* where) {
    return QStringLiteral("Die JPEG-Datei ist unvollständig: %1").arg(QString::fromUtf8(where));
}

QString reasonFor(const jpeg_decompress_struct& decoder, const Source& source, int code) {
    if (source.ended) {
        // Whatever went wrong, it came of the bytes that were missing.
        return source.scanning ? cut("ihre Bilddaten brechen ab")
                               : cut("sie bricht vor den Bilddaten ab");
    }
    switch (code) {
        case JERR_NO_SOI:
            return QStringLiteral("Das ist keine JPEG-Datei");
        case JERR_IMAGE_TOO_BIG:
            return tooLargeReason(decoder.image_width, decoder.image_height);
        case JERR_OUT_OF_MEMORY:
            return QStringLiteral("Zu wenig Speicher, um das Bild zu lesen");
        case JERR_CONVERSION_NOTIMPL:
            return QStringLiteral("Die Farben dieser JPEG-Datei kann das Spiel nicht zeigen");
        default:
            return QStringLiteral("Die Bilddaten sind beschädigt");
    }
}

// Empty when a picture whose bytes ended before its end marker was whole all the same: read
// without a warning, in one scan or with every coefficient of a progressive one refined to
// the last bit. Of several sequential scans it cannot be told whether all came.
QString missingAtTheEnd(j_decompress_ptr decoder) {
    if (decoder->progressive_mode) {
        for (int component = 0; component < decoder->num_components; ++component) {
            for (int k = 0; k < DCTSIZE2; ++k) {
                if (decoder->coef_bits[component][k] != 0) {
                    return cut("ihre Bilddaten brechen ab");
                }
            }
        }
        return {};
    }
    return jpeg_has_multiple_scans(decoder) ? cut("ihre Endmarke fehlt") : QString();
}

// The pixels of a CMYK picture, which libjpeg gives inverted as Adobe writes them, as RGB.
void cmykToRgb(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* cmyk = reinterpret_cast<const unsigned char*>(pixels);
        for (qsizetype x = 0; x < image.width(); ++x) {
            const unsigned char* ink = cmyk + 4 * x;
            const int k = ink[3];
            pixels[x] = qRgb(k * ink[0] / 255, k * ink[1] / 255, k * ink[2] / 255);
        }
    }
}

void attach(Source& source, const QByteArray& data, jpeg_decompress_struct& decoder) {
    source.data = &data;
    source.manager.init_source = &startSource;
    source.manager.fill_input_buffer = &fillSource;
    source.manager.skip_input_data = &skipSource;
    source.manager.resync_to_restart = &jpeg_resync_to_restart;
    source.manager.term_source = &endSource;
    decoder.src = &source.manager;
}

// CMYK as libjpeg gives it, converted afterwards; anything else straight into a QRgb's bytes.
J_COLOR_SPACE outputSpace(bool cmyk) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return cmyk ? JCS_CMYK : JCS_EXT_BGRX;  // as a QRgb lies in memory
#else
    return cmyk ? JCS_CMYK : JCS_EXT_XRGB;
#endif
}

// Nothing with a destructor may live here between setjmp and a longjmp back to it: the image
// and the decoder belong to the caller.
bool decodeInto(const QByteArray& data, jpeg_decompress_struct& decoder, Errors& errors,
                Source& source, QImage& image, QString& reason) {
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &fail;
    errors.manager.emit_message = &emitMessage;
    errors.manager.output_message = &outputNothing;
    if (setjmp(errors.failed)) {  // NOLINT(cert-err52-cpp): see fail()
        reason = reasonFor(decoder, source, errors.code);
        return false;
    }
    jpeg_create_decompress(&decoder);
    attach(source, data, decoder);
    jpeg_read_header(&decoder, TRUE);
    source.scanning = true;
    if (!fitsInMemory(decoder.image_width, decoder.image_height)) {
        reason = tooLargeReason(decoder.image_width, decoder.image_height);
        return false;
    }
    const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    decoder.out_color_space = outputSpace(cmyk);
    jpeg_start_decompress(&decoder);
    image = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB32);
    if (image.isNull()) {
        reason = reasonFor(decoder, source, JERR_OUT_OF_MEMORY);
        return false;
    }
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    // Judged before the decoder lets go of the coefficients' state. Where the bytes end only
    // after the last row, at most the marker is missing.
    if (source.ended) {
        reason = missingAtTheEnd(&decoder);
        if (!reason.isEmpty()) {
            return false;
        }
    }
    // Reads on to the end-of-image marker: damage after the last row counts too.
    jpeg_finish_decompress(&decoder);
    if (cmyk) {
        cmykToRgb(image);
    }
    return true;
}

}  // namespace

DecodedPicture decodeJpeg(const QByteArray& data) {
    if (!data.startsWith("\xFF\xD8\xFF")) {
        return {{}, QStringLiteral("Das ist keine JPEG-Datei")};
    }
    const auto decode = [&](qsizetype chunk) {
        jpeg_decompress_struct decoder{};
        Errors errors;
        Source source;
        source.chunk = chunk;
        DecodedPicture decoded;
        const bool whole = decodeInto(data, decoder, errors, source, decoded.image, decoded.reason);
        jpeg_destroy_decompress(&decoder);
        if (!whole) {
            decoded.image = QImage();
        }
        return decoded;
    };
    // Read as the file reader reads and all at once: a warning in either, or two readings of
    // the same bytes that differ, is damage.
    DecodedPicture inSteps = decode(4096);
    if (inSteps.image.isNull() || data.size() <= 4096) {
        return inSteps;
    }
    DecodedPicture atOnce = decode(data.size());
    if (atOnce.image.isNull()) {
        return atOnce;
    }
    if (atOnce.image != inSteps.image) {
        return {{}, QStringLiteral("Die Bilddaten sind beschädigt")};
    }
    return inSteps;
}
