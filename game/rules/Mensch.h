#pragma once

class OpponentTurns;
class Runde;

// The human's three buttons: throw, announce the chosen claim, uncover the right opponent.
// Each handler runs to the moment the human must act again, or the match is over.
class Mensch {
public:
    Mensch(Runde& runde, OpponentTurns& gegner);

    void cmd_wuerfeln_Click();
    void cmd_sag_Click();
    void cmd_sehen_Click();

private:
    Runde& runde_;
    OpponentTurns& gegner_;
};
