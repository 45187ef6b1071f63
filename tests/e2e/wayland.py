"""Plays the game's first steps on Wayland through AT-SPI, the way a player without a pointer
reaches it: presses Start, then "würfeln", and waits until the throw leaves a claim to make.
Takes a screenshot of each window through weston-screenshooter into the folder given.

Usage: wayland.py <pluffern> <screenshot folder>
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_steps import fail, failures, play, press, showing_frame, wait_for

exe, shots = sys.argv[1], sys.argv[2]


def walk(node):
    node.clearCache()
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def button(frame, name):
    for node in walk(frame):
        if node.getRoleName() == "push button" and node.name == name:
            return node
    return None


def usable(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SENSITIVE)


def screenshot(name):
    before = set(os.listdir(shots))
    subprocess.run(["weston-screenshooter"], cwd=shots, check=True)
    taken = [f for f in os.listdir(shots) if f not in before]
    if len(taken) != 1:
        fail(f"weston-screenshooter wrote {taken}")
        return
    os.replace(os.path.join(shots, taken[0]), os.path.join(shots, name))
    print(f"screenshot {name}", flush=True)


def steps():
    menu = yield from wait_for(lambda: (f := showing_frame()) and button(f, "Start") and f, 20)
    if not menu:
        fail("the start screen did not appear")
        return
    yield 500
    screenshot("menu.png")
    press(button(menu, "Start"))

    table = yield from wait_for(lambda: (f := showing_frame()) and button(f, "würfeln") and f, 10)
    if not table:
        fail("Start did not bring up the table")
        return
    yield 500
    screenshot("table.png")
    # A 2-1 or a double six leaves nothing to announce: the opponents play on and "würfeln"
    # comes back, to be pressed again. The greeting, slide and shake take about 3.7 s.
    press(button(table, "würfeln"))
    pressed_at = time.time()
    deadline = pressed_at + 60
    while time.time() < deadline:
        yield 250
        if usable(button(table, "aussagen")):
            break
        if time.time() - pressed_at > 1 and usable(button(table, "würfeln")):
            press(button(table, "würfeln"))
            pressed_at = time.time()
    else:
        fail('"aussagen" never became usable after a throw')
        return
    yield 500
    screenshot("thrown.png")


def run():
    game = subprocess.Popen([exe])

    play(steps())
    if game.poll() is not None:
        fail(f"the game ended with status {game.returncode}")
    game.terminate()
    game.wait(timeout=10)
    sys.exit(1 if failures else 0)


run()
