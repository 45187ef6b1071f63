#include <QtTest>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <map>
#include <random>
#include <set>

#include "app/Navigator.h"
#include "menu/MenuEntry.h"
#include "menu/MenuWindow.h"
#include "support/FatalErrors.h"
#include "support/GfxCopy.h"
#include "support/GifFrames.h"
#include "support/Table.h"
#include "support/Windows.h"
#include "ui/pictures/PictureDecoder.h"

// Every picture file the game reads, spoilt in every way a careless installation can spoil it,
// at the moment the game reads it: each must end in one error that names the file with a German
// reason, with nothing of the picture drawn and nothing after it run. A picture that is whole
// though not as the game ships it (another size, bytes after its end, a GIF without its trailer)
// is shown instead, at its own size, in a control that keeps its place and grows to show a larger
// picture whole, but for the bottle's, which is exactly a bottle's size. The test also
// runs at scale 2, where the 2x files are read and spoilt.
namespace {

enum class ReadPoint { arrows, start, diceThrow, drink };

enum class Kind {
    missing,
    empty,
    text,
    directory,
    fifo,
    device,
    socket,
    afterHeader,
    half,
    oneByteShort,
    noEndMarker,
    trailingBytes,
    randomBytes,
    damagedInside,
    claims65535,
    claims5700,
    tooLarge,
    wrongSize,
    noPermission,
    bmp,
    png,
    xpm,
    svgToPipe,
    svgToFile,
    frameBeyondScreen,
    frameOffScreen,
    bomb,
    twoHugeFrames,
    tinyFrames,
    deepChains,
    heldOpen,
};

// In place of a reason: the picture is shown.
const char shown[] = "shown";

struct KindInfo {
    Kind kind;
    const char* name;
    // The reason the player reads, for a GIF and for a JPEG where they differ.
    const char* gifReason;
    const char* jpegReason = nullptr;
    bool gifOnly = false;
};

const KindInfo kinds[] = {
    {Kind::missing, "missing", "Datei nicht gefunden"},
    {Kind::empty, "zero bytes", "Die Datei ist leer"},
    {Kind::text, "text", "Das ist keine GIF-Datei", "Das ist keine JPEG-Datei"},
    {Kind::directory, "directory", "Das ist ein Ordner, keine Bilddatei"},
    {Kind::fifo, "FIFO", "Das ist eine benannte Pipe, keine Bilddatei"},
    {Kind::device, "link to /dev/zero", "Das ist ein Gerät, keine Bilddatei"},
    {Kind::socket, "socket", "Das ist ein Socket, keine Bilddatei"},
    // Each reason names the part missing: a GIF's last byte is its trailer, which follows the
    // whole picture; a JPEG's is part of its end-of-image marker, with every row before it.
    {Kind::afterHeader, "cut after the header",
     "Die GIF-Datei ist unvollständig: ihre Bilddaten fehlen",
     "Die JPEG-Datei ist unvollständig: sie bricht vor den Bilddaten ab"},
    {Kind::half, "cut in half", "Die GIF-Datei ist unvollständig: ihre Bilddaten brechen ab",
     "Die JPEG-Datei ist unvollständig: ihre Bilddaten brechen ab"},
    {Kind::oneByteShort, "one byte short", shown},
    {Kind::noEndMarker, "without its last two bytes",
     "Die GIF-Datei ist unvollständig: ihre Bilddaten brechen ab", shown},
    {Kind::trailingBytes, "bytes after its end", shown},
    {Kind::randomBytes, "random bytes", "Das ist keine GIF-Datei", "Das ist keine JPEG-Datei"},
    // Zeros break a GIF's blocks and a JPEG's coded data.
    {Kind::damagedInside, "zeros inside", "Die Bilddaten sind beschädigt"},
    {Kind::claims65535, "header claims 65535 x 65535",
     "Das Bild ist mit 65535 × 65535 Pixeln zu groß für das Spiel"},
    {Kind::claims5700, "header claims 5700 x 5700",
     "Das Bild ist mit 5700 × 5700 Pixeln zu groß für das Spiel"},
    {Kind::tooLarge, "17 MB long", "Die Datei ist zu groß für ein Bild des Spiels"},
    {Kind::wrongSize, "complete, of another size", shown},
    {Kind::noPermission, "no read permission", "Keine Berechtigung, die Datei zu lesen"},
    // The name decides the format: no other reader is asked, so none can open what a picture
    // names (an SVG's <image> pointing at a pipe would block for good) or take a cut BMP.
    {Kind::bmp, "BMP content", "Das ist keine GIF-Datei", "Das ist keine JPEG-Datei"},
    {Kind::png, "PNG content", "Das ist keine GIF-Datei", "Das ist keine JPEG-Datei"},
    {Kind::xpm, "XPM content", "Das ist keine GIF-Datei", "Das ist keine JPEG-Datei"},
    {Kind::svgToPipe, "SVG with an image from a pipe", "Das ist keine GIF-Datei",
     "Das ist keine JPEG-Datei"},
    {Kind::svgToFile, "SVG with an image from /", "Das ist keine GIF-Datei",
     "Das ist keine JPEG-Datei"},
    // A frame beyond its screen would show as a fragment.
    {Kind::frameBeyondScreen, "frame larger than a 1 x 1 screen",
     "Die GIF-Datei ist beschädigt: ein Einzelbild ragt über ihre Bildfläche hinaus", nullptr,
     true},
    {Kind::frameOffScreen, "frame placed at the screen's far corner",
     "Die GIF-Datei ist beschädigt: ein Einzelbild ragt über ihre Bildfläche hinaus", nullptr,
     true},
    // Each frame within the limits, the file too: only the first is decoded, and no window
    // waits for the others.
    {Kind::bomb, "2871 frames of 2048 x 2048", shown, nullptr, true},
    {Kind::twoHugeFrames, "two frames of 2048 x 2048", shown, nullptr, true},
    {Kind::tinyFrames, "a million frames of 1 x 1", shown, nullptr, true},
    {Kind::deepChains, "2048 x 2048 of one colour", shown, nullptr, true},
#ifdef Q_OS_WIN
    // Another program has it open without sharing it.
    {Kind::heldOpen, "held open, unshared", "Die Datei kann nicht geöffnet werden"},
#endif
};

// Why this system cannot make a kind of bad file, or null where it can.
const char* unmakeableHere(Kind kind) {
#ifdef Q_OS_UNIX
    Q_UNUSED(kind);
    return nullptr;
#else
    switch (kind) {
        case Kind::fifo:
        case Kind::svgToPipe:
            return "Windows keeps named pipes out of folders: none can stand for a picture";
        case Kind::socket:
            return "Windows keeps sockets out of folders: none can stand for a picture";
        case Kind::device:
            return "a link to a device needs rights a player lacks; device names are tested "
                   "with the decoders";
        case Kind::noPermission:
            return "Windows grants reading through access lists, which Qt's permissions leave "
                   "as they are";
        default:
            return nullptr;
    }
#endif
}

// A file the game reads, where it reads it, and what reaches that point (bottle, face or seat).
struct GameFile {
    QString name;
    ReadPoint at;
    int number;
};

QVector<GameFile> gameFiles() {
    QVector<GameFile> files;
    for (int bottle = 1; bottle <= 4; ++bottle) {
        files.append({QStringLiteral("0%1.gif").arg(bottle), ReadPoint::arrows, bottle});
    }
    for (int bottle = 1; bottle <= 4; ++bottle) {
        files.append({QStringLiteral("g%1.gif").arg(bottle), ReadPoint::start, bottle});
    }
    for (int face = 1; face <= 6; ++face) {
        files.append({QStringLiteral("w%1.gif").arg(face), ReadPoint::diceThrow, face});
    }
    const char* seats[] = {"left", "middle", "right"};
    for (int seat = 1; seat <= 3; ++seat) {
        for (const char* pose : {"_heben", ""}) {
            files.append({QStringLiteral("%1%2.jpg")
                              .arg(QLatin1String(seats[seat - 1]), QLatin1String(pose)),
                          ReadPoint::drink, seat});
        }
    }
    return files;
}

bool atScale2() {
    return qGuiApp->devicePixelRatio() > 1.0;
}

// name@2x.ext for name.ext.
QString sharpName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

bool write(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

void putLittleEndian(QByteArray& data, qsizetype at, quint16 value) {
    data[at] = static_cast<char>(value & 0xFF);
    data[at + 1] = static_cast<char>(value >> 8);
}

quint16 littleEndian(const QByteArray& data, qsizetype at) {
    return static_cast<quint16>(static_cast<unsigned char>(data[at]) |
                                static_cast<unsigned char>(data[at + 1]) << 8);
}

void putBigEndian(QByteArray& data, qsizetype at, quint16 value) {
    data[at] = static_cast<char>(value >> 8);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

// Where the JPEG's frame header (SOF0 or SOF2) starts, or -1.
qsizetype jpegFrame(const QByteArray& data) {
    for (const char* marker : {"\xFF\xC0", "\xFF\xC2"}) {
        const qsizetype at = data.indexOf(QByteArray(marker, 2));
        if (at >= 0) {
            return at;
        }
    }
    return -1;
}

// Where the descriptor of a GIF's picture at 0, 0 of the screen's size starts, or -1.
qsizetype firstPicture(const QByteArray& data) {
    return data.indexOf(QByteArray("\x2C\0\0\0\0", 5) + data.mid(6, 4));
}

// The same picture with a header claiming another size; the data after it is unchanged.
QByteArray claimingSize(QByteArray data, bool gif, quint16 side) {
    if (gif) {
        // The screen descriptor and the image descriptor at 0, 0 both carry the size.
        const qsizetype at = firstPicture(data);
        if (at < 0) {
            return {};
        }
        for (qsizetype field : {qsizetype{6}, qsizetype{8}, at + 5, at + 7}) {
            putLittleEndian(data, field, side);
        }
        return data;
    }
    const qsizetype frame = jpegFrame(data);
    if (frame < 0) {
        return {};
    }
    putBigEndian(data, frame + 5, side);
    putBigEndian(data, frame + 7, side);
    return data;
}

// The file as far as its header goes: signature, screen descriptor and colour table of a GIF;
// a JPEG up to the end of its frame header.
QByteArray header(const QByteArray& data, bool gif) {
    if (gif) {
        const auto flags = static_cast<unsigned char>(data[10]);
        return data.left(13 + ((flags & 0x80) ? 3 << ((flags & 0x07) + 1) : 0));
    }
    const qsizetype frame = jpegFrame(data);
    const int length = (static_cast<unsigned char>(data[frame + 2]) << 8) |
                       static_cast<unsigned char>(data[frame + 3]);
    return data.left(frame + 2 + length);
}

#ifdef Q_OS_UNIX
bool makeSocket(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) {
        ::close(fd);  // the socket file stays
    }
    return bound;
}
#endif

// The arrows (0 left, 1 right) that bring the start screen from bottle 1 to `bottle`: the right
// arrow reads 02 and 03, the left one 04, and back 01.
QVector<int> arrowsTo(int bottle) {
    const std::map<int, QVector<int>> arrows{{1, {0, 1}}, {2, {1}}, {3, {1, 1}}, {4, {0}}};
    return arrows.at(bottle);
}

// What each spoilt file gave, for the summary at the end.
struct Outcome {
    QString kind;
    QString file;
    QString reason;
    qint64 ms = 0;  // from the read point's click to the end of what follows it
};

}  // namespace

class BadPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanupTestCase();
    void cleanup() { deleteGameWindows(); }

