# Cutting the link from inside the simulated Move, as a pulled cable would:
# the session's server process dies, and with it every process the session
# started (on the tablet they share the session's cgroup). Processes that
# systemd started (units, systemd-run) carry no session mark and survive.
. /sim/lib.sh

# sim_kill_session SESSION: kills the server process, so the link drops at
# once, then the processes the session started, whatever they were doing.
sim_kill_session() {
  local session=$1 dir pid
  kill -KILL "$session" 2>/dev/null
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ "$pid" = "$$" ] && continue
    if tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qx "SIMMOVE_SESSION=$session"; then
      kill -KILL "$pid" 2>/dev/null
    fi
  done
}

sim_cut_if_due() {
  local at count
  sim_read at /sim/state/cut/at-command 2>/dev/null || return 0
  sim_read count /sim/run/cut-count 2>/dev/null
  count=$((${count:-0} + 1))
  printf '%s' "$count" >/sim/run/cut-count
  [ "$count" = "$at" ] || return 0
  printf 'cut before command %s\n' "$count" >>/sim/log/cut.log
  sim_kill_session "$SIMMOVE_SESSION"
  exit 255
}
