#include "ui/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString describe(const QString& path, const QString& reason) {
    return QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString& gfxDirectoryOverride() {
    static QString directory;
    return directory;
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

QPixmap loadPicture(const QString& path) {
    if (!QFileInfo::exists(path)) {
        throw PictureError(path, QStringLiteral("Datei nicht gefunden"));
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw PictureError(path, reader.errorString());
    }
    return QPixmap::fromImage(image);
}

QPixmap builtInPicture(const QString& name) {
    return loadPicture(QStringLiteral(":/images/") + name);
}
