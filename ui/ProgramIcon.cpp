#include "ui/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <array>

#include "ui/controls/Pictures.h"

namespace {

struct Rendering {
    int pixels;
    const char* file;
};

// Each size drawn for itself; the 2x files of the smaller sizes are the next size up.
constexpr std::array<Rendering, 8> renderings{{
    {16, "icon_16.png"},
    {32, "icon_32.png"},
    {48, "icon_48.png"},
    {64, "icon_64.png"},
    {96, "icon_48@2x.png"},
    {128, "icon_128.png"},
    {256, "icon_256.png"},
    {512, "icon_256@2x.png"},
}};

// What each window sends the window system, at 4 bytes a pixel: 256 alone would be nearly three
// times the rest together. Larger views of the program take its installed icons.
constexpr std::array<int, 5> offeredSizes{16, 32, 48, 64, 128};

class ProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int wanted = std::min(size.width(), size.height());
        if (wanted <= 0) {
            return {};
        }
        // The smallest rendering that fills the request, else the largest, scaled down to fit.
        const auto found =
            std::find_if(renderings.begin(), renderings.end(),
                         [&](const Rendering& rendering) { return rendering.pixels >= wanted; });
        const Rendering& chosen = found != renderings.end() ? *found : renderings.back();
        QPixmap picture = Pictures::builtIn(QLatin1String(chosen.file));
        if (chosen.pixels != wanted) {
            picture = picture.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (int side : offeredSizes) {
            sizes.append({side, side});
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
};

}  // namespace

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}
