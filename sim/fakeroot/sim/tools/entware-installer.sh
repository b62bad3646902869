#!/bin/bash
# Stands in for the published Entware installer: with --force (no questions)
# it sets up Entware's package manager at /opt/bin/opkg.
. /sim/lib.sh
sim_log entware-installer "$@"
[ "${1:-}" = --force ] || { echo "Install Entware? [y/N] no terminal, giving up" >&2; exit 1; }
mkdir -p /opt/bin /opt/sbin /opt/etc
cp /sim/tools/opkg /opt/bin/opkg && chmod 755 /opt/bin/opkg
echo "Entware installed in /opt"
