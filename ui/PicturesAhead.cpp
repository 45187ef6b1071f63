/*
 * Decodes a list of built-in pictures on one thread, in order, and hands each over through a
 * future. That thread makes only QImages; take() turns one into a QPixmap on the caller's thread.
 */
#include "ui/PicturesAhead.h"

#include <QWidget>
#include <stdexcept>
#include <vector>

#include "ui/PictureFiles.h"
#include "ui/SharpPictures.h"

PicturesAhead::PicturesAhead(const QWidget& widget, const QStringList& names) {
    const qreal ratio = widget.devicePixelRatioF();
    std::vector<std::packaged_task<QImage()>> reads;
    for (const QString& name : names) {
        reads.emplace_back(
            [path = builtInPath(name), ratio] { return decodePictureAt(path, ratio); });
        pictures_.emplace(name, reads.back().get_future());
    }
    reader_ = std::thread([reads = std::move(reads)]() mutable {
        for (std::packaged_task<QImage()>& read : reads) {
            // An exception from decoding is kept in the task's future, and get() in take()
            // rethrows it.
            read();
        }
    });
}

PicturesAhead::~PicturesAhead() {
    // Waits until the whole list is read, even for pictures nobody took.
    reader_.join();
}

QPixmap PicturesAhead::take(const QString& name) {
    const auto found = pictures_.find(name);
    if (found == pictures_.end()) {
        throw std::logic_error("no picture " + name.toStdString() + " was read ahead");
    }
    std::future<QImage> picture = std::move(found->second);
    pictures_.erase(found);
    return QPixmap::fromImage(picture.get());
}
