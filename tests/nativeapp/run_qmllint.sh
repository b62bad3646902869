#!/bin/sh
# qmllint over every QML file of the app, with the stand-in AppLoad module:
#   run_qmllint.sh QMLLINT STUB_DIR QML_DIR
# Any warning fails.
set -eu
qmllint=$1 stub=$2 qml=$3
cd "$qml"
exec "$qmllint" -I "$stub" ./*.qml components/*.qml
