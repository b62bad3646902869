#!/bin/sh
# Redraws docs/screenshots/nativeapp-*.png: the app's main states at the
# Move's resolution (954 x 1696), under the offscreen platform.
#   make_screenshots.sh [QMLTESTRUNNER]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
runner=${1:-/usr/lib/qt6/bin/qmltestrunner}
exec "$here/run_qml_tests.sh" python3 "$runner" "$here/shots"
