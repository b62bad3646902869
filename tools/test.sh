#!/usr/bin/env bash
# Installs what is missing, builds KeyFerry and runs every test: a normal
# build, one with AddressSanitizer and UndefinedBehaviorSanitizer, and the SSH
# session's tests under ThreadSanitizer. Run as root: the simulated Move needs
# network and mount namespaces.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash tools/install-deps.sh

echo "== Code format"
bash tools/check-format.sh

echo "== Build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKEYFERRY_SANITIZE=address,undefined \
  -DKEYFERRY_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
# The companion app's Python and QML tests have no C++ of ours to check, and
# the fault sweep has had its run in the normal build: both are left out here
# to keep the whole run within CI's time.
(cd build-asan && ctest --output-on-failure -j"$jobs" -E "^nativeapp_|^fault_sweep$")

echo "== ThreadSanitizer (SSH session)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DKEYFERRY_SANITIZE=thread -DKEYFERRY_BUILD_BENCH=OFF
cmake --build build-tsan -j"$jobs" --target ssh_client_test simmove_test
(cd build-tsan && ctest --output-on-failure -L tsan)

echo "== Fuzzers (libFuzzer, 20 s each)"
bash tools/fuzz.sh 20

echo "All tests passed."
