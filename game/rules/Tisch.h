#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The human's controls that the rules enable and disable.
enum class Control { cmd_wuerfeln, cmd_sehen, cmd_sag, list_w };

// The game table as the rules see it: what can be shown, moved and asked for on it, by seat and
// by moment; where things stand is the table's own. The window implements it; tests fake it.
class Tisch {
public:
    virtual ~Tisch() = default;

    // A line in one of the three bubbles (0 left, 1 middle, 2 right), shown for ms milliseconds.
    virtual void sprechen(std::string_view text, std::int16_t bubble, std::int32_t ms) = 0;

    // The cup slides to where the seat throws.
    virtual void becher_schieben(std::int16_t seat) = 0;
    virtual void becher_schuetteln() = 0;
    virtual void wuerfel_zeigen(std::int16_t erster, std::int16_t zweiter) = 0;
    virtual void wuerfel_verstecken() = 0;
    virtual void trink_animation(std::int16_t seat) = 0;
    // An opponent's throw comes out (a Pluffer, an uncovered claim). Nothing shows it; screen
    // readers are told whose dice they were and what they show.
    virtual void tellThrow(std::int16_t seat, std::int16_t first, std::int16_t second) = 0;

    // The seat's gauge shows its new drink level.
    virtual void pegel_zeigen(std::int16_t seat, float pegel) = 0;

    // The match is lost: a fresh start screen is shown, then the table closes.
    virtual void endMatch() = 0;

    // The announcement shown beside a seat; empty clears it.
    virtual void setClaimText(std::int16_t seat, const std::string& text) = 0;
    virtual void setControlEnabled(Control control, bool enabled) = 0;

    // The claim list: the selected entry's position is the announced rank.
    virtual void selectClaim(std::int16_t rank) = 0;
    virtual std::int16_t selectedClaim() const = 0;
};
