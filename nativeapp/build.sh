#!/bin/sh
# Assembles the app's payload in a folder of its own: the app's files, its
# interface compiled into resources.rcc (Qt 6 rcc) and its translations into
# .qm files (Qt 6 lrelease), and the files the app shares with the desktop
# program, the layout module and the reconnect service. The project's CMake
# build does the same in its build folder; run this by hand when working on
# the app alone.
#
#   ./build.sh [OUT]      (default ../build/share/keyferry/nativeapp;
#                          RCC=/path/to/rcc, LRELEASE=/path/to/lrelease to choose the tools)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
project=$(dirname "$here")

find_rcc() {
    for candidate in "${RCC:-}" /usr/lib/qt6/libexec/rcc "$(qtpaths6 --query QT_HOST_LIBEXECS 2>/dev/null)/rcc" \
        "$(command -v rcc 2>/dev/null || true)"; do
        [ -n "$candidate" ] && [ -x "$candidate" ] || continue
        case "$("$candidate" --version 2>/dev/null)" in
            "rcc 6."*) echo "$candidate"; return 0 ;;
        esac
    done
    echo "build.sh: no Qt 6 rcc found (install qt6-base-dev-tools, or set RCC)" >&2
    return 1
}

find_lrelease() {
    for candidate in "${LRELEASE:-}" /usr/lib/qt6/bin/lrelease "$(qtpaths6 --query QT_HOST_BINS 2>/dev/null)/lrelease" \
        "$(command -v lrelease 2>/dev/null || true)"; do
        [ -n "$candidate" ] && [ -x "$candidate" ] || continue
        case "$("$candidate" -version 2>/dev/null)" in
            *" 6."*) echo "$candidate"; return 0 ;;
        esac
    done
    echo "build.sh: no Qt 6 lrelease found (install qt6-l10n-tools, or set LRELEASE)" >&2
    return 1
}

rcc=$(find_rcc)
lrelease=$(find_lrelease)
out=${1:-$project/build/share/keyferry/nativeapp}
mkdir -p "$out/backend" "$out/tools" "$out/resources" "$out/qml/components" "$out/translations"
cp "$here/manifest.json" "$out/"
cp -p "$here/backend/entry" "$here"/backend/*.py "$out/backend/"
cp "$here"/qml/*.qml "$here/qml/application.qrc" "$out/qml/"
cp "$here"/qml/components/*.qml "$here/qml/components/qmldir" "$out/qml/components/"
cp "$here/tools/__init__.py" "$project/tools/generate_qmap.py" "$out/tools/"
cp "$project/resources/bt-keyboard.sh" "$project/resources/remarkable-bt-keyboard.service" "$out/resources/"
"$rcc" --binary -o "$out/resources.rcc.new" "$here/qml/application.qrc"
mv -f "$out/resources.rcc.new" "$out/resources.rcc"
for ts in "$here"/translations/keyferry_app_*.ts; do
    name=$(basename "$ts" .ts)
    "$lrelease" -silent "$ts" -qm "$out/translations/$name.qm"
done
echo "built $out"
