#!/usr/bin/env bash
# Pairing's reaction times on a simulated Move, in a real X server. As root:
#   bench/run-pairing-bench.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sim="$here/../sim/simmove"
home=$(mktemp -d)
dir=$(mktemp -d /tmp/kfpbench.XXXXXX)
rmdir "$dir"
trap '"$sim" stop "$dir" 2>/dev/null || true; rm -rf "$home"' EXIT
"$sim" start --dir "$dir" >/dev/null
# No session bus: the credential store is not what is measured, and an
# autolaunched one would wait on a keyring that nobody can unlock here.
HOME="$home" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$sim" run "$dir" -- xvfb-run -a -s "-screen 0 1280x1080x24" "$build/bench/pairing_bench" 2>/dev/null
