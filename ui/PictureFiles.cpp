#include "ui/PictureFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "ui/BuiltInImages.h"
#include "ui/BuiltInPages.h"

namespace {

// Far above every picture of the game (the largest, a 2x opponent, decodes to under 2 MB).
constexpr qint64 maxBytes = qint64{16} * 1024 * 1024;

QString describe(const QString& path, const QString& reason) {
    return QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString& gfxDirectoryOverride() {
    static QString directory;
    return directory;
}

QString pixels(QSize size) {
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Why something that exists but is neither a file nor a folder is no picture. Opening it could
// wait for ever (a named pipe) or never end (a device).
QString notAFileReason(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    switch (fs::status(fs::path(path.toStdU16String()), error).type()) {
        case fs::file_type::fifo:
            return QStringLiteral("Das ist eine benannte Pipe, keine Bilddatei");
        case fs::file_type::block:
        case fs::file_type::character:
            return QStringLiteral("Das ist ein Gerät, keine Bilddatei");
        case fs::file_type::socket:
            return QStringLiteral("Das ist ein Socket, keine Bilddatei");
        default:
            return QStringLiteral("Das ist keine gewöhnliche Datei");
    }
}

// The reason a regular file cannot be taken as it is, or an empty string.
QString fileReason(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("Datei nicht gefunden");
    }
    if (info.isDir()) {
        return QStringLiteral("Das ist ein Ordner, keine Bilddatei");
    }
    if (!info.isFile()) {
        return notAFileReason(path);
    }
    if (!info.isReadable()) {
        return QStringLiteral("Keine Berechtigung, die Datei zu lesen");
    }
    if (info.size() == 0) {
        return QStringLiteral("Die Datei ist leer");
    }
    return {};
}

QString readerReason(QImageReader::ImageReaderError error) {
    switch (error) {
        case QImageReader::FileNotFoundError:
            return QStringLiteral("Datei nicht gefunden");
        case QImageReader::DeviceError:
            return QStringLiteral("Die Datei kann nicht gelesen werden");
        case QImageReader::UnsupportedFormatError:
            return QStringLiteral("Das ist kein Bild in einem bekannten Format");
        case QImageReader::InvalidDataError:
            return QStringLiteral("Die Bilddaten sind beschädigt");
        case QImageReader::UnknownError:
            break;
    }
    return QStringLiteral("Das Bild kann nicht entschlüsselt werden");
}

// Walks a GIF's blocks: a complete one ends in its trailer 0x3B where its blocks say, however
// far a decoder gets with less.
bool gifComplete(const QByteArray& data) {
    const auto size = data.size();
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(data[at]); };
    const auto colourTable = [&](unsigned char flags) -> qsizetype {
        return (flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0;
    };
    const auto skipSubBlocks = [&](qsizetype at) {
        while (at < size) {
            const unsigned char length = byte(at);
            ++at;
            if (length == 0) {
                return at;
            }
            at += length;
        }
        return size + 1;
    };
    if (size < 13) {
        return false;
    }
    qsizetype at = 13 + colourTable(byte(10));
    while (at < size) {
        switch (byte(at)) {
            case 0x3B:
                return true;
            case 0x21:  // extension: introducer, label, sub-blocks
                at = skipSubBlocks(at + 2);
                break;
            case 0x2C:  // image: descriptor, local colour table, code size, sub-blocks
                if (at + 10 > size) {
                    return false;
                }
                at = skipSubBlocks(at + 10 + colourTable(byte(at + 9)) + 1);
                break;
            default:
                return false;
        }
    }
    return false;
}

bool jpegComplete(const QByteArray& data) {
    return data.endsWith(QByteArrayLiteral("\xFF\xD9"));
}

// Catches the warnings the decoders print instead of failing ("premature end of data
// segment") while it lives, for the thread that made it; everything else passes on.
class DecodeWarnings {
public:
    DecodeWarnings() : thread_(std::this_thread::get_id()) {
        current() = this;
        previous_ = qInstallMessageHandler(&DecodeWarnings::handle);
    }
    ~DecodeWarnings() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    DecodeWarnings(const DecodeWarnings&) = delete;
    DecodeWarnings& operator=(const DecodeWarnings&) = delete;

    bool any() const { return count_ > 0; }

private:
    static DecodeWarnings*& current() {
        static DecodeWarnings* catcher = nullptr;
        return catcher;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        DecodeWarnings* self = current();
        if (!self) {
            return;
        }
        if (std::this_thread::get_id() == self->thread_ && type != QtDebugMsg &&
            type != QtInfoMsg) {
            ++self->count_;
        } else if (self->previous_) {
            self->previous_(type, context, text);
        } else {
            static_cast<void>(
                std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text))));
        }
    }

    std::thread::id thread_;
    QtMessageHandler previous_ = nullptr;
    int count_ = 0;
};

