#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <mutex>

#include "ui/pictures/PictureSource.h"

// The pictures built into the program, each decoded once and kept, for tests that show them
// thousands of times: the game itself decodes them at every need and keeps none. Any thread may
// ask.
class KeptBuiltInImages {
public:
    using Decoder = QImage (*)(const QString& path);

    // The built-in picture at `path` as `decode` reads it: read the first time it is asked for,
    // kept afterwards. What `decode` throws passes on, and nothing is kept.
    static QImage image(const QString& path, Decoder decode = &PictureSource::decodeBuiltIn) {
        const std::lock_guard<std::mutex> oneAtATime(mutex());
        const auto found = kept().find(path);
        if (found != kept().end()) {
            return found->second;
        }
        QImage image = decode(path);
        kept().emplace(path, image);
        return image;
    }

    // From now on the game's built-in pictures come from here.
    static void install() {
        PictureSource::setBuiltInReader([](const QString& path) { return image(path); });
    }

private:
    static std::mutex& mutex() {
        static std::mutex one;
        return one;
    }
    static std::map<QString, QImage>& kept() {
        static std::map<QString, QImage> images;
        return images;
    }
};
