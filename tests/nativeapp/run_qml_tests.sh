#!/bin/sh
# Runs the app's screen under Qt Quick Test, with the stand-in AppLoad module
# and the backend's key-caps message:
#   run_qml_tests.sh PYTHON QMLTESTRUNNER TEST_DIR
set -eu
python=$1 runner=$2 tests=$3
here=$(cd "$(dirname "$0")" && pwd)
modules=$(mktemp -d)
trap 'rm -rf "$modules"' EXIT
"$python" -B "$here/make_key_caps_module.py" "$modules"
QT_QPA_PLATFORM=offscreen "$runner" -import "$here/stub" -import "$modules" -input "$tests"
