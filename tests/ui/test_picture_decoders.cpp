#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QtTest>
#include <random>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "support/GifFrames.h"
#include "ui/pictures/GifDecoder.h"
#include "ui/pictures/JpegDecoder.h"
#include "ui/pictures/PictureDecoder.h"
#include "ui/pictures/PictureSource.h"

// The game's own decoders against the pictures it ships and against JPEG data with single bits
// flipped, with libjpeg reading the same bytes from a file as the reference: it says whether
// libjpeg warned on the way.
namespace {

QString gfxDirectory() {
    return QFileInfo(PictureSource::gfxPath(QStringLiteral("g1.gif"))).path();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Reference {
    QImage image;  // null when libjpeg failed
    bool warned = false;
};

struct CountingErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf failed{};
    bool warned = false;
};

// libjpeg reading the bytes from a file with its own reader, going on after warnings.
Reference referenceDecode(const QByteArray& data) {
    QTemporaryFile file;
    if (!file.open() || file.write(data) != data.size() || !file.flush()) {
        qFatal("cannot write a temporary file");
    }
    FILE* stream = std::fopen(QFile::encodeName(file.fileName()).constData(), "rb");
    if (!stream) {
        qFatal("cannot read a temporary file");
    }
    jpeg_decompress_struct decoder{};
    CountingErrors errors;
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<CountingErrors*>(common->err)->failed, 1);
    };
    errors.manager.emit_message = [](j_common_ptr common, int level) {
        if (level < 0) {
            reinterpret_cast<CountingErrors*>(common->err)->warned = true;
        }
    };
    Reference reference;
    if (setjmp(errors.failed)) {
        reference.image = QImage();
    } else {
        jpeg_create_decompress(&decoder);
        jpeg_stdio_src(&decoder, stream);
        jpeg_read_header(&decoder, TRUE);
        decoder.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&decoder);
        reference.image = QImage(static_cast<int>(decoder.output_width),
                                 static_cast<int>(decoder.output_height), QImage::Format_RGB32);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = reference.image.scanLine(static_cast<int>(decoder.output_scanline));
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    }
    jpeg_destroy_decompress(&decoder);
    std::fclose(stream);
    reference.warned = errors.warned;
    return reference;
}

// Where the entropy-coded data of a baseline JPEG's only scan lies: after the scan header, up
// to the end-of-image marker.
std::pair<qsizetype, qsizetype> scanData(const QByteArray& data) {
    const qsizetype scan = data.indexOf(QByteArray("\xFF\xDA", 2));
    const int length = (static_cast<unsigned char>(data[scan + 2]) << 8) |
                       static_cast<unsigned char>(data[scan + 3]);
    return {scan + 2 + length, data.lastIndexOf(QByteArray("\xFF\xD9", 2))};
}

// The smallest rectangle holding every pixel in which the images differ, and their number.
std::pair<QRect, qint64> difference(const QImage& a, const QImage& b) {
    QRect changed;
    qint64 pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                changed |= QRect(x, y, 1, 1);
                ++pixels;
            }
        }
    }
    return {changed, pixels};
}

}  // namespace

