# Shared by the fake tools of the simulated Move.
# Copied from the simulated Move (sim/fakeroot), for a fake tablet on the test machine.
#
# Every fake follows one pattern: it appends what it was asked to
# /sim/log/<tool>.log, and takes what it should do from state files under
# /sim/state/<tool>/ that a test writes beforehand. /sim/log/calls holds every
# call of every tool in the order they came.

SIM=${KF_SIM:?KF_SIM names the state and log folder of the fake tablet}
ROOT=${KF_ROOT:?KF_ROOT names the root folder of the fake tablet}

# sim_log TOOL ARGS...: one line per call.
sim_log() {
  local tool=$1
  shift
  printf '%s\n' "$*" >>"$SIM/log/$tool.log"
  printf '%s %s\n' "$tool" "$*" >>"$SIM/log/calls"
}

# sim_state TOOL NAME [DEFAULT]: the content of a state file, or the default.
sim_state() {
  if [ -f "$SIM/state/$1/$2" ]; then cat "$SIM/state/$1/$2"; else printf '%s' "${3:-}"; fi
}

# sim_flag TOOL NAME: true when the state file exists.
sim_flag() { [ -e "$SIM/state/$1/$2" ]; }

# --- The root file system ----------------------------------------------------------
#
# $ROOT/proc/mounts tells how / is mounted, as the kernel's does.

# root_mounted ro|rw
root_mounted() {
  mkdir -p "$ROOT/proc"
  printf '/dev/root / ext4 %s,relatime 0 0\ntmpfs /tmp tmpfs rw,nosuid,nodev 0 0\n' "$1" >"$ROOT/proc/mounts"
}

# --- The interface -----------------------------------------------------------------
#
# A real process that opens the display library when it starts and holds it
# for as long as it runs, as the tablet's interface maps it: a library renamed
# over it is then a replaced file still in use, which the kernel itself marks
# " (deleted)" (in /proc/PID/fd/3 here). It ends with the test that started
# it (KF_OWNER_PID). $SIM/state/xochitl/pid names it while it runs.

LIBRARY=/usr/lib/plugins/platforms/libepaper.so

interface_pid() { sim_state xochitl pid; }

interface_start() {
  interface_stop
  local owner=${KF_OWNER_PID:?KF_OWNER_PID names the process the fake interface ends with}
  if [ -e "$ROOT$LIBRARY" ]; then
    tail --pid="$owner" -f /dev/null 3<"$ROOT$LIBRARY" </dev/null >/dev/null 2>&1 &
  else
    tail --pid="$owner" -f /dev/null </dev/null >/dev/null 2>&1 &
  fi
  mkdir -p "$SIM/state/xochitl"
  printf '%s' "$!" >"$SIM/state/xochitl/pid"
}

# Ends the interface and returns once it has ended, as systemd's stop does.
interface_stop() {
  local pid
  pid=$(interface_pid)
  [ -n "$pid" ] || return 0
  rm -f "$SIM/state/xochitl/pid"
  rm -rf "$ROOT/proc/$pid"
  python3 -c '
import os, select, signal, sys
try:
    fd = os.pidfd_open(int(sys.argv[1]))
    # The descriptor pins the process: it is the interface, not another
    # that took the number of an interface gone.
    with open("/proc/%s/cmdline" % sys.argv[1], "rb") as f:
        if not f.read().startswith(b"tail\0--pid="):
            sys.exit(0)
    signal.pidfd_send_signal(fd, signal.SIGTERM)
except (ProcessLookupError, FileNotFoundError):
    sys.exit(0)
select.select([fd], [], [])
' "$pid"
}

# True while the interface holds a library that was replaced since it started.
interface_stale() {
  local pid
  pid=$(interface_pid)
  [ -n "$pid" ] || return 1
  case "$(readlink "/proc/$pid/fd/3" 2>/dev/null)" in
    *" (deleted)") return 0 ;;
  esac
  return 1
}

# Writes $ROOT/proc/PID/maps as the kernel would show the interface's now:
# its program, the display library it loaded (" (deleted)" once replaced),
# and shared memory that is never a file on disk.
interface_show_maps() {
  local pid mark=""
  pid=$(interface_pid)
  [ -n "$pid" ] || return 0
  mkdir -p "$ROOT/proc/$pid"
  interface_stale && mark=" (deleted)"
  {
    printf '00400000-00d2c000 r-xp 00000000 b3:03 1052                               /usr/bin/xochitl\n'
    if [ -e "/proc/$pid/fd/3" ]; then
      printf 'ffff8a1c0000-ffff8a25e000 r-xp 00000000 b3:03 %-30s /usr/lib/plugins/platforms/libepaper.so%s\n' \
        "$(stat -L -c %i "/proc/$pid/fd/3")" "$mark"
    fi
    printf 'ffff8b000000-ffff8b3a4000 rw-s 00000000 00:01 77                                 /memfd:xochitl-screen (deleted)\n'
  } >"$ROOT/proc/$pid/maps"
}
