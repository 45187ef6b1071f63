#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "game/Gegner.h"
#include "game/Mensch.h"
#include "game/Runde.h"
#include "model/Dice.h"
#include "model/GlobaleVari.h"
#include "support/FakeTisch.h"
#include "support/ScriptedRandom.h"

// The rules of one table on a fake, with scripted chance and the default settings of a match
// (Mittel, bottle 1).
struct TurnStage {
    GlobaleVari vari;
    ScriptedRandom scripted;
    FakeTisch tisch;
    LoggedRandom random{scripted, tisch.log};
    Runde runde{tisch, vari, random};
    Gegner gegner{runde};
    Mensch mensch{runde, gegner};

    TurnStage() {
        vari.spieler_name = {"Spieler 1", "Ulbo", "Wastl", "Borro"};
        vari.trinkfest = {40, 55, 55, 55};
        vari.flasche = 1;
        vari.schluck = 3;
        for (std::size_t rank = 0; rank < vari.wurf_name.size(); ++rank) {
            vari.wurf_name[rank] = std::string(rankNames()[rank]);
        }
        runde.erster_wurf = false;
    }

    // Runs a step of play on the scripted draws and tells who plays next: "human" when the step
    // returned, otherwise the opponent whose turn had begun (cup moved to its spot and shaken)
    // when the draws ran out.
    QString play(const std::function<void()>& step) {
        try {
            step();
        } catch (const std::logic_error&) {
            return turnThatBegan();
        }
        return QStringLiteral("human");
    }

    QStringList lines() const { return tisch.only({QStringLiteral("say")}); }
    QList<int> drinks() const {
        QList<int> seats;
        for (const QString& entry : tisch.only({QStringLiteral("drink")})) {
            seats << entry.section(QLatin1Char(' '), 1).toInt();
        }
        return seats;
    }

private:
    QString turnThatBegan() const {
        const QStringList& log = tisch.log;
        if (log.size() < 3 || log.at(log.size() - 2) != QLatin1String("shake") ||
            log.last() != QLatin1String("reseed")) {
            return QStringLiteral("ran out of draws mid-turn");
        }
        const QString cup = log.at(log.size() - 3);
        if (cup == QLatin1String("cup 2000 3220")) {
            return QStringLiteral("zug_links");
        }
        if (cup == QLatin1String("cup 4500 2220")) {
            return QStringLiteral("zug_mitte");
        }
        if (cup == QLatin1String("cup 7012 3500")) {
            return QStringLiteral("zug_rechts");
        }
        return QStringLiteral("unknown turn after ") + cup;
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
