// Checks the game's pictures: the files in gfx/ beside the executable and the
// pictures built in under :/images/ (rendered from art/ by art/render.sh), each
// at its own size and as its 2x file name@2x.ext. Positions are given at 1x.
#include <QtTest>

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRect>
#include <QVector>

#include <cmath>

namespace {

// name.ext at ratio 1, name@2x.ext at ratio 2.
QString atRatio(const QString& name, int ratio) {
    if (ratio == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(ratio) + name.mid(dot);
}

QString gfxPath(const QString& name, int ratio) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/gfx/") + atRatio(name, ratio);
}

QString builtInPath(const QString& name, int ratio) {
    return QStringLiteral(":/images/") + atRatio(name, ratio);
}

QRect scaled(const QRect& rect, int ratio) {
    return {rect.topLeft() * ratio, rect.size() * ratio};
}

// Reads a picture and fails the running test if it cannot be decoded. Its pixels are the file's
// pixels, also for a 2x file (which Qt would otherwise paint at half its size).
QImage load(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("cannot read %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    image.setDevicePixelRatio(1.0);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The game window's background: left, right, then middle in front of left.
QImage tableScene(int ratio) {
    QImage window(636 * ratio, 494 * ratio, QImage::Format_ARGB32);
    window.fill(Qt::black);
    QPainter painter(&window);
    painter.drawImage(0, 0, load(builtInPath(QStringLiteral("table_left.png"), ratio)));
    painter.drawImage(448 * ratio, 0, load(builtInPath(QStringLiteral("table_right.png"), ratio)));
    painter.drawImage(192 * ratio, 0, load(builtInPath(QStringLiteral("table_middle.png"), ratio)));
    painter.end();
    return window;
}

struct Stats {
    double mean = 0;
    double deviation = 0;
};

Stats greyStats(const QImage& image, const QRect& area) {
    double sum = 0, squares = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double g = qGray(image.pixel(x, y));
            sum += g;
            squares += g * g;
            ++count;
        }
    Stats stats;
    stats.mean = sum / count;
    stats.deviation = std::sqrt(std::max(0.0, squares / count - stats.mean * stats.mean));
    return stats;
}

// Bounding box of the pixels where two pictures of one size clearly differ
// (more than JPEG noise).
QRect changedArea(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 40)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Mean difference per channel where b, moved by shift, lies over a.
double meanDifference(const QImage& a, const QImage& b, QPoint shift) {
    const QRect overlap = a.rect() & b.rect().translated(shift);
    double sum = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x - shift.x(), y - shift.y());
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * overlap.width() * overlap.height());
}

bool isPip(QRgb p) {
    if (qAlpha(p) < 128)
        return false;
    const bool black = qGray(p) < 100;
    const bool red = qRed(p) > 140 && qGreen(p) < 90 && qBlue(p) < 90;
    return black || red;
}

