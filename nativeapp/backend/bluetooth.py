"""The tablet's bluetoothctl, run locally: scanning, interactive pairing on a
pseudo-terminal (with the desktop program's prompt rules), trusting,
connecting and removing a keyboard."""

import os
import pty
import re
import secrets
import select
import time

from .config import CommandTimeout, command_safe_mac, format_seconds, is_valid_mac
from .protocol import Failure

FIRST_WINDOW = 2
SETUP_WINDOW = 1
LOOP_WINDOW = 2
LONGEST_WAIT = 0.1
LARGEST_RECEIVE = 4096
QUIT_PAUSE = 0.3
# Offered in the PIN field: the PIN the desktop program answers with.
SUGGESTED_PIN = "3857"

_ESCAPE = re.compile(r"\x1b(\[[0-?]*[ -/]*[@-~]|.)", re.DOTALL)
_PIN_FORM = re.compile(r"[0-9]{1,16}")
_CLASS_FORM = re.compile(r"(0[xX])?[0-9A-Fa-f]+")
_BATTERY_FORM = re.compile(r"\((\d{1,3})\)$")
# A class of device has 24 bits; a battery reports 0 to 100 percent.
LARGEST_CLASS = 0xFFFFFF
FULL_BATTERY = 100
# A line longer than this is not bluetoothctl's; only its end is kept.
LONGEST_LINE = 16 * 1024
BOLD_WHITE = "\x1b[1;37m"  # bluetoothctl draws the untyped rest of a passkey in it
RESCAN_LIMIT = 20


class BluetoothError(Failure):
    """A Bluetooth step failed; `reason` says why, for the screen to tell what
    to do. The reason is the status code, but for bluetoothd's other errors
    ("other", with the error's name)."""

    def __init__(self, reason, *args):
        self.reason = reason
        super().__init__("pairing-failed" if reason == "other" else reason, *args)


# bluetoothd's error names (after "org.bluez.Error.") and what they mean for the user.
_REASONS = {
    "ConnectionAttemptFailed": "no-answer",
    "PageTimeout": "no-answer",
    "ConnectionRefused": "no-answer",
    "AuthenticationFailed": "code-refused",
    "AuthenticationCanceled": "canceled",
    "AuthenticationRejected": "rejected",
    "AuthenticationTimeout": "not-typed-in-time",
    "NotReady": "bluetooth-off",
    "InProgress": "busy",
    "DoesNotExist": "not-found",
}


def reason_of_error(name):
    return _REASONS.get(name, "other")


def is_valid_pin(text):
    return isinstance(text, str) and _PIN_FORM.fullmatch(text) is not None


def _after_redraws(line):
    """What follows the last carriage return, without readline's markers."""
    line = line.rstrip("\r\n")
    return line[line.rfind("\r") + 1:].replace("\x01", "").replace("\x02", "")


def strip_ansi(text):
    return _ESCAPE.sub("", text)


def visible_text(line):
    """One line as a terminal shows it: after the last carriage return, without
    colours and readline's invisible-text markers."""
    return strip_ansi(_after_redraws(line))


def visible_lines(output):
    return [visible_text(line) for line in output.split("\n")]


def parse_device_lines(listing):
    """The devices of a "bluetoothctl devices" listing, in order, each address once."""
    devices, seen = [], set()
    for shown in visible_lines(listing):
        line = shown.strip()
        parts = line.split(None, 2)
        if len(parts) < 3 or parts[0] != "Device" or not is_valid_mac(parts[1]):
            continue
        if line[len("Device")] not in " \t" or parts[1].lower() in seen:
            continue
        seen.add(parts[1].lower())
        devices.append({"mac": parts[1], "name": parts[2].strip()})
    return devices


