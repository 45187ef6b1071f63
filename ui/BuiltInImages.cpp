/*
 * Keeps the picture first decoded for a path and returns it to later callers, on whichever thread.
 */
#include "ui/BuiltInImages.h"

#include <map>
#include <mutex>

QImage BuiltInImages::image(const QString& path, Decoder decode) {
    static std::mutex mutex;
    static std::map<QString, QImage> kept;
    const std::lock_guard<std::mutex> oneAtATime(mutex);
    const auto found = kept.find(path);
    if (found != kept.end()) {
        return found->second;
    }
    // Runs under the lock, so the decoder must not call image() itself. If it throws, nothing is
    // kept.
    QImage image = decode(path);
    kept.emplace(path, image);
    return image;
}
