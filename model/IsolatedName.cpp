#include "model/IsolatedName.h"

namespace {

constexpr const char* firstStrongIsolate = "\u2068";
constexpr const char* popDirectionalIsolate = "\u2069";

}  // namespace

std::string isolatedName(const std::string& name) {
    return firstStrongIsolate + name + popDirectionalIsolate;
}