def parse_device_info(output):
    """One device's "bluetoothctl info". A field is read only at the start of a
    line after its tab (a name may hold a line feed and "Connected: yes"): the
    name from the first such line, the states from the last."""
    info = {"found": False, "name": None, "paired": False, "connected": False, "keyboard": False,
            "battery": None}
    for line in visible_lines(output):
        if line.startswith("Device ") and line.endswith(" not available") and len(line) == 7 + 17 + 14:
            return info
        if not line.startswith("\t"):
            continue
        field = line[1:]
        label, _, value = field.partition(": ")
        value = value.strip()
        if label == "Name" and info["name"] is None:
            info["name"] = value
        elif label == "Paired":
            info["paired"] = value == "yes"
        elif label == "Connected":
            info["connected"] = value == "yes"
        elif label == "Icon":
            info["keyboard"] = info["keyboard"] or value == "input-keyboard"
        elif label == "Class":
            # "0x00002540": a peripheral (major class 5) with the keyboard bit.
            cls = int(value, 16) if _CLASS_FORM.fullmatch(value) else 0
            if cls <= LARGEST_CLASS:
                info["keyboard"] = info["keyboard"] or ((cls >> 8) & 0x1F == 0x05 and bool(cls & 0x40))
        elif label == "Battery Percentage":
            # "0x50 (80)"
            m = _BATTERY_FORM.search(value)
            if m and int(m.group(1)) <= FULL_BATTERY:
                info["battery"] = int(m.group(1))
    info["found"] = True
    return info


def _ctl(dev, args, timeout):
    return dev.run(["bluetoothctl"] + args, timeout)


def _describe(dev, devices):
    """Each device's "bluetoothctl info", as {MAC in lower case: info}."""
    return {d["mac"].lower(): parse_device_info(_ctl(dev, ["info", command_safe_mac(d["mac"])], 10).out)
            for d in devices}


def scan_devices(dev, timeout=15):
    """Scans for `timeout` seconds and lists what bluetoothd knows, keyboards
    first, each checked with "bluetoothctl info" (a name with a line feed may
    have added a line to the listing). BluetoothError when Bluetooth is off."""
    try:
        scan = _ctl(dev, ["--timeout", str(timeout), "scan", "on"], timeout + 5)
        for line in visible_lines(scan.out + "\n" + scan.err):
            if line.startswith("Failed to start discovery: ") and "NotReady" in line:
                raise BluetoothError("bluetooth-off")
            if line == "No default controller available":
                raise BluetoothError("no-bluetooth")
    except CommandTimeout:
        pass  # a scan that outlives its limit has still found what it found
    listed = parse_device_lines(_ctl(dev, ["devices"], 30).out)
    infos = _describe(dev, listed)
    devices = []
    for device in listed:
        info = infos.get(device["mac"].lower())
        if not info or not info["found"]:
            continue  # gone since the listing, or a line that a name's line feed made
        named = bool(info["name"])
        devices.append({"mac": device["mac"], "name": info["name"] if named else device["mac"], "named": named,
                        "keyboard": info["keyboard"]})
    devices.sort(key=lambda d: not d["keyboard"])  # stable: keyboards first, in the listing's order
    return devices


def trust(dev, mac):
    r = _ctl(dev, ["trust", command_safe_mac(mac)], 10)
    if r.exit_code != 0:
        raise BluetoothError("trust-failed", r.err_or_out().strip())
    return r.out


def remove(dev, mac):
    _ctl(dev, ["remove", command_safe_mac(mac)], 10)


def connect(dev, mac):
    r = _ctl(dev, ["connect", command_safe_mac(mac)], 15)
    # bluetoothd refuses to connect a device that is connected already.
    if r.exit_code != 0 and "org.bluez.Error.AlreadyConnected" not in r.out + r.err:
        raise BluetoothError("connect-failed", r.err_or_out().strip())
    return r.out


def device_info(dev, mac):
    """(name or None, connected, battery or None) from "bluetoothctl info"."""
    info = parse_device_info(_ctl(dev, ["info", command_safe_mac(mac)], 30).out)
    return info["name"] or None, info["connected"], info["battery"]


def get_connection_status(dev, mac):
    return device_info(dev, mac)[1]


class Prompts:
    """What the pairing dialogue asks of the person at the tablet. The backend
    shows these on the screen; the defaults answer nothing."""

    def show_passkey(self, digits, typed=-1):
        """The digits to type on the keyboard; `typed` of them are in (-1: unknown)."""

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
    """What the channel delivers within a window: it ends about 0.1 s after the
    last byte of a burst, or when the window does."""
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


