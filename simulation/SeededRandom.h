#pragma once

#include <cstdint>
#include <random>

#include "model/RandomSource.h"

// Chance that repeats from a fixed seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    float draw() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

private:
    std::mt19937 engine_;
};
