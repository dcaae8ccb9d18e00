#!/bin/sh
# The whole extreme-values sweep: every key group the game reads, alone, at each extreme value, on
# a fresh game and in the middle of one, played under the sanitizers (CI plays every key at once).
# Builds the asan preset first; runs JOBS shards side by side (default 6). Exit status 0: no report.
set -e
cd "$(dirname "$0")/.."
jobs="${JOBS:-6}"
cmake --preset asan -G Ninja >/dev/null
cmake --build build/asan -j"$jobs" --target stored_tests
cd tests
logs="$(mktemp -d)"
i=0
pids=""
while [ "$i" -lt "$jobs" ]; do
    ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SWEEP_SHARD="$i/$jobs" \
        ../build/asan/tests/stored_tests --gtest_also_run_disabled_tests \
        --gtest_filter='*EachKeyGroupAlone*' >"$logs/shard-$i.log" 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
if [ "$failed" -ne 0 ]; then
    grep -h -A20 -E "runtime error|ERROR: AddressSanitizer|Failure" "$logs"/shard-*.log | head -80
    echo "extreme-values: a shard failed; logs in $logs" >&2
    exit 1
fi
echo "extreme-values: every key group played clean ($jobs shards)"
rm -rf "$logs"
