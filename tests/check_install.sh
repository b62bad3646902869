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

# A program outside its build tree never takes the build machine's source
# tree for its data: on another machine another user may have made that path.
outside=$(mktemp -d)
trap 'rm -rf "$prefix" "$outside"' EXIT
mkdir -p "$outside/bin"
cp "$build/tools/generate_qmap" "$outside/bin/"
touch "$outside/before"
"$outside/bin/generate_qmap" de >/dev/null 2>&1 || true
[ -z "$(find "$source/resources" -newer "$outside/before")" ] ||
  { echo "a program outside its build tree wrote into the source tree"; exit 1; }
echo "installed program uses $data"
