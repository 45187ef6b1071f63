// Pictures read ahead on a thread of their own: the same pictures as those read in turn, their
// errors where they are taken, and no damage missed while two threads read at once.
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "app/FontConfigWarmUp.h"
#include "ui/pictures/PictureDecoder.h"
#include "ui/pictures/PictureSource.h"
#include "ui/controls/Pictures.h"
#include "ui/controls/PicturesAhead.h"

namespace {

// Every picture built into the program, by its 1x name.
QStringList builtInNames() {
    QStringList names = QDir(QStringLiteral(":/images")).entryList(QDir::Files);
    names.removeIf([](const QString& name) { return name.contains(QStringLiteral("@2x")); });
    return names;
}

// A JPEG of the game with zeros over its coded data: complete in its structure, damaged inside.
QString damagedJpeg(const QTemporaryDir& dir) {
    QFile original(PictureSource::gfxPath(QStringLiteral("left.jpg")));
    if (!original.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray data = original.readAll();
    const qsizetype from = data.size() * 3 / 4;
    for (qsizetype at = from; at < std::min(from + 256, data.size() - 2); ++at) {
        data[at] = '\0';
    }
    const QString path = dir.filePath(QStringLiteral("damaged.jpg"));
    QFile damaged(path);
    if (!damaged.open(QIODevice::WriteOnly) || damaged.write(data) != data.size()) {
        return {};
    }
    return path;
}

// A starter that fails as std::thread does when no thread can be started, counting its calls.
struct NoThreads {
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    ThreadStarter starter() const {
        return [calls = calls](std::function<void()>) -> std::thread {
            ++*calls;
            throw std::system_error(
                std::make_error_code(std::errc::resource_unavailable_try_again));
        };
    }
};

}  // namespace

class PicturesAheadTest : public QObject {
    Q_OBJECT

private slots:
    // Each built-in picture read ahead has the pixels and the ratio of the one read in turn, each
    // decoded on its own thread.
    void picturesReadAheadAreThoseReadInTurn() {
        QWidget window;
        const QStringList names = builtInNames();
        QVERIFY(names.size() > 10);
        PicturesAhead ahead(window, names);
        QList<QPixmap> readAhead;
        for (const QString& name : names) {
            readAhead << ahead.take(name);
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString& name = names[i];
            const QPixmap& read = readAhead[i];
            const QPixmap inTurn = Pictures::builtInFor(window, name);
            QCOMPARE(read.devicePixelRatio(), inTurn.devicePixelRatio());
            QVERIFY2(read.toImage() == inTurn.toImage(), qPrintable(name));
        }
    }

    // A picture that cannot be read throws its error where it is taken; the others still come.
    void aPictureThatCannotBeReadFailsWhereItIsTaken() {
        QWidget window;
        PicturesAhead ahead(window, {QStringLiteral("missing.png"), QStringLiteral("cup.png")});
        try {
            ahead.take(QStringLiteral("missing.png"));
            QFAIL("a missing picture was given");
        } catch (const PictureError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QStringLiteral(":/images/missing.png")), error.what());
            QVERIFY2(message.contains(QStringLiteral("Datei nicht gefunden")), error.what());
        }
        QVERIFY(!ahead.take(QStringLiteral("cup.png")).isNull());
    }

    // Without a thread the pictures are read at once on the window's own: the same pictures, the
    // same errors where they are taken.
    void picturesAreReadWithoutAThreadToo() {
        QWidget window;
        const NoThreads noThreads;
        const QStringList names = builtInNames();
        PicturesAhead ahead(window, names + QStringList{QStringLiteral("missing.png")},
                            noThreads.starter());
        QCOMPARE(*noThreads.calls, 1);
        for (const QString& name : names) {
            QVERIFY2(ahead.take(name).toImage() == Pictures::builtInFor(window, name).toImage(),
                     qPrintable(name));
        }
        QVERIFY_THROWS_EXCEPTION(PictureError, ahead.take(QStringLiteral("missing.png")));
    }

    // The font warm-up without a thread is no warm-up: nothing fails, and Qt finds its fonts.
    void fontsAreFoundWithoutTheWarmUpsThread() {
        const NoThreads noThreads;
        {
            FontConfigWarmUp warmUp(noThreads.starter());
            warmUp.finish();
        }
#if defined(__linux__)
        // Asked for a thread unless the process may run on one core only.
        QCOMPARE(*noThreads.calls, QThread::idealThreadCount() > 1 ? 1 : 0);
#endif
        QVERIFY(QFontMetrics(QFont(QStringLiteral("Verdana"))).horizontalAdvance("Pluffern") > 0);
    }

    // A window that fails before it takes its pictures leaves without waiting for ever.
    void picturesNeverTakenAreLetGo() {
        QWidget window;
        { PicturesAhead ahead(window, builtInNames()); }
        QVERIFY(!Pictures::builtInFor(window, QStringLiteral("cup.png")).isNull());
    }

    // The decoders report damage as warnings: a damaged file read while another thread reads
    // pictures ahead is still refused, and those read ahead still come whole.
    void damageIsSeenWhileAnotherThreadReads() {
        const QTemporaryDir dir;
        const QString damaged = damagedJpeg(dir);
        QVERIFY(!damaged.isEmpty());
        QWidget window;
        const QStringList names = builtInNames();
        for (int round = 0; round < 20; ++round) {
            PicturesAhead ahead(window, names);
            for (int i = 0; i < 5; ++i) {
                QVERIFY_THROWS_EXCEPTION(PictureError, PictureDecoder::decodeFile(damaged));
            }
            for (const QString& name : names) {
                QVERIFY(!ahead.take(name).isNull());
            }
        }
    }
};

QTEST_MAIN(PicturesAheadTest)
#include "test_pictures_ahead.moc"
