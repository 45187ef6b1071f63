#pragma once

// Every draw a 24-bit source of chance can give, by number: draw k is k / 2^24.
inline constexpr int drawCount = 1 << 24;

inline float drawAt(int k) {
    return static_cast<float>(k) / static_cast<float>(drawCount);
}
