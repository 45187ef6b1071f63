#include "ui/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "ui/pictures/DecodedPicture.h"
#include "ui/pictures/GifDecoder.h"
#include "ui/pictures/JpegDecoder.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace {

QString describe(const QString& path, const QString& reason) {
    // A built-in picture's path is Qt's own, with forward slashes everywhere.
    const bool builtIn = path.startsWith(QLatin1Char(':'));
    return QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: %2")
        .arg(builtIn ? path : QDir::toNativeSeparators(path), reason);
}

QString tooLong() {
    return QStringLiteral("Die Datei ist zu groß für ein Bild des Spiels");
}

// Why something that exists but is neither a file nor a folder is no picture.
QString notAFileReason(std::filesystem::file_type type) {
    namespace fs = std::filesystem;
    switch (type) {
        case fs::file_type::directory:
            return QStringLiteral("Das ist ein Ordner, keine Bilddatei");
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

// The file's bytes as far as the limit and one byte more: the file may have grown since its size
// was read. `readSome(into, most)` reads up to `most` bytes and returns how many, 0 at the end,
// or -1 on an error.
template <typename ReadSome>
QByteArray readToEnd(qsizetype size, const QString& path, ReadSome readSome) {
    QByteArray data(size + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < data.size()) {
        const qint64 count = readSome(data.data() + filled, data.size() - filled);
        if (count < 0) {
            throw PictureError(path, QStringLiteral("Die Datei kann nicht gelesen werden"));
        }
        if (count == 0) {
            break;
        }
        filled += count;
        if (filled == data.size() && filled <= maxPictureBytes) {
            data.resize(std::min(data.size() * 2, maxPictureBytes + 1));
        }
    }
    data.truncate(filled);
    return data;
}

#if defined(Q_OS_UNIX)
std::filesystem::file_type typeOf(const QString& path) {
    std::error_code error;
    return std::filesystem::status(std::filesystem::path(path.toStdU16String()), error).type();
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

QString openReason(int error, const QString& path) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
            return QStringLiteral("Datei nicht gefunden");
        case EACCES:
        case EPERM:
            return QStringLiteral("Keine Berechtigung, die Datei zu lesen");
        case ENXIO:  // a socket, or a device without its driver
            return notAFileReason(typeOf(path));
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Es sind zu viele Dateien geöffnet");
        default:
            return QStringLiteral("Die Datei kann nicht geöffnet werden");
    }
}

std::filesystem::file_type typeOf(mode_t mode) {
    namespace fs = std::filesystem;
    if (S_ISDIR(mode)) {
        return fs::file_type::directory;
    }
    if (S_ISFIFO(mode)) {
        return fs::file_type::fifo;
    }
    if (S_ISCHR(mode)) {
        return fs::file_type::character;
    }
    if (S_ISBLK(mode)) {
        return fs::file_type::block;
    }
    if (S_ISSOCK(mode)) {
        return fs::file_type::socket;
    }
    return fs::file_type::unknown;
}

// Opened without waiting (a named pipe opens at once, with no writer), then judged by what was
// opened, not by the name, which may point elsewhere meanwhile.
QByteArray readFile(const QString& path) {
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd() < 0) {
        throw PictureError(path, openReason(errno, path));
    }
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0) {
        throw PictureError(path, QStringLiteral("Die Datei kann nicht gelesen werden"));
    }
    if (!S_ISREG(status.st_mode)) {
        throw PictureError(path, notAFileReason(typeOf(status.st_mode)));
    }
    if (status.st_size == 0) {
        throw PictureError(path, QStringLiteral("Die Datei ist leer"));
    }
    if (status.st_size > maxPictureBytes) {
        throw PictureError(path, tooLong());
    }
    QByteArray data =
        readToEnd(static_cast<qsizetype>(status.st_size), path, [&](char* into, qsizetype most) {
            for (;;) {
                const ssize_t count = ::read(file.fd(), into, static_cast<std::size_t>(most));
                if (count >= 0 || errno != EINTR) {
                    return static_cast<qint64>(count);
                }
            }
        });
    if (data.size() > maxPictureBytes) {
        throw PictureError(path, tooLong());
    }
    return data;
}
#elif defined(Q_OS_WIN)
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

