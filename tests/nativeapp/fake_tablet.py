"""A fake Move on the test machine: a temporary root with the tablet's folders
and the simulated Move's display library, the simulated Move's fake tools on
PATH, and their state and logs in a folder beside the root. Its interface is a
real process that holds the library it started on (see fakes/lib.sh), so that
the kernel itself tells when a library was renamed over the one it runs.

The library is the desktop tests' own simulated firmware library, written by
the parity_dump program: a keymap table drawn from a seed that varies what the
firmware's table may hold, and a build that varies every byte outside it. The
same program tells where a patched library departs from the documented patch."""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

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
REAL_MOUNTS = bool(os.environ.get("KEYFERRY_TEST_MOUNTS"))
PARITY_DUMP = os.environ.get("PARITY_DUMP") or os.path.join(PROJECT, "build", "tests", "nativeapp", "parity_dump")

_libraries = None
_road_seeds = None


def _parity_dump(*args):
    if not os.access(PARITY_DUMP, os.X_OK):
        if os.environ.get("PARITY_DUMP"):
            raise RuntimeError("PARITY_DUMP names no program: %s" % PARITY_DUMP)
        raise unittest.SkipTest("build the parity_dump program, or name it in PARITY_DUMP")
    done = subprocess.run([PARITY_DUMP] + [str(arg) for arg in args], capture_output=True)
    if done.returncode != 0:
        raise RuntimeError("parity_dump %s failed: %s" % (" ".join(map(str, args)), done.stderr.decode()))
    return done.stdout.decode()


def table_seed():
    """The seed of the fake tablets' tables: KEYFERRY_TABLE_SEED, or 1 without it."""
    return int(os.environ.get("KEYFERRY_TABLE_SEED") or 1)


def road_seeds():
    """The seeds the desktop program's language roads run over."""
    global _road_seeds
    if _road_seeds is None:
        _road_seeds = [int(seed) for seed in _parity_dump("road-seeds").split()]
    return _road_seeds


def stock_library(build=1, seed=None):
    """The firmware's display library of a build, its table drawn from the seed."""
    global _libraries
    if _libraries is None:
        _libraries = tempfile.mkdtemp(prefix="kf-libraries-")
        atexit.register(shutil.rmtree, _libraries, True)
    seed = table_seed() if seed is None else seed
    path = os.path.join(_libraries, "stock-%d-%d.so" % (build, seed))
    if not os.path.exists(path):
        _parity_dump("library", seed, build, path)
    with open(path, "rb") as f:
        return f.read()


def patch_deviation(stock, patched, layout_key):
    """Where `patched` departs from what patching `stock` for the layout must
    give by the documented rules alone (which fields of which entries a patch
    writes, and with what); empty when it does not."""
    with tempfile.TemporaryDirectory(prefix="kf-deviation-") as folder:
        files = []
        for name, data in (("stock", stock), ("patched", patched)):
            files.append(os.path.join(folder, name))
            with open(files[-1], "wb") as f:
                f.write(data)
        return _parity_dump("deviation", files[0], files[1], layout_key)


class FakeTablet:
    def __init__(self, library=None):
        library = stock_library() if library is None else library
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
                        KF_OWNER_PID=str(os.getpid()),
                        DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + os.path.join(bus, "system_bus_socket"))
        self.dev = Device(self.root, self.env)
        self.mounted = False
        self.write(layout_patcher.LIBEPAPER_PATH, library)
        if REAL_MOUNTS:
            usr = os.path.join(self.root, "usr")
            subprocess.run(["mount", "--bind", usr, usr], check=True)
            self.mounted = True
            subprocess.run(["mount", "-o", "remount,bind,ro", usr], check=True)
        self._sim_tablet("boot")

    def _sim_tablet(self, what):
        subprocess.run([os.path.join(FAKES, "sim-tablet"), what], env=self.env, check=True)

    def close(self):
        # The interface holds a file under /usr: it ends before /usr is unmounted.
        self._sim_tablet("halt")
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

    def restart_interface(self):
        """What a boot does to the interface: it starts again on the library on disk."""
        self._sim_tablet("boot")

    def interface_pid(self):
        try:
            with open(os.path.join(self.sim, "state", "xochitl", "pid")) as f:
                return int(f.read())
        except FileNotFoundError:
            return None

    def interface_library(self):
        """The bytes of the library the running interface holds (the kernel keeps
        a replaced one for it); None while no interface runs."""
        pid = self.interface_pid()
        if pid is None:
            return None
        with open("/proc/%d/fd/3" % pid, "rb") as f:
            return f.read()

    def interface_on_replaced_library(self):
        """Whether the kernel marks the library the interface holds as replaced."""
        pid = self.interface_pid()
        return pid is not None and os.readlink("/proc/%d/fd/3" % pid).endswith(" (deleted)")

    def root_read_only(self):
        """Whether the fake / is read-only, as its /proc/mounts tells (its last entry for /)."""
        options = [line.split()[3] for line in self.read("/proc/mounts").decode().splitlines()
                   if line.split()[1:2] == ["/"]]
        return options[-1].split(",")[0] == "ro"

    def calls(self):
        """Every call of the fake tools, as "tool args" lines, in the order they came."""
        try:
            with open(os.path.join(self.sim, "log", "calls")) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def forget_calls(self):
        """Clears the fake tools' logs, so that what follows is seen alone."""
        for name in os.listdir(FAKES):
            for log in (name + ".log", "calls"):
                try:
                    os.remove(os.path.join(self.sim, "log", log))
                except FileNotFoundError:
                    pass

    def all_commands(self):
        """Every logged call, as "tool args" lines, in no particular order between tools."""
        lines = []
        for name in sorted(os.listdir(os.path.join(self.sim, "log"))):
            if name.endswith(".log"):
                lines += [name[:-4] + " " + line for line in self.log(name[:-4])]
        return lines
