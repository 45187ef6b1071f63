// The game reads every picture at every need, so that none takes memory while no control shows
// it and a file of gfx/ changed or removed meanwhile is seen; the tests that show the built-in
// pictures thousands of times keep each once (KeptBuiltInImages).
#include <QtTest>

#include <QTemporaryDir>

#include "support/KeptBuiltInImages.h"
#include "ui/pictures/PictureDecoder.h"
#include "ui/pictures/PictureSource.h"

namespace {

// A decoder that counts its reads and, while `failing`, throws; each path gives a picture of its
// own.
int reads = 0;
bool failing = false;

QImage countedDecode(const QString& path) {
    ++reads;
    if (failing) {
        throw PictureError(path, QStringLiteral("kaputt"));
    }
    QImage image(QSize(3, 2), QImage::Format_RGB32);
    image.fill(qHash(path));
    return image;
}

}  // namespace

class BuiltInImagesTest : public QObject {
    Q_OBJECT

private slots:
    // A picture asked for again is the kept one; another path or a read that failed is read
    // afresh.
    void eachPictureIsReadOnce() {
        const struct {
            const char* step;
            const char* path;
            bool fails;
            int readsAfter;
        } steps[] = {
            {"first", ":/kept/a.png", false, 1},
            {"again", ":/kept/a.png", false, 1},
            {"another path", ":/kept/b.png", false, 2},
            {"that path again", ":/kept/b.png", false, 2},
            {"a failed read", ":/kept/c.png", true, 3},
            {"after the failure", ":/kept/c.png", false, 4},
            {"kept through another's failure", ":/kept/a.png", false, 4},
        };
        reads = 0;
        for (const auto& step : steps) {
            failing = step.fails;
            const QString path = QString::fromLatin1(step.path);
            try {
                const QImage image = KeptBuiltInImages::image(path, &countedDecode);
                QVERIFY2(!step.fails, step.step);
                failing = false;
                const int before = reads;
                QVERIFY2(image == countedDecode(path), step.step);
                reads = before;
            } catch (const PictureError&) {
                QVERIFY2(step.fails, step.step);
            }
            QVERIFY2(reads == step.readsAfter,
                     qPrintable(QStringLiteral("%1: %2 reads").arg(step.step).arg(reads)));
        }
        failing = false;
    }

    // The game keeps no picture: a built-in one asked for twice is decoded twice, and a file of
    // gfx/ changed between two reads is read anew.
    void noPictureIsKept() {
        const QString cup = PictureSource::builtInPath(QStringLiteral("cup.png"));
        const QImage cupOnce = PictureSource::read(cup);
        const QImage cupAgain = PictureSource::read(cup);
        QVERIFY(cupOnce.cacheKey() != cupAgain.cacheKey());
        QCOMPARE(cupAgain, cupOnce);

        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("w1.gif"));
        QVERIFY(QFile::copy(PictureSource::gfxPath(QStringLiteral("w1.gif")), path));
        const QImage first = PictureSource::read(path);
        QVERIFY(first == PictureSource::read(PictureSource::gfxPath(QStringLiteral("w1.gif"))));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(PictureSource::gfxPath(QStringLiteral("w2.gif")), path));
        const QImage second = PictureSource::read(path);
        QVERIFY(second == PictureSource::read(PictureSource::gfxPath(QStringLiteral("w2.gif"))));
        QVERIFY(second != first);
    }
};

QTEST_MAIN(BuiltInImagesTest)
#include "test_built_in_images.moc"
