// Runs on two screens, of device pixel ratio 1 and 2 (support/two_screens.json): a window moved
// from one to the other chooses its pictures again, for the ratio of the screen it is now on.
#include <QtTest>

#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "support/MatchSetup.h"
#include "support/Pixels.h"
#include "support/Table.h"
#include "ui/controls/Picture.h"
#include "ui/pictures/PictureSource.h"

namespace {

struct Shown {
    const char* name;
    const Picture* picture;
    QString path;
};

void moveTo(QWidget& window, int screen) {
    window.windowHandle()->setScreen(QGuiApplication::screens().at(screen));
    QCoreApplication::processEvents();
}

}  // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens[0]->devicePixelRatio(), 1.0);
        QCOMPARE(screens[1]->devicePixelRatio(), 2.0);
    }

    // Every picture shown, read from gfx/ or built in, comes from its 2x file on the screen of
    // ratio 2 and from its 1x file back on the other.
    void picturesAreChosenAgainOnAScreenOfAnotherRatio() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        Table table{matchSettings(Difficulty::medium, 2)};
        menu.controls().cmd_next[1]->click();
        table->wuerfel_zeigen(3, 5);
        menu.show();
        table->show();
        const QString images = QStringLiteral(":/images/");
        const QVector<Shown> shown{
            {"bottle", menu.controls().pic_alk, PictureSource::gfxPath("02.gif")},
            {"logo", menu.controls().Image1, images + "logo_small.png"},
            {"left opponent", table->controls().img_left, images + "table_left.png"},
            {"cup", table->controls().img_becher, images + "cup.png"},
            {"glass", table->controls().img_kurz, PictureSource::gfxPath("g2.gif")},
            {"coaster", table->controls().img_pils, images + "coaster.png"},
            {"first die", table->controls().img_w1, PictureSource::gfxPath("w3.gif")},
        };
        for (const int screen : {1, 0, 1}) {
            moveTo(menu, screen);
            moveTo(*table, screen);
            const qreal ratio = screen == 1 ? 2.0 : 1.0;
            for (const Shown& picture : shown) {
                const QImage file(ratio == 2.0 ? with2x(picture.path) : picture.path);
                QVERIFY2(!file.isNull(), picture.name);
                QCOMPARE(picture.picture->devicePixelRatioF(), ratio);
                QCOMPARE(picture.picture->picture().devicePixelRatio(), ratio);
                QVERIFY2(
                    pixels(picture.picture->picture().toImage()) == pixels(file),
                    qPrintable(QStringLiteral("%1 on screen %2").arg(picture.name).arg(screen)));
            }
        }
    }

    // A picture hidden while its window moves is chosen again as it is shown.
    void aHiddenPictureIsChosenAgainWhenShown() {
        Table table;
        table->wuerfel_zeigen(6, 2);
        table->show();
        moveTo(*table, 0);
        table->controls().img_w2->hide();
        moveTo(*table, 1);
        QCOMPARE(table->controls().img_w2->picture().devicePixelRatio(), 1.0);
        table->controls().img_w2->show();
        QCOMPARE(table->controls().img_w2->picture().devicePixelRatio(), 2.0);
        QVERIFY(pixels(table->controls().img_w2->picture().toImage()) ==
                pixels(QImage(with2x(PictureSource::gfxPath("w2.gif")))));
    }
};

QTEST_MAIN(ScreenChangeTest)
#include "test_screen_change.moc"
