#include "game/Gegner.h"

#include "game/Runde.h"

Gegner::Gegner(Runde& runde) : runde_(runde) {}

// The turns are still to be written.
void Gegner::zug_links() {}
void Gegner::zug_mitte() {}
void Gegner::zug_rechts() {}
