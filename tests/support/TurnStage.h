#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "game/rules/Gegner.h"
#include "game/rules/Mensch.h"
#include "game/rules/OpponentTurns.h"
#include "game/rules/Runde.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "support/FakeTisch.h"
#include "support/MatchSetup.h"
#include "support/ScriptedRandom.h"

// Stands in for the opponents when the human's buttons hand play over, and notes which chain
// was begun.
class BegunTurns final : public OpponentTurns {
public:
    QString begun;  // "zug_links", "zug_mitte" or "zug_rechts"; empty while none was

    void zug_links() override { begin(QStringLiteral("zug_links")); }
    void zug_mitte() override { begin(QStringLiteral("zug_mitte")); }
    void zug_rechts() override { begin(QStringLiteral("zug_rechts")); }

private:
    void begin(const QString& turn) {
        if (!begun.isEmpty()) {
            throw std::logic_error("a second chain began after " + begun.toStdString());
        }
        begun = turn;
    }
};

// The rules of one table on a fake, with scripted chance and the default settings of a match
// (Mittel, bottle 1). The opponents play for real; the human's buttons hand over to BegunTurns,
// so a human turn ends where the opponents would take over.
struct TurnStage {
    GlobaleVari vari = matchSettings();
    ScriptedRandom scripted;
    FakeTisch tisch;
    LoggedRandom random{scripted, tisch.log};
    Runde runde{tisch, vari, random};
    Gegner gegner{runde};
    BegunTurns handedOver;
    Mensch mensch{runde, handedOver};

    TurnStage() {
        fillRankNames(vari);
        runde.erster_wurf = false;
    }

    // Plays one opponent's turn and tells who plays next: the turn routine of the next opponent,
    // or "human" when play is back with the human or the match is over.
    QString playTurn(std::int16_t seat) { return turnName(gegner.zug(seat)); }

    // Runs a step of the human's play and tells who plays next: the chain it handed over to, or
    // "human".
    QString playHuman(const std::function<void()>& step) {
        step();
        return handedOver.begun.isEmpty() ? QStringLiteral("human") : handedOver.begun;
    }

    // The seat's next drink fills its gauge and nobody else's first one does: the seat has no
    // tolerance at all, and the bottle's sip is 25 times a drinker's thirst.
    void loseAtNextDrink(std::int16_t seat) {
        vari.schluck = 25;
        vari.trinkfest.at(static_cast<std::size_t>(seat)) = 0;
    }

    QStringList lines() const { return tisch.only({QStringLiteral("say")}); }
    QList<int> drinks() const {
        QList<int> seats;
        for (const QString& entry : tisch.only({QStringLiteral("drink")})) {
            seats << entry.section(QLatin1Char(' '), 1).toInt();
        }
        return seats;
    }

    static QString turnName(std::optional<std::int16_t> seat) {
        if (!seat) {
            return QStringLiteral("human");
        }
        const char* names[] = {"human", "zug_links", "zug_mitte", "zug_rechts"};
        return QString::fromLatin1(names[*seat]);
    }
};

// The two draws that throw these faces.
inline QList<float> roll(int first, int second, const QList<float>& more = {}) {
    return QList<float>{drawForFace(first), drawForFace(second)} + more;
}

inline QString say(int bubble, int ms, const QString& text) {
    return QStringLiteral("say %1 %2 %3").arg(bubble).arg(ms).arg(text);
}

inline void script(ScriptedRandom& random, const QList<float>& draws) {
    for (float u : draws) {
        random.push(u);
    }
}
