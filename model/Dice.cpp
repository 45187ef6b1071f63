/*
 * Turns random draws into dice and dice into ranks. A draw becomes a face by scaling and rounding,
 * two faces become a two-digit value with the higher die first, and that value is looked up in one
 * table whose row position is the rank. The display names come from the same table.
 */
#include "model/Dice.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "model/Int16.h"
#include "model/RandomSource.h"

namespace {

struct RankRow {
    std::int16_t value;
    std::string_view name;
};

// Row order is the ranking and must agree with the rank constants in the header: 55 stands at
// index 18, 66 at 19 and 21 at 20.
constexpr std::array<RankRow, rankCount> rankTable{{
    {31, "31"},        {32, "32"},        {41, "41"},        {42, "42"},        {43, "43"},
    {51, "51"},        {52, "52"},        {53, "53"},        {54, "54"},        {61, "61"},
    {62, "62"},        {63, "63"},        {64, "64"},        {65, "65"},        {11, "1er Pasch"},
    {22, "2er Pasch"}, {33, "3er Pasch"}, {44, "4er Pasch"}, {55, "5er Pasch"}, {66, "6er Pasch"},
    {21, "Pluffer!"},
}};

constexpr std::array<std::string_view, rankCount> names = []() {
    std::array<std::string_view, rankCount> result{};
    for (std::size_t i = 0; i < rankTable.size(); ++i) {
        result[i] = rankTable[i].name;
    }
    return result;
}();

}  // namespace

std::int16_t roundHalfEven(double value) {
    const double rounded = std::nearbyint(value);  // the default rounding mode ties to even
    // Stops NaN, infinities and huge values before the cast to long long, which would be undefined
    // for them; int16 then enforces the real range.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 1e9) {
        throw std::overflow_error("Überlauf: " + std::to_string(value) +
                                  " passt in keine 16-Bit-Zahl");
    }
    return int16(static_cast<long long>(rounded));
}

// A draw of 0.5 gives 3.5 and so a 4; draws below 0.1 give a 1.
std::int16_t dieFromDraw(float r) {
    // In double the product is exact for every 24-bit draw; only r = 0.5 lands on a half.
    return roundHalfEven(static_cast<double>(r) * 5.0 + 1.0);
}

Throw throwPair(RandomSource& random) {
    random.reseed();
    Throw pair;
    // Separate statements fix the order of the draws.
    pair.wuerfel1 = dieFromDraw(random.draw());
    pair.wuerfel2 = dieFromDraw(random.draw());
    return pair;
}

std::int16_t rollValue(std::int16_t first, std::int16_t second) {
    if (first > second) {
        return static_cast<std::int16_t>(first * 10 + second);
    }
    return static_cast<std::int16_t>(second * 10 + first);
}

std::int16_t rankOf(std::int16_t value) {
    for (std::size_t rank = 0; rank < rankTable.size(); ++rank) {
        if (rankTable[rank].value == value) {
            return static_cast<std::int16_t>(rank);
        }
    }
    throw std::invalid_argument("Kein Wurf hat den Wert " + std::to_string(value));
}

std::int16_t rankOf(const Throw& pair) {
    return rankOf(rollValue(pair.wuerfel1, pair.wuerfel2));
}

const std::array<std::string_view, rankCount>& rankNames() {
    return names;
}
