#include "model/IsolatedName.h"

namespace {

constexpr const char* firstStrongIsolate = "\u2068";
constexpr const char* popDirectionalIsolate = "\u2069";

}  // namespace

std::string isolatedName(const std::string& name) {
    return firstStrongIsolate + name + popDirectionalIsolate;
}

std::string withoutIsolation(std::string text) {
    for (const std::string mark : {firstStrongIsolate, popDirectionalIsolate}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.erase(at, mark.size());
        }
    }
    return text;
}
