#!/bin/sh
# Makes the app's payload complete: compiles the interface into resources.rcc
# (Qt 6 rcc) and its translations into .qm files (Qt 6 lrelease), and copies
# in the files the app shares with the desktop program, the layout module and
# the reconnect service. The project's CMake build runs
# the same steps; run this by hand when working on the app alone.
#
#   ./build.sh            (RCC=/path/to/rcc, LRELEASE=/path/to/lrelease to choose the tools)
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
mkdir -p "$here/tools" "$here/resources"
cp "$project/tools/generate_qmap.py" "$here/tools/generate_qmap.py"
cp "$project/resources/bt-keyboard.sh" "$project/resources/remarkable-bt-keyboard.service" "$here/resources/"
"$rcc" --binary -o "$here/resources.rcc.new" "$here/qml/application.qrc"
mv -f "$here/resources.rcc.new" "$here/resources.rcc"
for ts in "$here"/translations/keyferry_app_*.ts; do
    "$lrelease" -silent "$ts" -qm "${ts%.ts}.qm"
done
echo "built $here/resources.rcc"