    void everyBadPictureStopsTheGameAtItsReadPoint_data();
    void everyBadPictureStopsTheGameAtItsReadPoint();

private:
    // Spoils `file` in the copy of gfx/ in the way of `kind`; returns the path the error must name.
    QString spoil(GfxCopy& gfx, const GameFile& file, Kind kind);
    // Runs the game up to the moment it reads the file, and checks that nothing was drawn from it
    // and nothing after it ran.
    void readAndCheckNothingFollowed(const GameFile& file);
    // Runs the game up to the moment it reads the file, and checks that its control shows the
    // picture as read, at its own size, and keeps its own size.
    void readAndCheckShown(const GameFile& file);

    std::vector<Outcome> outcomes_;
#ifdef Q_OS_WIN
    HANDLE holder_ = INVALID_HANDLE_VALUE;  // another program's handle on the spoilt file
#endif
    QTemporaryDir outside_;  // what a spoilt file points at, outside gfx/
};

void BadPicturesTest::everyBadPictureStopsTheGameAtItsReadPoint_data() {
    QTest::addColumn<int>("fileIndex");
    QTest::addColumn<int>("kindIndex");
    const QVector<GameFile> files = gameFiles();
    for (int k = 0; k < static_cast<int>(std::size(kinds)); ++k) {
        for (int f = 0; f < files.size(); ++f) {
            if (kinds[k].gifOnly && !files[f].name.endsWith(QStringLiteral(".gif"))) {
                continue;
            }
            QTest::addRow("%s, %s", qPrintable(files[f].name), kinds[k].name) << f << k;
        }
    }
}

