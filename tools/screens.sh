#!/usr/bin/env bash
# Refreshes every picture the README shows: builds the default preset with its tests, plays every
# script in tests/scripts/ (the script tests, in English) and the title of first-run.txt in each
# language, runs the tests that take pictures, then copies each picture the README names
# (docs/screens/NAME.png, docs/texts-sample.png) from where it was written. Fails, naming it, when
# nothing writes a picture the README shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/build.sh default
build="$root/build/default"
out="$build/screens"
rm -rf "$out"
mkdir -p "$out/tests" build/logs
log=build/logs/screens.txt
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# The scripts write into build/default/script-output/NAME/; the picture tests into $out/tests (the
# ones that read a folder from the environment), build/default/tests/screenshots/ and
# build/default/art-screens/.
if ! POPUP_SCREENS_DIR="$out/tests" TARNWICK_SHOT_DIR="$out/tests" \
     ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --no-tests=error \
       -R '^script\.|PopupPictures|HubScreens|HuntScreens|BoutScreens|ArtScenes|SampleTexts' >"$log" 2>&1; then
  grep -E '\*\*\*|Not Run' "$log" >&2 || tail -n 20 "$log" >&2
  echo "screens: a script or picture test failed (whole output in $log)" >&2
  exit 1
fi
for lang in ko ja zh en fr es; do
  mkdir -p "$out/$lang"
  (cd "$out/$lang" && "$build/tarnwick" --headless --script "$root/tests/scripts/first-run.txt" --lang "$lang" \
     --seed 1 --tz UTC >/dev/null 2>>"$root/$log") || { echo "screens: first-run.txt ($lang) failed (see $log)" >&2; exit 1; }
done

copied=0 missing=0
for picture in $(grep -o 'docs/[A-Za-z0-9_./-]*\.png' README.md | sort -u); do
  name="$(basename "$picture")"
  case "$name" in
    title-*.png) lang="${name#title-}"; source="$out/${lang%.png}/title.png" ;;
    art-*.png) source="$build/art-screens/${name#art-}" ;;
    *) source="$(find "$out/tests" "$build/tests/screenshots" "$build/script-output" -name "$name" -print -quit 2>/dev/null)" ;;
  esac
  if [ -n "$source" ] && [ -f "$source" ]; then
    mkdir -p "$(dirname "$picture")"
    cp "$source" "$picture"
    copied=$((copied + 1))
  else
    echo "screens: no script or test writes $name (for $picture)" >&2
    missing=$((missing + 1))
  fi
done
echo "screens: $copied pictures copied into docs/ (every script's output in build/default/script-output/)"
[ "$missing" -eq 0 ]
