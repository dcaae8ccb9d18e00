#!/usr/bin/env bash
# Plays every script in tests/scripts/ headless in all six languages, runs the tests that picture
# screens, and copies the screenshots the README shows into docs/screens/: a picture named there
# (docs/screens/NAME.png) is taken from the script that writes NAME.png in English, else from a
# test's pictures (the hub, map and bout screenshots beside the test programs, the popups, the art
# scenes as art-NAME.png; the texts sample goes to docs/); title-LANG.png is the title of
# tests/scripts/first-run.txt in each language; art-game-*.png are three script shots under the
# names the art section gives them; dialogue-box-six-languages.png and
# stage-popup-six-languages.png lay the first dialogue of tests/scripts/new-game-opening.txt and the
# stage popup of tests/scripts/hunt-stage-popup.txt in the six languages side by side.
#   BUILD=DIR   the build folder holding tarnwick (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build/default}"
cmake --build "$build" >/dev/null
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

# The tests that picture screens write beside their programs, or where these variables say.
pictures="$out/tests"
mkdir -p "$pictures"
POPUP_SCREENS_DIR="$pictures" TARNWICK_SHOT_DIR="$pictures" \
  ctest --test-dir "$build" -j4 -R 'ScreensTest|ArtScenes|PopupPicturesTest|SampleTexts|BoutFixture.Picture' >/dev/null ||
  { echo "screens: the tests that picture screens failed" >&2; exit 1; }
cp "$build"/tests/screenshots/*.png "$pictures"/
for scene in "$build"/art-screens/*.png; do cp "$scene" "$pictures/art-$(basename "$scene")"; done
cp "$out/en/smithy-day/smithy-activity-running.png" "$pictures/art-game-smithy.png"
cp "$out/en/popups-after-tutorial/popups-shop-buy.png" "$pictures/art-game-shop.png"
cp "$out/en/popups-after-tutorial/popups-bracket.png" "$pictures/art-game-bracket.png"
cp "$pictures/texts-sample.png" docs/texts-sample.png

mkdir -p docs/screens
copied=0
for name in $(grep -o 'docs/screens/[A-Za-z0-9_.-]*\.png' README.md | sed 's#docs/screens/##' | sort -u); do
  case "$name" in
    title-*.png) lang="${name#title-}"; source="$out/${lang%.png}/first-run/title.png" ;;
    *-six-languages.png) continue ;;
    *) source="$(find "$out/en" "$pictures" -name "$name" -print -quit)" ;;
  esac
  if [ -n "$source" ] && [ -f "$source" ]; then
    cp "$source" "docs/screens/$name"
    copied=$((copied + 1))
  else
    echo "screens: no script writes $name" >&2
  fi
done
montage() {  # montage NAME SCRIPT SHOT: the shot in the six languages side by side
  local shots=()
  for lang in $languages; do shots+=("$out/$lang/$2/$3"); done
  "$PWD/$build/tests/screen_check" montage "docs/screens/$1" "${shots[@]}"
}
montage dialogue-box-six-languages.png new-game-opening dialogue-box.png
montage stage-popup-six-languages.png hunt-stage-popup stage-popup.png
echo "screens: $copied pictures copied to docs/screens/ and the montages made (every script's output in $out)"
