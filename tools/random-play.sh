#!/bin/sh
# A long run of random play (tests/randomplay): SEEDS seeds (default 1000) from each game start,
# from seed FIRST on (default 1001, past the seeds CI plays), in JOBS processes side by side
# (default 6), on the default build or, with PRESET=asan, under the sanitizers. The script of every
# failing seed is kept in OUT (default build/PRESET/random-play), each replayable with
#
#     build/default/tarnwick --headless --script FILE
#
# or with the same checks and a trace of where the game stands after each line:
#
#     tools/random-play.sh --replay FILE
#
# COMMITS=1 also lists the frames that committed the store more than once, with their keys.
# Exit status 0: every seed held.
set -e
cd "$(dirname "$0")/.."
preset="${PRESET:-default}"
jobs="${JOBS:-6}"
seeds="${SEEDS:-1000}"
first="${FIRST:-1001}"
out="${OUT:-$PWD/build/$preset/random-play}"
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build "build/$preset" -j"$jobs" --target randomplay_tests >/dev/null
binary="$PWD/build/$preset/tests/randomplay_tests"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd tests

if [ "$1" = "--replay" ]; then
    RANDOM_PLAY_TRACE=1 RANDOM_PLAY_SCRIPT="$(realpath "$2")" "$binary" --gtest_also_run_disabled_tests \
        --gtest_filter='*ReplayTheScriptFromTheEnvironment*'
    exit $?
fi

mkdir -p "$out"
logs="$(mktemp -d)"
started=$(date +%s)
# Each job plays a slice of the seeds of every start.
per=$(( (seeds + jobs - 1) / jobs ))
i=0
pids=""
while [ "$i" -lt "$jobs" ]; do
    RANDOM_PLAY_OUT="$out" RANDOM_PLAY_FIRST=$((first + i * per)) RANDOM_PLAY_COUNT="$per" \
    RANDOM_PLAY_COMMITS="${COMMITS:-}" \
        "$binary" --gtest_also_run_disabled_tests --gtest_filter='*SeedsFromTheEnvironment*' \
        >"$logs/job-$i.log" 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done
failed=0
for pid in $pids; do wait "$pid" || failed=1; done
seconds=$(( $(date +%s) - started ))
played=$(grep -h -c "^random play: seed" "$logs"/job-*.log | awk '{n += $1} END {print n}')
grep -h "^seed [0-9]* from" "$logs"/job-*.log || true
# A crash, a sanitizer report or a hang ends a job: its last seed is the one that did it.
for log in "$logs"/job-*.log; do
    if grep -q -E "ERROR: AddressSanitizer|runtime error|hung for|Segmentation|Aborted" "$log"; then
        grep -h "^random play: seed" "$log" | tail -1
        grep -h -A12 -E "ERROR: AddressSanitizer|runtime error|hung for" "$log" | head -40
    fi
done
if [ -n "${COMMITS:-}" ]; then
    grep -h "^several commits" "$logs"/job-*.log | sort | uniq -c | sort -rn | head -60
fi
echo "random-play: $played seeds ($seeds from each start) in $seconds s on $jobs jobs ($preset); failing scripts in $out"
rm -rf "$logs"
exit "$failed"
