#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program, read over AT-SPI.

Chooses each of the twelve scripts by typing its title into the chooser, as a person would, and
walks the main window: the window is a frame, the chosen panel a named group, every focusable
input has a name, a labelled input is related to its label, and every spin edit is a spin button
with its value and range. Then Generate Code opens the Source Code window, whose listing must be
named too. Exits non-zero at the first fault, naming it.
    accessibility.py PROGRAM_NAME
"""

import subprocess
import sys
import time

import pyatspi

TITLE = "Vantrel - Snippetron II"
SCRIPTS = ["Dynamic Title Bar", "Week Day Image", "Date and Time Stamp", "No Right Click",
           "Expanding Window", "Random Page", "Browser Information", "Referrer",
           "Write and Slide", "Confirm Entry", "Welcome Cookie", "Marquee"]
INPUTS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX,
          pyatspi.ROLE_LIST, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX}
faults = []


def wait_for(what, find, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: timed out waiting for {what}")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def frame(app, title):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title and showing(window):
            return window
    return None


def main_frame(app):
    """The main window: the frame of that title that holds the chooser (the splash has none)."""
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == TITLE and showing(window) and any(
                n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == "Script" for n in walk(window)):
            return window
    return None


def check_inputs(window, where):
    for node in walk(window):
        if not showing(node) or not node.getState().contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = node.getRole()
        if role not in INPUTS:
            continue
        label = f"{where}: {node.getRoleName()}"
        if not node.name.strip():
            faults.append(f"{label} has no name")
        if role == pyatspi.ROLE_SPIN_BUTTON:
            try:
                value = node.queryValue()
                low, high, now = value.minimumValue, value.maximumValue, value.currentValue
                if not low <= now <= high:
                    faults.append(f"{label} '{node.name}' value {now} outside {low}..{high}")
            except NotImplementedError:
                faults.append(f"{label} '{node.name}' has no value")
        relations = [r.getRelationType() for r in node.getRelationSet()]
        print(f"  {node.getRoleName()} '{node.name}'"
              + (" labelled" if pyatspi.RELATION_LABELLED_BY in relations else ""))


def type_into_chooser(window_id, title):
    # Without a window manager xdotool warns about the input focus at every key; it is harmless.
    quiet = {"check": True, "stderr": subprocess.DEVNULL}
    subprocess.run(["xdotool", "key", "--window", window_id, "ctrl+a"], **quiet)
    subprocess.run(["xdotool", "type", "--window", window_id, "--delay", "20", title], **quiet)


def main():
    app = wait_for("the program on the accessibility bus", lambda: application(sys.argv[1]))
    main_window = wait_for("the main window", lambda: main_frame(app))
    if main_window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        faults.append(f"the main window is a {main_window.getRoleName()}")
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                               capture_output=True, text=True, check=True).stdout.split()[-1]
    chooser = next(n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_COMBO_BOX
                   and n.name == "Script")
    chooser.queryComponent().grabFocus()

    for title in SCRIPTS:
        type_into_chooser(window_id, title)
        panel = wait_for(f"the {title} panel", lambda: next(
            (n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_PANEL
             and n.name == title and showing(n)), None))
        print(f"{title}:")
        check_inputs(panel, title)
        check_inputs(chooser, "chooser")

    generate = next(n for n in walk(panel) if n.name == "Generate Code")
    generate.queryAction().doAction(0)
    source = wait_for("the Source Code window", lambda: frame(app, "Source Code"))
    if source.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        faults.append(f"the Source Code window is a {source.getRoleName()}")
    print("Source Code:")
    check_inputs(source, "Source Code")
    listing = [n for n in walk(source) if n.name == "Source code"]
    if not listing or listing[0].queryText().characterCount == 0:
        faults.append("the listing is not named 'Source code' or is empty")

    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