// Number of separate pip-coloured blobs of at least minArea pixels.
int countPips(const QImage& die, int minArea) {
    QVector<bool> seen(die.width() * die.height(), false);
    int pips = 0;
    for (int y0 = 0; y0 < die.height(); ++y0)
        for (int x0 = 0; x0 < die.width(); ++x0) {
            if (seen[y0 * die.width() + x0] || !isPip(die.pixel(x0, y0)))
                continue;
            int area = 0;
            QVector<QPoint> stack{QPoint(x0, y0)};
            seen[y0 * die.width() + x0] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++area;
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (!die.rect().contains(n) || seen[n.y() * die.width() + n.x()] ||
                        !isPip(die.pixel(n)))
                        continue;
                    seen[n.y() * die.width() + n.x()] = true;
                    stack.append(n);
                }
            }
            if (area >= minArea)
                ++pips;
        }
    return pips;
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs on the 1x pictures and on their 2x files.
    void initTestCase_data();

    // Every picture the game reads is there, decodes, has its exact size and really is the format
    // its name says.
    void everyPictureDecodesAtItsSize_data();
    void everyPictureDecodesAtItsSize();

    // The built-in first bottle is the same picture as gfx/01.gif, pixel for pixel.
    void builtInBottleEqualsTheFirstBottleFile();

    // The built-in table pictures show the same scene as the resting JPEGs.
    void builtInTableMatchesTheRestingPictures_data();
    void builtInTableMatchesTheRestingPictures();

    // Where the middle picture covers the left one (window x 192..197) both show the same pixels.
    void middlePictureCoversLeftWithoutSeam();

    // A lifting picture differs from its resting one, and only inside the arm's area.
    void liftingChangesOnlyTheArm_data();
    void liftingChangesOnlyTheArm();

    // The labels, announcements and buttons sit on a dark, calm part of the scene.
    void textAreasOfTheSceneAreDarkAndCalm_data();
    void textAreasOfTheSceneAreDarkAndCalm();

    // A speech bubble is opaque and dark behind the light text, and its tail points to its speaker.
    void bubbleIsDarkAndPointsToItsSpeaker_data();
    void bubbleIsDarkAndPointsToItsSpeaker();

    // Each die face shows its number of pips.
    void dieFaceShowsItsNumber_data();
    void dieFaceShowsItsNumber();

    // Each shot glass has a transparent surround and the colour of its drink.
    void shotGlassHasItsDrinksColour_data();
    void shotGlassHasItsDrinksColour();

    // The beer mat is transparent at its corners and opaque under both dice and the cup.
    void coasterLiesUnderTheDiceAndTheCup();

    // Icons and the dice cup are transparent at the corners and solid in the middle.
    void cutOutPicturesHaveTransparentCorners_data();
    void cutOutPicturesHaveTransparentCorners();

    // A 2x file shrunk to half its size shows its 1x picture: the same drawing, not shifted.
    void twiceTheSizeShowsTheSamePicture();
};

void ArtworkTest::initTestCase_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

namespace {

// Every picture of the game at 1x, with its format and size.
struct PictureFile {
    QString path;
    QByteArray format;
    QSize size;
};

QVector<PictureFile> allPictures() {
    QVector<PictureFile> files;
    const auto gfx = [&](const QString& name, const char* format, QSize size) {
        files.append({gfxPath(name, 1), format, size});
    };
    const auto builtIn = [&](const QString& name, QSize size) {
        files.append({builtInPath(name, 1), "png", size});
    };
    for (int i = 1; i <= 4; ++i) {
        gfx(QStringLiteral("0%1.gif").arg(i), "gif", {193, 241});
        gfx(QStringLiteral("g%1.gif").arg(i), "gif", {18, 30});
    }
    for (int i = 1; i <= 6; ++i)
        gfx(QStringLiteral("w%1.gif").arg(i), "gif", {75, 75});
    const struct {
        const char* name;
        QSize size;
    } table[] = {{"left", {198, 480}}, {"middle", {256, 480}}, {"right", {186, 480}}};
    for (const auto& t : table) {
        gfx(QLatin1String(t.name) + QStringLiteral(".jpg"), "jpeg", t.size);
        gfx(QLatin1String(t.name) + QStringLiteral("_heben.jpg"), "jpeg", t.size);
        builtIn(QStringLiteral("table_%1.png").arg(QLatin1String(t.name)), t.size);
    }
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"bubble_0.png", {532, 144}},  {"bubble_1.png", {532, 144}},  {"bubble_2.png", {532, 144}},
        {"coaster.png", {270, 272}},   {"cup.png", {50, 56}},         {"bottle1.png", {193, 241}},
        {"logo_info.png", {500, 400}}, {"logo_small.png", {100, 83}}, {"icon_16.png", {16, 16}},
        {"icon_32.png", {32, 32}},     {"icon_48.png", {48, 48}},     {"icon_64.png", {64, 64}},
        {"icon_128.png", {128, 128}},  {"icon_256.png", {256, 256}}};
    for (const auto& b : pictures)
        builtIn(QLatin1String(b.name), b.size);
    return files;
}

}  // namespace

