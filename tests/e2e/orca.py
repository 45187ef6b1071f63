"""Plays the game from the keyboard while Orca listens, then checks what Orca said.

Usage: orca.py <pluffern> <orca debug file> <rounds>; rounds 0 plays a whole short match
("Schwer" with bottle 2) to its end.

What the table showed comes from AT-SPI, as any listener sees it: each line as the speech label
comes up with it, each ordinary throw from the two dice, each drink from the gauge that grew.
Orca's debug file says what Orca spoke. Every line must be voiced with its speaker, as often as it
was shown; every throw with both dice; every drink with the drinker's name and the new fill.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_steps import fail, failures, fresh, gone, play, screen_with, wait_for

exe, orca_log, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
whole_match = rounds == 0
lines_shown = []  # "Ulbo: 62!", as the table showed them, in order
throws = []  # "Würfel: 6 und 2"
drinks = []  # "Ulbo: 42 Prozent"


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def on_showing(event):
    """A line comes up: the speech label is shown with it."""
    if not event.detail1 or event.source is None:
        return
    try:
        label = fresh(event.source)
        if label.getRoleName() == "label" and label.description.endswith(" sagt"):
            lines_shown.append(f"{label.description[:-len(' sagt')]}: {label.name}")
    except GLib.GError:
        pass  # a window that is closing


def on_fill(event):
    gauge = event.source
    if gauge is None or gauge.getRoleName() != "progress bar":
        return
    try:
        gauge = fresh(gauge)
        if gauge.name.startswith("Pegel: "):
            drinks.append(f"{gauge.name[len('Pegel: '):]}: {gauge.description}")
    except GLib.GError:
        fail("a gauge that grew could not be read")


def controls(frame):
    """The window's own controls by role and name."""
    found = {}
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child is not None:
            child = fresh(child)
            found[(child.getRoleName(), child.name)] = child
    return found


def usable(frame, name):
    button = controls(frame).get(("push button", name))
    return button is not None and button.getState().contains(pyatspi.STATE_SENSITIVE)


def dice(frame):
    """The faces of the two dice, in throw order."""
    faces = []
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child is not None and fresh(child).getRoleName() == "image" \
                and child.name.startswith("Würfel: "):
            faces.append(child.name[len("Würfel: "):])
    return faces


def steps():
    menu = yield from wait_for(lambda: screen_with("Start"), 20)
    if menu is None:
        fail("the start screen never came up")
        return
    deadline = time.time() + 10
    while "Spieler 1" not in [text.rstrip(".") for text in utterances()] and time.time() < deadline:
        yield 200  # Orca reads the focused name field
    if whole_match:
        # Tab to the difficulty, "Schwer"; Tab to ">", bottle 2; back to the first name field.
        key("Tab", "Tab", "Tab", "Tab", "Right", "Tab", "Tab", "space")
        key(*["shift+Tab"] * 6)
    key("Return")

    table = yield from wait_for(lambda: screen_with("würfeln"), 10)
    if table is None:
        fail("the table never came up")
        return

    turn = 0
    while True:
        # The focus is on "würfeln" whenever it is the human's turn.
        deadline = time.time() + 120
        while not usable(table, "würfeln"):
            yield 200
            if gone(table):
                return  # the match is over: the start screen is back in its place
            if time.time() > deadline:
                fail('"würfeln" never became usable again')
                return
        yield 300  # the events of the chain's end reach us
        if not whole_match and len(drinks) >= rounds:
            break
        key("space")
        thrown_at = time.time()
        while not usable(table, "aussagen"):
            yield 200
            if time.time() - thrown_at > 1 and usable(table, "würfeln"):
                break  # a 2-1 or a double six: the opponents played on
            if gone(table):
                return
        else:
            throws.append("Würfel: " + " und ".join(dice(table)))
            # The first claim is the throw; later ones the highest, which is always uncovered.
            key(*(["Tab", "space"] if turn == 0 else ["End", "Tab", "space"]))
            turn += 1
    deadline = time.time() + 5
    while time.time() < deadline and any(voiced(shown, utterances())
                                         for shown in (lines_shown, throws, drinks)):
        yield 200  # Orca speaks what came last


def utterances():
    said = []
    pattern = re.compile(r" - SPEECH OUTPUT: '(.*)'(\{.*\})?\s*$")
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = pattern.search(line)
            if match:
                said.append(match.group(1))
    return said


def voiced(expected, said, start=0):
    """Finds each expected text in order among Orca's utterances; returns those not found."""
    missing = []
    at = start
    for text in expected:
        want = "notification " + text
        for i in range(at, len(said)):
            if said[i].rstrip(".") == want.rstrip("."):
                at = i + 1
                break
        else:
            missing.append(text)
    return missing


def check():
    said = utterances()
    print("What Orca said:")
    for text in said:
        print("   ", text)
    entered = said.index("Pluffern frame.", 2) if said.count("Pluffern frame.") > 1 else len(said)
    if not any(text.rstrip(".") == "Spieler 1" for text in said[:entered]):
        fail("the first name field was not read with its whole text, Spieler 1")
    if not lines_shown or lines_shown[0] != "Wastl: Hallo Spieler 1! Fag an!":
        fail(f"the greeting was not shown first: {lines_shown[:1]}")
    for what, expected in [("line", lines_shown), ("throw", throws), ("drink", drinks)]:
        missing = voiced(expected, said)
        print(f"{what}s shown: {len(expected)}, voiced: {len(expected) - len(missing)}")
        if missing:
            fail(f"Orca did not voice these {what}s: {missing}")
    if len(drinks) < max(rounds, 1):
        fail(f"expected at least {max(rounds, 1)} drinks, saw {drinks}")


def run():
    game = subprocess.Popen([exe])
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(
        on_fill, "object:property-change:accessible-description")

    started = time.time()
    play(steps())
    print(f"played for {time.time() - started:.1f} s", flush=True)
    game.terminate()
    game.wait(timeout=10)
    check()
    if failures:
        sys.exit(1)
    print("PASS: Orca voiced the name field, every line, every throw and every drink")


run()
