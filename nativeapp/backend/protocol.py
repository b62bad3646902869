"""AppLoad's link between the interface and the backend, and what travels on it.

An AF_UNIX SOCK_SEQPACKET socket; every message is two packets: an 8-byte
header {int32 type; int32 length} in native byte order, then the UTF-8
payload. AppLoad always sends the payload packet, even an empty one, and
reads ours only when length > 0. Types -1 (terminate), -2 and -3 (the number
of open interfaces changed) are AppLoad's own; the app uses positive types.
"""

import re
import socket
import struct
import time

HEADER = struct.Struct("=ii")
MAX_PAYLOAD = 10 * 1024 * 1024

TERMINATE = -1
FRONTENDS_CHANGED = (-2, -3)

# The app's own messages: the screen's requests, then the backend's replies.
# The screen's copy (the generated block of qml/main.qml) is made from these
# by tests/nativeapp/update_contract.py.
HELLO = 1
SCAN = 2
PAIR = 3
CONFIRM = 4
PIN = 5
CANCEL_PAIR = 6
UNPAIR = 7
SERVICE = 8
LAYOUT = 9
STATE = 100
ERROR = 101
KEY_CAPS = 102
TEXTS = 103
MESSAGES = ("HELLO", "SCAN", "PAIR", "CONFIRM", "PIN", "CANCEL_PAIR", "UNPAIR", "SERVICE", "LAYOUT",
            "STATE", "ERROR", "KEY_CAPS", "TEXTS")

# --- Statuses ---------------------------------------------------------------------------
#
# What the backend tells the screen: a code and its arguments, never a sentence.
# Each code has one English text here, with %1, %2... for its arguments; the
# screen's copy of the table (the generated block of qml/components/Texts.qml)
# marks each text for the translators and shows it in the tablet's language.
# An argument is shown as it is (a device's name, a command's output), except
# one named "layout": an English layout name, which the screen translates.
#
# The kind of a code tells the card's state: a task is under way, it ended
# well, or it failed. The English text is for the journal and for str() of a
# Failure; the screen never receives it.

PROGRESS = "progress"
OUTCOME = "outcome"
FAILURE = "failure"

# An argument longer than this is cut: a command's output can be long.
LONGEST_ARGUMENT = 300

