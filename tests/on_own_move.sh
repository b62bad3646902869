#!/bin/sh
# Runs a command against a simulated Move of its own: starts one, runs the
# command inside its network namespace with its settings in the environment
# (SIMMOVE_HOST, SIMMOVE_ROOT, ...), and stops it again, whatever the command
# did. Tests run through this one by one or side by side (ctest -j).
#   on_own_move.sh COMMAND [ARGUMENT...]          (as root)
set -u
simmove=$(cd "$(dirname "$0")/../sim" && pwd)/simmove
dir=$(mktemp -d /tmp/kfmove.XXXXXX)
trap '"$simmove" stop "$dir" >/dev/null 2>&1 || rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT
"$simmove" start --dir "$dir" >/dev/null || exit 1
"$simmove" run "$dir" -- "$@"
