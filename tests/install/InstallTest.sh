#!/bin/bash
# InstallTest.sh BUILD SOURCE SHARE: installs BUILD into a fresh prefix and checks that the game there is whole,
# knows nothing of the folders it was built in, and starts from any working folder.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
share=$(realpath "$3")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failed=0

fail() {
  echo "$*" >&2
  failed=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in halcyon halcyon-desktop; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is missing"
done

# Every file of the build's read-only folder, links followed, but neither its ledger nor the launcher's icons.
diff -rq -x .art.json -x Launcher "$share" "$prefix/share/halcyon" >&2 || fail "share/halcyon differs from the build's"

entry=$prefix/share/applications/halcyon.desktop
desktop-file-validate "$entry" >&2 || fail "$entry is not a valid desktop entry"
for program in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry"); do
  [[ -x $prefix/bin/$program ]] || fail "The desktop entry starts $program, which is not installed"
done
icon=$(sed -n 's/^Icon=//p' "$entry")
icons=("$prefix"/share/icons/hicolor/*/apps/"$icon".png)
[[ -f ${icons[0]} && -f $prefix/share/icons/hicolor/48x48/apps/$icon.png ]] || fail "No icon $icon at 48x48"
for png in "${icons[@]}"; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  drawn=$(identify -format '%wx%h' "$png")
  [[ $drawn == "$folder" ]] || fail "$png is $drawn"
done
rsvg-convert "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" >/dev/null || fail "No scalable icon $icon"

for notice in NOTICE OFL-1.1.txt; do
  [[ -s $prefix/share/doc/halcyon/$notice ]] || fail "share/doc/halcyon/$notice is missing"
done

links=$(find "$prefix" -type l)
[[ -z $links ]] || fail "Links in the installed tree: $links"
for program in "$prefix"/bin/*; do
  ! readelf -d "$program" | grep -E 'R(UN)?PATH' >&2 || fail "$program has a library path of its own"
  # Debug information names the sources wherever they are built; what the program reads may not.
  objcopy --strip-debug "$program" "$work/stripped"
  ! grep -qF -e "$source" -e "$build" "$work/stripped" || fail "$program names the build's folders"
done
! grep -rlF -e "$source" -e "$build" "$prefix/share" >&2 || fail "Installed files name the build's folders"

# The installed programs reach their menus from an empty working folder, with none of the build's folders at hand.
elsewhere=$work/elsewhere
mkdir "$elsewhere"
for program in halcyon halcyon-desktop; do
  log=$work/$program.log
  : >"$log"
  (cd "$elsewhere" && exec env HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    SDL_AUDIODRIVER=dummy "$prefix/bin/$program" >"$log" 2>&1) &
  game=$!
  until grep -qx 'Start menu' "$log" || ! kill -0 $game 2>/dev/null; do sleep 0.1; done
  if kill $game 2>/dev/null; then
    wait $game || true
  else
    fail "The installed $program ended before its menu"
  fi
  ! grep -E '^(error|warning): ' "$log" >&2 || fail "The installed $program logged the above"
done

((failed == 0)) && echo "The installed game is whole."
exit $failed
