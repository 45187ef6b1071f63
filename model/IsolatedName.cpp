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

// Below U+0590 every character runs left to right or takes the direction of the text around it:
// in the game's left-to-right sentences such a name keeps its place without marks. Hebrew,
// Arabic and every direction mark lie above; so does text that is not well-formed UTF-8 here.
bool canReorder(const std::string& name) {
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte < 0x80) {
            continue;
        }
        // Two bytes: 110xxxxx 10xxxxxx, the code point's top five bits in the first.
        if (byte < 0xC2 || byte > 0xD6 || at + 1 >= name.size()) {
            return true;
        }
        const auto next = static_cast<unsigned char>(name[at + 1]);
        if ((next & 0xC0) != 0x80 || ((byte & 0x1F) << 6 | (next & 0x3F)) >= 0x0590) {
            return true;
        }
        ++at;
    }
    return false;
}

}  // namespace

std::string isolatedName(const std::string& name) {
    if (!canReorder(name)) {
        return name;
    }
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
