# Read by CTest when it starts (FAULT_SWEEP and ON_OWN_MOVE are set before):
# one test per flow of the fault sweep, as the program lists them, each on a
# simulated Move of its own.
execute_process(COMMAND "${FAULT_SWEEP}" --list OUTPUT_VARIABLE flows RESULT_VARIABLE listed ERROR_QUIET)
if(NOT listed EQUAL 0)
  # Not built yet, or broken: a test that says so, rather than no sweep at all.
  add_test(fault_sweep "${FAULT_SWEEP}" --list)
  return()
endif()
string(STRIP "${flows}" flows)
string(REPLACE "\n" ";" flows "${flows}")
foreach(flow IN LISTS flows)
  string(REPLACE " " "_" name "fault_sweep_${flow}")
  add_test(${name} "${ON_OWN_MOVE}" "${FAULT_SWEEP}" "${flow}")
  # The sweeps mostly wait for the tablet's guards: started first (COST), so
  # that the run is not left waiting for them at its end.
  set_tests_properties(${name} PROPERTIES LABELS "simmove;fault_sweep" TIMEOUT 1500 COST 100)
endforeach()
# The language switch once more with the tablet's SSH server started by
# systemd for each connection.
add_test(fault_sweep_language_switch_socket_activated "${ON_OWN_MOVE}" --ssh socket "${FAULT_SWEEP}" "language switch")
set_tests_properties(fault_sweep_language_switch_socket_activated PROPERTIES LABELS "simmove;fault_sweep"
                     TIMEOUT 1500)
