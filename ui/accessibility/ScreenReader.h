#pragma once

class QLabel;
class QString;
class QWidget;

// How screen readers read the game's windows where Qt's own reading falls short: gauges, labels
// that work as buttons, and pictures that tell nothing.

// Puts the game's readings in place. Each window calls it before it builds its controls.
void useGameReadings();

// A picture or drawing without information: it is left out of the window's accessibility tree.
void hideFromScreenReaders(QWidget* control);
bool isHiddenFromScreenReaders(const QWidget* control);

// A label that works as a push button: read as one, and pressed through its click() slot.
// Call it before the label gets its caption, which is when Qt first reads a label.
void readAsButton(QWidget* label);
bool isReadAsButton(const QWidget* control);

// A label read as a read-only text that a screen reader moves through line by line, reached
// by Tab. Nothing on screen changes; Up, Down, Home and End move the reader's place.
void readAsText(QLabel* label);

// Tells screen readers that the control's name is new, also when it is the same text again.
void announceName(QWidget* control);

// Tells screen readers the text at once, wherever the focus is, as a notification of the
// control's window; the same text said again is told again. Nothing on screen changes.
void announce(QWidget* control, const QString& text);
// Announces what the speaker says or what happened to them as "Ulbo: 62!", or as "62!" when the
// window's last announcement was theirs too.
void announceSaid(QWidget* control, const QString& speaker, const QString& text);
