#pragma once

class QWidget;

// A control marks the focus only while the keyboard leads its window: from the moment Tab,
// Backtab or a shortcut moves the focus in it (Qt then sets Qt::WA_KeyboardFocusChange on the
// window, which the widget style reads too) until a mouse button is pressed in it.
bool showsFocusMark(const QWidget& control);

// From now on, a mouse press on the window or on any of the controls it has now ends the
// keyboard's lead there.
void endKeyboardLeadOnClicks(QWidget& window);
