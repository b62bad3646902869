#!/bin/sh
# Builds the Windows installer (CPack's NSIS generator, Debian's makensis) and
# tries it under Wine as a user would: installs it silently, asks the
# installed program its version in a console and through a pipe, starts its
# window and hands it an address from a second start, then uninstalls it and
# checks that nothing is left.
#   check_installer.sh BUILD_DIR TEMPLATE_PREFIX
# Plain Wine, without the Windows SDK on its DLL path: the installed program
# must bring everything it loads.
set -eu
build=$(cd "$1" && pwd)
template=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/private_prefix.sh"
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
export WINEPREFIX
WINEPREFIX=$(private_prefix "$template")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
cleanup() {
  wineserver --kill 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT

cmake --build "$build" --target package >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "no installer"; }
installer=$(ls "$build"/keyferry-*-win64.exe)
version=${installer##*/keyferry-}
version=${version%-win64.exe}
echo "== $(basename "$installer") ($(du -h "$installer" | cut -f1))"

c="$WINEPREFIX/drive_c"
dir="$c/Program Files/KeyFerry"
menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/KeyFerry"
program='C:\Program Files\KeyFerry\bin\keyferry.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KeyFerry'

wine "$installer" /S
wineserver --wait
for f in bin/keyferry.exe bin/generate_qmap.exe bin/platforms/qwindows.dll bin/imageformats/qico.dll \
         share/keyferry/icon/icon.ico share/keyferry/images/keyferry-logo.png \
         share/keyferry/resources/bt-keyboard.sh share/keyferry/resources/keymaps/us.qmap \
         share/keyferry/nativeapp/resources.rcc Uninstall.exe; do
  [ -f "$dir/$f" ] || fail "not installed: $f"
done
[ -f "$menu/KeyFerry.lnk" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" >/dev/null || fail "not among the installed programs"
echo "installed in C:\\Program Files\\KeyFerry, with a Start-menu entry"

# Through a pipe, and typed in a console (cmd in a terminal: Wine's console
# draws spaces as cursor moves).
answer=$(wine "$program" --version | tr -d '\r')
[ "$answer" = "KeyFerry $version" ] || fail "--version through a pipe said: $answer"
script -qec "wine cmd /c \"$program\" --version" /dev/null </dev/null >"$work/console.txt"
sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$work/console.txt" | tr -d ' \r' | grep -q "KeyFerry$version" ||
  fail "--version typed in a console: $(cat -v "$work/console.txt")"
echo "--version answers through a pipe and in the console it was typed in"

# The window on Windows' own platform (in Xvfb), its data found beside it; a
# second start hands it an address and ends.
profile="$c/users/$(id -un)/.keyferry"
cat >"$work/window.sh" <<WINDOW
wine '$program' >'$work/first.txt' 2>&1 &
for _ in \$(seq 120); do [ -s '$profile/instance' ] && break; sleep 0.5; done
[ -s '$profile/instance' ] || exit 3
timeout 60 wine '$program' --host 10.11.99.1 || exit 4
WINDOW
status=0
timeout 180 xvfb-run -a -s "-screen 0 1024x768x24" sh "$work/window.sh" || status=$?
wineserver --kill 2>/dev/null || true
[ "$status" -ne 3 ] || fail "the window did not come up: $(cat "$work/first.txt")"
[ "$status" -eq 0 ] || fail "a second start did not reach the first ($status)"
grep -qF 'data in C:\Program Files\KeyFerry\share\keyferry' "$profile/keyferry.log" ||
  fail "the installed program did not find its data: $(cat "$profile/keyferry.log")"
echo "the installed window started, found its data and took a second start's address"

wine "$dir/Uninstall.exe" /S
wineserver --wait
[ ! -e "$dir" ] || fail "left in Program Files: $(find "$dir")"
[ ! -e "$menu" ] || fail "left in the Start menu: $(ls "$menu")"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "still among the installed programs"
! wine reg query 'HKLM\Software\KeyFerry developers' >/dev/null 2>&1 || fail "registry keys left"
echo "uninstalled: nothing left"
