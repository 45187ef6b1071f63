#include <QtTest>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <algorithm>

#include "app/Application.h"
#include "app/Navigator.h"
#include "game/clock/Waiter.h"
#include "menu/HelpLabel.h"
#include "menu/MenuEntry.h"
#include "model/GlobaleVari.h"
#include "support/MainLoop.h"
#include "support/NoWaiter.h"
#include "support/Pixels.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Fonts.h"
#include "ui/ProgramIcon.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Shape.h"

namespace {

const QColor atRest(128, 128, 255);
const QColor underPointer(153, 153, 255);
const QColor windowColour(102, 102, 204);

// Entry indexes by caption.
constexpr std::int16_t start = MenuWindow::entryStart, hilfe = MenuWindow::entryHelp,
                       info = MenuWindow::entryInfo, beenden = MenuWindow::entryQuit,
                       menue = MenuWindow::entryMenu;

// A start screen on show, driven through the window system like a real pointer: every move and
// click is hit-tested by Qt, so it reaches whatever widget lies under the point.
struct ShownMenu {
    GlobaleVari vari;
    MenuWindow menu{vari};

    ShownMenu() {
        menu.show();
        if (!QTest::qWaitForWindowExposed(&menu)) {
            qFatal("the start screen was never exposed");
        }
    }

    void moveTo(QPoint point) { QTest::mouseMove(menu.windowHandle(), point); }
    // Presses at the point, moves a pixel on with the button held, and lets go.
    void dragAt(QPoint point) {
        QTest::mousePress(menu.windowHandle(), Qt::LeftButton, {}, point);
        QTest::mouseMove(menu.windowHandle(), point + QPoint(1, 0));
        QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, point + QPoint(1, 0));
    }
    void moveOnto(std::int16_t entry) {
        moveTo(menu.controls().lbl_menu[entry]->geometry().center());
    }
    void click(QWidget* control) {
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, control->geometry().center());
    }
    void choose(std::int16_t entry) { click(menu.controls().lbl_menu[entry]); }

    QColor bar(std::size_t index) const {
        return menu.controls().shp_menu[index]->fillColor().value();
    }
    QColor painted(QPoint point) { return menu.grab().toImage().pixelColor(point); }

    QString litBars() const {
        QString lit;
        for (std::size_t i = 0; i < 5; ++i) {
            lit += bar(i) == underPointer ? '1' : bar(i) == atRest ? '0' : '?';
        }
        return lit;
    }
};

// A point inside bar `index` away from its text: the lines run beneath it at x 3.
QPoint besideText(const MenuWindow& menu, std::int16_t index) {
    return {3, menu.controls().lbl_menu[index]->geometry().center().y()};
}

QWidgetList setupControls(const MenuWindow& m) {
    return {m.controls().cmd_next[1],    m.controls().cmd_next[0],    m.controls().frame_skill,
            m.controls().Frame1,         m.controls().txt_spieler[0], m.controls().lbl_spieler[0],
            m.controls().txt_spieler[1], m.controls().lbl_spieler[1], m.controls().txt_spieler[2],
            m.controls().lbl_spieler[2], m.controls().txt_spieler[3], m.controls().lbl_spieler[3],
            m.controls().pic_alk,        m.controls().op_skill[0],    m.controls().op_skill[1],
            m.controls().op_skill[2]};
}

