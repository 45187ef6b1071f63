// Runs at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): both windows keep their layout in
// pixels of the window, and every picture on them comes from its 2x file.
#include <QtTest>

#include <QPushButton>

#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "support/GfxCopy.h"
#include "support/MatchSetup.h"
#include "support/Pixels.h"
#include "support/Table.h"
#include "ui/ProgramIcon.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Shape.h"
#include "ui/pictures/PictureSource.h"

namespace {

QString builtIn(const QString& name) {
    return QStringLiteral(":/images/") + name;
}

// The picture shown is the 2x file of `path`, at ratio 2, in the room of the 1x picture.
void verifyShownFrom2xFile(const QPixmap& shown, const QString& path) {
    const QImage one(path);
    const QImage two(with2x(path));
    QVERIFY2(!one.isNull() && !two.isNull(), qPrintable(path));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), one.size());
    QVERIFY2(pixels(shown.toImage()) == pixels(two), qPrintable(with2x(path) + " is not shown"));
}

// The picture a player put in place of a 1x file, blown up smoothly to ratio 2.
void verifyShownBlownUp(const QPixmap& shown, const QString& path) {
    const QImage one(path);
    QVERIFY2(!one.isNull(), qPrintable(path));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), one.size());
    const QImage smooth =
        one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QVERIFY2(pixels(shown.toImage()) == pixels(smooth), qPrintable(path + " is not shown"));
    QVERIFY(pixels(shown.toImage()) != pixels(QImage(with2x(path))));
}

// The file `name` of the picture folder gets the content of `from`, dated `age` seconds ago.
void put(const QString& name, const QString& from, int age = 0) {
    QFile source(PictureSource::gfxPath(from));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QFile file(PictureSource::gfxPath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(source.readAll()) == source.size());
    QVERIFY(file.flush());  // else closing the file dates it anew
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                             QFileDevice::FileModificationTime));
}

struct Windows {
    Picture* picture(const QString& window, const QString& name) {
        QWidget* parent = window == "menu" ? static_cast<QWidget*>(&menu) : table.window.data();
        return parent->findChild<Picture*>(name);
    }

