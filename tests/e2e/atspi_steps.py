"""What the AT-SPI scripts of the end-to-end tests share: their failures, the game's frame on
show, pressing a control, waiting for something to appear, and playing a script of steps on the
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