class Event:
    """What the dialogue learns from one piece of bluetoothctl's output."""

    def __init__(self, kind, digits="", typed=0, question="", error=""):
        # passkey, pin-code, question, paired, failed, not-available, found, no-controller, bluetooth-off
        self.kind = kind
        self.digits = digits
        self.typed = typed
        # confirm-passkey, enter-pin-code, enter-passkey, accept-pairing, authorize-service
        self.question = question
        self.error = error

    def __eq__(self, other):
        return isinstance(other, Event) and vars(self) == vars(other)

    def __repr__(self):
        return "Event(%r)" % vars(self)


_QUESTIONS = [
    (re.compile(r"Confirm passkey (\d+) \(yes/no\):"), "confirm-passkey"),
    (re.compile(r"Enter PIN code:"), "enter-pin-code"),
    (re.compile(r"Enter passkey \(number in 0-999999\):"), "enter-passkey"),
    (re.compile(r"Accept pairing \(yes/no\):"), "accept-pairing"),
    (re.compile(r"Authorize service \S+ \(yes/no\):"), "authorize-service"),
]


class OutputReader:
    """Reads an interactive bluetoothctl's output as it arrives, for a dialogue
    about one device. Rules match whole lines from their start, never the
    prompt or the middle of a line: device names are outside text, and a
    nearby device may be called "Pairing successful"."""

    def __init__(self, mac):
        self.mac = mac.lower()
        self.partial = ""
        self.last_question = ""

    def feed(self, text):
        events = []
        self.partial += text
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            self._line(line[:LONGEST_LINE], events)
        self.partial = self.partial[-LONGEST_LINE:]
        self._prompt(self.partial, events)
        return events

    def _mine(self, address):
        return address.lower() == self.mac

    def _line(self, raw, events):
        self.last_question = ""
        coloured = _after_redraws(raw)
        text = strip_ansi(coloured).strip(" \t")
        if text.startswith("[agent] Passkey: "):
            digits = "".join(c for c in text[17:] if c.isdigit())
            label = coloured.find("Passkey: ")
            rest = coloured.find(BOLD_WHITE, label)
            typed = len([c for c in strip_ansi(coloured[label:rest]) if c.isdigit()]) if rest >= 0 else 0
            if digits:
                events.append(Event("passkey", digits, typed))
        elif text.startswith("[agent] PIN code: "):
            pin = text[18:].strip()
            if pin:
                events.append(Event("pin-code", pin))
        elif text == "Pairing successful":
            events.append(Event("paired"))
        elif text.startswith("Failed to pair: "):
            name = text[16:].strip()
            if name.startswith("org.bluez.Error."):
                name = name[16:]
            name = name.split(" ")[0]
            events.append(Event("paired") if name == "AlreadyExists" else Event("failed", error=name))
        elif text.startswith("Failed to start discovery: "):
            if "NotReady" in text:
                events.append(Event("bluetooth-off"))
        elif text == "No default controller available":
            events.append(Event("no-controller"))
        elif (text.startswith("Device ") and len(text) == 7 + 17 + 14 and text.endswith(" not available")
              and self._mine(text[7:24])):
            events.append(Event("not-available"))
        elif (text.startswith("[NEW] Device ") or text.startswith("[CHG] Device ")) and self._mine(text[13:30]):
            events.append(Event("paired") if text[30:] == " Paired: yes" else Event("found"))

    def _prompt(self, raw, events):
        text = visible_text(raw).strip(" \t")
        if not text.startswith("[agent] ") or text == self.last_question:
            return
        for pattern, question in _QUESTIONS:
            m = pattern.fullmatch(text[8:])
            if m:
                self.last_question = text
                events.append(Event("question", m.group(1) if m.groups() else "", question=question))
                return


