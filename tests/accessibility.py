#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the running program, read over AT-SPI.

Chooses each of the program's scripts (as its --list --json names them) by typing its title into the chooser, as a person would, and
walks the main window: the window is a frame, the chosen panel a named group, every focusable
input has a name, read once (a label it is related to reads the same), every spin edit is a
spin button with its value and range and a text with its caret and selection, and the chooser's
list holds their titles, and the "For today's browsers" box that shows stands on the
panel that shows, for this client that has listened since the start; Random Page's address list
reads as its text. Then Generate Code opens the Source Code window, whose listing must
be named and readable too: its whole text, its length and its lines; and this client, listening
since the start as a screen reader does, hears what is typed into it and where the caret goes.
Exits non-zero after the walk if anything failed, naming it all.
    accessibility.py PROGRAM_NAME PROGRAM
"""

import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Vantrel - Snippetron II"
# The scripts' titles in the chooser's order, as the program lists them.
SCRIPTS = [script["title"] for script in json.loads(subprocess.run(
    [sys.argv[2], "--list", "--json"], capture_output=True, text=True, check=True).stdout)["scripts"]]
ADDRESS_LIST = "Addresses, each URL on a new line"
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


heard = []


def listen(event):
    heard.append((event.type, event.source, event.detail1, event.any_data))


def hear(what, check, seconds=15):
    """Takes in the events that have come, until one passes the check."""
    deadline = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        found = next((e for e in heard if check(e)), None)
        if found:
            return found
        time.sleep(0.02)
    faults.append(f"never heard {what}; heard {[(e[0], e[2], e[3]) for e in heard[-5:]]}")
    return None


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
        if role == pyatspi.ROLE_SPIN_BUTTON:
            check_spin_text(node, label)
        labels = [r.getTarget(i) for r in node.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for i in range(r.getNTargets())]
        for other in labels:
            if other.name.strip() != node.name.strip():
                faults.append(f"{label} '{node.name}' is read twice: also as '{other.name}'")
        print(f"  {node.getRoleName()} '{node.name}'" + (" labelled" if labels else ""))


def check_spin_text(node, label):
    """A spin edit's text as a text box gives it: every character, the caret, a selection."""
    try:
        text = node.queryText()
    except NotImplementedError:
        faults.append(f"{label} '{node.name}' has no text")
        return
    value = str(int(node.queryValue().currentValue))
    whole = text.getText(0, -1)
    if whole != value or text.characterCount != len(value):
        faults.append(f"{label} '{node.name}' text '{whole}' is not its value {value}")
    if not 0 <= text.caretOffset <= text.characterCount:
        faults.append(f"{label} '{node.name}' caret at {text.caretOffset}")
    text.setSelection(0, 0, 1) if text.getNSelections() else text.addSelection(0, 1)
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (0, 1):
        faults.append(f"{label} '{node.name}' selection {text.getNSelections()} not 0..1")
    text.removeSelection(0)


def check_todays_box(main_window, title):
    """The one "For today's browsers" box that shows is the shown panel's, in the eyes of this
    client, which has read the window since the start; it says what it does in a sentence."""
    boxes = [n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_CHECK_BOX
             and n.name == "For today's browsers" and showing(n)]
    parents = [b.parent.name for b in boxes]
    if parents != [title]:
        faults.append(f"on {title} the showing boxes stand on {parents}")
    elif boxes[0].description.count(" ") >= 15 or not boxes[0].description.endswith("."):
        faults.append(f"the box's description is no short sentence: {boxes[0].description!r}")


def check_chooser_items(chooser):
    lists = [n for n in walk(chooser) if n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                                                         pyatspi.ROLE_TREE, pyatspi.ROLE_LIST_BOX)]
    items = [n.name for n in walk(lists[0]) if n.getRole() in (
        pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL)] if lists else []
    if items != SCRIPTS:
        faults.append(f"the chooser's items read {items}")
    print(f"chooser: {len(items)} items")


def type_into_chooser(window_id, title):
    # Without a window manager xdotool warns about the input focus at every key; it is harmless.
    quiet = {"check": True, "stderr": subprocess.DEVNULL}
    subprocess.run(["xdotool", "key", "--window", window_id, "ctrl+a"], **quiet)
    subprocess.run(["xdotool", "type", "--window", window_id, "--delay", "20", title], **quiet)


