#!/usr/bin/python3
"""Every message of brinell-key has a finished translation: reads the English texts
that the sources pass to Message("…") (adjacent literals joined, escapes read) and
checks that the .ts file translates each, with the same %1 … %9 placeholders.

Usage: check-key-translations.py SOURCE_FOLDER FILE.ts"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

LITERALS = re.compile(r'\s*"((?:[^"\\]|\\.)*)"')


def messages(folder):
    for source in sorted(pathlib.Path(folder).glob("*.cpp")):
        text = source.read_text(encoding="utf-8")
        for call in re.finditer(r"\bMessage\(", text):
            position, parts = call.end(), []
            while (literal := LITERALS.match(text, position)):
                parts.append(literal.group(1))
                position = literal.end()
            if parts:
                escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}
                yield source.name, re.sub(r"\\(.)", lambda e: escapes[e.group(1)],
                                          "".join(parts))


def main(folder, ts_file):
    translated = {}
    for message in ElementTree.parse(ts_file).getroot().iter("message"):
        translation = message.find("translation")
        if translation.get("type") not in ("unfinished", "obsolete", "vanished"):
            translated[message.findtext("source")] = translation.text or ""
    faults = []
    found = list(messages(folder))
    for source, english in found:
        if english not in translated:
            faults.append(f"{source}: no translation of {english!r}")
        elif sorted(re.findall(r"%\d", english)) != sorted(re.findall(r"%\d", translated[english])):
            faults.append(f"{source}: the placeholders differ in {english!r}")
    if not found:
        faults.append("no message found in " + folder)
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(*sys.argv[1:])