// The decoders report damage through Qt's one message handler, which DecodeWarnings holds while
// it reads: one picture at a time, whichever thread reads it.
std::mutex& decoding() {
    static std::mutex mutex;
    return mutex;
}

QImage decode(const QString& path, QSize expected) {
    const std::lock_guard<std::mutex> oneAtATime(decoding());
    if (const QString reason = fileReason(path); !reason.isEmpty()) {
        throw PictureError(path, reason);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError(path, QStringLiteral("Die Datei kann nicht geöffnet werden"));
    }
    if (file.size() > maxBytes) {
        throw PictureError(path, QStringLiteral("Die Datei ist zu groß für ein Bild des Spiels"));
    }
    // Read as far as the limit only, in a buffer of the file's size: it may grow meanwhile.
    QByteArray data = file.read(std::min(file.size(), maxBytes) + 1);
    file.close();
    if (path.startsWith(QLatin1Char(':'))) {
        releaseBuiltInPages(path);
    }
    if (data.size() > maxBytes) {
        throw PictureError(path, QStringLiteral("Die Datei ist zu groß für ein Bild des Spiels"));
    }

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Asking the readers which format it is loads every image plugin; a PNG, read by Qt itself,
    // says so in its first bytes.
    const bool png = data.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
    const QByteArray format = png ? QByteArrayLiteral("png") : QImageReader::imageFormat(&buffer);
    if (format.isEmpty()) {
        throw PictureError(path, readerReason(QImageReader::UnsupportedFormatError));
    }
    if (format == "gif" && !gifComplete(data)) {
        throw PictureError(path,
                           QStringLiteral("Die GIF-Datei ist unvollständig: ihr Endzeichen fehlt"));
    }
    if (format == "jpeg" && !jpegComplete(data)) {
        throw PictureError(path,
                           QStringLiteral("Die JPEG-Datei ist unvollständig: ihre Endmarke fehlt"));
    }

    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(!png);
    const DecodeWarnings warnings;
    const QSize size = reader.size();
    if (!size.isValid()) {
        throw PictureError(path, QStringLiteral("Die Bildgröße ist nicht lesbar"));
    }
    if (warnings.any()) {
        throw PictureError(path, readerReason(QImageReader::InvalidDataError));
    }
    if (qint64{size.width()} * size.height() * 4 > maxBytes) {
        throw PictureError(
            path,
            QStringLiteral("Das Bild ist mit %1 Pixeln zu groß für das Spiel").arg(pixels(size)));
    }
    if (expected.isValid() && size != expected) {
        throw PictureError(
            path,
            QStringLiteral("Das Bild hat %1 Pixel statt %2").arg(pixels(size), pixels(expected)));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError(path, readerReason(reader.error()));
    }
    if (warnings.any()) {
        throw PictureError(path, readerReason(QImageReader::InvalidDataError));
    }
    if (image.size() != size) {
        throw PictureError(path, QStringLiteral("Das Bild hat %1 Pixel, sein Kopf sagt %2")
                                     .arg(pixels(image.size()), pixels(size)));
    }
    return image;
}

}  // namespace

PictureError::PictureError(const QString& path, const QString& reason)
    : std::runtime_error(describe(path, reason).toStdString()) {}

void setGfxDirectory(const QString& directory) {
    gfxDirectoryOverride() = directory;
}

QString gfxPath(const QString& fileName) {
    const QString& directory = gfxDirectoryOverride();
    if (!directory.isEmpty()) {
        return directory + QLatin1Char('/') + fileName;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gfx/") + fileName;
}

QImage decodePicture(const QString& path, QSize size) {
    if (path.startsWith(QLatin1Char(':'))) {
        return BuiltInImages::image(path, size, &decode);
    }
    return decode(path, size);
}

QPixmap loadPicture(const QString& path, QSize size) {
    // Held only by the controls that show them, a closed window's pictures from gfx/ and a table
    // picture a drink has replaced leave memory.
    return QPixmap::fromImage(decodePicture(path, size));
}

QString builtInPath(const QString& name) {
    return QStringLiteral(":/images/") + name;
}

QPixmap builtInPicture(const QString& name) {
    return loadPicture(builtInPath(name));
}
