#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/MatchRules.h"
#include "game/table/GameWindow.h"
#include "model/GlobaleVari.h"
#include "simulation/VirtualTime.h"
#include "support/MatchSetup.h"
#include "support/ScriptedRandom.h"
#include "support/TableSnapshot.h"
#include "ui/controls/Gauge.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"
#include "ui/controls/Shape.h"
#include "ui/pictures/PictureSource.h"

// A table in virtual time with the rules of a match on it, which records a snapshot at every
// wait. It owns the table as the program does: once finished, the table is deleted when
// deletion is due.
struct Table {
    explicit Table(const GlobaleVari& settings = matchSettings()) : vari(settings) {
        auto time = std::make_unique<VirtualTime>();
        clock = time.get();
        window = new GameWindow(vari, std::move(time));
        match = std::make_unique<MatchRules>(*window, vari, random);
        QObject::connect(window, &GameWindow::finished, window, &QObject::deleteLater);
        clock->setObserver([this](std::int64_t at, std::int32_t ms) {
            shots.push_back(TableSnapshot::of(*window, at, ms));
            if (onWait) {
                onWait(static_cast<int>(shots.size()));
            }
        });
    }
    ~Table() { delete window.data(); }

    Runde& runde() { return match->runde(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // The seat drinks until its next drink would end the match; what the table recorded
    // meanwhile is dropped.
    void drinkUpToTheLast(std::int16_t seat) {
        const auto s = static_cast<std::size_t>(seat);
        const auto sip = static_cast<float>((100 - vari.trinkfest.at(s)) * vari.schluck);
        window->handle([&] {
            while (runde().pegel(seat) + sip < pegelLimit) {
                runde().strafe_trinken(seat);
            }
        });
        shots.clear();
    }

    GameWindow& operator*() { return *window; }
    GameWindow* operator->() { return window.data(); }

    GlobaleVari vari;
    ScriptedRandom random;
    VirtualTime* clock = nullptr;  // owned by the window
    QPointer<GameWindow> window;
    std::unique_ptr<MatchRules> match;
    std::vector<TableSnapshot> shots;
    std::function<void(int wait)> onWait;  // called after the snapshot of the n-th wait
};

// A picture of gfx/ as a control shows it at the device pixel ratio.
inline QImage gfxImage(const QString& name, qreal ratio = 1.0) {
    return QPixmap::fromImage(PictureSource::readAt(PictureSource::gfxPath(name), ratio)).toImage();
}

// The twip geometry of a control placed in twips, or nullptr.
inline const TwipRect* twipsOf(const QWidget* control) {
    if (const auto* picture = dynamic_cast<const Picture*>(control)) {
        return &picture->twips();
    }
    if (const auto* label = dynamic_cast<const Label*>(control)) {
        return &label->twips();
    }
    if (const auto* shape = dynamic_cast<const Shape*>(control)) {
        return &shape->twips();
    }
    return nullptr;
}
