# Runs once when the simulated Move starts: brings up the units that start at
# boot, as systemd would.
. /sim/lib.sh
sim_log boot started
for link in /etc/systemd/system/*.wants/* /usr/lib/systemd/system/*.wants/*; do
  [ -e "$link" ] && /usr/bin/systemctl start "$(basename "$link")" >/dev/null 2>&1
done
/usr/bin/systemctl start xochitl.service
