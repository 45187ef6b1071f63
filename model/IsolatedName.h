#pragma once

#include <string>

// A player's name set apart from the sentence it is put into: between FIRST STRONG ISOLATE and
// POP DIRECTIONAL ISOLATE, so right-to-left letters or an override inside the name never
// reorder the game's own words around it. A name that holds no such character stays as it is,
// and needs no font with glyphs for the marks. Text in and out is UTF-8.
std::string isolatedName(const std::string& name);

// The text with the isolate marks of its names taken out, as a screen reader reads it: a name
// never holds isolate marks of its own.
std::string withoutIsolation(std::string text);
