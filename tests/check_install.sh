#!/bin/sh
# After "cmake --install", the program finds its data beside itself, not in
# the source tree:   check_install.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
data="$prefix/share/keyferry"
for f in images/keyferry-logo.png icon/icon.ico resources/bt-keyboard.sh resources/remarkable-bt-keyboard.service; do
  [ -f "$data/$f" ] || { echo "not installed: $f"; exit 1; }
done
before=$(ls "$source/resources")
"$prefix/bin/generate_qmap" de >/dev/null
[ -f "$data/resources/keymaps/de.qmap" ] || { echo "the installed program did not write into its own data"; exit 1; }
[ "$(ls "$source/resources")" = "$before" ] || { echo "the installed program wrote into the source tree"; exit 1; }
echo "installed program uses $data"