QString openReason(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_CANT_RESOLVE_FILENAME:
            return QStringLiteral("Datei nicht gefunden");
        case ERROR_ACCESS_DENIED:
            return QStringLiteral("Keine Berechtigung, die Datei zu lesen");
        case ERROR_TOO_MANY_OPEN_FILES:
            return QStringLiteral("Es sind zu viele Dateien geöffnet");
        default:  // held open by another program without sharing, say
            return QStringLiteral("Die Datei kann nicht geöffnet werden");
    }
}

// Windows takes a device's name in any folder, whatever follows the dot ("COM1.gif"), for the
// device itself, and its full path then reads "\\.\COM1". Such a name is refused unopened:
// opening a port changes its lines, and a port the user may not open would say "no permission".
bool namesADevice(const std::wstring& native) {
    const auto deviceForm = [](const std::wstring& name) { return name.starts_with(L"\\\\.\\"); };
    std::wstring full(MAX_PATH, L'\0');
    const auto resolve = [&] {
        return ::GetFullPathNameW(native.c_str(), static_cast<DWORD>(full.size()), full.data(),
                                  nullptr);
    };
    DWORD length = resolve();
    if (length >= full.size()) {
        full.resize(length);
        length = resolve();
    }
    if (length == 0 || length >= full.size()) {
        return false;  // left to the opening, which names what is wrong
    }
    full.resize(length);
    return deviceForm(full) && !deviceForm(native);
}

// Opened as it is, with folders too (backup semantics), then judged by what was opened, not by
// the name.
QByteArray readFile(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    namespace fs = std::filesystem;
    if (namesADevice(native)) {
        throw PictureError(path, notAFileReason(fs::file_type::character));
    }
    const Handle file(::CreateFileW(
        native.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        throw PictureError(path, openReason(::GetLastError()));
    }
    switch (::GetFileType(file.get())) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_CHAR:
            throw PictureError(path, notAFileReason(fs::file_type::character));
        case FILE_TYPE_PIPE:
            throw PictureError(path, notAFileReason(fs::file_type::fifo));
        default:
            throw PictureError(path, notAFileReason(fs::file_type::unknown));
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file.get(), &information)) {
        throw PictureError(path, QStringLiteral("Die Datei kann nicht gelesen werden"));
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        throw PictureError(path, notAFileReason(fs::file_type::directory));
    }
    const qint64 size =
        (static_cast<qint64>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (size == 0) {
        throw PictureError(path, QStringLiteral("Die Datei ist leer"));
    }
    if (size > maxPictureBytes) {
        throw PictureError(path, tooLong());
    }
    QByteArray data =
        readToEnd(static_cast<qsizetype>(size), path, [&](char* into, qsizetype most) -> qint64 {
            DWORD count = 0;
            if (!::ReadFile(file.get(), into, static_cast<DWORD>(most), &count, nullptr)) {
                return -1;
            }
            return count;
        });
    if (data.size() > maxPictureBytes) {
        throw PictureError(path, tooLong());
    }
    return data;
}
#endif

}  // namespace

PictureError::PictureError(const QString& path, const QString& reason)
    : std::runtime_error(describe(path, reason).toStdString()) {}

// The name decides the format: a .gif is read only as a GIF, a .jpg only as a JPEG, whatever
// the bytes inside look like.
QImage PictureDecoder::decodeFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool gif = suffix == QStringLiteral("gif");
    if (!gif && suffix != QStringLiteral("jpg") && suffix != QStringLiteral("jpeg")) {
        throw PictureError(path, QStringLiteral("Das Spiel liest nur GIF- und JPEG-Dateien"));
    }
    const QByteArray data = readFile(path);
    DecodedPicture decoded = gif ? decodeGif(data) : decodeJpeg(data);
    if (decoded.image.isNull()) {
        throw PictureError(path, decoded.reason);
    }
    return decoded.image;
}

QImage PictureDecoder::decodeBuiltIn(const QString& path, QByteArray data) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError(path, QStringLiteral("Das eingebaute Bild kann nicht gelesen werden: %1")
                                     .arg(reader.errorString()));
    }
    return image;
}
