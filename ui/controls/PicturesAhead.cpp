/*
 * Reads a list of built-in pictures on a helper thread and hands them out by name. The constructor
 * starts the thread, and whoever needs the results joins it first, so the list needs no lock. An
 * error in reading is kept with its picture and thrown when that one is taken.
 */
#include "ui/controls/PicturesAhead.h"

#include <QWidget>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "ui/controls/Picture.h"
#include "ui/pictures/PictureSource.h"

PicturesAhead::PicturesAhead(const QWidget& widget, const QStringList& names,
                             const ThreadStarter& start) {
    // Asked here, before the thread starts, because widgets may be used only on the GUI thread.
    const qreal ratio = widget.devicePixelRatioF();
    std::transform(names.begin(), names.end(), std::back_inserter(pictures_),
                   [](const QString& name) {
                       return Read{name, PictureSource::builtInPath(name), {}, {}};
                   });
    const auto readAll = [this, ratio] {
        for (Read& read : pictures_) {
            try {
                read.image = PictureSource::readAt(read.path, ratio);
            } catch (...) {
                // An exception that left the thread's function would end the program.
                read.error = std::current_exception();
            }
        }
    };
    // Only that thread touches the reads until it is joined.
    reader_ = startHelper(start, readAll);
    if (!reader_.joinable()) {
        readAll();
    }
}

PicturesAhead::~PicturesAhead() {
    // Destroying a std::thread that is still joinable ends the program, and the thread still uses
    // pictures_.
    if (reader_.joinable()) {
        reader_.join();
    }
}

QPixmap PicturesAhead::take(const QString& name) {
    if (reader_.joinable()) {
        reader_.join();
    }
    const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                    [&](const Read& read) { return read.name == name; });
    if (found == pictures_.end()) {
        throw std::logic_error("no picture " + name.toStdString() + " was read ahead");
    }
    const Read read = std::move(*found);
    // Erased before the error is thrown, so a failed picture can be taken only once too.
    pictures_.erase(found);
    if (read.error) {
        std::rethrow_exception(read.error);
    }
    return QPixmap::fromImage(read.image);
}

void PicturesAhead::show(const QString& name, Picture& picture) {
    picture.setPicture(take(name), PictureSource::builtInPath(name));
}