# code: (kind, English text, the names of its arguments)
STATUSES = {
    # The keyboard.
    "scanning": (PROGRESS, "Scanning for %1 seconds\u2026", ("seconds",)),
    "devices-found": (OUTCOME, "Devices found: %1. Select yours:", ("count",)),
    "no-devices": (OUTCOME, "No devices found. Try again.", ()),
    "pairing": (PROGRESS, "Pairing with %1\u2026", ("name",)),
    "connected": (OUTCOME, "Connected", ()),
    "unpairing": (PROGRESS, "Unpairing\u2026", ()),
    "scan-failed": (FAILURE, "Scan error: %1", ("detail",)),
    "pair-failed": (FAILURE, "Pair error: %1", ("detail",)),
    "unpair-failed": (FAILURE, "Unpair failed: %1", ("detail",)),
    # Bluetooth, by what the user can do about it.
    "no-answer": (FAILURE, "The keyboard did not answer. Put it in pairing mode, bring it close to the Move and "
                           "try again", ()),
    "code-refused": (FAILURE, "The keyboard did not accept the code. Try again, and type the code exactly as shown",
                     ()),
    "canceled": (FAILURE, "The pairing was canceled. Put the keyboard in pairing mode and try again", ()),
    "rejected": (FAILURE, "The keyboard rejected the pairing. Put it in pairing mode and try again", ()),
    "not-typed-in-time": (FAILURE, "The passkey was not typed in time. Try again, and press Enter after the last "
                                   "digit", ()),
    "bluetooth-off": (FAILURE, "Bluetooth is switched off on the Move. Turn it on in the Move's settings and try "
                               "again", ()),
    "no-bluetooth": (FAILURE, "The Move's Bluetooth is not available. Restart the Move and try again", ()),
    "busy": (FAILURE, "The Move is busy pairing another device. Wait a moment and try again", ()),
    "not-found": (FAILURE, "The keyboard is no longer found. Put it in pairing mode, bring it close and scan again",
                  ()),
    "timed-out": (FAILURE, "Pairing timed out after %1s", ("seconds",)),
    "timed-out-confirm": (FAILURE, "Pairing timed out waiting for the passkey to be confirmed", ()),
    "timed-out-pin": (FAILURE, "Pairing timed out waiting for a PIN", ()),
    "pairing-failed": (FAILURE, "Pairing failed (%1). Put the keyboard in pairing mode and try again", ("error",)),
    "not-connected": (FAILURE, "Pairing succeeded but device is not connected", ()),
    "trust-failed": (FAILURE, "Trust failed: %1", ("output",)),
    "connect-failed": (FAILURE, "Connect failed: %1", ("output",)),
    "command-timed-out": (FAILURE, "Command timed out after %1s: %2", ("seconds", "command")),
    # The reconnect service.
    "enabling": (PROGRESS, "Enabling\u2026", ()),
    "enabled": (OUTCOME, "Enabled", ()),
    "disabling": (PROGRESS, "Disabling\u2026", ()),
    "restoring-table": (PROGRESS, "Restoring the original keyboard table\u2026", ()),
    "removing-service": (PROGRESS, "Removing the service\u2026", ()),
    "disabled": (OUTCOME, "Disabled", ()),
    "service-failed": (FAILURE, "Failed: %1", ("detail",)),
    "service-not-started": (FAILURE, "Failed to start service: %1", ("output",)),
    "payload-unreadable": (FAILURE, "Could not read %1: %2", ("path", "reason")),
    # The keyboard language.
    "switching-layout": (PROGRESS, "Switching to %1; the screen restarts\u2026", ("layout",)),
    "reading-library": (PROGRESS, "Reading the display library\u2026", ()),
    "backing-up": (PROGRESS, "Keeping the original keyboard table\u2026", ()),
    "patching": (PROGRESS, "Patching for %1\u2026", ("layout",)),
    "restarting-display": (PROGRESS, "Restarting the display app\u2026", ()),
    "layout-applied": (OUTCOME, "Layout applied", ()),
    "language-waiting": (PROGRESS, "Waiting for another keyboard language change on the Move to end\u2026", ()),
    "language-busy": (FAILURE, "Another keyboard language change is under way on the Move; try again when it is "
                               "done", ()),
    "firmware-unsupported": (FAILURE, "This firmware is not supported; nothing was changed.\n"
                                      "Its display library (libepaper.so) has no keyboard table where KeyFerry "
                                      "expects one: %1.", ("problem",)),
    "library-too-short": (FAILURE, "The display library is too short to hold its keyboard table (%1 bytes)",
                          ("size",)),
    "no-stock-copy": (FAILURE, "The Move's display library already holds a keyboard language (%1), and KeyFerry "
                               "has no copy of this firmware's original library; nothing was changed.\n"
                               "Without that copy KeyFerry cannot tell which of the library's keys are the "
                               "firmware's own.", ("held",)),
    "record-unreadable": (FAILURE, "Could not read KeyFerry's record on the Move; nothing was changed (%1)",
                          ("reason",)),
    "record-not-saved": (FAILURE, "Could not save KeyFerry's record on the Move; nothing was changed (%1)",
                         ("reason",)),
    "record-not-updated": (FAILURE, "The original display library is back, but KeyFerry's record on the Move "
                                    "could not be updated (%1)", ("reason",)),
    "earlier-copy-unreadable": (FAILURE, "Could not read the library an earlier version of KeyFerry saved; nothing "
                                         "was changed (%1)", ("reason",)),
    "library-not-written": (FAILURE, "The library could not be written whole (%1); %2 was left as it was",
                            ("reason", "path")),
    "interface-not-started": (FAILURE, "Could not start the Move's interface again: %1", ("output",)),
    "root-not-writable": (FAILURE, "Could not make the Move's system partition writable: %1", ("output",)),
    "root-not-writable-code": (FAILURE, "Could not make the Move's system partition writable (exit code %1)",
                               ("exit",)),
    "root-not-read-only": (FAILURE, "Could not make the Move's system partition read-only again: %1", ("output",)),
    "root-not-read-only-code": (FAILURE, "Could not make the Move's system partition read-only again "
                                         "(exit code %1)", ("exit",)),
    "task-not-started": (FAILURE, "The task could not be started: %1", ("output",)),
    "task-ended-silently": (FAILURE, "The task ended without a result", ()),
    "task-failed": (FAILURE, "Error: %1", ("detail",)),
    # Requests the backend refuses.
    "request-not-json": (FAILURE, "The request is not JSON", ()),
    "request-not-object": (FAILURE, "The request is not a JSON object", ()),
    "request-needs-field": (FAILURE, "The request needs '%1'", ("field",)),
    "request-needs-languages": (FAILURE, "The request needs 'languages' as a list of names", ()),
    "request-unreadable": (FAILURE, "The request could not be read", ()),
    "unknown-request": (FAILURE, "Unknown request %1", ("type",)),
    "not-a-mac": (FAILURE, "Not a Bluetooth address", ()),
    "bad-pin": (FAILURE, "A PIN is 1 to 16 digits", ()),
    "unknown-layout": (FAILURE, "Unknown layout", ()),
    "no-pairing": (FAILURE, "No pairing is running", ()),
    "not-asked": (FAILURE, "The pairing is not asking for that", ()),
    "task-running": (FAILURE, "Busy: wait until the running task ends", ()),
}

