"""The tablet's bluetoothctl, run locally: scanning, interactive pairing on a
pseudo-terminal (with the desktop program's prompt rules), trusting,
connecting and removing a keyboard."""

import os
import pty
import re
import select
import time

from .config import CommandTimeout, command_safe_mac, format_seconds

FIRST_WINDOW = 2
SETUP_WINDOW = 1
LOOP_WINDOW = 2
LONGEST_WAIT = 0.1
LARGEST_RECEIVE = 4096
QUIT_PAUSE = 0.3
# Offered in the PIN field: the PIN the desktop program answers with.
SUGGESTED_PIN = "3857"

_ANSI = re.compile(r"\x1b\[[0-9;]*[a-zA-Z]")
_DEVICE_LINE = re.compile(r"Device\s+([0-9A-Fa-f:]{17})\s+(.+)")
_CONFIRM = re.compile(r"confirm passkey\s+(\d+)\s+\(yes/no\)")
_PIN_CODE = re.compile(r"pin code:\s*(\d+)")
_PASSKEY = re.compile(r"passkey:\s*(\d+)")
_PIN_FORM = re.compile(r"[0-9]{1,16}")


class BluetoothError(Exception):
    pass


def is_valid_pin(text):
    return isinstance(text, str) and _PIN_FORM.fullmatch(text) is not None


def strip_ansi(text):
    return _ANSI.sub("", text)


def parse_device_lines(listing):
    devices = []
    for line in listing.strip().splitlines():
        m = _DEVICE_LINE.fullmatch(line.strip())
        if m:
            devices.append({"mac": m.group(1), "name": m.group(2)})
    return devices


def _ctl(dev, args, timeout):
    return dev.run(["bluetoothctl"] + args, timeout)


def scan_devices(dev, timeout=15):
    try:
        _ctl(dev, ["--timeout", str(timeout), "scan", "on"], timeout + 5)
    except CommandTimeout:
        pass  # a scan that outlives its limit has still found what it found
    return parse_device_lines(_ctl(dev, ["devices"], 30).out)


def trust(dev, mac):
    r = _ctl(dev, ["trust", command_safe_mac(mac)], 10)
    if r.exit_code != 0:
        raise BluetoothError("Trust failed: " + r.err_or_out())
    return r.out


def remove(dev, mac):
    _ctl(dev, ["remove", command_safe_mac(mac)], 10)


def connect(dev, mac):
    r = _ctl(dev, ["connect", command_safe_mac(mac)], 15)
    if r.exit_code != 0:
        raise BluetoothError("Connect failed: " + r.err_or_out())
    return r.out


def device_info(dev, mac):
    """(name or None, connected) from "bluetoothctl info"."""
    name, connected = None, False
    for line in _ctl(dev, ["info", command_safe_mac(mac)], 30).out.splitlines():
        line = line.strip()
        if line.startswith("Name:") and name is None:
            name = line[len("Name:"):].strip() or None
        elif line.startswith("Connected:"):
            connected = "yes" in line.lower()
    return name, connected


def get_connection_status(dev, mac):
    return device_info(dev, mac)[1]


class Prompts:
    """What the pairing dialogue asks of the person at the tablet. The backend
    shows these on the screen; the defaults answer nothing."""

    def show_passkey(self, digits):
        pass

    def confirm(self, digits, deadline):
        """True or False, or None when no answer came before the deadline."""
        return None

    def ask_pin(self, suggestion, deadline):
        """The PIN to send, or None when none came before the deadline."""
        return None

    def cancelled(self):
        return False


class PtyChannel:
    """bluetoothctl on a pseudo-terminal of its own, as on a terminal channel."""

    def __init__(self, dev, args):
        master, slave = pty.openpty()
        try:
            self.proc = dev.popen(args, stdin=slave, stdout=slave, stderr=slave, start_new_session=True,
                                  close_fds=True)
        except BaseException:
            os.close(master)
            raise
        finally:
            os.close(slave)
        self.master = master

    def send(self, text):
        os.write(self.master, text.encode("utf-8"))

    def recv(self, max_bytes):
        try:
            return os.read(self.master, max_bytes)
        except OSError:  # EIO: the program has ended
            return b""

    def wait_readable(self, seconds):
        return bool(select.select([self.master], [], [], max(seconds, 0))[0])

    def close(self):
        try:
            os.close(self.master)
        except OSError:
            pass
        try:
            self.proc.wait(timeout=2)
        except Exception:
            self.proc.kill()
            self.proc.wait()


def send_line(channel, text):
    channel.send(text + "\n")


