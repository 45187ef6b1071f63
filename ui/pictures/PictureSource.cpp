#include "ui/pictures/PictureSource.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "ui/pictures/BuiltInPages.h"
#include "ui/pictures/PictureDecoder.h"

namespace {

QString& gfxDirectoryOverride() {
    static QString directory;
    return directory;
}

bool isBuiltIn(const QString& path) {
    return path.startsWith(QLatin1Char(':'));
}

PictureSource::BuiltInReader& builtInReader() {
    static PictureSource::BuiltInReader reader = nullptr;
    return reader;
}

QImage readBuiltIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError(path, QStringLiteral("Datei nicht gefunden"));
    }
    QByteArray data = file.readAll();
    file.close();
    releaseBuiltInPages(path);
    return PictureDecoder::decodeBuiltIn(path, std::move(data));
}

QString sharpPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash) {
        dot = path.size();
    }
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The 1x picture blown up to the device pixels it covers, smoothly rather than in blocks.
QImage scaledTo(const QImage& picture, qreal ratio) {
    const QSize pixels(static_cast<int>(std::ceil(picture.width() * ratio)),
                       static_cast<int>(std::ceil(picture.height() * ratio)));
    QImage scaled = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// A 2x file that, halved, differs from its 1x picture by more than this somewhere shows another
// picture. The game's own renderings stay below 0.2; another bottle or die is above 0.8.
constexpr double otherPicture = 0.4;

// The largest mean difference of the channels over tiles of 8 x 8 pixels between the 1x picture
// and the 2x one halved: 0 where they are alike, 1 for white against black.
double largestDifference(const QImage& one, const QImage& two) {
    constexpr int tile = 8;
    const QImage a = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double largest = 0;
    for (int top = 0; top < a.height(); top += tile) {
        for (int left = 0; left < a.width(); left += tile) {
            const int bottom = std::min(top + tile, a.height());
            const int right = std::min(left + tile, a.width());
            long sum = 0;
            for (int y = top; y < bottom; ++y) {
                const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
                const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
                for (int x = left; x < right; ++x) {
                    sum += std::abs(qRed(pa[x]) - qRed(pb[x])) +
                           std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                           std::abs(qBlue(pa[x]) - qBlue(pb[x])) +
                           std::abs(qAlpha(pa[x]) - qAlpha(pb[x]));
                }
            }
            const auto area = static_cast<double>((bottom - top) * (right - left));
            largest = std::max(largest, static_cast<double>(sum) / (4 * 255 * area));
        }
    }
    return largest;
}

}  // namespace

QString PictureSource::gfxPath(const QString& fileName) {
    const QString& directory = gfxDirectoryOverride();
    if (!directory.isEmpty()) {
        return directory + QLatin1Char('/') + fileName;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gfx/") + fileName;
}

void PictureSource::setGfxDirectory(const QString& directory) {
    gfxDirectoryOverride() = directory;
}

QImage PictureSource::decodeBuiltIn(const QString& path) {
    return readBuiltIn(path);
}

void PictureSource::setBuiltInReader(BuiltInReader reader) {
    builtInReader() = reader;
}

QString PictureSource::builtInPath(const QString& name) {
    return QStringLiteral(":/images/") + name;
}

QString PictureSource::pathForRatio(const QString& path, qreal ratio) {
    if (ratio <= 1.0) {
        return path;
    }
    QString sharp = sharpPath(path);
    const QFileInfo two(sharp);
    if (!two.exists()) {
        return path;
    }
    // Built into the program, neither can be replaced; what is no file at all is refused as
    // what it is.
    if (isBuiltIn(path) || !two.isFile()) {
        return sharp;
    }
    const QFileInfo one(path);
    return two.lastModified() >= one.lastModified() ? sharp : path;
}

QImage PictureSource::read(const QString& path) {
    if (isBuiltIn(path)) {
        const BuiltInReader reader = builtInReader();
        return reader ? reader(path) : readBuiltIn(path);
    }
    return PictureDecoder::decodeFile(path);
}

QImage PictureSource::readAt(const QString& path, qreal ratio) {
    const QString chosen = pathForRatio(path, ratio);
    // The program's own 2x pictures are their 1x ones' renderings.
    if (chosen != path && isBuiltIn(path)) {
        QImage two = read(chosen);
        two.setDevicePixelRatio(2.0);
        return two;
    }
    QImage one = read(path);
    if (ratio <= 1.0) {
        return one;
    }
    if (chosen != path) {
        QImage two = read(chosen);
        if (two.size() == one.size() * 2 && largestDifference(one, two) < otherPicture) {
            two.setDevicePixelRatio(2.0);
            return two;
        }
    }
    return scaledTo(one, ratio);
}
