#!/bin/sh
# Runs a test program of the Windows build under Wine, in a Wine prefix of its
# own (private_prefix.sh):
#   wine_test.sh TEMPLATE_PREFIX KF_WINE PROGRAM.exe [ARGUMENT...]
#
# Tests that run side by side then share no registry, and so no credential
# store. It also matters for the simulated Move: Wine's sockets are made by
# the prefix's Wine server, so a test started inside the Move's network
# namespace must start a server of its own there.
set -u
. "$(dirname "$0")/private_prefix.sh"
template=$1 kfwine=$2
shift 2
prefix=$(private_prefix "$template")
cleanup() {
  WINEPREFIX="$prefix" wineserver --kill 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
# Without a console Qt sends its messages, and Qt Test its report, to the
# debugger; these go to the test's output instead.
export QT_FORCE_STDERR_LOGGING=1
WINEPREFIX="$prefix" "$kfwine" "$@"
status=$?
WINEPREFIX="$prefix" wineserver --wait
exit $status
