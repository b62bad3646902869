#!/usr/bin/env bash
# The window's responsiveness, start-up time and memory, in a real X server
# (Xvfb), next to a minimal Qt Widgets program, with a real Secret Service on
# a session bus as a desktop has. As root:
#   bench/run-window-bench.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sim="$here/../sim/simmove"
bench="$build/bench/window_bench"
home=$(mktemp -d)
dir=$(mktemp -d /tmp/kfwbench.XXXXXX)
rmdir "$dir"
trap '"$sim" stop "$dir" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home"

keyring="$here/../tests/with-keyring.sh"
"$keyring" xvfb-run -a -s "-screen 0 1280x1080x24" "$bench" startup 2>/dev/null
echo

"$sim" start --dir "$dir" >/dev/null
password=$(sed -n 's/^SIMMOVE_PASSWORD=//p' "$dir/env")
"$sim" run "$dir" -- "$keyring" xvfb-run -a -s "-screen 0 1280x1080x24" "$bench" stalls 127.0.0.1 "$password" 2>/dev/null
