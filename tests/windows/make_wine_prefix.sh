#!/bin/sh
# Makes the Wine prefix that every test of the Windows build copies
# (wine_test.sh): a fresh Windows user profile, registry and credential store.
#   make_wine_prefix.sh PREFIX
set -eu
prefix=$1
rm -rf "$prefix"
mkdir -p "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or a web view, and Wine would
# offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init
# Windows' own fonts, which Wine does not ship: without them its stand-in has
# metrics that leave text out of the window's entry fields. DejaVu Sans
# (fonts-dejavu-core) stands in for them; Helvetica is Arial on Windows.
for font in Arial Helvetica "Segoe UI" Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d "DejaVu Sans" /f >/dev/null
done
wineserver --wait
test -f "$prefix/system.reg"
