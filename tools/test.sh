#!/usr/bin/env bash
# Installs what is missing, builds KeyFerry and runs every test: a normal
# build, one with AddressSanitizer and UndefinedBehaviorSanitizer, the SSH
# session's tests under ThreadSanitizer, the fuzzers, and the Windows build
# (MinGW-w64) with its tests and its installer under Wine; and clang-tidy over
# the program's sources. Run as root: the simulated Move needs network and
# mount namespaces.
#
# The builds follow one another, each on all cores; the tests of a build,
# which mostly wait on their simulated Moves, run beside the next build.
# Every stage's output is kept in build-logs/STAGE.log (and shown when it
# fails); a table of the stages' times ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Tests that talk to a simulated Move spend most of their time waiting.
test_jobs=$((jobs * 4))
logs=$PWD/build-logs
rm -rf "$logs"
mkdir -p "$logs"
begin=$(date +%s)

clock() { printf '%d:%02d' $((($1 - begin) / 60)) $((($1 - begin) % 60)); }

# stage NAME COMMAND...: runs the command, its output in build-logs/NAME.log,
# and records when it started and ended.
stage() {
  local name=$1 start end status=0
  shift
  start=$(date +%s)
  echo "[$(clock "$start")] $name"
  "$@" >"$logs/$name.log" 2>&1 || status=$?
  end=$(date +%s)
  echo "$name $start $end $status" >>"$logs/times"
  if [ "$status" -eq 0 ]; then
    echo "[$(clock "$end")] $name passed"
  else
    echo "[$(clock "$end")] $name FAILED; the end of build-logs/$name.log:"
    tail -n 300 "$logs/$name.log"
  fi
  return "$status"
}

table() {
  echo
  echo "== Stage times (minutes:seconds; a stage that starts before another ends ran beside it)"
  printf '%-20s %7s %7s  %s\n' stage start took result
  while read -r name start end status; do
    printf '%-20s %7s %7s  %s\n' "$name" "$(clock "$start")" \
      "$(printf '%d:%02d' $(((end - start) / 60)) $(((end - start) % 60)))" \
      "$([ "$status" -eq 0 ] && echo passed || echo FAILED)"
  done <"$logs/times"
  printf '%-20s %7s %7s\n' total "" "$(clock "$(date +%s)")"
}
: >"$logs/times"
trap table EXIT

# The builds carry no debug information, or in the sanitizer builds only the
# lines a report names: full debug information doubled the compile times and
# made every object ten times larger to link, and a failing test says what
# failed without it.
optimized=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
lines_only=(-DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)

# Stages run as the condition of `||`, where `set -e` does not hold: each
# chains its steps with &&.
linux_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${optimized[@]}" &&
    nice -n 10 cmake --build build -j"$jobs"
}

# .clang-tidy's checks over the program's own sources (core/, ui/, main.cpp),
# with the Linux build's compile commands; a finding fails the stage. Clang
# cannot read GCC's precompiled headers, so the commands go without them, as
# the sources compile with Clang elsewhere.
clang_tidy() {
  mkdir -p build/tidy &&
    sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' build/compile_commands.json \
      >build/tidy/compile_commands.json &&
    run-clang-tidy -p build/tidy -j"$jobs" -quiet "^$PWD/(core|ui)/.*\.cpp\$|^$PWD/main\.cpp\$" |
    sed 's/\x1b\[[0-9;]*m//g'
}

windows_configure() {
  cmake --preset windows-mingw "${optimized[@]}"
}

linux_tests() {
  ctest --test-dir build --output-on-failure -j"$test_jobs"
}

asan_build() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "${lines_only[@]}" -DKEYFERRY_SANITIZE=address,undefined \
    -DKEYFERRY_BUILD_BENCH=OFF &&
    nice -n 10 cmake --build build-asan -j"$jobs"
}

# The companion app's Python and QML tests have no C++ of ours to check; the
# fault sweep, the cuts the window finishes, the roads over many firmware
# tables and the twenty switches in a row repeat code paths the other tests
# take, and have had their run in the normal build: the sanitizer build does
# not build them (tests/CMakeLists.txt), and runs one test binary's roads not.
asan_tests() {
  ctest --test-dir build-asan --output-on-failure -j"$test_jobs" -E "_roads$"
}

windows_build() {
  nice -n 10 cmake --build --preset windows-mingw -j"$jobs"
}

# Under Wine: the unit tests, the window's, those on the simulated Move, and
# the installer (tests/CMakeLists.txt names what cannot run there, and why).
# The roads over many firmware tables and the twenty switches in a row repeat
# what the other tests take there, and have had their run in the Linux build.
windows_tests() {
  ctest --preset windows-mingw -j"$((jobs * 3))" -E "_roads$|^transfer_on_move$"
}

tsan() {
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug "${lines_only[@]}" -DKEYFERRY_SANITIZE=thread \
    -DKEYFERRY_BUILD_BENCH=OFF &&
    nice -n 10 cmake --build build-tsan -j"$jobs" --target ssh_client_test &&
    ctest --test-dir build-tsan --output-on-failure -L tsan --no-tests=error
}

stage dependencies bash tools/install-deps.sh
stage format bash tools/check-format.sh
stage windows-sdk bash tools/windows-sdk.sh
stage linux-build linux_build
stage windows-configure windows_configure

stage linux-tests linux_tests &
linux_tests_pid=$!
failed=0
if stage asan-build asan_build; then
  stage asan-tests asan_tests &
  asan_tests_pid=$!
else
  failed=1
fi
if stage windows-build windows_build; then
  stage windows-tests windows_tests &
  windows_tests_pid=$!
else
  failed=1
fi
# The last stages leave cores idle while the Windows tests wait on their
# simulated Moves, the ThreadSanitizer tests run and a fuzzer runs on one
# core: clang-tidy and the fuzzers run beside them.
stage clang-tidy clang_tidy &
clang_tidy_pid=$!
stage fuzzers bash tools/fuzz.sh 20 &
fuzzers_pid=$!
stage tsan tsan || failed=1
for pid in $linux_tests_pid ${asan_tests_pid:-} ${windows_tests_pid:-} $clang_tidy_pid $fuzzers_pid; do
  wait "$pid" || failed=1
done

if [ "$failed" -ne 0 ]; then
  echo "Some stages FAILED (their logs are in build-logs/)."
  exit 1
fi
echo "All tests passed."
