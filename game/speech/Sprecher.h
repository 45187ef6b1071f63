#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class Label;
class Picture;
class Waiter;

// Says the table's lines: one label over the three speech bubbles. A bubble holds its picture
// only while it is shown, read each time by `readBubble`. Screen readers hear each line as it
// comes up, with the name of the opponent the bubble's tail points to.
class Sprecher {
public:
    using BubbleReader = std::function<QPixmap(std::int16_t bubble)>;

    // `speakers` are the name labels of the opponents the bubbles point to, left to right.
    Sprecher(const std::array<Picture*, 3>& bubbles, BubbleReader readBubble, Label& text,
             const std::array<const Label*, 3>& speakers, Waiter& waiter);

    // Shows the text in bubble 0 (tail to the left opponent), 1 (middle) or 2 (right) for ms
    // milliseconds and hides it again. Nothing is processed between the end of one line and the
    // start of the next, so lines said back to back follow without a gap.
    void sprechen(const QString& text, std::int16_t bubble, std::int32_t ms);

    // The last line said, with its speaker, as a screen reader hears it: "Ulbo: 62!".
    QString lastSaid() const { return lastSaid_; }

private:
    std::array<Picture*, 3> bubbles_;
    BubbleReader readBubble_;
    Label& text_;
    std::array<const Label*, 3> speakers_;
    Waiter& waiter_;
    QString lastSaid_;
};
