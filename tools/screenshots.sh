#!/usr/bin/env bash
# Screenshots of KeyFerry's window in a real X server (Xvfb): the picture of
# two keyboard languages, the window not connected, and connected to a
# simulated Move, in English and in German (window-de.png). Run as root after
# building:
#   tools/screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
# Given the Windows build (build-win), the window is the Windows program's,
# connected, under Wine with Windows' own window platform: windows-connected.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
out=$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)
home=$(mktemp -d)
dir=$(mktemp -d /tmp/kfshot.XXXXXX)
rmdir "$dir"
trap 'sim/simmove stop "$dir" 2>/dev/null || true; rm -rf "$home"' EXIT

xvfb=(xvfb-run -a -s "-screen 0 1280x1080x24")
# No session bus, as in the window's tests: one started for the occasion
# would wait on a keyring that nobody unlocks.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus
# The window follows the locale: English unless a shot asks for another.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
sim/simmove start --dir "$dir" >/dev/null
password=$(sed -n 's/^SIMMOVE_PASSWORD=//p' "$dir/env")

if [ -f "$build/tools/screenshot.exe" ]; then
  template=$build/wine-template
  [ -f "$template/system.reg" ] || tests/windows/make_wine_prefix.sh "$template"
  sim/simmove run "$dir" -- env QT_QPA_PLATFORM=windows "${xvfb[@]}" \
    tests/windows/wine_test.sh "$template" "$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:FILEPATH=//p' \
    "$build/CMakeCache.txt")" "$build/tools/screenshot.exe" "$out/windows-connected.png" 127.0.0.1 "$password"
  echo "Screenshot in $out"
  exit 0
fi

for layout in de fr_ca; do
  HOME="$home" "${xvfb[@]}" "$build/tools/screenshot" --layout "$layout" "$out/layout-$layout.png"
done
HOME="$home" "${xvfb[@]}" "$build/tools/screenshot" "$out/not-connected.png"
sim/simmove run "$dir" -- env HOME="$home" "${xvfb[@]}" \
  "$build/tools/screenshot" "$out/connected.png" 127.0.0.1 "$password"
sim/simmove run "$dir" -- env HOME="$home" LANGUAGE=de LANG=de_DE.UTF-8 "${xvfb[@]}" \
  "$build/tools/screenshot" "$out/window-de.png" 127.0.0.1 "$password"
echo "Screenshots in $out"
