#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <map>

#include "game/rules/Tisch.h"
#include "model/RandomSource.h"

// A table that shows nothing and writes down every call, one line each, in order:
//   say <bubble> <ms> <text>     cup <seat>     shake     show <die1> <die2>     hide
//   drink <seat>     level <seat> <level>     defeat     label <seat> <text>
//   enable <control>     disable <control>     select <rank>
class FakeTisch final : public Tisch {
public:
    QStringList log;
    // Opponents' throws told to screen readers, "seat: first second".
    QStringList throwsTold;
    std::array<std::string, 4> labels{};
    std::int16_t selected = 0;  // the claim list's entry
    bool lost = false;
    // Only "würfeln" can be used when a match begins.
    std::map<Control, bool> enabled{{Control::cmd_wuerfeln, true},
                                    {Control::cmd_sehen, false},
                                    {Control::cmd_sag, false},
                                    {Control::list_w, false}};

    static QString name(Control control) {
        switch (control) {
            case Control::cmd_wuerfeln:
                return QStringLiteral("cmd_wuerfeln");
            case Control::cmd_sehen:
                return QStringLiteral("cmd_sehen");
            case Control::cmd_sag:
                return QStringLiteral("cmd_sag");
            case Control::list_w:
                return QStringLiteral("list_w");
        }
        return {};
    }

    // The controls that can be used now, in a fixed order, separated by blanks.
    QString enabledControls() const {
        QStringList on;
        for (Control c :
             {Control::cmd_wuerfeln, Control::cmd_sehen, Control::list_w, Control::cmd_sag}) {
            if (enabled.at(c)) {
                on << name(c);
            }
        }
        return on.join(QLatin1Char(' '));
    }

    void disableAll() {
        for (auto& [control, on] : enabled) {
            on = false;
        }
    }

    // The entries of the log of the given kinds, in order.
    QStringList only(const QStringList& kinds) const {
        QStringList result;
        for (const QString& entry : log) {
            if (kinds.contains(entry.section(QLatin1Char(' '), 0, 0))) {
                result << entry;
            }
        }
        return result;
    }

    void sprechen(std::string_view text, std::int16_t bubble, std::int32_t ms) override {
        log << QStringLiteral("say %1 %2 %3")
                   .arg(bubble)
                   .arg(ms)
                   .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    void becher_schieben(std::int16_t seat) override { log << QStringLiteral("cup %1").arg(seat); }
    void becher_schuetteln() override { log << QStringLiteral("shake"); }
    void wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) override {
        log << QStringLiteral("show %1 %2").arg(erster).arg(zweiter);
    }
    void wuerfel_verstecken() override { log << QStringLiteral("hide"); }
    void trink_animation(std::int16_t seat) override {
        log << QStringLiteral("drink %1").arg(seat);
    }
    // Kept apart from the log: nothing shows it.
    void tellThrow(std::int16_t seat, std::int16_t first, std::int16_t second) override {
        throwsTold << QStringLiteral("%1: %2 %3").arg(seat).arg(first).arg(second);
    }
    void pegel_zeigen(std::int16_t seat, float pegel) override {
        log << QStringLiteral("level %1 %2").arg(seat).arg(pegel);
    }
    void endMatch() override {
        lost = true;
        log << QStringLiteral("defeat");
    }
    void setClaimText(std::int16_t seat, const std::string& text) override {
        labels.at(seat) = text;
        log << QStringLiteral("label %1 %2").arg(seat).arg(QString::fromStdString(text)).trimmed();
    }
    void setControlEnabled(Control control, bool on) override {
        enabled[control] = on;
        log << (on ? QStringLiteral("enable ") : QStringLiteral("disable ")) + name(control);
    }
    void selectClaim(std::int16_t rank) override {
        selected = rank;
        log << QStringLiteral("select %1").arg(rank);
    }
    std::int16_t selectedClaim() const override { return selected; }
};

// Passes another source's draws on and writes "reseed" and "draw <u>" into a table's log, so the
// order of chance among the table's calls can be checked.
class LoggedRandom final : public RandomSource {
public:
    LoggedRandom(RandomSource& source, QStringList& log) : source_(source), log_(log) {}

    float draw() override {
        const float u = source_.draw();
        log_ << QStringLiteral("draw ") + QString::number(static_cast<double>(u), 'g', 6);
        return u;
    }
    void reseed() override {
        source_.reseed();
        log_ << QStringLiteral("reseed");
    }

private:
    RandomSource& source_;
    QStringList& log_;
};
