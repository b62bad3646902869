#!/bin/sh
# KeyFerry: keeps the chosen Bluetooth keyboard connected to the Move.
#
# The keyboard's address is in /home/root/.keyferry-keyboard, written by
# KeyFerry after pairing; trust was given then, so connecting is all that is
# left to do. While the keyboard is away, attempts back off from a few seconds
# to a minute, so the radio and the processor mostly rest; once connected, the
# link is looked at every half minute, because keyboards sleep and wake.

KEYBOARD_FILE=/home/root/.keyferry-keyboard
FIRST_WAIT=${KF_FIRST_WAIT:-5}       # seconds before the first retry
LONGEST_WAIT=${KF_LONGEST_WAIT:-60}  # ceiling of the back-off
CHECK_EVERY=${KF_CHECK_EVERY:-30}    # while connected
IDLE_WAIT=${KF_IDLE_WAIT:-60}        # while no keyboard is chosen

last_note=""
# Writes a line to the journal, but not the same line over and over.
note() {
    [ "$1" = "$last_note" ] && return
    last_note=$1
    echo "bt-keyboard: $1"
}

# Sets mac to the chosen keyboard's address; fails (and says why) when there is none.
read_keyboard_mac() {
    if [ ! -f "$KEYBOARD_FILE" ]; then
        note "no keyboard chosen yet ($KEYBOARD_FILE does not exist)"
        return 1
    fi
    mac=$(cat "$KEYBOARD_FILE")
    case "$mac" in
        [0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f][0-9A-Fa-f]:[0-9A-Fa-f][0-9A-Fa-f])
            return 0
            ;;
        "")
            note "$KEYBOARD_FILE is empty; waiting for a keyboard to be chosen"
            return 1
            ;;
        *)
            note "$KEYBOARD_FILE does not hold a Bluetooth address; ignoring it"
            return 1
            ;;
    esac
}

# A device's name is outside text and may itself read "Connected: yes", even
# on a line of its own: only the last Connected line, which comes after the
# name, is bluetoothd's.
is_connected() {
    bluetoothctl info "$1" 2>/dev/null | grep "^[[:space:]]*Connected: " | tail -n 1 | grep -q "Connected: yes"
}

ensure_powered() {
    bluetoothctl show 2>/dev/null | grep -q "^[[:space:]]*Powered: yes" && return
    note "Bluetooth is off; turning it on"
    bluetoothctl power on >/dev/null 2>&1
}

wait_time=$FIRST_WAIT
while :; do
    if ! read_keyboard_mac; then
        sleep "$IDLE_WAIT"
        continue
    fi
    ensure_powered
    if is_connected "$mac"; then
        note "$mac is connected"
        wait_time=$FIRST_WAIT
        sleep "$CHECK_EVERY"
        continue
    fi
    if bluetoothctl connect "$mac" >/dev/null 2>&1 && is_connected "$mac"; then
        note "$mac is connected"
        wait_time=$FIRST_WAIT
        sleep "$CHECK_EVERY"
        continue
    fi
    note "$mac is out of reach; trying again from time to time"
    sleep "$wait_time"
    wait_time=$((wait_time * 2))
    [ "$wait_time" -gt "$LONGEST_WAIT" ] && wait_time=$LONGEST_WAIT
done
