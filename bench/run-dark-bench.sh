#!/usr/bin/env bash
# How long each operation keeps the Move's screen dark, on a simulated Move. As root:
#   bench/run-dark-bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sim="$here/../sim/simmove"
dir=$(mktemp -d /tmp/kfdbench.XXXXXX)
rmdir "$dir"
trap '"$sim" stop "$dir" 2>/dev/null || true' EXIT
"$sim" start --dir "$dir" >/dev/null
"$sim" run "$dir" -- "$build/bench/dark_bench" "${2:-5}"
