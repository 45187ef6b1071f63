#pragma once

// The opponents' turns as the human's buttons hand play over to them. Each call plays a whole
// chain of turns and returns only when play is back with the human or the match is over.
class OpponentTurns {
public:
    virtual ~OpponentTurns() = default;

    virtual void zug_links() = 0;
    virtual void zug_mitte() = 0;
    virtual void zug_rechts() = 0;
};
