# Shared by the fake tools of the simulated Move.
#
# Every fake follows one pattern: it appends what it was asked to
# /sim/log/<tool>.log, and takes what it should do from state files under
# /sim/state/<tool>/ that a test writes beforehand.

SIM=/sim

# sim_log TOOL ARGS...: one line per call.
sim_log() {
  local tool=$1
  shift
  printf '%s\n' "$*" >>"$SIM/log/$tool.log"
}

# sim_state TOOL NAME [DEFAULT]: the content of a state file, or the default.
# Read by the shell itself: the fakes run for every command the tablet gets,
# in many tests side by side, and each program started costs.
sim_state() {
  local text
  if [ -f "$SIM/state/$1/$2" ]; then
    IFS= read -r -d '' text <"$SIM/state/$1/$2"
    printf '%s' "$text"
  else
    printf '%s' "${3:-}"
  fi
}

# sim_read VAR FILE: the file's first line into VAR, without starting a
# program; false when the file cannot be read.
sim_read() {
  local -n into=$1
  into=
  [ -r "$2" ] || return 1
  IFS= read -r into <"$2" || [ -n "$into" ]
  return 0
}

# sim_flag TOOL NAME: true when the state file exists.
sim_flag() { [ -e "$SIM/state/$1/$2" ]; }
