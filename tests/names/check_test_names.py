#!/usr/bin/env python3
"""Checks that the tests of a build folder have readable names that are the same on every run.

usage: check_test_names.py BUILD_DIR [CTEST]

- Each test program is asked for its list of cases twice (two processes, so two address layouts);
  the two lists must be identical.
- Each ctest test of a test program must be named exactly as the case it runs: a name that carries
  the parameter's printed value ("GetParam() = 40-byte object <...>") changes with the addresses in
  it from run to run.
- Every case of a parameterised suite must have a name of its own rather than its index.
"""
import json
import re
import subprocess
import sys


def listed_cases(program):
    listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    names, suite = [], None
    for line in listing.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            names.append(suite + line.split("#")[0].strip())
    return names


def main(build_dir, ctest="ctest"):
    shown = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"],
                           capture_output=True, text=True, check=True).stdout
    problems, programs = [], {}
    for test in json.loads(shown)["tests"]:
        command = test.get("command") or []
        at = next((i for i, a in enumerate(command) if a.startswith("--gtest_filter=")), None)
        if at is None or at == 0:
            continue
        case = command[at][len("--gtest_filter="):]
        program = command[at - 1]
        programs.setdefault(program, 0)
        programs[program] += 1
        # A test that runs its program through a wrapper (xvfb-run) is named by hand, for a group
        # of cases; the cases keep their own names in the program's listing, checked below.
        if command[0] != program:
            continue
        # ctest shows a disabled case without its DISABLED_ mark.
        if test["name"] != re.sub(r"(^|[./])DISABLED_", r"\1", case):
            problems.append(f"the test of {case} is named {test['name'][:120]!r}")
    for program in sorted(programs):
        first, second = listed_cases(program), listed_cases(program)
        if first != second:
            changed = [a for a, b in zip(first, second) if a != b][:3]
            problems.append(f"{program}: the names change between two runs, e.g. {changed}")
        for suite in sorted({re.sub(r"/[0-9]+$", "", n) for n in first if re.search(r"/[0-9]+$", n)}):
            problems.append(f"{suite}/N: the cases are numbered, not named "
                            "(give INSTANTIATE_TEST_SUITE_P a name generator: tests/support/CaseName.h)")
    for problem in problems[:40]:
        print(problem)
    if len(problems) > 40:
        print(f"... and {len(problems) - 40} more")
    print(f"test names: {sum(programs.values())} tests of {len(programs)} programs, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
