#pragma once

#include <random>

// The source of chance: draws u uniform on [0, 1) with 24-bit resolution.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual float draw() = 0;

    // Called where the rules re-seed before a throw or a belief decision.
    virtual void reseed() {}
};

// The game's generator, seeded once from a high-entropy source. Re-seeding only mixes the clock
// in by skipping a clock-dependent number of values: two throws within one clock tick still get
// independent draws, and no sequence ever restarts.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();

    float draw() override;
    void reseed() override;

private:
    std::mt19937 engine_;
};
