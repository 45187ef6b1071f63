#pragma once

// Who made this game and where to reach them: the end of the help text, the info view and the
// credit in the corner of the start screen.
namespace about {

inline constexpr const char* contactAddress = "pluffern@example.org";
inline constexpr const char* webAddress = "www.pluffern.example";
inline constexpr const char* credit = "Pluffern-Team";

}  // namespace about
