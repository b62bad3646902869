#!/bin/sh
# qmllint over every QML file of the app, with the stand-in AppLoad module:
#   run_qmllint.sh QMLLINT STUB_DIR QML_DIR
# Any warning fails, and so does an absolute resource path: AppLoad registers
# the app's resources under a root of its own.
set -eu
qmllint=$1 stub=$2 qml=$3
cd "$qml"
if grep -n 'qrc:\|"/qml' ./*.qml components/*.qml; then
    echo "absolute resource paths above; use relative ones" >&2
    exit 1
fi
exec "$qmllint" -I "$stub" ./*.qml components/*.qml