QString BadPicturesTest::spoil(GfxCopy& gfx, const GameFile& file, Kind kind) {
    const bool sharp = atScale2();
    const QString name = sharp ? sharpName(file.name) : file.name;
    const QString path = gfx.dir.filePath(name);
    const bool gif = name.endsWith(QStringLiteral(".gif"));
    const QByteArray original = contentOf(path);
    if (original.isEmpty()) {
        qFatal("no picture %s to spoil", qPrintable(path));
    }
    const auto replaceWith = [&](const QByteArray& data) {
        if (data.isEmpty() && kind != Kind::empty) {
            qFatal("no spoilt content for %s", qPrintable(path));
        }
        if (!write(path, data)) {
            qFatal("cannot write %s", qPrintable(path));
        }
    };
    const auto removeFile = [&] {
        if (!QFile::remove(path)) {
            qFatal("cannot remove %s", qPrintable(path));
        }
    };
    switch (kind) {
        case Kind::missing:
            removeFile();
            if (sharp) {
                // Without its 2x file the game takes the 1x one; only both missing is an error.
                gfx.remove(file.name);
                return gfx.dir.filePath(file.name);
            }
            break;
        case Kind::empty:
            replaceWith({});
            break;
        case Kind::text:
            replaceWith("Das ist kein Bild, sondern ein Text.\n");
            break;
        case Kind::directory:
            removeFile();
            QDir(gfx.dir.path()).mkdir(name);
            break;
#ifdef Q_OS_UNIX
        case Kind::fifo:
            removeFile();
            if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0) {
                qFatal("mkfifo %s failed", qPrintable(path));
            }
            break;
        case Kind::device:
            removeFile();
            QFile::link(QStringLiteral("/dev/zero"), path);
            break;
        case Kind::socket:
            removeFile();
            if (!makeSocket(path)) {
                qFatal("no socket at %s", qPrintable(path));
            }
            break;
#endif
        case Kind::afterHeader:
            replaceWith(header(original, gif));
            break;
        case Kind::half: {
            // A GIF in the middle of its picture's data, whatever lies before it.
            const qsizetype picture = gif ? firstPicture(original) : 0;
            replaceWith(original.left(picture + (original.size() - picture) / 2));
            break;
        }
        case Kind::oneByteShort:
            replaceWith(original.left(original.size() - 1));
            break;
        case Kind::noEndMarker:
            replaceWith(original.left(original.size() - 2));
            break;
        case Kind::trailingBytes:
            // As cameras and editors append data.
            replaceWith(original + QByteArray("\xFF\xD8 appended \0\x3B", 14));
            break;
        case Kind::randomBytes: {
            std::mt19937 engine(static_cast<std::uint32_t>(qHash(name)));
            QByteArray noise(original.size(), '\0');
            for (char& byte : noise) {
                byte = static_cast<char>(engine() & 0xFF);
            }
            replaceWith(noise);
            break;
        }
        case Kind::damagedInside: {
            // Zeros over the picture data in the last quarter; the end stays intact.
            QByteArray damaged = original;
            const qsizetype from = original.size() * 3 / 4;
            for (qsizetype at = from; at < std::min(from + 256, original.size() - 2); ++at) {
                damaged[at] = '\0';
            }
            replaceWith(damaged);
            break;
        }
        case Kind::claims65535:
            replaceWith(claimingSize(original, gif, 65535));
            break;
        case Kind::claims5700:
            replaceWith(claimingSize(original, gif, 5700));
            break;
        case Kind::tooLarge:
            // The picture, then zeros: a sparse file, quick to make.
            if (!QFile::resize(path, 17 * 1024 * 1024)) {
                qFatal("cannot lengthen %s", qPrintable(path));
            }
            break;
        case Kind::wrongSize: {
            // A whole picture of the game, of another size: a bottle for a die (larger than its
            // control), a die for a bottle or a glass, one opponent for another.
            const QString other = file.name.startsWith(QLatin1Char('w'))         ? "01.gif"
                                  : gif                                          ? "w1.gif"
                                  : file.name.startsWith(QStringLiteral("left")) ? "middle.jpg"
                                                                                 : "left.jpg";
            replaceWith(contentOf(gfx.dir.filePath(sharp ? sharpName(other) : other)));
            break;
        }
        case Kind::noPermission:
            QFile::setPermissions(path, {});
            break;
        case Kind::bmp:
        case Kind::png:
        case Kind::xpm: {
            const char* format = kind == Kind::bmp ? "BMP" : kind == Kind::png ? "PNG" : "XPM";
            if (!PictureDecoder::decodeFile(path).save(path, format)) {
                qFatal("cannot write %s as %s", qPrintable(path), format);
            }
            break;
        }
        case Kind::svgToPipe:
        case Kind::svgToFile: {
            const QString target = outside_.filePath(kind == Kind::svgToPipe ? "pipe" : "w1.png");
            if (!QFileInfo::exists(target)) {
#ifdef Q_OS_UNIX
                const bool made =
                    kind == Kind::svgToPipe
                        ? ::mkfifo(QFile::encodeName(target).constData(), 0644) == 0
                        : PictureDecoder::decodeFile(gfx.dir.filePath("w1.gif")).save(target);
#else
                const bool made =
                    PictureDecoder::decodeFile(gfx.dir.filePath("w1.gif")).save(target);
#endif
                if (!made) {
                    qFatal("cannot make %s", qPrintable(target));
                }
            }
            replaceWith(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                       "width=\"75\" height=\"75\"><image width=\"75\" "
                                       "height=\"75\" xlink:href=\"%1\"/></svg>\n")
                            .arg(target)
                            .toUtf8());
            break;
        }
        case Kind::frameBeyondScreen: {
            QByteArray small = original;
            putLittleEndian(small, 6, 1);
            putLittleEndian(small, 8, 1);
            replaceWith(small);
            break;
        }
        case Kind::frameOffScreen: {
            QByteArray moved = original;
            const qsizetype picture = firstPicture(original);
            putLittleEndian(moved, picture + 1, static_cast<quint16>(littleEndian(moved, 6) - 1));
            putLittleEndian(moved, picture + 3, static_cast<quint16>(littleEndian(moved, 8) - 1));
            replaceWith(moved);
            break;
        }
        case Kind::bomb: {
            static const QByteArray bomb = gifOfFrames(2048, 2048, 2871);
            replaceWith(bomb);
            break;
        }
        case Kind::twoHugeFrames:
            replaceWith(gifOfFrames(2048, 2048, 2));
            break;
        case Kind::tinyFrames: {
            static const QByteArray tiny = gifOfFrames(1, 1, 1'000'000);
            replaceWith(tiny);
            break;
        }
        case Kind::deepChains:
            replaceWith(gifOfFrames(2048, 2048, 1));
            break;
