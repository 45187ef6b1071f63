#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

// Game quantities are 16-bit: a result outside that range is an overflow error, never a
// silent wrap.
inline std::int16_t int16(long long value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw std::overflow_error("Überlauf: " + std::to_string(value) +
                                  " passt in keine 16-Bit-Zahl");
    }
    return static_cast<std::int16_t>(value);
}
