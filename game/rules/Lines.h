#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Everything the opponents and the human's turn say at the table, each line written once.
namespace lines {

inline constexpr std::string_view plufferLament =
    "Oh nein! Pluffer! Wir müssen alle einen trinken!";
inline constexpr std::string_view prost = "Prost!";
inline constexpr std::string_view doubleSixForTheHuman = "66!! Au man du Glücksschwein!";
inline constexpr std::string_view notMoreThanBefore = "hey! Du hast nicht mehr als dein Vorgänger!";
inline constexpr std::string_view doubtTheHuman = "Hey! Mal langsag... Deck mal auf...";
inline constexpr std::string_view humanWasRight = "Mist! Alles klar!";
inline constexpr std::string_view rightWasTrue = "Ich hatte recht!";

// What differs between the three opponents. The judge of an opponent's announcement is the next
// seat; it speaks the doubt lines. The human judges the right opponent, who has none.
struct OpponentLines {
    std::string_view plufferLament;
    std::int16_t lamentBubble;
    std::string_view doubleSix;
    std::string_view doubt;      // the judge doubts
    std::string_view foundTrue;  // the judge finds the announcement true
    std::string_view lessThan;   // between the real roll and the announcement of an exposed bluff
};

// Indexed by seat - 1: left, middle, right.
extern const std::array<OpponentLines, 3> opponents;

// "Hallo <name>! Fag an!", as the middle opponent greets the human at the first throw.
std::string greeting(const std::string& name);
// An announcement, said aloud.
std::string claim(const std::string& rank);
// The judge shows up an opponent's bluff.
std::string exposed(const OpponentLines& opponent, const std::string& rolled,
                    const std::string& claimed);
// The left opponent shows up the human's bluff.
std::string humanExposed(const std::string& rolled, const std::string& claimed);
// The right opponent, uncovered, owns up to his real roll.
std::string rightExposed(const std::string& rolled);
std::string defeat(const std::string& name);

}  // namespace lines
