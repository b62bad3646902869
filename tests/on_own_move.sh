#!/bin/sh
# Runs a command against a simulated Move of its own: starts one, runs the
# command inside its network namespace with its settings in the environment
# (SIMMOVE_HOST, SIMMOVE_ROOT, ...), and stops it again, whatever the command
# did. Tests run through this one by one or side by side (ctest -j).
#   on_own_move.sh [--server dropbear|openssh] [--no-sftp] [--ssh daemon|socket]
#                  COMMAND [ARGUMENT...]   (as root)
# The options go to `simmove start`: the tablet's own server (dropbear) unless
# another is named, with an SFTP server unless --no-sftp, run as a daemon
# unless systemd is to start one per connection (--ssh socket).
set -u
simmove=$(cd "$(dirname "$0")/../sim" && pwd)/simmove
options=""
while :; do
  case "${1:-}" in
    --server) options="$options --server $2"; shift 2 ;;
    --no-sftp) options="$options --no-sftp"; shift ;;
    --ssh) options="$options --ssh $2"; shift 2 ;;
    *) break ;;
  esac
done
dir=$(mktemp -d /tmp/kfmove.XXXXXX)
trap '"$simmove" stop "$dir" >/dev/null 2>&1 || rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT
# shellcheck disable=SC2086 # one word per option
"$simmove" start --dir "$dir" $options >/dev/null || exit 1
"$simmove" run "$dir" -- "$@"
