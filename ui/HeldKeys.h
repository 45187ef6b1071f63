#pragma once

class QWidget;

// A key held down repeats as a release and a press with one and the same time stamp. The window
// system marks both as repeats, but only if it sees the press before it hands on the release:
// when the program is busy it may hand on the pair as a key let go and pressed afresh. From now
// on such a press of Return, Enter or Space to the window or any control it has now is dropped
// as the repeat it is, even when the release went to another window.
void dropRepeatsThatLookFresh(QWidget& window);
