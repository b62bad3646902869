#!/bin/sh
# Runs a test program of the Windows build under Wine, in a Wine prefix of its
# own, copied from the one make_wine_prefix.sh made:
#   wine_test.sh TEMPLATE_PREFIX KF_WINE PROGRAM.exe [ARGUMENT...]
#
# Tests that run side by side then share no registry, and so no credential
# store. It also matters for the simulated Move: Wine's sockets are made by
# the prefix's Wine server, so a test started inside the Move's network
# namespace must start a server of its own there.
set -u
template=$1 kfwine=$2
shift 2
prefix=$(mktemp -d /tmp/kfwine.XXXXXX)
cleanup() {
  WINEPREFIX="$prefix" wineserver --kill 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
# Windows' own files are only read: linked, not copied (the copy is 700 MB).
# The registry and the user's profile are copied, since the test changes them.
cp -al "$template/." "$prefix/"
rm -rf "$prefix/drive_c/users"
cp -a "$template/drive_c/users" "$prefix/drive_c/users"
for reg in "$template"/*.reg; do
  cp --remove-destination "$reg" "$prefix/"
done
# Without a console Qt sends its messages, and Qt Test its report, to the
# debugger; these go to the test's output instead.
export QT_FORCE_STDERR_LOGGING=1
WINEPREFIX="$prefix" "$kfwine" "$@"
status=$?
WINEPREFIX="$prefix" wineserver --wait
exit $status
