# Shared by the fake tools of the simulated Move.
# Copied from the simulated Move (sim/fakeroot), for a fake tablet on the test machine.
#
# Every fake follows one pattern: it appends what it was asked to
# /sim/log/<tool>.log, and takes what it should do from state files under
# /sim/state/<tool>/ that a test writes beforehand.

SIM=${KF_SIM:?KF_SIM names the state and log folder of the fake tablet}

# sim_log TOOL ARGS...: one line per call.
sim_log() {
  local tool=$1
  shift
  printf '%s\n' "$*" >>"$SIM/log/$tool.log"
}

# sim_state TOOL NAME [DEFAULT]: the content of a state file, or the default.
sim_state() {
  if [ -f "$SIM/state/$1/$2" ]; then cat "$SIM/state/$1/$2"; else printf '%s' "${3:-}"; fi
}

# sim_flag TOOL NAME: true when the state file exists.
sim_flag() { [ -e "$SIM/state/$1/$2" ]; }
