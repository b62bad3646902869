#!/bin/bash
# Starts the tablet's interface (xochitl) with XOVI loaded, so that the apps
# of XOVI's AppLoad, KeyFerry's among them, are offered in it. Run by
# keyferry-xovi.service at every boot, and once by KeyFerry after an install.
#
# XOVI warns against loading it at every boot: an interface that fails with
# XOVI can put the tablet into a boot loop. So every attempt is counted in a
# file that only an interface seen running steadily with XOVI clears; after
# MAX_ATTEMPTS attempts in a row the script gives up and leaves the stock
# interface running, until KeyFerry's next install clears the count.
#
# Whatever happens here, an interface runs when the script ends, and it ends
# within 90 s: the wait for XOVI's files 10 s, XOVI's start 20 s, the wait for
# the interface 16 s, the steady check 10 s, a switch back to stock 15 s, the
# last start 10 s.

XOVI=/home/root/xovi
STATE_DIR=/home/root/.keyferry
ATTEMPTS_FILE=$STATE_DIR/xovi-activation-attempts
MAX_ATTEMPTS=3

log() { echo "keyferry-xovi: $*"; }

# The process id of the running interface; empty when none runs.
interface_pid() {
    local pids
    pids=$(pidof xochitl 2>/dev/null)
    printf '%s' "${pids%% *}"
}

interface_has_xovi() {
    local pid
    pid=$(interface_pid)
    [ -n "$pid" ] && tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q xovi.so
}

ensure_interface() {
    [ -n "$(interface_pid)" ] || timeout 10 systemctl start xochitl.service
}
trap ensure_interface EXIT

fall_back_to_stock() {
    log "$1; starting the stock interface"
    # XOVI's own switch back: drops its preload and restarts the interface.
    [ -f "$XOVI/stock" ] && timeout 15 bash "$XOVI/stock" >/dev/null 2>&1
    ensure_interface
}

xovi_present() { [ -f "$XOVI/xovi.so" ] && [ -f "$XOVI/start" ]; }

# Nothing orders this unit at boot, so the home folder may still be on its way.
for _ in 1 2 3 4 5; do
    xovi_present && break
    sleep 2
done
if ! xovi_present; then
    log "XOVI is not installed"
    exit 0
fi

mkdir -p "$STATE_DIR"
attempts=$(cat "$ATTEMPTS_FILE" 2>/dev/null)
case "$attempts" in '' | *[!0-9]*) attempts=0 ;; esac
if [ "$attempts" -ge "$MAX_ATTEMPTS" ]; then
    log "gave up after $attempts attempts to start the interface with XOVI; reinstall KeyFerry's app to try again"
    exit 0
fi
# Written before the start, so that an attempt that ends in a reboot counts too.
echo $((attempts + 1)) >"$ATTEMPTS_FILE"
sync

log "starting the interface with XOVI (attempt $((attempts + 1)) of $MAX_ATTEMPTS)"
timeout 20 bash "$XOVI/start" >/dev/null 2>&1

started=""
for _ in 1 2 3 4 5 6 7 8; do
    if interface_has_xovi; then
        started=$(interface_pid)
        break
    fi
    sleep 2
done

if [ -n "$started" ]; then
    sleep 10
    if [ "$(interface_pid)" = "$started" ] && interface_has_xovi; then
        rm -f "$ATTEMPTS_FILE"
        sync
        log "the interface runs with XOVI"
        exit 0
    fi
    fall_back_to_stock "the interface with XOVI did not stay up"
else
    fall_back_to_stock "the interface did not come up with XOVI"
fi
exit 1
