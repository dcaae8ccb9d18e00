#!/usr/bin/env python3
"""Runs every command and example script of README.md as it is written, from the repository's root.

usage: python3 tools/check-readme.py [README]

- A code block whose first line (past # comments) starts with a script command (wait, tap, expect,
  preset, ...) is a game script: it is played headless, in English, in a folder of its own, and
  must end with exit status 0.
- Any other code block is a shell command, and so is inline code that starts with a command
  (bash, ctest, cmake, python3, cd, build/..., tools/...) and has arguments: it runs with bash and
  must end with exit status 0.
- Nothing run may leave in the tree a file that git does not know (nor ignores).
- Inline code that repeats a block's command is checked once, as that block.
- An HTML comment on the line before a block changes what is done with it:
    <!-- readme-check: skip (why) -->          not run: a usage line, a table of commands, C++
    <!-- readme-check: file PATH -->           the block is the file PATH word for word, and PATH
                                               is what is played
    <!-- readme-check: no display -->          run without a display: it must stop, naming --headless
    <!-- readme-check: run by .ci/run -->      CI's own command, not run again here
"""
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "default", "tarnwick")
SCRIPT_WORDS = {"wait", "tap", "drag", "key", "background", "foreground", "away", "type", "enter", "expect",
                "shot", "dump", "save", "preset", "preset-text"}
COMMAND_START = re.compile(r"^(?:[A-Z_][A-Z0-9_]*=\S*\s+)*(bash|ctest|cmake|python3|cd|build/\S*|tools/\S*|\./\S*)\s")
MARKER = re.compile(r"^<!--\s*readme-check:\s*(.*?)\s*-->$")
TIMEOUT = 1200


class Item:
    def __init__(self, line, text, kind, marker=None):
        self.line, self.text, self.kind, self.marker = line, text, kind, marker


def items_of(readme):
    """The README's code blocks and inline commands, with the marker before each block."""
    lines = open(readme, encoding="utf-8").read().split("\n")
    items, i, fence = [], 0, None
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            start, body = i, []
            i += 1
            while i < len(lines) and not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            items.append(block_item(lines, start, body))
            i += 1
            continue
        if line.startswith("    ") and line.strip() and (i == 0 or not lines[i - 1].strip()):
            start, body = i, []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                body.append(lines[i][4:])
                i += 1
            while body and not body[-1].strip():
                body.pop()
            items.append(block_item(lines, start, body))
            continue
        # Inline code can run over a line break: a paragraph is read whole.
        start, paragraph = i, []
        while i < len(lines) and lines[i].strip() and not lines[i].startswith("```") and \
                not (lines[i].startswith("    ") and not paragraph):
            paragraph.append(lines[i].strip())
            i += 1
        if not paragraph:
            i += 1
            continue
        for span in re.findall(r"`([^`]+)`", " ".join(paragraph)):
            if COMMAND_START.match(span + " ") and " " in span.strip() and "<" not in span:
                items.append(Item(start + 1, span.strip(), "shell"))
    # Inline code that repeats a block is that block: checked once, with the block's marker.
    markers = {it.text.strip(): it.marker for it in items if it.marker}
    unique, seen = [], set()
    for it in items:
        key = (it.kind, it.text.strip())
        if key in seen:
            continue
        seen.add(key)
        it.marker = it.marker or markers.get(it.text.strip())
        unique.append(it)
    return unique


def block_item(lines, start, body):
    before = start - 1
    while before >= 0 and not lines[before].strip():
        before -= 1
    found = MARKER.match(lines[before].strip()) if before >= 0 else None
    first = next((l for l in body if l.strip() and not l.startswith("#")), "")
    kind = "script" if first.split(" ")[0] in SCRIPT_WORDS else "shell"
    return Item(start + 1, "\n".join(body) + "\n", kind, found.group(1) if found else None)


def untracked():
    out = subprocess.run(["git", "status", "--porcelain", "--untracked-files=all"], cwd=ROOT,
                         capture_output=True, text=True).stdout
    return {l[3:] for l in out.splitlines() if l.startswith("??")}


def run(command, cwd, env):
    started = time.monotonic()
    try:
        done = subprocess.run(["bash", "-c", command], cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=TIMEOUT)
        status, output = done.returncode, done.stdout + done.stderr
    except subprocess.TimeoutExpired as e:
        status, output = None, f"still running after {TIMEOUT} s\n" + str(e.output or "")
    return status, output, time.monotonic() - started


def check(item):
    """None when the item holds as written, else what went wrong."""
    env = dict(os.environ)
    marker = item.marker or ""
    if item.kind == "script":
        script = item.text
        if marker.startswith("file "):
            path = marker[len("file "):]
            written = open(os.path.join(ROOT, path), encoding="utf-8").read()
            if written.rstrip("\n") != item.text.rstrip("\n"):
                return f"the block is not {path} as it stands"
            script = written
        with tempfile.TemporaryDirectory(prefix="readme-check-") as folder:
            path = os.path.join(folder, "example.txt")
            open(path, "w", encoding="utf-8").write(script)
            status, output, _ = run(f"'{GAME}' --headless --script example.txt --lang en", folder, env)
        return None if status == 0 else f"the script failed (exit {status}):\n{output}"
    if marker == "no display":
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            env.pop(name, None)
        status, output, _ = run(item.text, ROOT, env)
        if status == 0 or "--headless" not in output:
            return f"without a display it should stop naming --headless (exit {status}):\n{output}"
        return None
    status, output, _ = run(item.text, ROOT, env)
    if status == 0 and "No tests were found" in output:
        return f"it ran no test:\n{output}"
    return None if status == 0 else f"exit {status}:\n{output}"


def main(readme):
    items = items_of(readme)
    build = subprocess.run(["bash", os.path.join(ROOT, "tools", "build.sh"), "game"], capture_output=True, text=True)
    if build.returncode != 0:
        print(build.stdout + build.stderr)
        print("readme: the game does not build, nothing was checked")
        return 1
    before = untracked()
    ran = skipped = 0
    failures = []
    for item in items:
        first = item.text.strip().split("\n")[0][:70]
        if item.marker and (item.marker.startswith("skip") or item.marker == "run by .ci/run"):
            skipped += 1
            continue
        ran += 1
        started = time.monotonic()
        problem = check(item)
        left = sorted(untracked() - before)
        if left:
            problem = (problem + "\n" if problem else "") + "it left files git does not know: " + ", ".join(left[:10])
            before |= set(left)
        took = time.monotonic() - started
        if problem:
            failures.append(item)
            tail = "\n".join(problem.rstrip().split("\n")[-25:])
            print(f"readme: line {item.line}: {first}: FAILED ({took:.0f} s)\n{tail}")
        else:
            print(f"readme: line {item.line}: {first}: ok ({took:.0f} s)")
    print(f"readme: {ran} commands and examples ran as written, {len(failures)} failed, {skipped} not run here")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "README.md")))
