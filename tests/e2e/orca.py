"""Plays the game from the keyboard while Orca listens, then checks what Orca said.

Usage: orca.py <pluffern> <orca debug file> <rounds> <voice log>; rounds 0 plays a whole short
match ("Schwer" with bottle 2) to its end.

What the table showed comes from AT-SPI, as any listener sees it: each line as the speech label
comes up with it, each ordinary throw from the two dice, each drink from the gauge that grew.
Orca's debug file says what Orca spoke, the voice's log what was heard to its end. Every line
must be voiced (with its speaker unless the speaker just spoke), as often as it was shown; every
throw with both dice; every drink with the new fill; each claim picked by an arrow key; an
opponent's dice that come out (a Pluffer, a doubted claim) with whose they are. While
the opponents play the focus is on nothing that cannot be used. A whole match must end heard:
the last drink and the defeat.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_steps import fail, failures, fresh, gone, play, screen_with, wait_for

exe, orca_log, rounds, voice_log = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
whole_match = rounds == 0
lines_shown = []  # "Ulbo: 62!", as the table showed them, in order
shown_at = []  # when each of them came up
picked = []  # the claims picked by arrow keys, in order
dead_focus = []  # what had the focus while it could not be used
throws = []  # "Würfel: 6 und 2"
drinks = []  # "Ulbo: 42 Prozent"
uncovered = []  # (whose dice came out, the line they came with), in order
# The lines with which an opponent's dice come out, as the cup shows whose they are.
UNCOVERING = ("Pluffer!", "Ich glaub dir kein Wort!", "Hoch die Tassen!")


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
            shown_at.append(time.time())
            if any(part in label.name for part in UNCOVERING):
                owner = cup_owner(label.parent)
                if owner and owner != "Spieler 1":
                    uncovered.append((owner, lines_shown[-1]))
    except GLib.GError:
        pass  # a window that is closing


def cup_owner(frame):
    """Whose throw the cup holds, by its name "Würfelbecher: Ulbo"."""
    for i in range(frame.childCount):
        child = frame.getChildAtIndex(i)
        if child is not None and child.name.startswith("Würfelbecher: "):
            return child.name[len("Würfelbecher: "):]
    return None


def told_with(owner, line, said, start):
    """Where, from start on, the line is said with the owner's dice told next to it (the
    Pluffer's before its lament, a doubted claim's after the doubt); -1 if nowhere."""
    pluffer = "Pluffer!" in line
    dice = re.compile(rf"Würfel von {re.escape(owner)}: "
                      + (r"(2 und 1|1 und 2)" if pluffer else r"[1-6] und [1-6]") + r"\.?$")
    for i in range(start, len(said)):
        if spoken_as(line, said[i]):
            near = said[i - 1:i] if pluffer else said[i + 1:i + 3]
            if any(dice.match(text) for text in near):
                return i + 1
    return -1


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
    """The window's own controls by role and name; none once the screen is gone, as after the
    defeat's hand-over, which may come between any two calls."""
    found = {}
    try:
        for i in range(frame.childCount):
            child = frame.getChildAtIndex(i)
            if child is not None:
                child = fresh(child)
                found[(child.getRoleName(), child.name)] = child
    except GLib.GError:
        return {}
    return found


def usable(frame, name):
    button = controls(frame).get(("push button", name))
    return button is not None and button.getState().contains(pyatspi.STATE_SENSITIVE)


def claim_list(frame):
    return next((node for (role, _), node in controls(frame).items() if role == "combo box"),
                None)


def pick(frame, *keys):
    """Moves through the claim list by keys; each claim it lands on must be voiced."""
    for name in keys:
        before, said = fresh(claim_list(frame)).name, len(utterances())
        key(name)
        now = fresh(claim_list(frame)).name
        if now != before:
            picked.append((now, said))


def check_focus(frame):
    """While the opponents play, the focus is on something that can be read and is not dead:
    a focus lost leaves the screen reader on the last control, which cannot be used."""
    try:
        focused = [node for node in controls(frame).values()
                   if node.getState().contains(pyatspi.STATE_FOCUSED)]
        active = fresh(frame).getState().contains(pyatspi.STATE_ACTIVE)
    except GLib.GError:
        return  # the screen went in the meantime
    if not focused and active:
        # The window leading the keys has no focus in it.
        dead_focus.append(f"nothing, after {lines_shown[-1:]}")
    for node in focused:
        if not node.getState().contains(pyatspi.STATE_SENSITIVE) or not node.name:
            dead_focus.append(f"{node.getRoleName()} {node.name}, after {lines_shown[-1:]}")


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
            if not gone(table):
                check_focus(table)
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
            # Each is reached through others.
            pick(table, *(["Down", "Up"] if turn == 0 else ["End", "Up", "Down"]))
            key("Tab", "space")
            turn += 1
    deadline = time.time() + 5
    while time.time() < deadline and any(voiced(shown, utterances())
                                         for shown in (lines_shown, throws, drinks)):
        yield 200  # Orca speaks what came last