_PLACEHOLDER = re.compile(r"%(\d+)")


def kind_of(code):
    """The code's kind, or None for a code this version does not know."""
    entry = STATUSES.get(code)
    return entry[0] if entry else None


def english(code, args=()):
    """The code's English text with its arguments; the code itself when unknown."""
    entry = STATUSES.get(code)
    if entry is None:
        return " ".join([code] + [str(arg) for arg in args])
    args = [str(arg) for arg in args]

    def argument(match):
        index = int(match.group(1)) - 1
        return args[index] if 0 <= index < len(args) else match.group(0)

    # One pass: an argument that holds "%2" stays as it is.
    return _PLACEHOLDER.sub(argument, entry[1])


def status(code, *args):
    """The status the screen gets: {"code", "args"}, each argument a string.
    ValueError for a code that does not exist or takes other arguments, which
    is a fault of the code that asks."""
    entry = STATUSES.get(code)
    if entry is None:
        raise ValueError("no status %r" % (code,))
    if len(args) != len(entry[2]):
        raise ValueError("status %r takes %d arguments, not %d" % (code, len(entry[2]), len(args)))
    return {"code": code, "args": [str(arg)[:LONGEST_ARGUMENT] for arg in args]}


def is_status(value):
    """Whether a value read back (the task record) is a status of a known code."""
    return (isinstance(value, dict) and isinstance(value.get("code"), str) and isinstance(value.get("args"), list)
            and all(isinstance(arg, str) for arg in value["args"])
            and (value["code"] == "" and not value["args"]
                 or value["code"] in STATUSES and len(value["args"]) == len(STATUSES[value["code"]][2])))


class Failure(Exception):
    """A step failed for a reason the screen names in the tablet's language:
    one of the failure codes and its arguments. str() is the English text."""

    def __init__(self, code, *args):
        self.status = status(code, *args)
        if STATUSES[code][0] != FAILURE:
            raise ValueError("status %r is no failure" % (code,))
        self.code = code
        super().__init__(english(code, self.status["args"]))


def failure_status(error, wrapper):
    """The status of an exception: a Failure's own, else `wrapper` (a failure
    code with one argument) with the exception's first line."""
    if isinstance(error, Failure):
        return error.status
    text = str(error).strip()
    return status(wrapper, text.splitlines()[0] if text else type(error).__name__)


# --- The link ---------------------------------------------------------------------------


class ProtocolError(Exception):
    pass


def connect(path, attempts=50, pause=0.1):
    """Connects to AppLoad's socket, retrying briefly: it may not listen yet."""
    for attempt in range(attempts):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        try:
            sock.connect(path)
            return Connection(sock)
        except OSError:
            sock.close()
            if attempt == attempts - 1:
                raise
            time.sleep(pause)


class Connection:
    def __init__(self, sock):
        self.sock = sock

    def receive(self):
        """The next (type, text), or None once the peer has closed the link."""
        header = self.sock.recv(HEADER.size + 1)
        if not header:
            return None
        if len(header) != HEADER.size:
            raise ProtocolError("A message header of %d bytes" % len(header))
        kind, length = HEADER.unpack(header)
        if length < 0 or length > MAX_PAYLOAD:
            raise ProtocolError("A message of %d bytes" % length)
        # An empty payload packet reads as empty, like the end of the link;
        # a link that has really ended shows at the next header.
        payload = self.sock.recv(max(length, 1) + 1)
        if len(payload) != length:
            raise ProtocolError("A payload of %d bytes where %d were announced" % (len(payload), length))
        return kind, payload.decode("utf-8", "replace")

    def send(self, kind, text):
        payload = text.encode("utf-8")
        if len(payload) > MAX_PAYLOAD:
            raise ProtocolError("A message of %d bytes" % len(payload))
        # A packet goes whole or not at all.
        self.sock.send(HEADER.pack(kind, len(payload)))
        if payload:
            self.sock.send(payload)

    def close(self):
        self.sock.close()
