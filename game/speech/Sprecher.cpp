#include "game/speech/Sprecher.h"

#include "game/speech/Warten.h"
#include "ui/Label.h"
#include "ui/Picture.h"

Sprecher::Sprecher(const std::array<Picture*, 3>& blasen, Label& text, Waiter& waiter)
    : blasen_(blasen), text_(text), waiter_(waiter) {}

void Sprecher::sprechen(const QString& text, std::int16_t blase, std::int32_t ms) {
    Picture& bubble = *blasen_.at(static_cast<std::size_t>(blase));
    bubble.show();
    text_.show();
    text_.setCaption(text);
    waiter_.warten(ms);
    bubble.hide();
    text_.hide();
}
