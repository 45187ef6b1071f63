/*
 * Shows one line in a bubble, waits it out and hides it again within a single call, so lines
 * appear in the order of the calls.
 */
#include "game/speech/Sprecher.h"

#include "game/speech/Warten.h"
#include "ui/Label.h"
#include "ui/Picture.h"
#include "ui/ScreenReader.h"

Sprecher::Sprecher(const std::array<Picture*, 3>& bubbles, BubbleReader readBubble, Label& text,
                   Waiter& waiter)
    : bubbles_(bubbles), readBubble_(std::move(readBubble)), text_(text), waiter_(waiter) {}

void Sprecher::sprechen(const QString& text, std::int16_t bubble, std::int32_t ms) {
    Picture& shown = *bubbles_.at(static_cast<std::size_t>(bubble));
    shown.setPicture(readBubble_(bubble));
    shown.show();
    text_.show();
    text_.setCaption(text);
    // Said again, a line is news too.
    announceName(&text_);
    // If the table is closed meanwhile this throws, and the hiding below is skipped.
    waiter_.warten(ms);
    shown.hide();
    text_.hide();
    shown.setPicture({});
}