// Records the order in which the window's controls are hidden and shown.
class VisibilityLog : public QObject {
public:
    explicit VisibilityLog(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~VisibilityLog() override { qApp->removeEventFilter(this); }

    QStringList take() { return std::exchange(log_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->parentWidget() == window_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
            log_ << (event->type() == QEvent::Show ? "show " : "hide ") + widget->objectName();
        }
        return false;
    }

private:
    QWidget* window_;
    QStringList log_;
};

QStringList logged(const char* verb, const QWidgetList& controls) {
    QStringList lines;
    for (QWidget* control : controls) {
        lines << QLatin1String(verb) + ' ' + control->objectName();
    }
    return lines;
}

// The rows of the moves over the start screen, for plain moves or moves with a button held.
void addMoves(bool held) {
    const auto newRow = [held](const char* name) -> QTestData& {
        return QTest::addRow("%s%s", name, held ? ", button held" : "");
    };
    newRow("between two entries") << int(menue) << QPoint(50, 188) << "" << true << held;
    newRow("on a line") << int(menue) << QPoint(8, 188) << "" << true << held;
    newRow("banner beside the title") << int(menue) << QPoint(400, 30) << "" << true << held;
    newRow("right of the setup") << int(menue) << QPoint(600, 440) << "" << true << held;
    newRow("title") << int(menue) << QPoint(20, 25) << "lbl_pluffern" << false << held;
    newRow("credit") << int(menue) << QPoint(560, 480) << "Label1" << false << held;
    newRow("small logo") << int(menue) << QPoint(50, 450) << "Image1" << false << held;
    newRow("player label") << int(menue) << QPoint(130, 150) << "lbl_spieler(2)" << false << held;
    newRow("name field") << int(menue) << QPoint(205, 90) << "txt_spieler(0)" << false << held;
    newRow("difficulty frame") << int(menue) << QPoint(310, 118) << "frame_skill" << false << held;
    newRow("option") << int(menue) << QPoint(430, 104) << "op_skill(1)" << false << held;
    newRow("drink frame") << int(menue) << QPoint(308, 300) << "Frame1" << false << held;
    newRow("arrow") << int(menue) << QPoint(556, 300) << "cmd_next(1)" << false << held;
    newRow("bottle") << int(menue) << QPoint(440, 300) << "pic_alk" << false << held;
    newRow("help: above the text") << int(hilfe) << QPoint(333, 65) << "" << true << held;
    newRow("help: below the text") << int(hilfe) << QPoint(333, 455) << "" << true << held;
    newRow("help: text") << int(hilfe) << QPoint(333, 200) << "lbl_sonstiges" << false << held;
    newRow("help: over a hidden field")
        << int(hilfe) << QPoint(205, 90) << "lbl_sonstiges" << false << held;
    newRow("info: logo") << int(info) << QPoint(333, 65) << "img_info" << false << held;
    newRow("info: logo over address")
        << int(info) << QPoint(333, 440) << "img_info" << false << held;
    newRow("info: address") << int(info) << QPoint(333, 455) << "lbl_info" << false << held;
    newRow("info: beside the address") << int(info) << QPoint(600, 460) << "" << true << held;
}

}  // namespace

class MenuNavigationTest : public QObject {
    Q_OBJECT

private slots:
    // The window opens in the setup view with every bar at rest, painted over the lines.
    void opensInTheSetupView() {
        ShownMenu m;
        QCOMPARE(m.menu.shownBottle(), 1);
        for (QWidget* control : setupControls(m.menu)) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        QVERIFY(!m.menu.controls().lbl_sonstiges->isVisible());
        QVERIFY(m.menu.controls().lbl_sonstiges->caption().isEmpty());
        QVERIFY(!m.menu.controls().lbl_info->isVisible());
        QVERIFY(!m.menu.controls().img_info->isVisible());
        for (QWidget* shown :
             QWidgetList{m.menu.controls().lbl_pluffern, m.menu.controls().shp_pluffern,
                         m.menu.controls().Image1, m.menu.controls().Label1}) {
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        }
        QCOMPARE(m.litBars(), QStringLiteral("00000"));
        const QImage shot = m.menu.grab().toImage();
        for (std::int16_t i = 0; i < 5; ++i) {
            QCOMPARE(shot.pixelColor(besideText(m.menu, i)), atRest);
            QCOMPARE(m.menu.controls().shp_menu[i]->outlineColor(), QColor(Qt::black));
        }
        // The lines show between the bars and hide behind the banner.
        QCOMPARE(shot.pixelColor(3, 188), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(3, 30), QColor(102, 102, 204));
    }