def read_available(channel, timeout=0.5):
    end = time.monotonic() + timeout
    chunks = []
    while True:
        remaining = end - time.monotonic()
        if remaining <= 0:
            break
        if channel.wait_readable(min(remaining, LONGEST_WAIT)):
            chunk = channel.recv(LARGEST_RECEIVE)
            if not chunk:
                break  # the channel has ended
            chunks.append(chunk)
        elif chunks:
            break  # the burst is over
    return b"".join(chunks).decode("utf-8", "replace")


class _Dialogue:
    def __init__(self, channel, prompts):
        self.channel = channel
        self.prompts = prompts
        self.passkey_sent = False
        self.deadline = 0

    def show(self, digits):
        if not self.passkey_sent:
            self.prompts.show_passkey(digits)
        self.passkey_sent = True

    def decide(self, raw):
        """True when paired; applies the first rule that matches one window's text."""
        text = strip_ansi(raw).lower()
        tight = text.replace(" ", "")
        if "alreadyexists" in tight:
            return True
        m = _CONFIRM.search(text)
        if m:
            answer = self.prompts.confirm(m.group(1), self.deadline)
            if answer is None:
                self._stop_if_cancelled()
                raise BluetoothError("Pairing timed out waiting for the passkey to be confirmed")
            send_line(self.channel, "yes" if answer else "no")
            return False
        m = _PIN_CODE.search(text) or _PASSKEY.search(text)
        if m:
            self.show(m.group(1))
            return False
        if "enter pin code" in text:
            pin = self.prompts.ask_pin(SUGGESTED_PIN, self.deadline)
            if pin is None:
                self._stop_if_cancelled()
                raise BluetoothError("Pairing timed out waiting for a PIN")
            if not is_valid_pin(pin):
                raise BluetoothError("A PIN is 1 to 16 digits")
            self.show(pin)
            send_line(self.channel, pin)
            return False
        if "pairing successful" in text or "paired: yes" in text:
            return True
        if "authenticationfailed" in tight:
            raise BluetoothError("Authentication failed \u2014 keyboard may require a PIN that couldn't be "
                                 "entered automatically")
        if "authenticationcanceled" in tight:
            raise BluetoothError("Pairing was canceled")
        if "authenticationrejected" in tight:
            raise BluetoothError("Pairing was rejected by the keyboard")
        if "connectionrefused" in tight:
            raise BluetoothError("Connection refused by the keyboard")
        return False

    def _stop_if_cancelled(self):
        if self.prompts.cancelled():
            raise BluetoothError("Pairing was canceled")

    def run(self, mac, timeout):
        command_safe_mac(mac)
        read_available(self.channel, FIRST_WINDOW)
        for setup in ("agent on", "default-agent"):
            send_line(self.channel, setup)
            read_available(self.channel, SETUP_WINDOW)
        send_line(self.channel, "pair " + mac)
        self.deadline = time.monotonic() + timeout
        while time.monotonic() < self.deadline:
            self._stop_if_cancelled()
            started = time.monotonic()
            window = read_available(self.channel, LOOP_WINDOW)
            if window and self.decide(window):
                return True
            # A channel that has ended answers at once, every time: wait
            # rather than spin until the deadline.
            if not window and time.monotonic() - started < 0.1:
                time.sleep(0.1)
        raise BluetoothError("Pairing timed out after %ss" % format_seconds(timeout))


def pair_interactive(dev, mac, prompts=None, timeout=60, channel=None):
    """Pairs mac through bluetoothctl's agent. True when paired (or already
    paired); raises BluetoothError otherwise."""
    command_safe_mac(mac)
    prompts = prompts or Prompts()
    channel = channel or PtyChannel(dev, ["bluetoothctl"])
    try:
        return _Dialogue(channel, prompts).run(mac, timeout)
    finally:
        # Leave bluetoothctl and close the terminal on every path.
        try:
            send_line(channel, "quit")
            time.sleep(QUIT_PAUSE)
        except OSError:
            pass
        channel.close()


def pair_and_connect(dev, mac, old_mac=None, prompts=None, timeout=60):
    """Forgets old_mac (when given and another keyboard), pairs mac, trusts and
    connects it, and checks that it is connected."""
    command_safe_mac(mac)
    if old_mac and old_mac.lower() != mac.lower():
        remove(dev, old_mac)
    pair_interactive(dev, mac, prompts, timeout)
    trust(dev, mac)
    connect(dev, mac)
    if not get_connection_status(dev, mac):
        raise BluetoothError("Pairing succeeded but device is not connected")