class PictureDecodersTest : public QObject {
    Q_OBJECT

private slots:
    // Every picture the game ships decodes to what Qt's own readers make of it, pixel for pixel.
    void everyGamePictureDecodesAsQtShowsIt() {
        const QDir gfx(gfxDirectory());
        const QStringList names = gfx.entryList({QStringLiteral("*.gif"), QStringLiteral("*.jpg")});
        QVERIFY(names.size() >= 40);
        for (const QString& name : names) {
            const QString path = gfx.filePath(name);
            const QByteArray data = contentOf(path);
            const DecodedPicture ours =
                name.endsWith(QStringLiteral(".gif")) ? decodeGif(data) : decodeJpeg(data);
            QVERIFY2(ours.reason.isEmpty(), qPrintable(name + QLatin1String(": ") + ours.reason));
            QImageReader reader(path);
            QImage qt = reader.read();
            qt.setDevicePixelRatio(1.0);  // Qt's reader takes it from a name@2x
            QVERIFY2(!qt.isNull(), qPrintable(name));
            QCOMPARE(ours.image.convertToFormat(QImage::Format_ARGB32),
                     qt.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // An extension without a single sub-block is valid and adds nothing, wherever it stands:
    // giflib's own complete read takes the byte after one for a sub-block's length.
    void anEmptyExtensionChangesNoPixel_data() {
        QTest::addColumn<qsizetype>("at");
        QTest::addColumn<char>("blockThere");
        QTest::newRow("before the graphic control") << qsizetype{781} << '\x21';
        QTest::newRow("between two extensions") << qsizetype{789} << '\x21';
        QTest::newRow("before the picture") << qsizetype{818} << '\x2C';
    }
    void anEmptyExtensionChangesNoPixel() {
        QFETCH(qsizetype, at);
        QFETCH(char, blockThere);
        const QByteArray data = contentOf(QDir(gfxDirectory()).filePath("g1.gif"));
        QCOMPARE(data[at], blockThere);
        const DecodedPicture plain = decodeGif(data);
        QVERIFY(!plain.image.isNull());
        const DecodedPicture padded = decodeGif(QByteArray(data).insert(at, "\x21\xDE\x00", 3));
        QCOMPARE(padded.reason, QString());
        QCOMPARE(padded.image, plain.image);
    }

    // A byte changed inside the coded data, of which libjpeg warns when it reads the file
    // ("3 extraneous bytes before marker 0xd9") but not when it is given all bytes at once, as
    // Qt's reader passed the picture on from memory with 38,468 pixels wrong.
    void aCorruptJpegIsRefusedFromFileAndFromMemory() {
        QByteArray data = contentOf(QDir(gfxDirectory()).filePath("right_heben.jpg"));
        QCOMPARE(static_cast<unsigned char>(data[11386]), 0x52);
        data[11386] = '\x26';
        QVERIFY(referenceDecode(data).warned);
        const DecodedPicture fromMemory = decodeJpeg(data);
        QVERIFY(fromMemory.image.isNull());
        QCOMPARE(fromMemory.reason, QStringLiteral("Die Bilddaten sind beschädigt"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("right_heben.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
        file.close();
        try {
            PictureDecoder::decodeFile(path);
            QFAIL("the corrupt file was read");
        } catch (const PictureError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).endsWith("Die Bilddaten sind beschädigt"),
                     error.what());
        }
    }

    // Single bits flipped in the coded data of a game JPEG: whatever makes libjpeg warn or fail
    // is refused, and what is taken decodes exactly as libjpeg decodes it. JPEG has no checksum:
    // a flip that leaves valid codes is a valid picture, which differs from the original in the
    // flipped block, or, where it changes a block's DC difference, in every block after it.
    void bitFlipsThatMakeLibjpegWarnAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("right_heben.jpg") << QStringLiteral("right_heben.jpg");
        QTest::newRow("middle.jpg") << QStringLiteral("middle.jpg");
    }
    void bitFlipsThatMakeLibjpegWarnAreRefused() {
        QFETCH(QString, name);
        const QByteArray original = contentOf(QDir(gfxDirectory()).filePath(name));
        const QImage clean = decodeJpeg(original).image;
        QVERIFY(!clean.isNull());
        const auto [from, to] = scanData(original);
        std::mt19937 engine(20270103);
        std::uniform_int_distribution<qsizetype> at(from, to - 1);
        int refused = 0;
        int accepted = 0;
        int inOneBlock = 0;
        int unchanged = 0;
        int overOnePercent = 0;
        constexpr int flips = 300;
        for (int flip = 0; flip < flips; ++flip) {
            QByteArray data = original;
            const qsizetype byte = at(engine);
            const int bit = static_cast<int>(engine() % 8);
            data[byte] = static_cast<char>(data[byte] ^ (1 << bit));
            const Reference reference = referenceDecode(data);
            const DecodedPicture ours = decodeJpeg(data);
            const QString where = QStringLiteral("byte %1 bit %2").arg(byte).arg(bit);
            if (reference.warned || reference.image.isNull()) {
                QVERIFY2(ours.image.isNull(), qPrintable(where + QLatin1String(" was taken")));
                ++refused;
                continue;
            }
            QVERIFY2(!ours.image.isNull(), qPrintable(where + QLatin1String(": ") + ours.reason));
            QCOMPARE(ours.image, reference.image);
            ++accepted;
            const auto [changed, pixels] = difference(clean, ours.image);
            overOnePercent += pixels * 100 > qint64{clean.width()} * clean.height() ? 1 : 0;
            // A 16 x 16 block of a 4:2:0 picture, and the pixel either side that smooth
            // upsampling of its colour reaches.
            if (changed.isEmpty()) {
                ++unchanged;
            } else if (changed.width() <= 18 && changed.height() <= 18) {
                ++inOneBlock;
            }
        }
        qInfo(
            "%s: %d bit flips in the coded data: %d refused, %d taken (%d decode as before, %d "
            "differ within one block, %d beyond it; %d with over 1 %% of the pixels changed)",
            qPrintable(name), flips, refused, accepted, unchanged, inOneBlock,
            accepted - unchanged - inOneBlock, overOnePercent);
        QCOMPARE(refused + accepted, flips);
    }

    // The damaged pictures fuzzing found, and those the reports named, each read as a game
    // picture file under its format's name: every one is refused with a reason.
    void theRegressionCorpusIsRefused_data() {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(PLUFFERN_FUZZ_CORPUS));
        int files = 0;
        for (const QString& format : {QStringLiteral("gif"), QStringLiteral("jpeg")}) {
            const QDir dir(corpus.filePath(format));
            for (const QString& name : dir.entryList(QDir::Files)) {
                QTest::newRow(qPrintable(format + QLatin1Char('/') + name)) << dir.filePath(name);
                ++files;
            }
        }
        QVERIFY(files >= 3);
    }
    void theRegressionCorpusIsRefused() {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const bool gif = path.contains(QStringLiteral("/gif/"));
        const QString copy =
            dir.filePath(gif ? QStringLiteral("w1.gif") : QStringLiteral("left.jpg"));
        QVERIFY(QFile::copy(path, copy));
        try {
            PictureDecoder::decodeFile(copy);
            QFAIL("a damaged picture was read");
        } catch (const PictureError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(
                message.startsWith(QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: ")
                                       .arg(QDir::toNativeSeparators(copy))),
                error.what());
        }
    }

    // A JPEG whose bytes end where only its end marker is missing decodes whole and is shown,
    // with the pixels of the intact file; one that lacks more is refused for what it lacks.
    void aJpegIsShownWhenOnlyItsEndMarkerIsMissing_data() {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<int>("cut");  // bytes cut off its end; -1 from its last scan on
        QTest::addColumn<QString>("reason");
        const QString broken =
            QStringLiteral("Die JPEG-Datei ist unvollständig: ihre Bilddaten brechen ab");
        QTest::newRow("baseline without its marker") << false << 2 << QString();
        QTest::newRow("baseline without the marker's last byte") << false << 1 << QString();
        QTest::newRow("baseline without its last data byte too") << false << 3 << broken;
        QTest::newRow("progressive without its marker") << true << 2 << QString();
        QTest::newRow("progressive without its last scan") << true << -1 << broken;
    }
    void aJpegIsShownWhenOnlyItsEndMarkerIsMissing() {
        QFETCH(bool, progressive);
        QFETCH(int, cut);
        QFETCH(QString, reason);
        QByteArray intact = contentOf(QDir(gfxDirectory()).filePath(QStringLiteral("left.jpg")));
        if (progressive) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(decodeJpeg(intact).image));
            intact = buffer.data();
        }
        const qsizetype end =
            cut < 0 ? intact.lastIndexOf(QByteArray("\xFF\xDA", 2)) : intact.size() - cut;
        const DecodedPicture decoded = decodeJpeg(intact.left(end));
        QCOMPARE(decoded.reason, reason);
        if (reason.isEmpty()) {
            QCOMPARE(decoded.image, decodeJpeg(intact).image);
        }
    }