    GlobaleVari vari;
    MenuWindow menu{vari};
    Table table{matchSettings(Difficulty::medium, 2)};
};

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    // Both windows are 636 x 494 pixels of the window and 1272 x 988 device pixels.
    void windowsAreTwiceAsLarge() {
        Windows w;
        for (QWidget* window :
             {static_cast<QWidget*>(&w.menu), static_cast<QWidget*>(w.table.window.data())}) {
            QCOMPARE(window->size(), QSize(636, 494));
            const QPixmap shot = window->grab();
            QCOMPARE(shot.devicePixelRatio(), 2.0);
            QCOMPARE(shot.size(), QSize(1272, 988));
        }
    }

    // Every picture the windows are built with comes from its 2x file.
    void builtInPicturesComeFromTheir2xFiles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path");
        const auto row = [](const char* window, const char* control, const QString& path) {
            QTest::newRow(control)
                << QString::fromLatin1(window) << QString::fromLatin1(control) << path;
        };
        row("menu", "Image1", builtIn("logo_small.png"));
        row("menu", "pic_alk", builtIn("bottle1.png"));
        row("table", "img_left", builtIn("table_left.png"));
        row("table", "img_middle", builtIn("table_middle.png"));
        row("table", "img_right", builtIn("table_right.png"));
        row("table", "img_becher", builtIn("cup.png"));
        row("table", "img_kurz", PictureSource::gfxPath("g2.gif"));
    }
    void builtInPicturesComeFromTheir2xFiles() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, path);
        Windows w;
        const Picture* picture = w.picture(window, control);
        QVERIFY(picture);
        verifyShownFrom2xFile(picture->picture(), path);
    }

    // A speech bubble, read when it is shown, comes from its 2x file.
    void bubbleComesFromIts2xFile() {
        Windows w;
        QPixmap shown;
        w.table.onWait = [&](int) { shown = w.table->controls().img_speakl[2]->picture(); };
        w.table->sprechen("Ich glaub's", 2, 1500);
        verifyShownFrom2xFile(shown, builtIn("bubble_2.png"));
    }

    // The beer mat, read when the dice are shown, comes from its 2x file.
    void coasterComesFromIts2xFile() {
        Windows w;
        w.table->wuerfel_zeigen(6, 2);
        verifyShownFrom2xFile(w.table->controls().img_pils->picture(), builtIn("coaster.png"));
    }

    // The info's logo, decoded when the info is first shown, comes from its 2x file.
    void infoLogoComesFromIts2xFile() {
        Windows w;
        w.menu.lbl_menu_Click(2);
        verifyShownFrom2xFile(w.menu.controls().img_info->picture(), builtIn("logo_info.png"));
    }

    // The pictures read from gfx/ during play come from their 2x files too: the next bottle,
    // both dice, and an opponent lifting the glass and putting it down.
    void picturesReadDuringPlayComeFromTheir2xFiles() {
        Windows w;
        w.menu.controls().cmd_next[1]->click();
        verifyShownFrom2xFile(w.menu.controls().pic_alk->picture(),
                              PictureSource::gfxPath("02.gif"));

        w.table->wuerfel_zeigen(3, 5);
        verifyShownFrom2xFile(w.table->controls().img_w1->picture(),
                              PictureSource::gfxPath("w3.gif"));
        verifyShownFrom2xFile(w.table->controls().img_w2->picture(),
                              PictureSource::gfxPath("w5.gif"));

        QPixmap lifting;
        w.table.clock->setObserver([&](std::int64_t, std::int32_t ms) {
            if (ms == 300) {
                lifting = w.table->controls().img_middle->picture();
            }
        });
        w.table->trink_animation(2);
        QVERIFY(!lifting.isNull());
        verifyShownFrom2xFile(lifting, PictureSource::gfxPath("middle_heben.jpg"));
        verifyShownFrom2xFile(w.table->controls().img_middle->picture(),
                              PictureSource::gfxPath("middle.jpg"));
    }

    // A picture the player replaces shows at its next read, blown up smoothly, whether it is
    // newer than its 2x file or was unpacked with an older date; a 2x file shows again once it
    // is a rendering of its 1x file.
    void aReplacedPictureShowsAtItsNextRead() {
        GfxCopy gfx;
        const int installed = 3600;
        for (const QString& name : QDir(gfx.dir.path()).entryList(QDir::Files)) {
            QFile file(gfx.dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-installed),
                                     QFileDevice::FileModificationTime));
        }
        Windows w;
        w.menu.controls().cmd_next[1]->click();
        verifyShownFrom2xFile(w.menu.controls().pic_alk->picture(),
                              PictureSource::gfxPath("02.gif"));
        w.table->wuerfel_zeigen(3, 5);
        verifyShownFrom2xFile(w.table->controls().img_w1->picture(),
                              PictureSource::gfxPath("w3.gif"));

        put("02.gif", "04.gif");
        put("w3.gif", "w6.gif");
        w.menu.controls().cmd_next[1]->click();
        w.menu.controls().cmd_next[0]->click();
        verifyShownBlownUp(w.menu.controls().pic_alk->picture(), PictureSource::gfxPath("02.gif"));
        w.table->wuerfel_zeigen(3, 5);
        verifyShownBlownUp(w.table->controls().img_w1->picture(), PictureSource::gfxPath("w3.gif"));
        verifyShownFrom2xFile(w.table->controls().img_w2->picture(),
                              PictureSource::gfxPath("w5.gif"));

        put("02.gif", "03.gif", 2 * installed);
        w.menu.controls().cmd_next[1]->click();
        w.menu.controls().cmd_next[0]->click();
        verifyShownBlownUp(w.menu.controls().pic_alk->picture(), PictureSource::gfxPath("02.gif"));

        put("w3@2x.gif", "02@2x.gif");  // newer, but of another size
        w.table->wuerfel_zeigen(3, 5);
        verifyShownBlownUp(w.table->controls().img_w1->picture(), PictureSource::gfxPath("w3.gif"));
        put("w3@2x.gif", "w6@2x.gif");
        w.table->wuerfel_zeigen(3, 5);
        verifyShownFrom2xFile(w.table->controls().img_w1->picture(),
                              PictureSource::gfxPath("w3.gif"));
    }

    // A shape's outline covers its outermost pixel of the window: two device pixels.
    void shapeOutlinesCoverTheirWholePixel() {
        QWidget window;
        window.resize(20, 20);
        Shape gauge(&window, {30, 30, 150, 90}, QColor(Qt::red), QColor(Qt::blue));  // 10 x 6
        const QImage shot = gauge.grab().toImage();
        QCOMPARE(shot.size(), QSize(20, 12));
        for (const QPoint outline : {QPoint(0, 5), QPoint(1, 5), QPoint(19, 5), QPoint(18, 5),
                                     QPoint(9, 0), QPoint(9, 1), QPoint(9, 11), QPoint(9, 10)}) {
            QCOMPARE(shot.pixelColor(outline), QColor(Qt::blue));
        }
        for (const QPoint fill : {QPoint(2, 5), QPoint(17, 5), QPoint(9, 2), QPoint(9, 9)}) {
            QCOMPARE(shot.pixelColor(fill), QColor(Qt::red));
        }
    }

    // Every size the program's icon is drawn in comes from its 2x file, at ratio 2.
    void iconSizesHave2xRenderings_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", side) << side;
        }
    }
    void iconSizesHave2xRenderings() {
        QFETCH(int, side);
        const QPixmap shown = programIcon().pixmap(QSize(side, side));
        QCOMPARE(shown.devicePixelRatio(), 2.0);
        QCOMPARE(shown.size(), QSize(2 * side, 2 * side));
        QVERIFY(pixels(shown.toImage()) ==
                pixels(QImage(builtIn(QStringLiteral("icon_%1@2x.png").arg(side)))));
    }
};

QTEST_MAIN(HighDpiTest)
#include "test_high_dpi.moc"
