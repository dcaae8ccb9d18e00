#!/usr/bin/env bash
# Installs everything on a fresh Debian machine, builds, and runs every test (one process each):
# the default build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the text loader's fuzz target for a minute. It prints a summary and the failures; every
# step's whole output is kept in build/logs/. Exits non-zero on any failure.
#   tools/test.sh [CTEST ARGUMENTS]  for example -R script. (a subset)
#   TARNWICK_SANITIZE=0      skips the sanitizer pass
#   TARNWICK_FUZZ_SECONDS=N  fuzzes for N seconds (0 skips the fuzz run)
#   JOBS=N                   builds and tests N at a time (default: every core)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/install-deps.sh" all
jobs="${JOBS:-$(nproc)}"
failed=0

# Runs one preset's tests; its whole output goes to build/logs/test-PRESET.txt, and what is
# printed is each failure (its first lines) and the count.
run_tests() {
  local preset="$1" log="build/logs/test-$1.txt"
  shift
  local status=0
  (cd "$root" && ctest --preset "$preset" -j "$jobs" --no-tests=error "$@") >"$root/$log" 2>&1 || status=$?
  awk -v logfile="$log" '
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { inside = 0 }
    /^ *Start +[0-9]+: / || /tests passed, / { inside = 0 }
    /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: .*(\*\*\*|Not Run)/ && !/\(Disabled\)/ {
      inside = 1; shown = 0; line = $0; gsub(/ \.+/, " ", line); print ""; print line; next
    }
    inside && shown < 40 { print "    " $0; shown++; if (shown == 40) print "    ... (the rest in " logfile ")" }
  ' "$root/$log"
  local summary passed total
  summary="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$root/$log" || true)"
  if [ -n "$summary" ]; then
    total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")"
    local fails
    fails="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")"
    passed=$((total - fails))
    echo "$summary"
    echo "$preset: $passed passed, $fails failed"
  else
    tail -n 20 "$root/$log"
  fi
  echo "  (whole output in $log)"
  [ "$status" -eq 0 ] || failed=1
}

bash "$root/tools/build.sh" default
run_tests default "$@"

if [ "${TARNWICK_SANITIZE:-1}" != "0" ]; then
  bash "$root/tools/build.sh" asan
  run_tests asan "$@"
fi

fuzz_seconds="${TARNWICK_FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" != "0" ]; then
  bash "$root/tools/fuzz.sh" "$fuzz_seconds" || failed=1
fi
exit "$failed"