#ifdef Q_OS_WIN
        case Kind::heldOpen: {
            const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
            holder_ = ::CreateFileW(native.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
            if (holder_ == INVALID_HANDLE_VALUE) {
                qFatal("cannot hold %s", qPrintable(path));
            }
            break;
        }
#endif
        default:
            qFatal("no way to spoil %s here", qPrintable(path));
    }
    return path;
}

void BadPicturesTest::readAndCheckNothingFollowed(const GameFile& file) {
    switch (file.at) {
        case ReadPoint::arrows: {
            GlobaleVari vari;
            MenuWindow menu(vari);
            QPixmap before;
            for (int arrow : arrowsTo(file.number)) {
                before = menu.controls().pic_alk->picture();
                menu.controls().cmd_next[static_cast<std::size_t>(arrow)]->click();
            }
            QCOMPARE(menu.controls().pic_alk->picture().cacheKey(), before.cacheKey());
            break;
        }
        case ReadPoint::start: {
            ScriptedRandom random;
            GlobaleVari vari;
            Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
            MenuWindow* menu = navigator.showMenu();
            QPointer<MenuWindow> stays(menu);
            // The arrows read the bottles, which are whole; from 1 the right arrow goes up.
            for (int bottle = 1; bottle < file.number; ++bottle) {
                menu->controls().cmd_next[1]->click();
            }
            emit menu->controls().lbl_menu[0]->clicked();
            QVERIFY(!navigator.game());
            QVERIFY(stays);
            QVERIFY(menu->isVisible());
            QCOMPARE(visibleWindows(), 1);
            break;
        }
        case ReadPoint::diceThrow: {
            const int other = file.number % 6 + 1;
            Table table;
            table.random.push(drawForFace(file.number));
            table.random.push(drawForFace(other));
            table->controls().cmd_wuerfeln->click();
            QVERIFY(!table.shots.empty());  // the cup was shaken first
            QVERIFY(table->controls().img_w1->picture().isNull());
            QVERIFY(table->controls().img_w2->picture().isNull());
            QCOMPARE(enabledControls(*table), QString());
            QCOMPARE(table.random.remaining(), std::size_t{0});
            break;
        }
        case ReadPoint::drink: {
            const auto seat = static_cast<std::int16_t>(file.number);
            const bool lifting = file.name.contains(QStringLiteral("_heben"));
            Table table;
            const float gauge = table->gaugeLength(seat);
            const QImage atRest = TableSnapshot::of(*table).opponents.at(seat - 1).toImage();
            table->handle([&] { table.runde().strafe_trinken(seat); });
            // Out to the drinker in 20 steps; a broken normal picture stops it after the sip.
            QCOMPARE(table.shots.size(), lifting ? 20u : 21u);
            const QImage shown = TableSnapshot::of(*table).opponents.at(seat - 1).toImage();
            if (lifting) {
                QCOMPARE(shown, atRest);
            } else {
                QCOMPARE(shown, table.shots.back().opponents.at(seat - 1).toImage());
                const QString lift = QString(file.name).replace(".jpg", "_heben.jpg");
                QCOMPARE(shown, gfxImage(lift, qGuiApp->devicePixelRatio()));
            }
            QCOMPARE(table->gaugeLength(seat), gauge);
            break;
        }
    }
}

