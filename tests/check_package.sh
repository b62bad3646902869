#!/bin/sh
# Builds the Debian package, checks it with Debian's own validators, installs
# it on this machine, shows that the installed program finds its data in
# /usr/share/keyferry, and removes the package again.
#   check_package.sh BUILD_DIR          (as root)
# Exits 77 (skipped) where it must not touch the machine: not root, or a
# KeyFerry package is installed already.
set -eu
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

[ "$(id -u)" -eq 0 ] || { echo "needs root to install the package"; exit 77; }
if dpkg-query -W -f='${Status}' keyferry 2>/dev/null | grep -q 'install ok installed'; then
  echo "a keyferry package is installed on this machine already; leaving it alone"
  exit 77
fi

cmake --build "$build" --target package >/dev/null 2>&1 || cmake --build "$build" --target package
deb=$(ls "$build"/keyferry_*.deb)
echo "== $(basename "$deb")"

lintian --fail-on error "$deb"

work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  apt-get remove -y -q keyferry >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.txt" 2>&1 ||
  { cat "$work/apt.txt"; fail "the package does not install"; }
data=/usr/share/keyferry

desktop-file-validate /usr/share/applications/io.github.keyferry.KeyFerry.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.keyferry.KeyFerry.metainfo.xml >/dev/null ||
  fail "AppStream data does not validate"
for size in 16 32 48 64 128 256; do
  [ -f /usr/share/icons/hicolor/${size}x$size/apps/io.github.keyferry.KeyFerry.png ] || fail "no ${size}px icon"
done

# The payload the program sends to the tablet and its own images.
for f in images/keyferry-logo.png icon/icon.png resources/bt-keyboard.sh \
         resources/remarkable-bt-keyboard.service resources/keymaps/us.qmap resources/keymaps/he.qmap; do
  [ -f "$data/$f" ] || fail "not installed: $data/$f"
done
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
if [ -d "$source_dir/nativeapp" ]; then
  [ -d "$data/nativeapp" ] || fail "the companion app's files are not installed"
fi
if find "$build" -path '*nativeapp*' -name resources.rcc -not -path '*/_CPack_Packages/*' | grep -q .; then
  [ -f "$data/nativeapp/resources.rcc" ] || fail "the build made resources.rcc but the package lacks it"
fi

# The program itself, run as it is installed.
[ "$(/usr/bin/keyferry --version)" = "KeyFerry $(dpkg-query -W -f='${Version}' keyferry)" ] ||
  fail "keyferry --version does not name the package's version"

# The generator writes into the data folder it found beside itself.
cp "$data/resources/keymaps/de.qmap" "$work/de.qmap"
rm "$data/resources/keymaps/de.qmap"
/usr/bin/generate_qmap de >/dev/null
cmp -s "$data/resources/keymaps/de.qmap" "$work/de.qmap" || fail "generate_qmap did not write into $data"

# The window names, in its log, the data folder it uses.
mkdir "$work/home"
HOME="$work/home" QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus \
  /usr/bin/keyferry >"$work/out.txt" 2>&1 &
pid=$!
log="$work/home/.keyferry/keyferry.log"
for _ in $(seq 100); do
  grep -qs "data in" "$log" && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/out.txt"; fail "keyferry ended at start"; }
  sleep 0.1
done
grep -qs "data in" "$log" || fail "keyferry did not write its log"
grep -q "data in $data\$" "$log" || fail "keyferry did not use $data"
kill -0 "$pid" 2>/dev/null || fail "keyferry ended at start"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

apt-get remove -y -q keyferry >/dev/null
[ ! -e /usr/bin/keyferry ] || fail "apt-get remove left /usr/bin/keyferry"
echo "package builds, validates, installs, finds its data and removes cleanly"
