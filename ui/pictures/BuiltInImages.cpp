/*
 * Keeps decoded images by path behind one mutex, held while decoding too, so threads that ask for
 * the same new picture at once decode it only once.
 */
#include "ui/pictures/BuiltInImages.h"

#include <map>
#include <mutex>

namespace {

std::mutex mutex;
std::map<QString, QImage> kept;

}  // namespace

QImage BuiltInImages::image(const QString& path, Decoder decode) {
    const std::lock_guard<std::mutex> oneAtATime(mutex);
    const auto found = kept.find(path);
    if (found != kept.end()) {
        return found->second;
    }
    QImage image = decode(path);
    kept.emplace(path, image);
    return image;
}

void BuiltInImages::forgetAll() {
    const std::lock_guard<std::mutex> oneAtATime(mutex);
    kept.clear();
}
