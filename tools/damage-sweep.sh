#!/bin/sh
# The whole damage sweep (tests/saves/DamageSweep.h): a small and a large save cut short at every
# page boundary and at 8 places inside each page, 24 changed bytes in every page and 6 in every
# header field; each damaged copy opened by the store and loaded by the game, against what SQLite
# itself can still read of it. CI plays a smaller sample of the same (DamageSweep.SmallSave and
# DamageSweep.LargeSave).
#   SWEEP_SEED=N    another sample (default 29)
#   SWEEP_KEEP=DIR  keeps the damaged file of every case that breaks a promise in DIR
# Prints one line of figures per save; exit status 0 when every promise held.
set -e
cd "$(dirname "$0")/.."
cmake --preset default -G Ninja >/dev/null
cmake --build build/default -j"${JOBS:-4}" --target saves_tests
cd tests
out="$(mktemp)"
status=0
../build/default/tests/saves_tests --gtest_also_run_disabled_tests --gtest_filter='DamageSweep.DISABLED_Full*' \
    >"$out" 2>&1 || status=$?
grep -E 'save \(|^(small|large), ' "$out" | head -60
rm -f "$out"
exit "$status"
