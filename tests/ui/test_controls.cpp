#include <QtTest>

#include <QFontDatabase>
#include <QTemporaryDir>

#include "game/clock/Waiter.h"
#include "support/FatalErrors.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Shape.h"
#include "ui/pictures/PictureDecoder.h"
#include "ui/pictures/PictureSource.h"

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Geometry lives in twips; pixels are derived, so many small steps lose no fraction.
    void twipGeometryKeepsFractionsOfAPixel() {
        QWidget window;
        Shape gauge(&window, {6000, 6720, 100, 600}, QColor(255, 0, 0), QColor(192, 192, 255));
        QCOMPARE(gauge.geometry(), QRect(400, 448, 7, 40));
        for (int drink = 0; drink < 10; ++drink) {
            gauge.setWidthTwips(gauge.widthTwips() + 45.0f);
        }
        QCOMPARE(gauge.widthTwips(), 550.0f);
        QCOMPARE(gauge.geometry().width(), 37);  // 6550 / 15 rounds to 437, minus 400
    }

    // Shapes are drawings: the mouse passes through them to the window.
    void shapesAreNotHitByTheMouse() {
        QWidget window;
        Shape bar(&window, {0, 0, 1575, 255}, QColor(128, 128, 255), Qt::black);
        QVERIFY(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
        bar.setFillColor(QColor(153, 153, 255));
        QCOMPARE(bar.fillColor(), QColor(153, 153, 255));
    }

    // A caption that looks like markup is shown exactly as typed.
    void labelsShowMarkupLiterally_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
        QTest::newRow("image") << QStringLiteral("<img src=\"/etc/passwd\">");
        QTest::newRow("entity") << QStringLiteral("&lt;Ulbo&gt;");
    }
    void labelsShowMarkupLiterally() {
        QFETCH(QString, caption);
        QWidget window;
        Label label(&window, {0, 0, 2295, 255}, caption);
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), caption);
        QCOMPARE(label.caption(), caption);
    }

    // The caption keeps its carriage returns; what is shown breaks the lines there.
    void carriageReturnsBreakTheShownLines() {
        QWidget window;
        Label label(&window, {0, 0, 6975, 5415});
        label.setCaption(QStringLiteral("Hilfe\r\rInhalt:"));
        QCOMPARE(label.caption(), QStringLiteral("Hilfe\r\rInhalt:"));
        QCOMPARE(label.text(), QStringLiteral("Hilfe\n\nInhalt:"));
    }

    // A picture is shown at its own size from the control's top-left corner, never scaled.
    void picturesAreShownUnscaled() {
        QWidget window;
        QPixmap pixmap(18, 30);
        pixmap.fill(Qt::red);
        Picture picture(&window, {4680, 3720, 270, 600}, pixmap);
        QVERIFY(!picture.hasScaledContents());
        QCOMPARE(picture.pixmap().size(), QSize(18, 30));
        QCOMPARE(picture.alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(picture.geometry(), QRect(312, 248, 18, 40));
    }

    // The picture folder is the one beside the program, whatever the working directory is.
    void picturesComeFromTheProgramsOwnFolder() {
        const QString before = QDir::currentPath();
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        QCOMPARE(PictureSource::gfxPath(QStringLiteral("g3.gif")),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/gfx/g3.gif"));
        QCOMPARE(PictureSource::read(PictureSource::gfxPath(QStringLiteral("w6.gif"))).size(),
                 QSize(75, 75));
        QDir::setCurrent(before);
    }

    // A missing or broken picture raises an error that names the file and the reason.
    void unreadablePicturesNameTheirFile() {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("02.gif"));
        try {
            PictureSource::read(missing);
            QFAIL("a missing file loaded");
        } catch (const PictureError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QDir::toNativeSeparators(missing)), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("nicht gefunden")), qPrintable(message));
        }

        const QString broken = dir.filePath(QStringLiteral("w1.gif"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no picture");
        file.close();
        try {
            PictureSource::read(broken);
            QFAIL("a broken file loaded");
        } catch (const PictureError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QDir::toNativeSeparators(broken)), qPrintable(message));
        }
    }

    // At a device pixel ratio above 1 the picture comes from the 2x file beside it while that
    // belongs to it (twice its size, not older), and takes the room of the 1x picture; else the
    // 1x picture is blown up to the ratio.
    void picturesAtARatioComeFromThe2xFile_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("twoSize");  // invalid: no 2x file
        QTest::addColumn<QColor>("twoColour");
        QTest::addColumn<bool>("twoOlder");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("shows2x");
        QTest::addColumn<qreal>("pictureRatio");
        const QSize twice(8, 6);
        const QColor rendering(240, 0, 0);  // the red of the 1x picture, rendered anew
        const QColor other(Qt::blue);
        const QString one = "pic.jpg";
        const QString two = "pic@2x.jpg";
        QTest::newRow("ratio 1") << 1.0 << twice << rendering << false << one << false << 1.0;
        QTest::newRow("ratio 2") << 2.0 << twice << rendering << false << two << true << 2.0;
        QTest::newRow("ratio 1.5") << 1.5 << twice << rendering << false << two << true << 2.0;
        QTest::newRow("ratio 2, no 2x file")
            << 2.0 << QSize() << rendering << false << one << false << 2.0;
        QTest::newRow("ratio 1.5, no 2x file")
            << 1.5 << QSize() << rendering << false << one << false << 1.5;
        QTest::newRow("ratio 2, 1x written later")
            << 2.0 << twice << rendering << true << one << false << 2.0;
        QTest::newRow("ratio 2, 2x one pixel short")
            << 2.0 << QSize(8, 5) << rendering << false << two << false << 2.0;
        QTest::newRow("ratio 2, 2x of the 1x size")
            << 2.0 << QSize(4, 3) << rendering << false << two << false << 2.0;
        QTest::newRow("ratio 2, 2x of another picture")
            << 2.0 << twice << other << false << two << false << 2.0;
    }
    void picturesAtARatioComeFromThe2xFile() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, twoSize);
        QFETCH(QColor, twoColour);
        QFETCH(bool, twoOlder);
        QFETCH(QString, first);
        QFETCH(bool, shows2x);
        QFETCH(qreal, pictureRatio);
        QTemporaryDir temporary;
        const QDir dir(temporary.filePath(QStringLiteral("gfx.old")));  // a dot in the folder
        QVERIFY(dir.mkpath(QStringLiteral(".")));
        const QString path = dir.filePath(QStringLiteral("pic.jpg"));
        QImage one(4, 3, QImage::Format_RGB32);
        one.fill(Qt::red);
        QVERIFY(one.save(path));
        if (twoSize.isValid()) {
            QImage two(twoSize, QImage::Format_RGB32);
            two.fill(twoColour);
            const QString twoPath = dir.filePath(QStringLiteral("pic@2x.jpg"));
            QVERIFY(two.save(twoPath));
            QFile file(twoPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QDateTime written = QFileInfo(path).lastModified();
            QVERIFY(file.setFileTime(written.addSecs(twoOlder ? -60 : 0),
                                     QFileDevice::FileModificationTime));
        }

        QCOMPARE(PictureSource::pathForRatio(path, ratio), dir.filePath(first));
        const QPixmap picture = QPixmap::fromImage(PictureSource::readAt(path, ratio));
        QCOMPARE(picture.devicePixelRatio(), pictureRatio);
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(4, 3));
        const QImage shown = picture.toImage();
        const QColor expected = shows2x ? twoColour : QColor(Qt::red);
        for (const QPoint at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)}) {
            // JPEG keeps the colours only nearly.
            const QColor colour = shown.pixelColor(at);
            QVERIFY2(std::abs(colour.red() - expected.red()) < 24 &&
                         std::abs(colour.green() - expected.green()) < 24 &&
                         std::abs(colour.blue() - expected.blue()) < 24,
                     qPrintable(colour.name()));
        }
    }

    // A broken 2x file is an error that names it, not a quiet return to the 1x picture.
    void aBroken2xFileNamesItself() {
        QTemporaryDir dir;
        QImage one(4, 3, QImage::Format_RGB32);
        one.fill(Qt::red);
        QVERIFY(one.save(dir.filePath(QStringLiteral("w1.jpg"))));
        QFile broken(dir.filePath(QStringLiteral("w1@2x.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is no picture");
        broken.close();
        try {
            PictureSource::readAt(dir.filePath(QStringLiteral("w1.jpg")), 2.0);
            QFAIL("a broken 2x file loaded");
        } catch (const PictureError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QDir::toNativeSeparators(broken.fileName())),
                     qPrintable(message));
        }
    }

    // The guard reports an error's text and lets a quiet abandonment pass without a word.
    void guardReportsErrorsButNotAbandonment() {
        FatalErrors errors;
        guarded(
            [] { throw PictureError(QStringLiteral("/x/gfx/g1.gif"), QStringLiteral("kaputt")); });
        guarded([] { throw Abandoned{}; });
        guarded([] {});
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages[0].contains(QStringLiteral("g1.gif")));
        QVERIFY(errors.messages[0].contains(QStringLiteral("kaputt")));
    }

    // A list of families comes down to its first installed one, whatever its place or case.
    void theFirstInstalledFamilyStandsForItsList_data() {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("expected");
        const QString installed = QFontDatabase::families().value(0);
        QVERIFY(!installed.isEmpty());
        const QString missing = QStringLiteral("Keine Schrift dieses Namens");
        QTest::newRow("first") << QStringList{installed, missing} << QStringList{installed};
        QTest::newRow("after missing ones")
            << QStringList{missing, missing + "2", installed} << QStringList{installed};
        QTest::newRow("other case")
            << QStringList{missing, installed.toUpper()} << QStringList{installed.toUpper()};
        QTest::newRow("none installed")
            << QStringList{missing, missing + "2"} << QStringList{missing, missing + "2"};
    }
    void theFirstInstalledFamilyStandsForItsList() {
        QFETCH(QStringList, families);
        QFETCH(QStringList, expected);
        QCOMPARE(installedFirst(families), expected);
    }

    // The game's faces are the ones Qt would take from their whole lists.
    void eachFaceIsTheOneItsWholeListGives_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("wholeList");
        const QStringList verdanas = verdanaFamilies();
        const QStringList sansSerifs = msSansSerifFamilies();
        QTest::newRow("Verdana 8") << verdana(8) << verdanas;
        QTest::newRow("Verdana 24 bold") << verdana(24, true) << verdanas;
        QTest::newRow("MS Sans Serif 8.25") << msSansSerif(8.25) << sansSerifs;
        QTest::newRow("MS Sans Serif 8.25 bold") << msSansSerif(8.25, true) << sansSerifs;
    }
    void eachFaceIsTheOneItsWholeListGives() {
        QFETCH(QFont, font);
        QFETCH(QStringList, wholeList);
        QFont whole = font;
        whole.setFamilies(wholeList);
        const QFontInfo ours(font);
        const QFontInfo qts(whole);
        QCOMPARE(ours.family(), qts.family());
        QCOMPARE(ours.styleName(), qts.styleName());
        QCOMPARE(ours.bold(), qts.bold());
        QCOMPARE(ours.pixelSize(), qts.pixelSize());
        QCOMPARE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Schwierigkeitsgrad")),
                 QFontMetrics(whole).horizontalAdvance(QStringLiteral("Schwierigkeitsgrad")));
    }
};

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
