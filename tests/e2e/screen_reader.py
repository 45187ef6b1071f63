"""Reads the running game through AT-SPI, as a screen reader does.

Starts the game, checks the start screen's entries are push buttons, presses Start and then
"würfeln" through their actions, waits for the throw, prints the table as a screen reader reads
it (role, name, description, value and actions per line) and checks the dice, the gauges
(read-only, their fill described, nothing to do with them), cup and glass, and that the
greeting was announced as a name change of the speech label.
"""
import re
import subprocess
import sys
import time

import pyatspi

from atspi_steps import fail, failures, fresh, play, press

exe = sys.argv[1]
announced = []


def walk(node, depth=0):
    yield depth, fresh(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def reading(node):
    line = f'{node.getRoleName()} "{node.name}"'
    if node.description:
        line += f" ({node.description})"
    try:
        line += " value %g" % node.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        if action.nActions:
            line += " actions " + ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        pass
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        line += " [hidden]"
    if not states.contains(pyatspi.STATE_SENSITIVE):
        line += " [disabled]"
    if states.contains(pyatspi.STATE_READ_ONLY):
        line += " [read-only]"
    return line


def game_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == "pluffern":
            return app
    return None


def showing_frame():
    app = game_app()
    if app is None:
        return None
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.getState().contains(pyatspi.STATE_SHOWING):
            return frame
    return None


def find(frame, role, name):
    for _, node in walk(frame):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def on_name_change(event):
    if event.source is not None and event.source.getRoleName() == "label":
        announced.append(event.source.name)


def steps():
    deadline = time.time() + 20
    while showing_frame() is None and time.time() < deadline:
        yield 200
    menu = showing_frame()
    if menu is None:
        fail("no window of the game appeared")
        return
    for entry in ["Start", "Menü", "Hilfe", "Info", "Beenden"]:
        if find(menu, "push button", entry) is None:
            fail(f'no push button "{entry}" on the start screen')
    nameless = [reading(n) for _, n in walk(menu) if n.getRoleName() in ("image", "filler")
                and not n.name]
    if nameless:
        fail(f"nameless pictures on the start screen: {nameless}")
    press(find(menu, "push button", "Start"))

    deadline = time.time() + 10
    table = None
    while time.time() < deadline:
        yield 200
        frame = showing_frame()
        if frame is not None and find(frame, "push button", "würfeln") is not None:
            table = frame
            break
    if table is None:
        fail("the table never came up")
        return
    # A 2-1 or a double six leaves the human nothing to announce: the opponents play on and
    # "würfeln" comes back, so throw again then. The greeting, slide and shake take about 3.7 s.
    press(find(table, "push button", "würfeln"))
    pressed_at = time.time()
    deadline = pressed_at + 60
    while time.time() < deadline:
        yield 250
        aussagen = find(table, "push button", "aussagen")
        if aussagen is not None and aussagen.getState().contains(pyatspi.STATE_SENSITIVE):
            break
        wuerfeln = find(table, "push button", "würfeln")
        if (time.time() - pressed_at > 1 and wuerfeln is not None
                and wuerfeln.getState().contains(pyatspi.STATE_SENSITIVE)):
            print("no claim to make after this throw; throwing again", flush=True)
            press(wuerfeln)
            pressed_at = time.time()
    else:
        fail('"aussagen" never became usable after a throw')

    print("The table after a throw, as a screen reader reads it:")
    lines = []
    for depth, node in walk(table):
        if depth > 0 and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if node.getRoleName() == "list item":
            continue
        lines.append("  " * depth + reading(node))
    print("\n".join(lines), flush=True)

    dice = [l for l in lines if l.strip().startswith('image "Würfel: ')]
    if len(dice) != 2:
        fail(f"expected two dice read by their faces, saw {dice}")
    gauges = [l for l in lines if l.strip().startswith('progress bar "Pegel: ')]
    fill = re.compile(r'progress bar "Pegel: [^"]+" \(\d+ Prozent\) \[read-only\]$')
    if len(gauges) != 4 or not all(fill.match(g.strip()) for g in gauges):
        fail(f"expected four read-only gauges described by their fill, saw {gauges}")
    # The cup is named after whose throw it holds; what was told is in the status bar.
    for thing in ['image "Würfelbecher: Spieler 1"', 'image "Glas"',
                  'status bar "Zuletzt gesagt" [read-only]']:
        if not any(l.strip() == thing for l in lines):
            fail(f"the table does not read {thing}")
    bars = [i for i, l in enumerate(lines) if l.strip().startswith('status bar "Zuletzt gesagt"')]
    inner = " " * (len(lines[bars[0]]) - len(lines[bars[0]].lstrip()) + 2) if bars else None
    told = bars and any(l.startswith(inner + 'notification "Würfel: ') for l in lines[bars[0]:])
    if not told:
        fail("the throw is not told in the table's status bar")
    if any(l.strip().startswith("image") and '""' in l for l in lines):
        fail("a nameless picture is in the table's tree")
    if "Hallo Spieler 1! Fag an!" not in announced:
        fail(f"the greeting was not announced; announced: {announced}")


def run():
    game = subprocess.Popen([exe])
    pyatspi.Registry.registerEventListener(on_name_change,
                                           "object:property-change:accessible-name")

    play(steps())
    game.terminate()
    game.wait(timeout=10)
    if failures:
        sys.exit(1)
    print("PASS: the start screen and the table read as a screen reader needs them")


run()
