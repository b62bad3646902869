"""Where things are on this tablet, how the backend runs its tools, and the two
small files the desktop program reads back: the keyboard file and the layout file.

Every other module takes a Device first, as the desktop's device logic takes
its SSH session: tests hand in a Device over a temporary root and fake tools.
"""

import os
import re
import subprocess
import tempfile

from .protocol import Failure, is_status

KEYBOARD_MAC_PATH = "/home/root/.keyferry-keyboard"
LAYOUT_FILE = "/home/root/.keyferry-layout"
SCRIPT_DIR = "/home/root/.keyferry"

_MAC_FORM = re.compile(r"[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}")


class CommandTimeout(Failure):
    def __init__(self, seconds, args):
        super().__init__("command-timed-out", format_seconds(seconds), " ".join(args))


def is_valid_mac(text):
    """Six two-digit hexadecimal groups joined by colons, nothing around them."""
    return isinstance(text, str) and _MAC_FORM.fullmatch(text) is not None


def command_safe_mac(mac):
    if not is_valid_mac(mac):
        raise ValueError("Not a Bluetooth address: %r" % (mac,))
    return mac


def format_seconds(seconds):
    return ("%g" % seconds) if seconds != int(seconds) else str(int(seconds))


class Result:
    def __init__(self, out, err, exit_code):
        self.out = out
        self.err = err
        self.exit_code = exit_code

    def err_or_out(self):
        return self.err if self.err else self.out


class Device:
    """The tablet as the backend sees it: files under `root`, tools found on PATH.

    Commands are argument lists, never shell text, so nothing a message carries
    can change what a command does.
    """

    def __init__(self, root="/", env=None):
        self.root = root
        self.env = env

    def path(self, tablet_path):
        """The local path of a tablet path."""
        if self.root in ("", "/"):
            return tablet_path
        return os.path.join(self.root, tablet_path.lstrip("/"))

    def run(self, args, timeout):
        try:
            done = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout,
                                  env=self.env)
        except subprocess.TimeoutExpired:
            raise CommandTimeout(timeout, args)
        except OSError as e:
            return Result("", "%s: %s" % (args[0], e.strerror), 127)
        return Result(done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace"),
                      done.returncode)

    def popen(self, args, **kwargs):
        return subprocess.Popen(args, env=self.env, **kwargs)

    def read_text(self, tablet_path):
        """The file's text, or None when it is missing or unreadable."""
        try:
            with open(self.path(tablet_path), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return None

    def read_bytes(self, tablet_path):
        with open(self.path(tablet_path), "rb") as f:
            return f.read()

    def exists(self, tablet_path):
        return os.path.lexists(self.path(tablet_path))

    def remove(self, tablet_path):
        try:
            os.remove(self.path(tablet_path))
        except FileNotFoundError:
            pass

    def makedirs(self, tablet_path):
        os.makedirs(self.path(tablet_path), exist_ok=True)

    def write_atomically(self, tablet_path, data, mode=0o644):
        """Writes beside the file and renames over it, so a failure never leaves
        half a file; the copy is read back before it replaces anything."""
        target = self.path(tablet_path)
        folder = os.path.dirname(target)
        fd, temp = tempfile.mkstemp(prefix=".keyferry-", suffix=".new", dir=folder)
        try:
            with os.fdopen(fd, "wb") as f:
                f.write(data)
                f.flush()
                os.fsync(f.fileno())
            os.chmod(temp, mode)
            with open(temp, "rb") as f:
                if f.read() != data:
                    raise OSError("%s did not arrive whole; it was left as it was" % tablet_path)
            os.replace(temp, target)
        except BaseException:
            try:
                os.remove(temp)
            except OSError:
                pass
            raise
        _sync_folder(folder)

    def symlink_atomically(self, target, tablet_path):
        """Like "ln -sf", without a moment in which the link is missing."""
        link = self.path(tablet_path)
        temp = os.path.join(os.path.dirname(link), ".keyferry-link.new")
        try:
            os.remove(temp)
        except FileNotFoundError:
            pass
        os.symlink(target, temp)
        os.replace(temp, link)


def _sync_folder(folder):
    try:
        fd = os.open(folder, os.O_RDONLY)
    except OSError:
        return
    try:
        os.fsync(fd)
    except OSError:
        pass
    finally:
        os.close(fd)


def read_keyboard_mac(dev):
    """The chosen keyboard's MAC, or None when the file is missing or holds no MAC."""
    text = dev.read_text(KEYBOARD_MAC_PATH)
    if text is None:
        return None
    text = text.strip()
    return text if is_valid_mac(text) else None


def save_keyboard_mac(dev, mac):
    """Makes mac the whole content of the keyboard file, as the desktop writes it."""
    dev.write_atomically(KEYBOARD_MAC_PATH, command_safe_mac(mac).encode("ascii"))


def forget_keyboard(dev):
    dev.remove(KEYBOARD_MAC_PATH)


def save_layout_key(dev, key):
    dev.write_atomically(LAYOUT_FILE, key.encode("ascii"))


# --- Tasks that outlive the interface ------------------------------------------------

# What the last task run in a transient unit did. In /tmp: it outlives the
# interface's restart (and this backend's), not a reboot.
TASK_STATUS_PATH = "/tmp/keyferry-task.json"


def write_task_status(dev, task, state, shown):
    """Records the task's state ("running", "done", "failed") and the status it shows."""
    import json
    record = {"task": task, "state": state, "code": shown["code"], "args": shown["args"]}
    try:
        dev.write_atomically(TASK_STATUS_PATH, json.dumps(record).encode())
    except OSError:
        pass  # the record only informs the screen


def read_task_status(dev):
    """{"task", "state", "status"}, or None without a record of known form."""
    import json
    text = dev.read_text(TASK_STATUS_PATH)
    try:
        record = json.loads(text) if text else None
    except (ValueError, RecursionError):
        return None
    if not isinstance(record, dict) or not all(isinstance(record.get(k), str) for k in ("task", "state")):
        return None
    shown = {"code": record.get("code"), "args": record.get("args")}
    if not is_status(shown):
        return None
    return {"task": record["task"], "state": record["state"], "status": shown}
