#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/pictures/PictureSource.h"

// A copy of the picture folder that a test may change; the game reads from it meanwhile.
struct GfxCopy {
    GfxCopy() {
        PictureSource::setGfxDirectory({});
        const QDir original(QFileInfo(PictureSource::gfxPath(QStringLiteral("g1.gif"))).path());
        for (const QString& name : original.entryList(QDir::Files)) {
            // Not QFile::copy: it syncs every file to disk, which makes a test of hundreds of
            // copies slow.
            QFile from(original.filePath(name));
            QFile to(dir.filePath(name));
            QVERIFY(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly));
            QVERIFY(to.write(from.readAll()) == from.size());
        }
        PictureSource::setGfxDirectory(dir.path());
    }
    ~GfxCopy() { PictureSource::setGfxDirectory({}); }
    GfxCopy(const GfxCopy&) = delete;
    GfxCopy& operator=(const GfxCopy&) = delete;

    void remove(const QString& name) { QVERIFY(QFile::remove(dir.filePath(name))); }
    // The file `name` gets the content of `from`.
    void replace(const QString& name, const QString& from) {
        remove(name);
        QVERIFY(QFile::copy(dir.filePath(from), dir.filePath(name)));
    }

    // The file becomes a picture of one pixel, quick to read.
    void shrink(const QString& name) {
        QImage pixel(1, 1, QImage::Format_RGB32);
        pixel.fill(Qt::gray);
        QVERIFY(pixel.save(dir.filePath(name)));
    }

    // The file becomes a flat grey picture of its own size and format, quicker to read.
    void flatten(const QString& name) {
        const QString path = dir.filePath(name);
        QImage flat(QImage(path).size(), QImage::Format_Grayscale8);
        flat.fill(128);
        QVERIFY(flat.save(path, nullptr, 10));
    }

    QTemporaryDir dir;
};