    // The game shows a GIF's first frame: that one is decoded, the others are only walked to
    // know the file is whole, so any number of them costs no more than the file's length.
    void onlyTheFirstFrameIsDecoded_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("shownSize");
        QTest::addColumn<QString>("reason");
        // Two frames of 3 x 2; the second begins after the screen and the first frame.
        const QByteArray two = gifOfFrames(3, 2, 2);
        const qsizetype second = 19 + (two.size() - 20) / 2;
        const qsizetype secondData = second + 12;  // past descriptor, code size, block length
        const auto damagedAt = [&](qsizetype from) {
            QByteArray damaged = two;
            for (qsizetype at = from; at < from + static_cast<uchar>(two[from - 1]); ++at) {
                damaged[at] = '\xFF';
            }
            return damaged;
        };
        QByteArray beyond = two;
        beyond[second + 1] = '\x05';  // the second frame's left edge, past the screen
        QTest::newRow("four of 1024 x 1025")
            << gifOfFrames(1024, 1025, 4) << QSize(1024, 1025) << QString();
        QTest::newRow("4097 of 1 x 1") << gifOfFrames(1, 1, 4097) << QSize(1, 1) << QString();
        QTest::newRow("a later frame's data damaged")
            << damagedAt(secondData) << QSize(3, 2) << QString();
        QTest::newRow("a later frame beyond the screen") << beyond << QSize(3, 2) << QString();
        QTest::newRow("the first frame's data damaged")
            << damagedAt(19 + 12) << QSize(0, 0) << QStringLiteral("Die Bilddaten sind beschädigt");
        QTest::newRow("a later frame cut short")
            << two.left(secondData + 1) << QSize(0, 0)
            << QStringLiteral("Die GIF-Datei ist unvollständig: ihre Bilddaten brechen ab");
    }
    void onlyTheFirstFrameIsDecoded() {
        QFETCH(QByteArray, data);
        QFETCH(QSize, shownSize);
        QFETCH(QString, reason);
        const DecodedPicture decoded = decodeGif(data);
        QCOMPARE(decoded.reason, reason);
        QCOMPARE(decoded.image.size(), shownSize);
    }

    // Windows opens a device for a device's name in any folder, whatever follows the dot; a
    // name that only begins like one is a file as any other.
    void aDeviceNameIsNoPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("device");
        for (const char* name : {"NUL.gif", "AUX.jpg", "COM1.gif", "con.tar.gif"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        }
        for (const char* name : {"NULL.gif", "COM10.gif", "AUXILIARY.gif"}) {
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        }
    }
    void aDeviceNameIsNoPicture() {
#ifndef Q_OS_WIN
        QSKIP("only Windows reserves device names");
#else
        QFETCH(QString, name);
        QFETCH(bool, device);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (!device) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(gifOfFrames(3, 2, 1));
            file.close();
            QCOMPARE(PictureDecoder::decodeFile(path).size(), QSize(3, 2));
            return;
        }
        try {
            PictureDecoder::decodeFile(path);
            QFAIL("a device was read as a picture");
        } catch (const PictureError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: Das ist ein "
                                    "Gerät, keine Bilddatei")
                         .arg(QDir::toNativeSeparators(path)));
        }
#endif
    }

    // With every descriptor in use, a picture file cannot be opened and says why, in its own
    // words, not as damage. Runs last: Qt's plugin loader, asked meanwhile, would never again
    // find its GIF reader, which a test above compares with.
    void aDescriptorLimitGivesItsOwnReason() {
#ifndef Q_OS_UNIX
        QSKIP("Windows sets no limit on a process's open files that a test could lower");
#else
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
        rlimit low = limit;
        low.rlim_cur = 64;
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &low) == 0);
        std::vector<int> taken;
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY)) {
            taken.push_back(fd);
        }
        QString reason;
        try {
            PictureDecoder::decodeFile(PictureSource::gfxPath(QStringLiteral("w1.gif")));
        } catch (const PictureError& error) {
            reason = QString::fromUtf8(error.what());
        }
        for (const int fd : taken) {
            ::close(fd);
        }
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &limit) == 0);
        QVERIFY2(reason.endsWith(QStringLiteral("Es sind zu viele Dateien geöffnet")),
                 qPrintable(reason));
#endif
    }
};

QTEST_GUILESS_MAIN(PictureDecodersTest)
#include "test_picture_decoders.moc"