void BadPicturesTest::readAndCheckShown(const GameFile& file) {
    const QImage expected = gfxImage(file.name, qGuiApp->devicePixelRatio());
    QVERIFY(!expected.isNull());
    // An image grows to show a larger picture whole; the bottle's picture box keeps its size.
    const QSize grown = (QSizeF(expected.size()) / expected.devicePixelRatio()).toSize();
    const auto showsIt = [&](const Picture& control, QSize size) {
        QCOMPARE(control.picture().toImage(), expected);
        const bool image = &control != control.window()->findChild<Picture*>("pic_alk");
        QCOMPARE(control.size(), image ? size.expandedTo(grown) : size);
    };
    switch (file.at) {
        case ReadPoint::arrows: {
            GlobaleVari vari;
            MenuWindow menu(vari);
            const QSize size = menu.controls().pic_alk->size();
            for (int arrow : arrowsTo(file.number)) {
                menu.controls().cmd_next[static_cast<std::size_t>(arrow)]->click();
            }
            showsIt(*menu.controls().pic_alk, size);
            break;
        }
        case ReadPoint::start: {
            ScriptedRandom random;
            GlobaleVari vari;
            Navigator navigator(vari, random, [] { return std::make_unique<VirtualTime>(); });
            MenuWindow* menu = navigator.showMenu();
            for (int bottle = 1; bottle < file.number; ++bottle) {
                menu->controls().cmd_next[1]->click();
            }
            emit menu->controls().lbl_menu[0]->clicked();
            QVERIFY(navigator.game());
            const Picture& glass = *navigator.game()->controls().img_kurz;
            showsIt(glass, Table()->controls().img_kurz->size());
            break;
        }
        case ReadPoint::diceThrow: {
            Table table;
            const QSize size = table->controls().img_w1->size();
            table.random.push(drawForFace(file.number));
            // Not 1 and 2, which plays on by itself.
            table.random.push(drawForFace(file.number == 1 ? 3 : file.number % 6 + 1));
            table->controls().cmd_wuerfeln->click();
            showsIt(*table->controls().img_w1, size);
            QCOMPARE(table->controls().img_w2->size(), size);
            break;
        }
        case ReadPoint::drink: {
            const auto seat = static_cast<std::int16_t>(file.number);
            Table table;
            Picture* const controls[] = {table->controls().img_left, table->controls().img_middle,
                                         table->controls().img_right};
            Picture& control = *controls[seat - 1];
            const QSize size = control.size();
            table->handle([&] { table.runde().strafe_trinken(seat); });
            if (file.name.contains(QStringLiteral("_heben"))) {
                QVERIFY(std::any_of(table.shots.begin(), table.shots.end(), [&](const auto& shot) {
                    return shot.opponents.at(seat - 1).toImage() == expected;
                }));
                QCOMPARE(control.size(), size);  // the normal picture again
            } else {
                showsIt(control, size);
            }
            break;
        }
    }
}