void ArtworkTest::everyPictureDecodesAtItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    // The rows name the 1x files; the global row picks the ratio.
    for (const PictureFile& file : allPictures())
        QTest::newRow(qPrintable(QFileInfo(file.path).fileName()))
            << file.path << file.format << file.size;
}

void ArtworkTest::everyPictureDecodesAtItsSize() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    path = atRatio(path, ratio);
    size *= ratio;

    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void ArtworkTest::builtInBottleEqualsTheFirstBottleFile() {
    QFETCH_GLOBAL(int, ratio);
    const QImage file = load(gfxPath(QStringLiteral("01.gif"), ratio));
    const QImage builtIn = load(builtInPath(QStringLiteral("bottle1.png"), ratio));
    QVERIFY(!file.isNull());
    QCOMPARE(builtIn, file);
}

void ArtworkTest::builtInTableMatchesTheRestingPictures_data() {
    QTest::addColumn<QString>("seat");
    QTest::newRow("left") << QStringLiteral("left");
    QTest::newRow("middle") << QStringLiteral("middle");
    QTest::newRow("right") << QStringLiteral("right");
}

void ArtworkTest::builtInTableMatchesTheRestingPictures() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(QString, seat);
    const QImage png = load(builtInPath(QStringLiteral("table_%1.png").arg(seat), ratio));
    const QImage jpg = load(gfxPath(seat + QStringLiteral(".jpg"), ratio));
    QCOMPARE(png.size(), jpg.size());
    double difference = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            difference += std::abs(qGray(png.pixel(x, y)) - qGray(jpg.pixel(x, y)));
    difference /= png.width() * png.height();
    // JPEG at high quality stays within a few grey levels on average.
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
}

void ArtworkTest::middlePictureCoversLeftWithoutSeam() {
    QFETCH_GLOBAL(int, ratio);
    const QImage left = load(builtInPath(QStringLiteral("table_left.png"), ratio));
    const QImage middle = load(builtInPath(QStringLiteral("table_middle.png"), ratio));
    QCOMPARE(left.copy(scaled({192, 0, 6, 480}, ratio)),
             middle.copy(scaled({0, 0, 6, 480}, ratio)));
}

void ArtworkTest::liftingChangesOnlyTheArm_data() {
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QRect>("armArea");  // in the seat's own picture
    // The left arm must stay left of x 192, which the middle picture hides.
    QTest::newRow("left") << QStringLiteral("left") << QRect(60, 190, 132, 160);
    // Below the middle opponent's face.
    QTest::newRow("middle") << QStringLiteral("middle") << QRect(40, 125, 176, 95);
    QTest::newRow("right") << QStringLiteral("right") << QRect(0, 190, 100, 160);
}

void ArtworkTest::liftingChangesOnlyTheArm() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(QString, seat);
    QFETCH(QRect, armArea);
    armArea = scaled(armArea, ratio);
    const QImage rest = load(gfxPath(seat + QStringLiteral(".jpg"), ratio));
    const QImage lift = load(gfxPath(seat + QStringLiteral("_heben.jpg"), ratio));
    QCOMPARE(lift.size(), rest.size());
    const QRect changed = changedArea(rest, lift);
    QVERIFY2(!changed.isEmpty(), "the lifting picture looks like the resting one");
    QVERIFY2(armArea.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                       .arg(changed.x())
                                                       .arg(changed.y())
                                                       .arg(changed.width())
                                                       .arg(changed.height())));
}

