#!/usr/bin/env bash
# Plays every script in tests/scripts/ headless in all six languages and copies the screenshots the
# README shows into docs/screens/: a picture named there (docs/screens/NAME.png) is taken from the
# script that writes NAME.png in English; title-LANG.png is the title of tests/scripts/first-run.txt
# in each language; dialogue-box-six-languages.png lays the first dialogue of
# tests/scripts/new-game-opening.txt in the six languages side by side.
#   BUILD=DIR   the build folder holding tarnwick (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build/default}"
cmake --build "$build" --target tarnwick screen_check >/dev/null
game="$PWD/$build/tarnwick"
out="$PWD/$build/screens"
languages="ko ja zh en fr es"
rm -rf "$out"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

play() {  # play SCRIPT LANG FOLDER
  mkdir -p "$3"
  (cd "$3" && "$game" --headless --script "$1" --assets "$OLDPWD/assets" --lang "$2" --seed 1 --tz UTC \
    >/dev/null 2>"$3/log.txt") || { echo "screens: $1 ($2) failed:" >&2; tail -n 3 "$3/log.txt" >&2; exit 1; }
}

for lang in $languages; do
  for script in tests/scripts/*.txt; do
    play "$PWD/$script" "$lang" "$out/$lang/$(basename "$script" .txt)"
  done
done

mkdir -p docs/screens
copied=0
for name in $(grep -o 'docs/screens/[A-Za-z0-9_.-]*\.png' README.md | sed 's#docs/screens/##' | sort -u); do
  case "$name" in
    title-*.png) lang="${name#title-}"; source="$out/${lang%.png}/first-run/title.png" ;;
    *-six-languages.png) continue ;;
    *) source="$(find "$out/en" -name "$name" -print -quit)" ;;
  esac
  if [ -n "$source" ] && [ -f "$source" ]; then
    cp "$source" "docs/screens/$name"
    copied=$((copied + 1))
  else
    echo "screens: no script writes $name" >&2
  fi
done
shots=()
for lang in $languages; do shots+=("$out/$lang/new-game-opening/dialogue-box.png"); done
"$PWD/$build/tests/screen_check" montage docs/screens/dialogue-box-six-languages.png "${shots[@]}"
echo "screens: $copied pictures copied to docs/screens/ and the montage made (every script's output in $out)"
