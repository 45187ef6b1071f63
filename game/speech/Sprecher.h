#pragma once

#include <QString>
#include <array>
#include <cstdint>

class Label;
class Picture;
class Waiter;

// Says the table's lines: one label over the three speech bubbles.
class Sprecher {
public:
    Sprecher(const std::array<Picture*, 3>& bubbles, Label& text, Waiter& waiter);

    // Shows the text in bubble 0 (tail to the left opponent), 1 (middle) or 2 (right) for ms
    // milliseconds and hides it again. Nothing is processed between the end of one line and the
    // start of the next, so lines said back to back follow without a gap.
    void sprechen(const QString& text, std::int16_t bubble, std::int32_t ms);

private:
    std::array<Picture*, 3> bubbles_;
    Label& text_;
    Waiter& waiter_;
};
