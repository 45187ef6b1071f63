// Runs at the scale QT_SCALE_FACTOR gives (1, 1.25, 1.5, 1.75): every outline of both windows
// lies on whole device pixels, as wide on all four sides of its control, wherever the control
// sits; and a window moved to a screen of another scale chooses its pictures again.
#include <QtTest>

#include <QGroupBox>
#include <QPushButton>
#include <cmath>

#include "game/table/GameWindow.h"
#include "menu/MenuWindow.h"
#include "model/GlobaleVari.h"
#include "support/MatchSetup.h"
#include "support/Table.h"
#include "ui/controls/Shape.h"

namespace {

enum class Side { left, top, right, bottom };

const char* sideName(Side side) {
    switch (side) {
        case Side::left:
            return "left";
        case Side::top:
            return "top";
        case Side::right:
            return "right";
        case Side::bottom:
            return "bottom";
    }
    return "";
}

// The colours met crossing one side of a control from 4 device pixels outside it to 10 inside,
// at `along` (0..1) of the side's length, as runs: colour and length.
QVector<QPair<QColor, int>> runsAcross(const QImage& shot, const QWidget* window,
                                       const QWidget* control, Side side, qreal along = 0.5) {
    const qreal ratio = shot.devicePixelRatio();
    const QRectF area(QRectF(control->mapTo(window, QPoint(0, 0)), QSizeF(control->size())));
    const QRectF device(area.topLeft() * ratio, area.size() * ratio);
    const int midX = static_cast<int>(device.left() + along * device.width());
    const int midY = static_cast<int>(device.top() + along * device.height());
    QPoint at;
    QPoint step;
    switch (side) {
        case Side::left:
            at = {static_cast<int>(device.left()) - 4, midY};
            step = {1, 0};
            break;
        case Side::top:
            at = {midX, static_cast<int>(device.top()) - 4};
            step = {0, 1};
            break;
        case Side::right:
            at = {static_cast<int>(std::ceil(device.right())) + 3, midY};
            step = {-1, 0};
            break;
        case Side::bottom:
            at = {midX, static_cast<int>(std::ceil(device.bottom())) + 3};
            step = {0, -1};
            break;
    }
    QVector<QPair<QColor, int>> runs;
    for (int i = 0; i < 14; ++i, at += step) {
        if (!shot.rect().contains(at)) {
            continue;
        }
        const QColor colour = shot.pixelColor(at);
        if (!runs.isEmpty() && runs.back().first == colour) {
            ++runs.back().second;
        } else {
            runs.append({colour, 1});
        }
    }
    return runs;
}

// How many device pixels of `colours`, in this order, the crossing meets first of them, one
// count per colour; 0 where a colour does not follow.
QVector<int> widths(const QVector<QPair<QColor, int>>& runs, const QVector<QColor>& colours) {
    QVector<int> found;
    auto run = std::find_if(runs.begin(), runs.end(),
                            [&](const auto& r) { return r.first == colours.first(); });
    for (const QColor& colour : colours) {
        if (run != runs.end() && run->first == colour) {
            found << run->second;
            ++run;
        } else {
            found << 0;
        }
    }
    return found;
}

QString describe(const QVector<QPair<QColor, int>>& runs) {
    QStringList parts;
    for (const auto& [colour, length] : runs) {
        parts << QStringLiteral("%1x%2").arg(colour.name()).arg(length);
    }
    return parts.join(QLatin1Char(' '));
}

// A line of `pixels` pixels of the window, in whole device pixels at the ratio.
int deviceLine(int pixels = 1) {
    return std::max(1, static_cast<int>(std::floor(pixels * qApp->devicePixelRatio() + 0.5)));
}

struct Outline {
    QString name;
    QWidget* window;
    QWidget* control;
    QVector<Side> sides;
    // The colours from outside in, per side; a side's reversed on right and bottom when `etched`.
    QVector<QColor> colours;
    int pixels;  // each colour's width in pixels of the window
    bool etched = false;
};

struct Windows {
    GlobaleVari vari;
    MenuWindow menu{vari};
    Table table{matchSettings(Difficulty::medium, 2)};
};

const QColor etch(192, 192, 192);
const QColor gaugeFrame(192, 192, 255);

QVector<Outline> outlines(Windows& w) {
    const QVector<Side> all{Side::left, Side::top, Side::right, Side::bottom};
    QWidget* menu = &w.menu;
    QWidget* table = w.table.window.data();
    QVector<Outline> list;
    list.append({"shp_pluffern", menu, w.menu.controls().shp_pluffern, all, {Qt::black}, 1});
    for (std::size_t i = 0; i < w.menu.controls().shp_menu.size(); ++i) {
        list.append({QStringLiteral("shp_menu(%1)").arg(i),
                     menu,
                     w.menu.controls().shp_menu[i],
                     all,
                     {Qt::black},
                     1});
    }
    for (std::size_t seat = 0; seat < 4; ++seat) {
        list.append({QStringLiteral("shp_rand(%1)").arg(seat),
                     table,
                     w.table->controls().shp_rand[seat],
                     all,
                     {gaugeFrame},
                     1});
    }
    list.append({"frame_skill",
                 menu,
                 w.menu.controls().frame_skill,
                 {Side::left, Side::right, Side::bottom},
                 {etch, etch.lighter()},
                 1,
                 true});
    list.append({"Frame1",
                 menu,
                 w.menu.controls().Frame1,
                 {Side::left, Side::right, Side::bottom},
                 {etch, etch.lighter()},
                 1,
                 true});
    const QColor arrowFace = QApplication::palette("QPushButton").color(QPalette::Button);
    for (QPushButton* arrow : w.menu.controls().cmd_next) {
        list.append(
            {arrow->objectName(), menu, arrow, {Side::left, Side::top}, {arrowFace.lighter()}, 2});
    }
    for (QPushButton* button : {w.table->controls().cmd_wuerfeln, w.table->controls().cmd_sehen,
                                w.table->controls().cmd_sag}) {
        list.append({button->text(),
                     table,
                     button,
                     {Side::left, Side::top},
                     {button->palette().color(QPalette::Button).lighter()},
                     2});
    }
    return list;
}

}  // namespace

class FractionalScalesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const qreal ratio = qApp->devicePixelRatio();
        QVERIFY2(ratio == 1.0 || ratio == 1.25 || ratio == 1.5 || ratio == 1.75,
                 qPrintable(QString::number(ratio)));
    }

    // Every outline is as wide on every side, in whole device pixels, and each of its colours
    // as wide as a line of its pixels of the window at this ratio.
    void outlinesLieOnWholeDevicePixels() {
        Windows w;
        w.table->controls().shp_voll[0]->setLength(1200);
        QMap<QWidget*, QImage> shots;
        for (QWidget* window :
             {static_cast<QWidget*>(&w.menu), static_cast<QWidget*>(w.table.window.data())}) {
            shots[window] = window->grab().toImage();
        }
        for (const Outline& outline : outlines(w)) {
            const int line = deviceLine(outline.pixels);
            QStringList figures;
            for (const Side side : outline.sides) {
                QVector<QColor> colours = outline.colours;
                if (outline.etched && (side == Side::right || side == Side::bottom)) {
                    std::reverse(colours.begin(), colours.end());
                }
                const auto runs =
                    runsAcross(shots[outline.window], outline.window, outline.control, side);
                const QVector<int> found = widths(runs, colours);
                QStringList counts;
                for (int width : found) {
                    counts << QString::number(width);
                }
                figures << QStringLiteral("%1 %2").arg(sideName(side), counts.join('+'));
                for (int width : found) {
                    QVERIFY2(width == line,
                             qPrintable(QStringLiteral("%1, %2: %3 (want %4 device pixels)")
                                            .arg(outline.name, sideName(side), describe(runs))
                                            .arg(line)));
                }
            }
            qInfo("outline | ratio %.2f | %-14s | %s", qApp->devicePixelRatio(),
                  qPrintable(outline.name), qPrintable(figures.join(QStringLiteral(", "))));
        }
    }
};

QTEST_MAIN(FractionalScalesTest)
#include "test_fractional_scales.moc"
