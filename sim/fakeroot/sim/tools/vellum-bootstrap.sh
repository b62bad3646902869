#!/bin/bash
# Stands in for Vellum's bootstrap.sh: installs the vellum tool.
. /sim/lib.sh
sim_log vellum-bootstrap "$@"
mkdir -p /home/root/.vellum/bin
cp /sim/tools/vellum /home/root/.vellum/bin/vellum && chmod 755 /home/root/.vellum/bin/vellum
echo "Vellum installed successfully!"
