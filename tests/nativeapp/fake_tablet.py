"""A fake Move on the test machine: a temporary root with the tablet's folders
and a synthetic display library, the simulated Move's fake tools on PATH, and
their state and logs in a folder beside the root."""

import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))
# The app's payload as a build assembles it, with the files it shares with the
# desktop program: the test's build folder's, else that of nativeapp/build.sh.
APP = os.environ.get("KEYFERRY_APP") or os.path.join(PROJECT, "build", "share", "keyferry", "nativeapp")
if APP not in sys.path:
    sys.path.insert(0, APP)

from backend import layout_patcher  # noqa: E402
from backend.config import Device  # noqa: E402

FAKES = os.path.join(HERE, "fakes")
BLUEZ_START = os.path.join(PROJECT, "sim", "bluez", "start")
LIBRARY_SIZE = 200000
REAL_MOUNTS = bool(os.environ.get("KEYFERRY_TEST_MOUNTS"))


def stock_table():
    """The stock table's entries as the app knows them: (keycode, unicode, qt,
    modifiers, flags, special), the four reserved bytes left out."""
    data = layout_patcher.stock_keymap_table()
    return [struct.unpack_from("<HHIBBH", data, 16 * i) for i in range(layout_patcher.ENTRY_COUNT)]


def synthetic_library(table=None, build=1):
    """A library of the given build (its bytes around the table), with the table
    at its place; an ELF header whose tables lie inside the file."""
    rng = random.Random(build)
    data = bytearray(rng.getrandbits(8) for _ in range(LIBRARY_SIZE))
    sections, section_header, program_headers, program_header = 30, 64, 8, 56
    data[0:6] = b"\x7fELF\x02\x01"
    struct.pack_into("<QQ", data, 0x20, 64, LIBRARY_SIZE - sections * section_header)
    struct.pack_into("<HHHH", data, 0x36, program_header, program_headers, section_header, sections)
    for i, (keycode, unicode, qt, mods, flags, special) in enumerate(table or stock_table()):
        struct.pack_into("<HHIBBHI", data, layout_patcher.US_KEYMAP_OFFSET + 16 * i, keycode, unicode, qt, mods,
                         flags, special, 0xA5A5A5A5)
    return bytes(data)


class FakeTablet:
    def __init__(self):
        self.tmp = tempfile.mkdtemp(prefix="kf-tablet-")
        self.root = os.path.join(self.tmp, "root")
        self.sim = os.path.join(self.tmp, "sim")
        for folder in ("usr/lib/plugins/platforms", "usr/lib/systemd/system", "home/root", "etc/systemd/system",
                       "tmp"):
            os.makedirs(os.path.join(self.root, folder))
        for folder in ("state", "log"):
            os.makedirs(os.path.join(self.sim, folder))
        # The real bluetoothctl talks to a simulated bluetoothd on a system bus of its own.
        bus = os.path.join(self.tmp, "bus")
        pids = subprocess.run([BLUEZ_START, bus, os.path.join(self.sim, "state", "bluetoothctl"),
                               os.path.join(self.sim, "log", "bluetoothd.log")],
                              check=True, capture_output=True, text=True).stdout.split()
        self.bluez_pids = [int(pid) for pid in pids]
        self.env = dict(os.environ, PATH=FAKES + ":/usr/bin:/bin", KF_SIM=self.sim, KF_ROOT=self.root,
                        DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + os.path.join(bus, "system_bus_socket"))
        self.dev = Device(self.root, self.env)
        self.mounted = False
        self.write(layout_patcher.LIBEPAPER_PATH, synthetic_library())
        if REAL_MOUNTS:
            usr = os.path.join(self.root, "usr")
            subprocess.run(["mount", "--bind", usr, usr], check=True)
            self.mounted = True
            subprocess.run(["mount", "-o", "remount,bind,ro", usr], check=True)

    def close(self):
        for pid in reversed(self.bluez_pids):
            try:
                os.kill(pid, 15)
            except ProcessLookupError:
                pass
        if self.mounted:
            subprocess.run(["umount", os.path.join(self.root, "usr")], check=True)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def path(self, tablet_path):
        return self.dev.path(tablet_path)

    def write(self, tablet_path, data):
        """Puts a file on the fake tablet, as the firmware or a test would."""
        path = self.path(tablet_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if self.mounted and tablet_path.startswith("/usr/"):
            subprocess.run(["mount", "-o", "remount,bind,rw", os.path.join(self.root, "usr")], check=True)
        try:
            with open(path, "wb") as f:
                f.write(data if isinstance(data, bytes) else data.encode())
        finally:
            if self.mounted and tablet_path.startswith("/usr/"):
                subprocess.run(["mount", "-o", "remount,bind,ro", os.path.join(self.root, "usr")], check=True)

    def read(self, tablet_path):
        try:
            with open(self.path(tablet_path), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def state(self, tool, name, content=""):
        path = os.path.join(self.sim, "state", tool, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(content)

    def log(self, tool):
        try:
            with open(os.path.join(self.sim, "log", tool + ".log")) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def all_commands(self):
        """Every logged call, as "tool args" lines, in no particular order between tools."""
        lines = []
        for name in sorted(os.listdir(os.path.join(self.sim, "log"))):
            if name.endswith(".log"):
                lines += [name[:-4] + " " + line for line in self.log(name[:-4])]
        return lines
