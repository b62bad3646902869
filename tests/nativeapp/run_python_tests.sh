#!/bin/sh
# Runs the app's Python tests:   run_python_tests.sh PYTHON TEST_DIR PATTERN
# As root they run in a mount namespace of their own, where the fake tablet's
# /usr can really be read-only until the fake "mount" remounts it.
set -eu
python=$1 dir=$(cd "$2" && pwd) pattern=$3
cd "$dir"
if [ "$(id -u)" -eq 0 ] && command -v unshare >/dev/null && unshare -m true 2>/dev/null; then
    export KEYFERRY_TEST_MOUNTS=1
    exec unshare -m --propagation private "$python" -B -m unittest discover -s "$dir" -p "$pattern" -v
fi
exec "$python" -B -m unittest discover -s "$dir" -p "$pattern" -v