void BadPicturesTest::everyBadPictureStopsTheGameAtItsReadPoint() {
    QFETCH(int, fileIndex);
    QFETCH(int, kindIndex);
    const GameFile file = gameFiles().at(fileIndex);
    const KindInfo& kind = kinds[kindIndex];
    if (const char* why = unmakeableHere(kind.kind)) {
        QSKIP(why);
    }
    GfxCopy gfx;
#ifdef Q_OS_WIN
    // Let go before the copy of gfx/ goes, which a held file would outlast.
    const auto release = qScopeGuard([this] {
        if (holder_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(holder_);
            holder_ = INVALID_HANDLE_VALUE;
        }
    });
#endif
    const QString named = spoil(gfx, file, kind.kind);
    if (kind.kind == Kind::noPermission) {
        if (QFile probe(named); probe.open(QIODevice::ReadOnly)) {
            QSKIP("running as root, who reads a file without read permission all the same");
        }
    }
    const bool gif = file.name.endsWith(QStringLiteral(".gif"));
    const char* const expected = gif || !kind.jpegReason ? kind.gifReason : kind.jpegReason;
    FatalErrors errors;
    QElapsedTimer clock;
    clock.start();
    if (expected == shown) {
        readAndCheckShown(file);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(QLatin1Char('\n'))));
    } else {
        readAndCheckNothingFollowed(file);
    }
    const qint64 ms = clock.elapsed();
    // A fraction of a second for the picture; what the game does after it is virtual time.
    QVERIFY2(ms < 2000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString file2 = atScale2() ? sharpName(file.name) : file.name;
    if (expected == shown) {
        outcomes_.push_back({QString::fromLatin1(kind.name), file2, QStringLiteral("(shown)"), ms});
        return;
    }
    QCOMPARE(errors.messages.size(), 1);
    const QString message = errors.messages[0];
    const QString opening = QStringLiteral("Das Bild \"%1\" kann nicht geladen werden: ")
                                .arg(QDir::toNativeSeparators(named));
    QVERIFY2(message.startsWith(opening), qPrintable(message));
    const QString reason = message.mid(opening.size());
    QCOMPARE(reason, QString::fromUtf8(expected));
    outcomes_.push_back({QString::fromLatin1(kind.name), file2, reason, ms});
}

// The matrix of what each kind of bad file gave, file by file, with the longest a game took
// over one of them.
void BadPicturesTest::cleanupTestCase() {
    std::map<QString, std::map<QString, QStringList>> byKind;
    std::map<QString, qint64> longest;
    QStringList order;
    for (const Outcome& outcome : outcomes_) {
        if (!byKind.count(outcome.kind)) {
            order << outcome.kind;
        }
        byKind[outcome.kind][outcome.reason] << outcome.file;
        longest[outcome.kind] = std::max(longest[outcome.kind], outcome.ms);
    }
    for (const QString& kind : order) {
        for (const auto& [reason, files] : byKind[kind]) {
            qInfo("bad picture | %-40s | %5lld ms | %s | %s", qPrintable(kind),
                  static_cast<long long>(longest[kind]), qPrintable(reason),
                  qPrintable(files.join(QLatin1Char(' '))));
        }
    }
}

QTEST_MAIN(BadPicturesTest)
#include "test_bad_pictures.moc"