    // The decorations and views sit at their places with their faces.
    void controlsSitAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("banner") << "shp_pluffern" << QRect(0, 8, 633, 41) << "" << 0 << false;
        QTest::newRow("bar Start") << "shp_menu(0)" << QRect(0, 80, 105, 17) << "" << 0 << false;
        QTest::newRow("bar Menü") << "shp_menu(4)" << QRect(0, 120, 105, 17) << "" << 0 << false;
        QTest::newRow("bar Hilfe") << "shp_menu(1)" << QRect(0, 160, 105, 17) << "" << 0 << false;
        QTest::newRow("bar Info") << "shp_menu(2)" << QRect(0, 200, 105, 17) << "" << 0 << false;
        QTest::newRow("bar Beenden") << "shp_menu(3)" << QRect(0, 240, 105, 17) << "" << 0 << false;
        QTest::newRow("entry Menü")
            << "lbl_menu(4)" << QRect(0, 120, 105, 17) << "Verdana" << 16 << false;
        QTest::newRow("entry Beenden")
            << "lbl_menu(3)" << QRect(0, 240, 105, 17) << "Verdana" << 16 << false;
        QTest::newRow("help text")
            << "lbl_sonstiges" << QRect(120, 80, 465, 361) << "MS Sans Serif" << 11 << true;
        QTest::newRow("web address")
            << "lbl_info" << QRect(176, 440, 393, 25) << "Verdana" << 21 << true;
        QTest::newRow("credit") << "Label1" << QRect(520, 472, 121, 17) << "MS Sans Serif" << 11
                                << true;
        QTest::newRow("logo") << "img_info" << QRect(120, 56, 505, 385) << "" << 0 << false;
        QTest::newRow("small logo") << "Image1" << QRect(0, 408, 100, 83) << "" << 0 << false;
        QTest::newRow("Line(0)") << "Line(0)" << QRect(3, 0, 1, 496) << "" << 0 << false;
        QTest::newRow("Line(1)") << "Line(1)" << QRect(0, 0, 1, 496) << "" << 0 << false;
        QTest::newRow("Line(2)") << "Line(2)" << QRect(8, 0, 1, 496) << "" << 0 << false;
        QTest::newRow("Line(3)") << "Line(3)" << QRect(16, 0, 1, 496) << "" << 0 << false;
        QTest::newRow("Line(4)") << "Line(4)" << QRect(25, 0, 1, 496) << "" << 0 << false;
    }
    void controlsSitAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        GlobaleVari vari;
        MenuWindow menu(vari);
        auto* control = menu.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        if (!family.isEmpty()) {
            QCOMPARE(control->font().families(),
                     family == "Verdana" ? verdana(1).families() : msSansSerif(1).families());
            QCOMPARE(control->font().pixelSize(), pixelSize);
            QCOMPARE(control->font().bold(), bold);
            QCOMPARE(control->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        if (auto* line = dynamic_cast<Shape*>(control); line && name.startsWith("Line")) {
            QCOMPARE(line->fillColor().value(), QColor(Qt::black));
        }
    }

    // The arrows keep the system's button colours, so their captions stand out.
    void arrowCaptionsAreReadable() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        const QPalette system = QApplication::palette("QPushButton");
        const QColor face = system.color(QPalette::Button);
        const QColor text = system.color(QPalette::ButtonText);
        QVERIFY(contrast(face, text) >= 4.5);
        const auto inTextColour = [&](const QColor& pixel) {
            return contrast(pixel, face) > contrast(pixel, text);
        };
        for (QPushButton* arrow : menu.controls().cmd_next) {
            const QImage shot = arrow->grab().toImage();
            QCOMPARE(shot.pixelColor(shot.width() / 2, 10), face);
            const QRect caption(shot.rect().center() - QPoint(8, 8), QSize(17, 17));
            const auto [first, last] = inkRows(shot, caption, inTextColour);
            QVERIFY2(last - first >= 3,
                     qPrintable(QStringLiteral("%1 to %2").arg(first).arg(last)));
        }
    }

    // The title keeps its place and is widened until "Pluffern" fits on one line.
    void titleFitsItsLabel() {
        GlobaleVari vari;
        MenuWindow menu(vari);
        const QRect title = menu.controls().lbl_pluffern->geometry();
        QCOMPARE(title.topLeft(), QPoint(8, 8));
        QCOMPARE(title.height(), 33);
        QVERIFY(title.width() >= 113);
        QCOMPARE(menu.controls().lbl_pluffern->text(), QStringLiteral("Pluffern"));
        QCOMPARE(menu.controls().lbl_pluffern->font().pixelSize(), 32);
        QVERIFY(title.width() >=
                menu.controls().lbl_pluffern->fontMetrics().horizontalAdvance("Pluffern"));
        QCOMPARE(menu.controls().lbl_info->text(), QStringLiteral("www.pluffern.example"));
        QCOMPARE(menu.controls().Label1->text(), QStringLiteral("Pluffern-Team"));
        QVERIFY(menu.controls().lbl_info->fontMetrics().horizontalAdvance(
                    menu.controls().lbl_info->text()) <= menu.controls().lbl_info->width());
        QVERIFY(menu.controls().Label1->fontMetrics().horizontalAdvance(
                    menu.controls().Label1->text()) <= menu.controls().Label1->width());
    }

    // An entry lights its own bar, by identity and not by place, and leaves the others.
    void anEntryLightsItsOwnBar_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("lit");
        QTest::newRow("Start") << 0 << "10000";
        QTest::newRow("Hilfe") << 1 << "01000";
        QTest::newRow("Info") << 2 << "00100";
        QTest::newRow("Beenden") << 3 << "00010";
        QTest::newRow("Menü") << 4 << "00001";
    }
    void anEntryLightsItsOwnBar() {
        QFETCH(int, entry);
        QFETCH(QString, lit);
        ShownMenu m;
        const auto index = static_cast<std::int16_t>(entry);
        m.moveOnto(index);
        QCOMPARE(m.litBars(), lit);
        QCOMPARE(m.painted(besideText(m.menu, index)), underPointer);
    }

    // Jumping from entry to entry with no move over bare window between leaves each one lit;
    // the next move over bare window puts them all back.
    void jumpingBetweenEntriesLeavesThemLit() {
        ShownMenu m;
        m.moveOnto(start);
        m.moveOnto(menue);
        QCOMPARE(m.litBars(), QStringLiteral("10001"));
        m.moveOnto(hilfe);
        m.moveOnto(info);
        m.moveOnto(beenden);
        QCOMPARE(m.litBars(), QStringLiteral("11111"));
        m.moveTo({50, 188});
        QCOMPARE(m.litBars(), QStringLiteral("00000"));
        QCOMPARE(m.painted(besideText(m.menu, hilfe)), atRest);
    }

    // A move from "Start" onto a point of the window puts the bars back only where no shown
    // label, image or windowed control covers the window; shapes and lines cover nothing. A
    // move with a button held, which Qt sends to whatever took the press, is no different.
    void movesOverTheWindow_data() {
        QTest::addColumn<int>("view");  // the entry chosen first
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("under");  // the control hit there, empty for the window
        QTest::addColumn<bool>("putsBack");
        QTest::addColumn<bool>("held");
        for (bool held : {false, true}) {
            addMoves(held);
        }
    }
    void movesOverTheWindow() {
        QFETCH(int, view);
        QFETCH(QPoint, point);
        QFETCH(QString, under);
        QFETCH(bool, putsBack);
        QFETCH(bool, held);
        ShownMenu m;
        m.choose(static_cast<std::int16_t>(view));
        for (QPoint at : {point, point + QPoint(1, 0)}) {
            QWidget* hit = m.menu.childAt(at);
            QCOMPARE(hit ? hit->objectName() : QString(), under);
        }

        m.moveOnto(start);
        QCOMPARE(m.bar(0), underPointer);
        if (held) {
            m.dragAt(point);
        } else {
            m.moveTo(point);
        }
        if (putsBack) {
            QCOMPARE(m.litBars(), QStringLiteral("00000"));
        } else {
            QCOMPARE(m.bar(0), underPointer);
            m.moveTo({50, 188});
            QCOMPARE(m.litBars(), QStringLiteral("00000"));
        }
    }

    // A caption stands clear of its bar's outline: a row of bar above the ink, and two below
    // it, where a descender starts, instead of the ink sitting on the bottom outline.
    void captionsStandClearOfTheirBars_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("Start") << int(start);
        QTest::newRow("Menü") << int(menue);
        QTest::newRow("Hilfe") << int(hilfe);
        QTest::newRow("Info") << int(info);
        QTest::newRow("Beenden") << int(beenden);
    }
    void captionsStandClearOfTheirBars() {
        QFETCH(int, entry);
        ShownMenu m;
        const QImage shot = m.menu.grab().toImage();
        const QRect bar = m.menu.controls().shp_menu[static_cast<std::size_t>(entry)]->geometry();
        QVERIFY(allOf(shot, QRect(bar.left(), bar.top(), bar.width(), 1), Qt::black));
        QVERIFY(allOf(shot, QRect(bar.left(), bar.bottom(), bar.width(), 1), Qt::black));
        const auto [first, last] =
            inkRows(shot, bar, [](const QColor& c) { return c.red() > 200 && c.green() > 200; });
        QVERIFY(first <= last);
        QVERIFY2(first >= bar.top() + 2, qPrintable(QString::number(first - bar.top())));
        QVERIFY2(last <= bar.bottom() - 3, qPrintable(QString::number(bar.bottom() - last)));
    }

    // An entry draws its own caption. Shown, it keeps none of the text documents a label that
    // takes the focus builds for its caption, which every start would lay out for nothing.
    void entriesBuildNoTextDocument() {
        ShownMenu m;
        for (const MenuEntry* entry : m.menu.controls().lbl_menu) {
            QVERIFY2(!entry->findChild<QTextDocument*>(), qPrintable(entry->objectName()));
        }
    }

    // The group frames show an etched outline whose top edge runs through the caption, which
    // interrupts it; what lies over a frame stays inside its outline.
    void framesOutlineTheirContents_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("inside");
        QTest::newRow("difficulty")
            << "frame_skill" << QStringList{"op_skill(0)", "op_skill(1)", "op_skill(2)"};
        QTest::newRow("drink") << "Frame1" << QStringList{"cmd_next(0)", "pic_alk", "cmd_next(1)"};
    }
    void framesOutlineTheirContents() {
        QFETCH(QString, frame);
        QFETCH(QStringList, inside);
        ShownMenu m;
        const QImage shot = m.menu.grab().toImage();
        const auto* box = m.menu.findChild<QGroupBox*>(frame);
        QVERIFY(box);
        const QRect g = box->geometry();

        const auto outlined = [&](const QColor& c) { return c != windowColour; };
        const auto [topEdge, bottomEdge] =
            inkRows(shot, QRect(g.left(), g.top(), 1, g.height()), outlined);
        QVERIFY(topEdge < bottomEdge);
        const QColor line = shot.pixelColor(g.left(), (topEdge + bottomEdge) / 2);
        QVERIFY2(contrast(line, windowColour) >= 2.0, qPrintable(line.name()));

        const QFontMetrics metrics(box->font());
        const QRect title(g.left() + 1, g.top(), metrics.horizontalAdvance(box->title()) + 12,
                          metrics.height());
        // The white caption's ink, anti-aliased at its edges.
        const auto [captionTop, captionBottom] = inkRows(
            shot, title, [](const QColor& c) { return std::min(c.red(), c.green()) >= 224; });
        QVERIFY2(captionTop < topEdge && topEdge < captionBottom,
                 qPrintable(QStringLiteral("caption %1..%2, edge %3")
                                .arg(captionTop)
                                .arg(captionBottom)
                                .arg(topEdge)));
        QVERIFY(!allOf(shot, QRect(title.left() + 8, topEdge, title.width() - 16, 1), line));
        QVERIFY(
            allOf(shot, QRect(title.right() + 2, topEdge, g.right() - title.right() - 2, 1), line));
        const QColor bottom = shot.pixelColor(g.center().x(), bottomEdge);
        QVERIFY(contrast(bottom, windowColour) >= 2.0);
        QVERIFY(allOf(shot, QRect(g.left() + 2, bottomEdge, g.width() - 4, 1), bottom));

        const QRect within(QPoint(g.left() + 2, topEdge + 2),
                           QPoint(g.right() - 2, bottomEdge - 2));
        for (const QString& name : inside) {
            const auto* control = m.menu.findChild<QWidget*>(name);
            QVERIFY(control);
            QVERIFY2(within.contains(control->geometry()), qPrintable(name));
        }
    }

    // The program's icon is drawn in each of its sizes from that size's own file.
    void iconSizesComeFromTheirOwnFiles_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128, 256}) {
            QTest::addRow("%d", side) << side;
        }
    }
    void iconSizesComeFromTheirOwnFiles() {
        QFETCH(int, side);
        const QImage shown = programIcon()
                                 .pixmap(QSize(side, side))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage file = QImage(QStringLiteral(":/images/icon_%1.png").arg(side))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(side, side));
        QVERIFY(shown == file);
    }

    // A window sends the window system the icon's sizes up to 128, not the 256 that would
    // weigh nearly three times as much as all of them.
    void windowSystemsAreOfferedTheSizesUpTo128() {
        const QList<QSize> offered{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
        QCOMPARE(programIcon().availableSizes(), offered);
    }

    // A window gets the program's icon once its first frame is painted, not while it is being
    // shown: the player sees it without waiting for the icon's sizes.
    void theIconComesOnceTheWindowIsPainted() {
        setUpApplication();
        GlobaleVari vari;
        MenuWindow menu(vari);
        menu.show();
        QVERIFY(menu.windowIcon().isNull());
        QTRY_VERIFY(!menu.windowIcon().isNull());
        QCOMPARE(menu.windowIcon().availableSizes(), programIcon().availableSizes());
        QCOMPARE(menu.windowIcon().pixmap(QSize(32, 32)).toImage(),
                 programIcon().pixmap(QSize(32, 32)).toImage());
    }

    // The start screen is designed left to right. Its controls stay so in an application
    // turned right to left (-reverse, or a right-to-left language), and the program's set-up
    // turns the application back, since text is painted in the application's direction: the
    // screen shows unchanged, "<" and ">" included.
    void rightToLeftDoesNotMirrorTheStartScreen() {
        GlobaleVari vari;
        const QImage leftToRight = MenuWindow(vari).grab().toImage();
        RightToLeftApplication rightToLeft;
        MenuWindow menu(vari);
        QWidgetList widgets = menu.findChildren<QWidget*>();
        widgets << &menu;
        for (const QWidget* widget : widgets) {
            QVERIFY2(widget->layoutDirection() == Qt::LeftToRight,
                     qPrintable(widget->objectName()));
        }
        setUpApplication();
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(menu.grab().toImage(), leftToRight);
    }

    // "Hilfe" sets the help text line by line, joined by lone carriage returns.
    void helpTextReadsLineByLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const QStringList lines{
            "Hilfe",
            QString(128, '-'),
            "",
            "Inhalt:",
            "",
            "1. Pluffernregeln",
            "2. Das Programm",
            "3. Sonstiges",
            "",
            "1. Die Pluffernregeln sind einfach! Man würfelt eine Zahl und schaut sie verdeckt an. "
            "Jetzt versucht man durch Lügen oder durch die Wahrheit über die Zahl des Vorgängers "
            "zu "
            "kommen. Dabei werden immer die Würfel als ganze Zahl betrachtet. -2- und -6- wären "
            "somit 62. Die höchste Zahl wird am Anfang gesetzt. Ein Pasch ist immer höher. Bei "
            "Pasch "
            "6 muss der Vorgänger einen Trinken. Bei 21 -sprich Pluffer- muss die ganze Runde "
            "einen "
            "trinken. Außerdem muss der einen trinken, dessen Betrug durch ein Aufdecken enttartnt "
            "wurde oder nicht über die Vorgegebene Zahl gekommen ist. Wer als erster zu viel "
            "getrunken hat, verliert!",
            "",
            "Das Menü ist einfach gestaltet. Man kann Spielernamen eingeben und sich einen "
            "Schwierigkeitsgrad wählen. Die Flasche die ausgewählt wurde, bestimmt das Spieltempo. "
            "Die Reihenfolge von kurzes bis langes Spiel ist(Whisky, Korn, Apfelkorn, Wilde "
            "Kirsche).",
            "",
            "3. Wer Fragen hat schicke eine Mail an: pluffern@example.org",
        };
        for (int i = 0; i < lines.size(); ++i) {
            QTest::addRow("line %d", i + 1) << i << lines[i];
        }
    }
    void helpTextReadsLineByLine() {
        QFETCH(int, line);
        QFETCH(QString, text);
        ShownMenu m;
        m.choose(hilfe);
        const QString caption = m.menu.controls().lbl_sonstiges->caption();
        QVERIFY(!caption.contains('\n'));
        const QStringList lines = caption.split('\r');
        QCOMPARE(lines.size(), 14);
        QCOMPARE(lines[line], text);
        // What the player sees has a line break for every carriage return.
        QCOMPARE(m.menu.controls().lbl_sonstiges->text().split('\n').value(line), text);
    }

    // A second "Hilfe" replaces the caption instead of adding to it.
    void helpTwiceShowsTheTextOnce() {
        ShownMenu m;
        m.choose(hilfe);
        const QString once = m.menu.controls().lbl_sonstiges->caption();
        m.choose(info);
        m.choose(hilfe);
        m.choose(hilfe);
        QCOMPARE(m.menu.controls().lbl_sonstiges->caption(), once);
        QCOMPARE(once.count(QStringLiteral("Inhalt:")), 1);
    }

    // The help text fits its label: every line wraps at the label's width, the rule of 128
    // hyphens goes on in the next line instead of being cut off, and the last line is inside.
    void helpTextFitsItsLabel() {
        ShownMenu m;
        m.choose(hilfe);
        HelpLabel* help = m.menu.controls().lbl_sonstiges;
        QVERIFY2(help->textHeight() <= help->height(),
                 qPrintable(QString::number(help->textHeight())));
        const QImage shot = m.menu.grab(help->geometry()).toImage();
        const int lineHeight = help->fontMetrics().height();
        int dashes = 0;
        for (int line : {1, 2}) {
            int most = 0;
            for (int y = line * lineHeight; y < (line + 1) * lineHeight; ++y) {
                int runs = 0;
                for (int x = 0; x < shot.width(); ++x) {
                    const bool ink = shot.pixelColor(x, y).red() > 160;
                    runs += ink && (x == 0 || shot.pixelColor(x - 1, y).red() <= 160);
                }
                most = std::max(most, runs);
            }
            dashes += most;
        }
        QCOMPARE(dashes, 128);
    }

    // "Hilfe", "Info" and "Menü" hide and show the controls in their order; the setup
    // controls come back as the player left them.
    void viewsSwitchAndKeepTheSetup() {
        ShownMenu m;
        m.menu.controls().txt_spieler[0]->setText(QStringLiteral("Anna"));
        m.menu.controls().txt_spieler[2]->clear();
        m.click(m.menu.controls().op_skill[2]);
        m.click(m.menu.controls().cmd_next[1]);
        m.click(m.menu.controls().cmd_next[1]);
        const QImage bottle3 = m.menu.controls().pic_alk->picture().toImage();
        VisibilityLog log(&m.menu);

        m.choose(hilfe);
        QCOMPARE(log.take(), logged("hide", setupControls(m.menu)) << "show lbl_sonstiges");
        m.choose(info);
        QCOMPARE(log.take(), QStringList({"hide lbl_sonstiges", "show lbl_info", "show img_info"}));
        QVERIFY(m.menu.controls().lbl_info->isVisible());
        QVERIFY(m.menu.controls().img_info->isVisible());
        QCOMPARE(m.menu.controls().img_info->picture().deviceIndependentSize().toSize(),
                 QSize(500, 400));
        m.choose(menue);
        QCOMPARE(log.take(), logged("show", setupControls(m.menu)) << "hide lbl_info"
                                                                   << "hide img_info");

        QCOMPARE(m.menu.controls().txt_spieler[0]->text(), QStringLiteral("Anna"));
        QCOMPARE(m.menu.controls().txt_spieler[1]->text(), QStringLiteral("Ulbo"));
        QCOMPARE(m.menu.controls().txt_spieler[2]->text(), QString());
        QVERIFY(m.menu.controls().op_skill[2]->isChecked());
        QCOMPARE(m.menu.shownBottle(), 3);
        QCOMPARE(m.menu.controls().pic_alk->picture().toImage(), bottle3);
        m.choose(menue);
        QCOMPARE(log.take(), QStringList());
    }

    // "Start" in the help or the info view starts with the values of the hidden controls.
    void startFromAHiddenSetup_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("help") << int(hilfe);
        QTest::newRow("info") << int(info);
    }
    void startFromAHiddenSetup() {
        QFETCH(int, view);
        ShownMenu m;
        QSignalSpy started(&m.menu, &MenuWindow::startChosen);
        m.menu.controls().txt_spieler[3]->setText(QStringLiteral("Zenzi"));
        m.click(m.menu.controls().op_skill[0]);
        m.click(m.menu.controls().cmd_next[0]);
        m.choose(static_cast<std::int16_t>(view));
        QVERIFY(!m.menu.controls().txt_spieler[3]->isVisible());
        m.choose(start);
        QCOMPARE(started.size(), 1);
        QCOMPARE(m.vari.spieler_name[3], std::string("Zenzi"));
        QCOMPARE(m.vari.spieler_name[0], std::string("Spieler 1"));
        QCOMPARE(m.vari.trinkfest, (std::array<std::int16_t, 4>{50, 30, 30, 30}));
        QCOMPARE(m.vari.flasche, 4);
        QCOMPARE(m.vari.schluck, 1);
    }

    // "Beenden" closes the start screen and ends the main loop with status 0; so does the close
    // button of the only window.
    void quittingEndsTheProgram_data() {
        QTest::addColumn<bool>("viaBeenden");
        QTest::newRow("Beenden") << true;
        QTest::newRow("close button") << false;
    }
    void quittingEndsTheProgram() {
        QFETCH(bool, viaBeenden);
        QVERIFY(QApplication::quitOnLastWindowClosed());
        GlobaleVari vari;
        ScriptedRandom random;
        Navigator navigator(vari, random, [] { return std::make_unique<NoWaiter>(); });
        QPointer<MenuWindow> menu = navigator.showMenu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTimer::singleShot(0, menu, [&] {
            if (viaBeenden) {
                QTest::mouseClick(menu->window()->windowHandle(), Qt::LeftButton, {},
                                  menu->controls().lbl_menu[beenden]->geometry().center());
            } else {
                menu->window()->windowHandle()->close();
            }
        });
        QCOMPARE(runMainLoop(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu.isNull());
        QVERIFY(!navigator.game());
    }
};

QTEST_MAIN(MenuNavigationTest)
#include "test_menu_navigation.moc"
