#!/usr/bin/env python3
"""Rewrites the English texts of game scripts as cells of the game's text tables, so that each
script runs in every language: "tap text Send Off" becomes "tap text {UIText 59: Send Off}".

    python3 tools/script-cells.py tests/scripts/NEW.txt [...]      rewrites the files in place
    python3 tools/script-cells.py --check tests/scripts/NEW.txt    only lists what it would change

It reads the texts of assets/xml/*.xml. A TEXT of "tap text", "expect text", "expect no text" and
their "text-contains" forms is rewritten when it is a row's English text, or a row with slots
("%s", "%d") filled with names and numbers (a filling that is itself a row becomes a cell too);
a text-contains TEXT that is part of exactly one row becomes a text-contains of the whole row.
Numbers, names and texts made by the game's code stay as they are. Where two rows read the same
in English but not in every language, the first is taken and the line is listed as "ambiguous":
run the script in all six languages (ctest -R 'script\\.NAME\\.') and correct the cell by hand.
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = ["KR", "JP", "TW", "EN", "FR", "SP"]
COMMANDS = ("tap text", "expect text-contains", "expect text", "expect no text-contains",
            "expect no text")
SLOT = re.compile(r"%(?:[-+0#]*\d*(?:\.\d+)?(?:hh|h|ll|l)?[sdiufFeEgG])")
GLOSS_CHARACTERS = 32


def load_rows():
    """Every row of every section: (section, row, {language: text})."""
    rows = []
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "xml", "*.xml"))):
        for section in ET.parse(path).getroot():
            for number, data in enumerate(section.findall("TextData")):
                texts = {}
                for lang in LANGS:
                    element = data.find(lang)
                    if element is not None and element.text and element.text.strip():
                        texts[lang] = element.text
                if "EN" in texts:
                    rows.append((section.tag, number, texts))
    return rows


def gloss(english):
    first = english.split("\n")[0].replace("%", "%")
    if len(first) > GLOSS_CHARACTERS:
        cut = first.rfind(" ", 0, GLOSS_CHARACTERS)
        first = first[:cut if cut > 0 else GLOSS_CHARACTERS]
    return first.strip().replace("{", "").replace("}", "").replace("|", "")


class Cells:
    def __init__(self):
        self.rows = load_rows()
        self.exact = {}
        for row in self.rows:
            self.exact.setdefault(row[2]["EN"], []).append(row)
        self.patterns = []
        for row in self.rows:
            english = row[2]["EN"]
            parts = SLOT.split(english)
            # A row that is little more than its slots ("%s...") would match anything.
            # Two slots side by side ("%s%d") cannot be told apart in a text.
            if len(parts) > 1 and any(c.isalpha() for c in "".join(parts)) and all(parts[1:-1]):
                pattern = "(.+?)".join(re.escape(p) for p in parts)
                self.patterns.append((re.compile("^" + pattern + "$", re.S), row))

    @staticmethod
    def written(row, arguments=()):
        section, number, texts = row
        cell = "{%s %d: %s" % (section, number, gloss(texts["EN"]))
        for argument in arguments:
            cell += " | " + argument
        return cell + "}"

    def ambiguous(self, candidates):
        first = candidates[0][2]
        return any(c[2] != first for c in candidates[1:])

    def whole(self, text, notes):
        """The cell form of a whole text, or None."""
        candidates = self.exact.get(text)
        if candidates:
            if self.ambiguous(candidates):
                notes.append("ambiguous: " + ", ".join("%s %d" % (c[0], c[1]) for c in candidates))
            return self.written(candidates[0])
        for pattern, row in self.patterns:
            match = pattern.match(text)
            if not match:
                continue
            arguments = []
            for filling in match.groups():
                inner = self.exact.get(filling)
                arguments.append(self.written(inner[0]) if inner else filling)
            return self.written(row, arguments)
        return None

    def part(self, text):
        """The one row holding `text`, as a cell, or None."""
        holders = [row for row in self.rows if text in row[2]["EN"]]
        if len(holders) == 1 and not SLOT.search(holders[0][2]["EN"]):
            return self.written(holders[0])
        return None


def unescape(written):
    return written.replace("\\n", "\n").replace("\\\\", "\\")


def convert_line(line, cells, notes):
    stripped = line.strip()
    for command in COMMANDS:
        if not stripped.startswith(command + " "):
            continue
        written = stripped[len(command) + 1:].strip()
        if "{" in written:
            return line
        text = unescape(written)
        cell = cells.whole(text, notes)
        if cell is None and command.endswith("text-contains"):
            cell = cells.part(text)
        if cell is None:
            return line
        return command + " " + cell.replace("\n", "\\n") + "\n"
    return line


def main(arguments):
    check = "--check" in arguments
    files = [a for a in arguments if a != "--check"]
    if not files:
        print(__doc__.strip())
        return 2
    cells = Cells()
    for path in files:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        out = []
        for number, line in enumerate(lines, 1):
            notes = []
            converted = convert_line(line, cells, notes)
            if converted != line:
                print("%s:%d: %s  ->  %s" % (path, number, line.strip(), converted.strip()))
            for note in notes:
                print("%s:%d: %s" % (path, number, note))
            out.append(converted)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
