/*
 * Puts a line on the shared label and its bubble, passes it to screen readers, blocks in the
 * waiter for the line's time and then hides both again.
 */
#include "game/speech/Sprecher.h"

#include "game/clock/Waiter.h"
#include "model/IsolatedName.h"
#include "ui/accessibility/ScreenReader.h"
#include "ui/controls/Label.h"
#include "ui/controls/Picture.h"

Sprecher::Sprecher(const std::array<Picture*, 3>& bubbles, BubbleReader readBubble, Label& text,
                   const std::array<const Label*, 3>& speakers, Waiter& waiter)
    : bubbles_(bubbles),
      readBubble_(std::move(readBubble)),
      text_(text),
      speakers_(speakers),
      waiter_(waiter) {}

void Sprecher::sprechen(const QString& text, std::int16_t bubble, std::int32_t ms) {
    const auto index = static_cast<std::size_t>(bubble);
    // A bubble of -1 turns into a huge index, so at() throws before anything on the table has
    // changed.
    Picture& shown = *bubbles_.at(index);
    const QString speaker = speakers_.at(index)->accessibleName();
    const QString heard = QString::fromStdString(withoutIsolation(text.toStdString()));
    text_.setAccessibleDescription(speaker + QStringLiteral(" sagt"));
    text_.setAccessibleName(heard);
    shown.setPicture(readBubble_(bubble));
    shown.show();
    text_.show();
    text_.setCaption(text);
    // A line said twice in a row is announced twice: the name did not change the second time.
    announceName(&text_);
    lastSaid_ = speaker + QStringLiteral(": ") + heard;
    announceSaid(&text_, speaker, heard);
    // Once the waiter is abandoned this throws Abandoned out of the call, so the hiding below runs
    // only after a completed wait.
    waiter_.warten(ms);
    shown.hide();
    text_.hide();
    shown.setPicture({});
}
