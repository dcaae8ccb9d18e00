#!/usr/bin/env bash
# Refreshes every picture the README shows: builds the default preset with its tests, plays every
# script in tests/scripts/ in all six languages (the script tests), runs the tests that take
# pictures, then copies each picture the README names (docs/screens/NAME.png, docs/texts-sample.png)
# from where it was written: a script's English shot, a picture test's output, the art scenes as
# art-NAME.png, title-LANG.png from first-run.txt in each language. The first dialogue of
# new-game-opening.txt and the stage popup of hunt-stage-popup.txt are laid side by side in the six
# languages (NAME-six-languages.png). Fails, naming it, when nothing writes a picture the README
# shows.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/build.sh default
build="$root/build/default"
out="$build/screens"
shots="$build/script-output"
rm -rf "$out"
mkdir -p "$out/tests" build/logs
log=build/logs/screens.txt
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# The scripts write into build/default/script-output/LANG/NAME/; the picture tests into $out/tests
# (the ones that read a folder from the environment), build/default/tests/screenshots/ and
# build/default/art-screens/.
if ! POPUP_SCREENS_DIR="$out/tests" TARNWICK_SHOT_DIR="$out/tests" \
     ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --no-tests=error \
       -R '^script\.|PopupPictures|HubScreens|HuntScreens|BoutScreens|ArtScenes|SampleTexts' >"$log" 2>&1; then
  grep -E '\*\*\*|Not Run' "$log" >&2 || tail -n 20 "$log" >&2
  echo "screens: a script or picture test failed (whole output in $log)" >&2
  exit 1
fi

copied=0 missing=0
for picture in $(grep -o 'docs/[A-Za-z0-9_./-]*\.png' README.md | sort -u); do
  name="$(basename "$picture")"
  case "$name" in
    *-six-languages.png) continue ;;
    title-*.png) lang="${name#title-}"; source="$shots/${lang%.png}/first-run/title.png" ;;
    art-*.png) source="$build/art-screens/${name#art-}" ;;
    *) source="$(find "$out/tests" "$build/tests/screenshots" "$shots/en" -name "$name" -print -quit 2>/dev/null)" ;;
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

montage() {  # montage NAME SCRIPT SHOT: the shot in the six languages side by side
  local pictures=()
  for lang in ko ja zh en fr es; do pictures+=("$shots/$lang/$2/$3"); done
  "$build/tests/screen_check" montage "docs/screens/$1" "${pictures[@]}"
}
montage dialogue-box-six-languages.png new-game-opening dialogue-box.png
montage stage-popup-six-languages.png hunt-stage-popup stage-popup.png
echo "screens: $copied pictures copied into docs/ and the montages made (every script's output in $shots/)"
[ "$missing" -eq 0 ]
