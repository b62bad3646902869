#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang in build-fuzz and runs each
# for a fixed time, starting from the seed corpus in fuzz/corpus.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target, 20 by default; TARGET names such as keymap or
# sftp_reply (all of them by default). Inputs that find new paths collect in
# build-fuzz/corpus/TARGET and are used again by the next run; an input that
# crashes a target is kept as build-fuzz/artifacts/TARGET-crash-* and fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings device_lines pairing_prompt keymap sftp_reply known_hosts)

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
  echo "== fuzz_$target ($seconds s)"
  mkdir -p "build-fuzz/corpus/$target"
  build-fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target"
done
echo "The fuzzers found nothing."
