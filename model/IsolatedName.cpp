#include "model/IsolatedName.h"

#include <array>

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE in UTF-8, spelt as bytes: in
// the source they would reorder the line.
using Mark = std::array<char, 3>;
constexpr Mark firstStrongIsolate{'\xE2', '\x81', '\xA8'};
constexpr Mark popDirectionalIsolate{'\xE2', '\x81', '\xA9'};

std::string spelt(const Mark& mark) {
    return {mark.begin(), mark.end()};
}

}  // namespace

std::string isolatedName(const std::string& name) {
    return spelt(firstStrongIsolate) + name + spelt(popDirectionalIsolate);
}

std::string withoutIsolation(std::string text) {
    for (const Mark& mark : {firstStrongIsolate, popDirectionalIsolate}) {
        const std::string_view bytes(mark.data(), mark.size());
        for (std::size_t at = text.find(bytes); at != std::string::npos;
             at = text.find(bytes, at)) {
            text.erase(at, bytes.size());
        }
    }
    return text;
}
