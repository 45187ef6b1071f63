/*
 * Supplies the game's draws from one Mersenne Twister engine, seeded at construction and
 * afterwards only advanced.
 */
#include "model/RandomSource.h"

#include <array>
#include <chrono>

namespace {

std::mt19937 seededEngine() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> seed{};
    for (auto& word : seed) {
        word = device();
    }
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937(sequence);
}

}  // namespace

SystemRandom::SystemRandom() : engine_(seededEngine()) {}

float SystemRandom::draw() {
    constexpr float scale = 1.0f / 16777216.0f;  // 2^-24: the top 24 bits, exact in a float
    // The largest draw is 16777215 / 16777216, so 1 is never reached.
    return static_cast<float>(engine_() >> 8) * scale;
}

void SystemRandom::reseed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Skips 0 to 15 values: a tick count of 35 skips 3.
    engine_.discard(static_cast<unsigned long long>(ticks) % 16);
}