void ArtworkTest::textAreasOfTheSceneAreDarkAndCalm_data() {
    QTest::addColumn<QRect>("area");  // window pixels
    QTest::newRow("name left") << QRect(0, 128, 153, 17);
    QTest::newRow("name middle") << QRect(224, 8, 153, 17);
    QTest::newRow("name right") << QRect(480, 128, 153, 17);
    QTest::newRow("name human") << QRect(408, 432, 153, 17);
    QTest::newRow("announcement right") << QRect(600, 152, 25, 17);
    QTest::newRow("announcement middle") << QRect(232, 32, 25, 17);
    QTest::newRow("announcement left") << QRect(8, 152, 25, 17);
    QTest::newRow("announcement human") << QRect(408, 456, 25, 17);
    QTest::newRow("gauge human") << QRect(400, 448, 167, 32);
    QTest::newRow("buttons") << QRect(8, 464, 383, 16);
}

void ArtworkTest::textAreasOfTheSceneAreDarkAndCalm() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(QRect, area);
    const Stats stats = greyStats(tableScene(ratio), scaled(area, ratio));
    // Light grey (224) text needs a background of at most about grey 110 to
    // stand out three to one; a calm one varies little.
    qInfo("mean %.1f deviation %.1f", stats.mean, stats.deviation);
    QVERIFY2(stats.mean <= 110, qPrintable(QString::number(stats.mean)));
    QVERIFY2(stats.deviation <= 25, qPrintable(QString::number(stats.deviation)));
}

void ArtworkTest::bubbleIsDarkAndPointsToItsSpeaker_data() {
    QTest::addColumn<int>("bubble");
    QTest::addColumn<int>("tailLeft");  // the tail's x lies in tailLeft .. tailLeft + 177
    QTest::newRow("left opponent") << 0 << 0;
    QTest::newRow("middle opponent") << 1 << 177;
    QTest::newRow("right opponent") << 2 << 355;
}

void ArtworkTest::bubbleIsDarkAndPointsToItsSpeaker() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(int, bubble);
    QFETCH(int, tailLeft);
    const QImage image = load(builtInPath(QStringLiteral("bubble_%1.png").arg(bubble), ratio));
    QVERIFY(!image.isNull());
    QVERIFY(image.hasAlphaChannel());

    const QRect textArea = scaled({48, 16, 434, 66}, ratio);
    int maxGrey = 0, minAlpha = 255;
    for (int y = textArea.top(); y <= textArea.bottom(); ++y)
        for (int x = textArea.left(); x <= textArea.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            maxGrey = std::max(maxGrey, qGray(p));
            minAlpha = std::min(minAlpha, qAlpha(p));
        }
    QVERIFY2(minAlpha >= 230, qPrintable(QString::number(minAlpha)));
    QVERIFY2(maxGrey <= 90, qPrintable(QString::number(maxGrey)));

    // The tail is the only opaque part of the lowest rows.
    double sumX = 0;
    int count = 0;
    for (int y = 110 * ratio; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200) {
                sumX += x;
                ++count;
            }
    QVERIFY2(count > 50 * ratio * ratio, "no tail below the bubble");
    const double tailX = sumX / count / ratio;
    QVERIFY2(tailX >= tailLeft && tailX < tailLeft + 177, qPrintable(QString::number(tailX)));
    // The corners at the bottom stay see-through.
    QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}

void ArtworkTest::dieFaceShowsItsNumber_data() {
    QTest::addColumn<int>("pips");
    for (int i = 1; i <= 6; ++i)
        QTest::newRow(qPrintable(QStringLiteral("w%1").arg(i))) << i;
}

void ArtworkTest::dieFaceShowsItsNumber() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(int, pips);
    const QImage die = load(gfxPath(QStringLiteral("w%1.gif").arg(pips), ratio));
    QVERIFY(!die.isNull());
    QCOMPARE(countPips(die, 40 * ratio * ratio), pips);
    // A white die: the face between the pips is light.
    QVERIFY(qGray(die.pixel(37 * ratio, 10 * ratio)) > 200);
}

