"""What the AT-SPI scripts of the end-to-end tests share: their failures, the game's frame on
show, the screen it shows and its buttons, pressing a control, waiting for something to appear, and playing a script of steps on the
AT-SPI event loop."""
import time

import pyatspi
from gi.repository import GLib

failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def fresh(node):
    """The node as the game has it now, not as the AT-SPI cache last heard of it."""
    node.clearCache()
    return node


def showing_frame():
    """The game's window on show, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.name.lower() != "pluffern":
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and fresh(frame).getState().contains(pyatspi.STATE_SHOWING):
                return frame
    return None


def screen_of(frame):
    """The screen the game's window shows: the window's one shown panel, or the window."""
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child is not None and fresh(child).getRoleName() == "panel" \
                and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return frame


def button(screen, name):
    """The screen's push button of that name, or None."""
    for i in range(screen.childCount):
        child = screen.getChildAtIndex(i)
        if child is not None and fresh(child).getRoleName() == "push button" \
                and child.name == name:
            return child
    return None


def screen_with(name):
    """The screen the game's window shows if it has that push button, else None."""
    frame = showing_frame()
    if frame is None:
        return None
    screen = screen_of(frame)
    return screen if button(screen, name) is not None else None


def gone(node):
    """Whether the node is no longer shown, or no more."""
    try:
        return not fresh(node).getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # the window is no more
        return True


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    fail(f"{node.name} has no Press action")


def wait_for(test, seconds):
    """A step of a script (`yield from`): asks test() every 200 ms, for at most that many
    seconds, and gives what it first found, or None."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = test()
        if found:
            return found
        yield 200
    return None


def play(script):
    """Runs the script's steps on the AT-SPI event loop until it ends; each step yields the
    milliseconds until the next. A failed AT-SPI call ends the script as a failure."""

    def step():
        try:
            delay = next(script)
        except StopIteration:
            pyatspi.Registry.stop()
            return False
        except Exception as error:
            fail(f"{type(error).__name__}: {error}")
            pyatspi.Registry.stop()
            return False
        GLib.timeout_add(delay, step)
        return False

    GLib.timeout_add(500, step)
    pyatspi.Registry.start()
