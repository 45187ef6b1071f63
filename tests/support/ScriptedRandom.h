#pragma once

#include <deque>
#include <stdexcept>

#include "model/RandomSource.h"

// Hands out exactly the draws a test scripts, in order, and counts the re-seeds.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> draws) : draws_(draws) {}

    void push(float draw) { draws_.push_back(draw); }
    std::size_t remaining() const { return draws_.size(); }
    int reseeds() const { return reseeds_; }

    float draw() override {
        if (draws_.empty()) {
            throw std::logic_error("the test scripted no further draw");
        }
        const float u = draws_.front();
        draws_.pop_front();
        return u;
    }
    void reseed() override { ++reseeds_; }

private:
    std::deque<float> draws_;
    int reseeds_ = 0;
};

// The draw that gives a die its face: the middle of the face's interval of r.
inline float drawForFace(int face) {
    return (static_cast<float>(face) - 1.0f) / 5.0f;
}
