/*
 * Holds the lines that differ by opponent and builds those that contain a name or a rank. The
 * builders keep nothing between calls.
 */
#include "game/rules/Lines.h"

#include "game/rules/Seats.h"

namespace lines {

// The lament never stands in the thrower's own bubble: the right one serves the left and middle
// opponents, the left one serves the right.
const std::array<OpponentLines, 3> opponents{{
    {plufferLament, bubbleRight, "66!! TRINK!", "Ich glaub dir kein Wort!",
     "Sollt ich nächste mal!", " sind weniger als "},
    {plufferLament, bubbleRight, "66!! TRINK!", "Hoch die Tassen!", "Oh nein!", " < "},
    {"Verdammt! Pluffer! Wir müssen alle einen trinken!",
     bubbleLeft,
     "66!! TRINK DU HUND!",
     {},
     {},
     {}},
}};

std::string greeting(const std::string& name) {
    return "Hallo " + name + "! Fag an!";
}

std::string claim(const std::string& rank) {
    return rank + "!";
}

std::string exposed(const OpponentLines& opponent, const std::string& rolled,
                    const std::string& claimed) {
    // lessThan brings its own spaces and claim adds the mark: "31" and "42" with the middle
    // opponent's entry give "31 < 42!".
    return rolled + std::string(opponent.lessThan) + claim(claimed);
}

std::string humanExposed(const std::string& rolled, const std::string& claimed) {
    return "Wusst ich es doch! Du hast nur " + rolled + ", dass sind weniger als " + claim(claimed);
}

std::string rightExposed(const std::string& rolled) {
    return "Ich hatte nur " + rolled;
}

std::string defeat(const std::string& name) {
    return "Du hast verloren " + name;
}

}  // namespace lines