def check_address_list(panel):
    """The address list reads as its text, whole, with its length."""
    lists = [n for n in walk(panel) if n.name == ADDRESS_LIST]
    if not lists:
        faults.append(f"no text named '{ADDRESS_LIST}' on the Random Page panel")
        return
    text = lists[0].queryText()
    whole = text.getText(0, -1)
    if not whole.startswith("http") or len(whole) != text.characterCount:
        faults.append(f"the address list reads '{whole[:40]}', {text.characterCount} characters")
    print(f"  address list: {text.characterCount} characters, {whole.count(chr(10)) + 1} lines")


def check_listing(listing, source):
    """The listing's text, read whole and by lines, and what typing into it tells a screen reader."""
    text = listing.queryText()
    whole = text.getText(0, -1)
    if len(whole) != text.characterCount or not whole.endswith("\n"):
        faults.append(f"the listing's text has {len(whole)} characters, it says {text.characterCount}")
    last_line_start = whole.rstrip("\n").rfind("\n") + 1
    line, start, _ = text.getTextAtOffset(last_line_start, pyatspi.TEXT_BOUNDARY_LINE_START)
    if (line, start) != (whole[last_line_start:], last_line_start):
        faults.append(f"the last line reads {line!r} at {start}")
    print(f"listing: {text.characterCount} characters")

    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Source Code$"],
                               capture_output=True, text=True, check=True).stdout.split()[-1]
    listing.queryComponent().grabFocus()
    hear("the listing's focus", lambda e: e[0].startswith("object:state-changed:focused")
         and e[1] == listing and e[2] == 1)
    text.setCaretOffset(last_line_start)
    hear("the caret set", lambda e: e[0] == "object:text-caret-moved" and e[1] == listing
         and e[2] == last_line_start)
    quiet = {"check": True, "stderr": subprocess.DEVNULL}
    subprocess.run(["xdotool", "type", "--window", window_id, "Z"], **quiet)
    hear("the typed Z", lambda e: e[0] == "object:text-changed:insert" and e[1] == listing
         and (e[2], e[3]) == (last_line_start, "Z"))
    hear("the caret after the Z", lambda e: e[0] == "object:text-caret-moved"
         and e[1] == listing and e[2] == last_line_start + 1)
    subprocess.run(["xdotool", "key", "--window", window_id, "BackSpace"], **quiet)
    hear("the Z deleted", lambda e: e[0] == "object:text-changed:delete" and e[1] == listing
         and (e[2], e[3]) == (last_line_start, "Z"))
    if text.getText(0, -1) != whole:
        faults.append("the listing's text is not as before after typing and deleting a Z")


def main():
    pyatspi.Registry.registerEventListener(
        listen, "object:text-changed:insert", "object:text-changed:delete",
        "object:text-caret-moved", "object:state-changed:focused")
    app = wait_for("the program on the accessibility bus", lambda: application(sys.argv[1]))
    main_window = wait_for("the main window", lambda: main_frame(app))
    if main_window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        faults.append(f"the main window is a {main_window.getRoleName()}")
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                               capture_output=True, text=True, check=True).stdout.split()[-1]
    chooser = next(n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_COMBO_BOX
                   and n.name == "Script")
    chooser.queryComponent().grabFocus()
    check_chooser_items(chooser)

    for title in SCRIPTS:
        type_into_chooser(window_id, title)
        panel = wait_for(f"the {title} panel", lambda: next(
            (n for n in walk(main_window) if n.getRole() == pyatspi.ROLE_PANEL
             and n.name == title and showing(n)), None))
        print(f"{title}:")
        check_inputs(panel, title)
        check_inputs(chooser, "chooser")
        check_todays_box(main_window, title)
        if title == "Random Page":
            check_address_list(panel)

    generate = next(n for n in walk(panel) if n.name == "Generate Code")
    generate.queryAction().doAction(0)
    source = wait_for("the Source Code window", lambda: frame(app, "Source Code"))
    if source.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        faults.append(f"the Source Code window is a {source.getRoleName()}")
    print("Source Code:")
    check_inputs(source, "Source Code")
    listing = [n for n in walk(source) if n.name == "Source code"]
    if not listing or not listing[0].queryText().getText(0, 40).startswith("<!-- "):
        faults.append("the listing is not named 'Source code' or its text is not readable")
    else:
        check_listing(listing[0], source)

    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