def the_end():
    """After the defeat: waits until the voice has said all it had to say."""
    deadline = time.time() + 60
    while time.time() < deadline:
        yield 1000
        said = heard()
        if said and said[-1][0] == "end" and time.time() - said[-1][1] > 3:
            return


def heard():
    """What the voice said: (begin or end, when, text), in order."""
    said = []
    try:
        with open(voice_log, encoding="utf-8", errors="replace") as log:
            for line in log:
                what, at, text = (line.rstrip("\n").split(" ", 2) + ["", ""])[:3]
                said.append((what, float(at), text))
    except FileNotFoundError:
        pass
    return said


def utterances():
    said = []
    pattern = re.compile(r" - SPEECH OUTPUT: '(.*)'(\{.*\})?\s*$")
    with open(orca_log, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = pattern.search(line)
            if match:
                said.append(match.group(1))
    return said


def spoken_as(text, utterance):
    """Whether Orca's utterance says the text, "Ulbo: 62!": with or without a role word before
    it, and with or without the speaker."""
    utterance = utterance.removeprefix("notification ").rstrip(".")
    text = text.rstrip(".")
    return utterance == text or (": " in text and utterance == text.split(": ", 1)[1])


def voiced(expected, said, start=0):
    """Finds each expected text in order among Orca's utterances; returns those not found."""
    missing = []
    at = start
    for text in expected:
        for i in range(at, len(said)):
            if spoken_as(text, said[i]):
                at = i + 1
                break
        else:
            missing.append(text)
    return missing


def words(text):
    return re.findall(r"\w+", text)


def begins_with_line(line, text):
    """Whether the voice's text begins the line, with or without its speaker; Orca says the
    punctuation in words, so only the line's first words are compared."""
    said = words(text.removeprefix("notification "))
    line_words = words(line)
    speaker = words(line.split(": ", 1)[0]) if ": " in line else []
    return any(said[:3] == rest[:3] for rest in (line_words, line_words[len(speaker):]))


def lateness():
    """How long after each line came up the voice began it; None for a line never begun."""
    begun = [(at, text) for what, at, text in heard() if what == "begin"]
    late = []
    for line, at in zip(lines_shown, shown_at):
        found = next((start for start, text in begun
                      if start >= at and begins_with_line(line, text)), None)
        late.append(None if found is None else found - at)
    return late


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
    at = 0
    for owner, line in uncovered:
        found = told_with(owner, line, said, at)
        if found < 0:
            fail(f"{owner}'s dice were not told with the line {line}")
        else:
            at = found
    print(f"opponents' dice come out: {len(uncovered)}, told with the thrower: "
          f"{sum(told_with(owner, line, said, 0) >= 0 for owner, line in uncovered)}")
    if len(drinks) < max(rounds, 1):
        fail(f"expected at least {max(rounds, 1)} drinks, saw {drinks}")
    for claim, at in picked:
        if not any(text.rstrip(".") == claim for text in said[at:at + 8]):
            fail(f"the claim {claim} picked by an arrow key was not voiced")
    print(f"claims picked by arrow keys: {len(picked)}")
    if not picked:
        fail("no claim was picked by an arrow key")
    if dead_focus:
        fail(f"while the opponents played, the focus was on {sorted(set(dead_focus))}")
    roles = sum(text.startswith("notification ") for text in said)
    late = sorted(x for x in lateness() if x is not None)
    if late:
        print(f"lateness of {len(late)} of {len(lines_shown)} lines begun: median "
              f"{late[len(late) // 2]:.1f} s, 90th percentile {late[len(late) * 9 // 10]:.1f} s, "
              f"max {late[-1]:.1f} s; role words {roles}")
    if whole_match:
        ended = [text for what, _, text in heard() if what == "end"]
        loser_line = next((line for line in reversed(lines_shown) if "Du hast verloren" in line),
                          None)
        last_drink = drinks[-1] if drinks else None
        print("the end as heard:", ended[-4:])
        for what, text in [("the defeat", loser_line), ("the last drink", last_drink)]:
            if text is None or not any(text.split(": ", 1)[1] in heard_text
                                       for heard_text in ended[-6:]):
                fail(f"{what} was not heard to its end: {text}")


def run():
    game = subprocess.Popen([exe])
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(
        on_fill, "object:property-change:accessible-description")

    started = time.time()
    play(steps())
    print(f"played for {time.time() - started:.1f} s", flush=True)
    if whole_match:
        play(the_end())
    game.terminate()
    game.wait(timeout=10)
    check()
    if failures:
        sys.exit(1)
    print("PASS: Orca voiced the name field, every line, throw, drink and claim picked, each"
          " opponent's dice that came out with the thrower, the focus never rested on a dead"
          " control, and a whole match ended heard")


run()
