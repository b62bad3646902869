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
wineserver --wait
test -f "$prefix/system.reg"
