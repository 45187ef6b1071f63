#include "ui/BuiltInImages.h"

#include <map>
#include <mutex>
#include <tuple>

QImage BuiltInImages::image(const QString& path, QSize size, Decoder decode) {
    using Key = std::tuple<QString, int, int>;
    static std::mutex mutex;
    static std::map<Key, QImage> kept;
    const std::lock_guard<std::mutex> oneAtATime(mutex);
    const Key key{path, size.width(), size.height()};
    const auto found = kept.find(key);
    if (found != kept.end()) {
        return found->second;
    }
    QImage image = decode(path, size);
    kept.emplace(key, image);
    return image;
}
