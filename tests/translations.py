#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation file in translations/ is complete and current.

- every message is translated: none unfinished or empty (each plural form filled in), none
  vanished or obsolete;
- each translation keeps its message's places: the same %1, %2... (%L1 counts as %1) and, for
  a plural message, %n in every form;
- lupdate over the sources (tools/update-translations.sh) into a copy adds no message and drops
  none: the file holds exactly the texts the program shows.

Usage: translations.py SOURCE_FOLDER. Exits 77 (skipped) where lupdate is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACE = re.compile(r"%L?(\d+|n(?![A-Za-z]))")


def messages(path):
    """(context, source, disambiguation, message element) for each message of a .ts file."""
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message.findtext("source", ""), message.findtext("comment", ""), message


def places(text):
    return sorted(set(PLACE.findall(text)))


def translations_of(message):
    """The translated texts of a message: its plural forms, or its one text."""
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    if forms:
        return [form.text or "" for form in forms]
    return [translation.text or ""]


def faults_of(path):
    faults = []
    for context, source, _, message in messages(path):
        where = f"{os.path.basename(path)}: {context}: {source!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            faults.append(f"{where}: {kind}")
            continue
        wanted = places(source)
        if message.get("numerus") == "yes" and "n" not in wanted:
            wanted = sorted(wanted + ["n"])
        for text in translations_of(message):
            if not text.strip():
                faults.append(f"{where}: an empty translation")
            elif places(text) != wanted:
                faults.append(f"{where}: {text!r} has the places {places(text)}, not {wanted}")
    return faults


def keys(path):
    return {(context, source, comment) for context, source, comment, _ in messages(path)}


def staleness_of(source_folder, files):
    """What lupdate over the sources would add to each file, or drop from it."""
    with tempfile.TemporaryDirectory() as folder:
        copies = [shutil.copy(path, folder) for path in files]
        run = subprocess.run([os.path.join(source_folder, "tools", "update-translations.sh")]
                             + copies, capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        faults = []
        for path, copy in zip(files, copies):
            name = os.path.basename(path)
            before, after = keys(path), keys(copy)
            faults += [f"{name}: {c}: {s!r}: new in the sources" for c, s, _ in after - before]
            faults += [f"{name}: {c}: {s!r}: no longer in the sources" for c, s, _ in before - after]
        return faults


def main():
    source_folder = sys.argv[1]
    folder = os.path.join(source_folder, "translations")
    files = sorted(os.path.join(folder, name) for name in os.listdir(folder)
                   if name.endswith(".ts"))
    if not files:
        print(f"no translation files in {folder}")
        return 1
    if not (shutil.which("lupdate6") or os.access("/usr/lib/qt6/bin/lupdate", os.X_OK)
            or os.environ.get("LUPDATE")):
        print("SKIP: lupdate is missing (Debian: qt6-l10n-tools)")
        return 77
    faults = staleness_of(source_folder, files)
    for path in files:
        faults += faults_of(path)
    for fault in faults:
        print(fault)
    print(f"{len(files)} translation files, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
