#pragma once

#include <QString>
#include <array>

#include "game/rules/Runde.h"
#include "game/table/GameWindow.h"
#include "model/Dice.h"
#include "support/Windows.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"

// The name the claim list and the labels show for a rank.
inline QString claimName(int rank) {
    return QString::fromUtf8(rankNames().at(static_cast<std::size_t>(rank)).data());
}

// What one match did, and the first broken rule seen, if any.
struct Watch {
    QString broken;
    std::array<float, 4> gauges{};
    std::array<int, 4> drinks{};
    std::array<float, 4> drinkSize{};
    int waits = 0;
    // The player may have picked another entry since the throw offered its own.
    bool listTouched = false;

    void fail(const QString& what) {
        if (broken.isEmpty()) {
            broken = what;
        }
    }

    // Checked at every wait: the table is the one window, nobody can click, the gauges only grow
    // and by one drink at a time, and no announcement goes above "5er Pasch" or below none.
    void duringPlay(GameWindow& table, const Runde& runde) {
        ++waits;
        if (visibleWindows() != 1 || !table.isVisible()) {
            fail(QStringLiteral("not the table alone while play runs"));
        }
        if (!enabledControls(table).isEmpty()) {
            fail(QStringLiteral("enabled during play: ") + enabledControls(table));
        }
        for (std::int16_t seat = 0; seat < 4; ++seat) {
            const float now = table.gaugeLength(seat);
            if (now != gauges[seat]) {
                if (now != gauges[seat] + drinkSize[seat]) {
                    fail(QStringLiteral("gauge %1 went from %2 to %3")
                             .arg(seat)
                             .arg(gauges[seat])
                             .arg(now));
                }
                ++drinks[seat];
                gauges[seat] = now;
            }
        }
        if (runde.ansage > highestClaim || runde.vorgabe > highestClaim ||
            runde.vorgabe < noClaim) {
            fail(QStringLiteral("announced rank %1 over %2").arg(runde.ansage).arg(runde.vorgabe));
        }
        for (const Label* label : table.controls().lbl_aussage) {
            const QString shown = label->caption();
            bool known = shown.isEmpty();
            for (int rank = 0; rank <= highestClaim && !known; ++rank) {
                known = shown == claimName(rank);
            }
            if (!known) {
                fail(QStringLiteral("announcement label shows ") + shown);
            }
        }
    }

    // Checked whenever a click has run to its end and the match goes on: the controls are one
    // of the human's three states, and the round agrees with it.
    void humanCanAct(GameWindow& table, const Runde& runde) {
        if (visibleWindows() != 1) {
            fail(QStringLiteral("%1 windows while the human acts").arg(visibleWindows()));
        }
        const QString controls = enabledControls(table);
        if (controls == QLatin1String("cmd_wuerfeln")) {
            if (runde.vorgabe != noClaim) {
                fail(QStringLiteral("the human begins a round with a claim to beat"));
            }
            for (const Label* label : table.controls().lbl_aussage) {
                if (!label->caption().isEmpty()) {
                    fail(QStringLiteral("a new round shows an old announcement"));
                }
            }
        } else if (controls == QLatin1String("cmd_wuerfeln cmd_sehen")) {
            if (runde.vorgabe != runde.ansage || runde.ansage < runde.wurf ||
                table.controls().lbl_aussage[3]->caption() != claimName(runde.ansage)) {
                fail(QStringLiteral("the right's announcement is not what the human judges"));
            }
        } else if (controls == QLatin1String("list_w cmd_sag")) {
            if ((!listTouched && table.controls().list_w->currentIndex() != runde.wurf) ||
                !table.controls().img_pils->isVisible()) {
                fail(QStringLiteral("the throw is not offered on view"));
            }
        } else {
            fail(QStringLiteral("the human can use: ") + controls);
        }
    }
};
