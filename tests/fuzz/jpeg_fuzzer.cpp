// Any bytes as a JPEG. A crash, a hang or running out of memory is a finding, and so is a picture
// taken that libjpeg, through its TurboJPEG interface and stopping at any warning, refuses, or
// whose pixels differ from what that interface decodes.
#include <turbojpeg.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/pictures/JpegDecoder.h"

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "accepted but corrupt: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const DecodedPicture decoded = decodeJpeg(data);
    if (decoded.image.isNull()) {
        if (decoded.reason.isEmpty()) {
            finding("refused without a reason");
        }
        return 0;
    }
    const std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), &tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colours = 0;
    auto* input = const_cast<unsigned char*>(bytes);
    // A sampling TurboJPEG has no name for (a component 1 by 4, say) is set to -1 and refused
    // once the header is read; libjpeg decodes such a picture all the same.
    if (tjDecompressHeader3(handle.get(), input, size, &width, &height, &subsampling, &colours) !=
            0 &&
        subsampling >= 0) {
        finding("libjpeg refuses its header");
    }
    if (width != decoded.image.width() || height != decoded.image.height()) {
        finding("its size differs from its header's");
    }
    if (colours == TJCS_CMYK || colours == TJCS_YCCK) {
        return 0;  // TurboJPEG gives no RGB of these to compare with
    }
    QImage reference(width, height, QImage::Format_RGB32);
    const auto decodes = [&](const QByteArray& file) {
        return tjDecompress2(handle.get(),
                             reinterpret_cast<unsigned char*>(const_cast<char*>(file.constData())),
                             static_cast<unsigned long>(file.size()), reference.bits(), width,
                             static_cast<int>(reference.bytesPerLine()), height, TJPF_BGRX,
                             TJFLAG_STOPONWARNING) == 0;
    };
    // A picture whose bytes end before the end marker is taken when that alone is missing: with
    // the marker after them, libjpeg reads it without a warning.
    if (!decodes(data) && !decodes(data + QByteArray("\xFF\xD9", 2))) {
        finding("libjpeg warns or fails decoding it");
    }
    if (reference != decoded.image) {
        finding("its pixels differ from libjpeg's");
    }
    return 0;
}