void ArtworkTest::shotGlassHasItsDrinksColour_data() {
    QTest::addColumn<int>("glass");
    QTest::addColumn<int>("hue");  // expected hue, or -1 for a colourless drink
    QTest::addColumn<int>("minSaturation");
    QTest::addColumn<int>("maxSaturation");
    QTest::newRow("apple, golden green") << 1 << 66 << 120 << 255;
    QTest::newRow("whisky, amber") << 2 << 30 << 120 << 255;
    QTest::newRow("grain, clear") << 3 << -1 << 0 << 60;
    QTest::newRow("cherry, red") << 4 << 350 << 120 << 255;
}

void ArtworkTest::shotGlassHasItsDrinksColour() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(int, glass);
    QFETCH(int, hue);
    QFETCH(int, minSaturation);
    QFETCH(int, maxSaturation);
    const QImage image = load(gfxPath(QStringLiteral("g%1.gif").arg(glass), ratio));
    QVERIFY(!image.isNull());
    QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);

    const QColor drink = QColor::fromRgba(image.pixel(9 * ratio, 16 * ratio));
    QCOMPARE(drink.alpha(), 255);
    QVERIFY2(drink.hsvSaturation() >= minSaturation && drink.hsvSaturation() <= maxSaturation,
             qPrintable(QString::number(drink.hsvSaturation())));
    if (hue >= 0) {
        const int distance = std::abs(drink.hsvHue() - hue) % 360;
        QVERIFY2(std::min(distance, 360 - distance) <= 15,
                 qPrintable(QString::number(drink.hsvHue())));
    } else {
        QVERIFY2(drink.value() >= 170, qPrintable(QString::number(drink.value())));
    }
}

void ArtworkTest::coasterLiesUnderTheDiceAndTheCup() {
    QFETCH_GLOBAL(int, ratio);
    const QImage coaster = load(builtInPath(QStringLiteral("coaster.png"), ratio));
    QVERIFY(!coaster.isNull());
    QCOMPARE(qAlpha(coaster.pixel(0, 0)), 0);
    // The two dice on it, and the cup under it after the human's throw.
    for (const QRect area : {scaled({40, 64, 75, 75}, ratio), scaled({136, 136, 75, 75}, ratio),
                             scaled({100, 215, 50, 56}, ratio)})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(coaster.pixel(x, y)) != 255)
                    QFAIL(qPrintable(QStringLiteral("see-through at %1,%2").arg(x).arg(y)));
}

void ArtworkTest::cutOutPicturesHaveTransparentCorners_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"icon_16.png", "icon_32.png", "icon_48.png", "icon_64.png",
                             "icon_128.png", "icon_256.png", "cup.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ArtworkTest::cutOutPicturesHaveTransparentCorners() {
    QFETCH_GLOBAL(int, ratio);
    QFETCH(QString, name);
    const QImage image = load(builtInPath(name, ratio));
    QVERIFY(!image.isNull());
    const int w = image.width() - 1, h = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(w / 2, h / 2)), 255);
}

void ArtworkTest::twiceTheSizeShowsTheSamePicture() {
    QFETCH_GLOBAL(int, ratio);
    if (ratio == 1)
        QSKIP("compares each 2x file with its 1x file");
    for (const PictureFile& file : allPictures()) {
        const QString name = QFileInfo(file.path).fileName();
        const QImage one = load(file.path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shrunk =
            load(atRatio(file.path, 2))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                .scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double aligned = meanDifference(one, shrunk, {0, 0});
        QVERIFY2(aligned < 10.0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(aligned)));
        // Shifted by a pixel either way, the two pictures part.
        for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const double shifted = meanDifference(one, shrunk, shift);
            QVERIFY2(aligned < shifted, qPrintable(QStringLiteral("%1: %2 at 0,0, %3 at %4,%5")
                                                       .arg(name)
                                                       .arg(aligned)
                                                       .arg(shifted)
                                                       .arg(shift.x())
                                                       .arg(shift.y())));
        }
    }
}

QTEST_MAIN(ArtworkTest)
#include "test_artwork.moc"
