#include "game/Mensch.h"

#include "game/Gegner.h"
#include "game/Runde.h"

Mensch::Mensch(Runde& runde, Gegner& gegner) : runde_(runde), gegner_(gegner) {}

// The handlers are still to be written.
void Mensch::cmd_wuerfeln_Click() {}
void Mensch::cmd_sag_Click() {}
void Mensch::cmd_sehen_Click() {}
