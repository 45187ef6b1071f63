"""Plays the game on show to the human's defeat from the keyboard, as fast as it goes: Usage:
lose.py setup | play. "setup" picks "Schwer" and bottle 2 on the start screen (the shortest
match) and leaves the focus in the first name field; "play" throws and announces the highest
claim each turn, which the left opponent uncovers, until the table is gone (at most 120 s).
Keys go through xdotool to whatever has the keyboard; AT-SPI says when the human can act."""
import subprocess
import sys
import time

import pyatspi

from atspi_steps import button, fail, failures, gone, play, screen_with, wait_for


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def usable(screen, name):
    found = button(screen, name)
    return found is not None and found.getState().contains(pyatspi.STATE_SENSITIVE)


def setup():
    menu = yield from wait_for(lambda: screen_with("Start"), 10)
    if menu is None:
        fail("no start screen")
        return
    key("Tab", "Tab", "Tab", "Tab", "Right", "Tab", "Tab", "space")
    key(*["shift+Tab"] * 6)


def lose():
    table = yield from wait_for(lambda: screen_with("würfeln"), 10)
    if table is None:
        fail("no table")
        return
    deadline = time.time() + 120
    while not gone(table):
        if time.time() > deadline:
            fail("no defeat within 120 s")
            return
        if not usable(table, "würfeln"):
            yield 200
            continue
        yield 300
        key("space")
        thrown_at = time.time()
        while not gone(table) and not usable(table, "aussagen"):
            yield 200
            if time.time() - thrown_at > 1 and usable(table, "würfeln"):
                break  # a 2-1 or a double six: the opponents played on
        else:
            if not gone(table):
                key("End", "Tab", "space")


play(setup() if sys.argv[1] == "setup" else lose())
sys.exit(1 if failures else 0)
