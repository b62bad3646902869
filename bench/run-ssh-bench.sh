#!/usr/bin/env bash
# Compares the SSH session with OpenSSH's ssh and sftp on a simulated Move,
# first over plain loopback, then with 1 ms added each way by a delaying relay.
#   bench/run-ssh-bench.sh BUILD_DIR      (as root)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sim="$here/../sim/simmove"
dir=$(mktemp -d /tmp/kfbench.XXXXXX)
rmdir "$dir"
"$sim" start --dir "$dir" >/dev/null
trap '"$sim" stop "$dir"' EXIT

key="$dir/bench_key"
ssh-keygen -q -t ed25519 -N '' -f "$key"
cat "$key.pub" >>"$dir/authorized_keys"

"$sim" run "$dir" -- "$build/bench/ssh_bench" 22 "Plain loopback" "$key"
"$sim" run "$dir" -- sh -c '
  "$1" 2222 22 1 & relay=$!
  trap "kill $relay" EXIT
  sleep 0.3
  "$2" 2222 "With 1 ms added each way (delaying relay)" "$3"' sh \
  "$build/bench/delay_relay" "$build/bench/ssh_bench" "$key"