class _Dialogue:
    def __init__(self, channel, mac, prompts):
        self.channel = channel
        self.mac = mac
        self.prompts = prompts
        self.reader = OutputReader(mac)
        self.pairing = False
        self.paired = False
        self.deadline = 0
        self.rescan_until = None
        self.found_again = False
        self.shown = None
        self.typed_passkey = ""

    def show(self, digits, typed=-1):
        if (digits, typed) != self.shown:
            self.prompts.show_passkey(digits, typed)
        self.shown = (digits, typed)

    def read(self, window):
        text = read_available(self.channel, window)
        for event in self.reader.feed(text):
            if self.pairing:
                self.act(event)
        return bool(text)

    def act(self, event):
        kind = event.kind
        if kind == "passkey":
            self.show(event.digits, event.typed)
        elif kind == "pin-code":
            self.show(event.digits)
        elif kind == "question":
            self.answer(event)
        elif kind == "paired":
            self.paired = True
        elif kind == "failed":
            reason = reason_of_error(event.error)
            raise BluetoothError(reason, *([event.error] if reason == "other" else []))
        elif kind == "no-controller":
            raise BluetoothError("no-bluetooth")
        elif kind == "bluetooth-off":
            raise BluetoothError("bluetooth-off")
        elif kind == "not-available":
            # bluetoothd forgets a device found by a scan soon after the scan
            # ends; one that is still in pairing mode shows up again.
            if self.rescan_until is not None:
                raise BluetoothError("not-found")
            self.rescan_until = min(self.deadline, time.monotonic() + RESCAN_LIMIT)
            send_line(self.channel, "scan on")
        elif kind == "found" and self.rescan_until is not None and not self.found_again:
            self.found_again = True
            send_line(self.channel, "scan off")
            send_line(self.channel, "pair " + self.mac)

    def answer(self, event):
        question = event.question
        if question == "confirm-passkey":
            answer = self.prompts.confirm(event.digits, self.deadline)
            if answer is None:
                self._stop_if_cancelled()
                raise BluetoothError("timed-out-confirm")
            send_line(self.channel, "yes" if answer else "no")
        elif question == "enter-pin-code":
            pin = self.prompts.ask_pin(SUGGESTED_PIN, self.deadline)
            if pin is None:
                self._stop_if_cancelled()
                raise BluetoothError("timed-out-pin")
            if not is_valid_pin(pin):
                raise BluetoothError("bad-pin")
            self.show(pin)
            send_line(self.channel, pin)
        elif question == "enter-passkey":
            # Both sides enter the same number: the keyboard's user types the one sent here.
            if not self.typed_passkey:
                self.typed_passkey = "%06d" % secrets.randbelow(1000000)
            self.show(self.typed_passkey)
            send_line(self.channel, self.typed_passkey)
        else:
            send_line(self.channel, "yes")  # the user chose this device; its services may connect

    def _stop_if_cancelled(self):
        if self.prompts.cancelled():
            raise BluetoothError("canceled")

    def run(self, timeout):
        command_safe_mac(self.mac)
        self.read(FIRST_WINDOW)
        for setup in ("agent on", "default-agent"):
            send_line(self.channel, setup)
            self.read(SETUP_WINDOW)
        send_line(self.channel, "pair " + self.mac)
        self.pairing = True
        self.deadline = time.monotonic() + timeout
        while time.monotonic() < self.deadline:
            self._stop_if_cancelled()
            started = time.monotonic()
            any_output = self.read(LOOP_WINDOW)
            if self.paired:
                return True
            if self.rescan_until is not None and time.monotonic() >= self.rescan_until:
                raise BluetoothError("not-found")
            # A channel that has ended answers at once, every time: wait
            # rather than spin until the deadline.
            if not any_output and time.monotonic() - started < 0.1:
                time.sleep(0.1)
        raise BluetoothError("timed-out", format_seconds(timeout))


def pair_interactive(dev, mac, prompts=None, timeout=60, channel=None):
    """Pairs mac through bluetoothctl's agent. True when paired (or already
    paired); raises BluetoothError otherwise."""
    command_safe_mac(mac)
    prompts = prompts or Prompts()
    channel = channel or PtyChannel(dev, ["bluetoothctl"])
    try:
        return _Dialogue(channel, mac, prompts).run(timeout)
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
        raise BluetoothError("not-connected")
