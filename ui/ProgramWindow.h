#pragma once

#include <QPointer>
#include <QWidget>

// The program's one top-level window. It shows one screen at a time, the start screen or the
// table, and takes the title and size of the one it shows; a hand-over changes what the window
// shows, never the window itself. A desktop thus never sees two windows of the game, and keeps
// the window where the player put it: on Wayland a program cannot place a window it opens.
class ProgramWindow : public QWidget {
    Q_OBJECT

public:
    ProgramWindow();

    // Shows the screen in the window, hiding the one on show; the window opens if it is not
    // open. The screen becomes the window's child; whoever made it still closes it.
    void showScreen(QWidget* screen);

    QWidget* shownScreen() const { return screen_.data(); }

protected:
    // Closing the window closes the screen on show; the window stays open if that refuses.
    void closeEvent(QCloseEvent* event) override;

private:
    // Tells screen readers that the window went inactive or active, as a new window would.
    void tellActive(bool active);

    QPointer<QWidget> screen_;
};

// The screen or window that holds the control: where its window's notices belong.
QWidget* screenOf(QWidget* control);

// True while a hand-over runs in the window: screen readers hear it as not active.
bool isHandingOver(const QWidget* window);
