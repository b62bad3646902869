"""Switches the keyboard language by rewriting the built-in US keymap table of
the display plugin, libepaper.so, and puts the stock library back. The same
patch, table identity, checks and keymap record as the desktop program's, on
the local files.

Nothing here knows the bytes of the firmware's own table; every firmware may
have others. A table carries a layout when each field that layout's patch
writes holds its value; any other table is the firmware's own. The build a
library belongs to is told by its bytes outside the table, which patching
never changes. The keymap record keeps the stock table of every build
KeyFerry patched and the digest of every library it installed, so that a
library the firmware brought is told from one KeyFerry wrote, and each build
gets back its own stock bytes.

Restarting the interface ends every process of its service, this backend
included, so the app runs these in a transient unit of their own (see main.py).
"""

import hashlib
import logging
import os
import re
import struct
import sys
import time
from collections import namedtuple
from contextlib import contextmanager

from .config import LAYOUT_FILE, SCRIPT_DIR, save_layout_key
from .protocol import Failure

try:
    from tools import generate_qmap as layouts
except ImportError:  # run from elsewhere than the app folder
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from tools import generate_qmap as layouts

log = logging.getLogger("keyferry.patcher")

LIBEPAPER_PATH = "/usr/lib/plugins/platforms/libepaper.so"
# What KeyFerry keeps about the libraries it wrote (see "The keymap record").
KEYMAP_RECORD_PATH = "/home/root/.keyferry-keymaps"
# The stock library an earlier version kept, and its record: taken into the
# keymap record and removed.
BACKUP_PATH = "/home/root/.keyferry/libepaper.so.orig"
BACKUP_RECORD_PATH = "/home/root/.keyferry/libepaper.so.orig.firmware"
# The desktop program's language lock (core/language/language_lock.h): one
# lock on the tablet for every change of the display library, from either side.
LANGUAGE_LOCK_PATH = "/tmp/keyferry-language.lock"
LANGUAGE_LOCK_WAIT = 120

# Where the keymap table lies in the library.
US_KEYMAP_OFFSET = 151728
ENTRY_SIZE = 16
ENTRY_COUNT = 211
TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT
TABLE_END = US_KEYMAP_OFFSET + TABLE_SIZE

# The firmware's table has dead accents on these two keys; without a row of the
# layout they get the US brackets: (keycode, plain, shift, plain_qt, shift_qt).
DEAD_KEY_DEFAULTS = ((26, 0x5B, 0x7B, 0x5B, 0x7B), (27, 0x5D, 0x7D, 0x5D, 0x7D))


class PatchError(Failure):
    pass


class RootError(Failure):
    pass


def _u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def _u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def _entry_offset(index):
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index


def sha256_hex(data):
    return hashlib.sha256(data).hexdigest()


def keymap_table_problem(data):
    """Whether the bytes at the table's place look like a keyboard table:
    plausible keycodes and flags, and the US letters' Qt key codes (which
    patching never changes). Empty when they do; otherwise what is wrong."""
    if len(data) < TABLE_END:
        return "the file is only %d bytes long" % len(data)
    letter_capital = {row[0]: row[3] for row in layouts.us_letters()}
    letters_found = set()
    for i in range(ENTRY_COUNT):
        at = _entry_offset(i)
        keycode = _u16(data, at)
        qtcode = _u32(data, at + 4)
        flags = data[at + 9]
        if keycode == 0 or keycode > 0x2FF or flags & ~0x1F:
            return "entry %d is no key" % i
        if letter_capital.get(keycode) == qtcode:
            letters_found.add(keycode)
    for keycode in sorted(letter_capital):
        if keycode not in letters_found:
            return "keycode %d does not carry its letter" % keycode
    return ""


def library_problem(data):
    """Whether the bytes look like a whole library of the supported build: an ELF
    file whose header tables lie inside it, with the keymap table in its place.
    Empty when they do; otherwise what is wrong."""
    if len(data) < 64 or data[:4] != b"\x7fELF":
        return "the file is not a shared library"
    if data[4] != 2 or data[5] != 1:
        return "the file is not a 64-bit little-endian library"
    size = len(data)
    ph_offset, sh_offset = struct.unpack_from("<QQ", data, 0x20)
    ph_bytes = _u16(data, 0x36) * _u16(data, 0x38)
    sh_bytes = _u16(data, 0x3A) * _u16(data, 0x3C)
    if ph_offset > size or ph_bytes > size - ph_offset or sh_offset > size or sh_bytes > size - sh_offset:
        return "the file is cut short (%d bytes)" % len(data)
    return keymap_table_problem(data)


def _targets_of(layout):
    targets = [(k, lower, upper, qt, qt) for k, lower, upper, qt in layout.letters]
    targets += [(k, plain, shift, plain_qt, shift_qt) for k, plain, plain_qt, shift, shift_qt in layout.punct]
    for default in DEAD_KEY_DEFAULTS:
        if all(t[0] != default[0] for t in targets):
            targets.append(default)
    return targets


def _patch_level(data, entry, code_point, qt_code):
    # The character always; the Qt key code and the dead-key mark only where a
    # dead key comes or goes, so that Ctrl shortcuts, which follow the Qt key
    # code, keep their US places.
    struct.pack_into("<H", data, entry + 2, code_point)
    current = _u32(data, entry + 4)
    if layouts.is_dead_key(qt_code):
        struct.pack_into("<I", data, entry + 4, qt_code)
        struct.pack_into("<H", data, entry + 10, 1)
    elif layouts.is_dead_key(current):
        struct.pack_into("<I", data, entry + 4, qt_code)
        struct.pack_into("<H", data, entry + 10, 0)


def patch_table(data, offset, layout_key):
    """Patches the table at `offset` of the bytearray in place; returns the
    number of entries written and the layout's keycodes the table lacks."""
    targets = _targets_of(layouts.get_layout_mappings(layout_key))
    if len(data) < offset + TABLE_SIZE:
        raise PatchError("library-too-short", len(data))
    groups = {t[0]: [] for t in targets}
    for i in range(ENTRY_COUNT):
        at = offset + ENTRY_SIZE * i
        group = groups.get(_u16(data, at))
        if group is not None:
            group.append((at, data[at + 8]))
    count = 0
    missing = []
    for keycode, plain, shift, plain_qt, shift_qt in targets:
        group = groups[keycode]
        if not group:
            missing.append(keycode)
            continue
        # The lowest modifier byte is the plain level and the next the Shift
        # level, whatever their values; ties keep table order.
        group.sort(key=lambda e: e[1])
        _patch_level(data, group[0][0], plain, plain_qt)
        count += 1
        if len(group) >= 2:
            _patch_level(data, group[1][0], shift, shift_qt)
            count += 1
    return count, missing


def patch_binary(data, layout_key):
    """The library bytes with the table patched for the layout; same length."""
    patched = bytearray(data)
    count, missing = patch_table(patched, US_KEYMAP_OFFSET, layout_key)
    for keycode in missing:
        log.warning("No entries found for keycode %d", keycode)
    log.info("Patched %d entries for layout '%s'", count, layout_key)
    return bytes(patched)


# --- What a table is -------------------------------------------------------------------
#
# An identity is ("stock", []) for the firmware's own table, or ("layout",
# [the layouts it carries, in menu order]): two layouts that write the same
# fields, Swedish and Finnish, are one answer.


def identify_table(table):
    """What a table's own TABLE_SIZE bytes are: they carry a layout when
    patching them for that layout writes at least one entry and changes no
    byte. Of two layouts they carry, one that sets only some of the other's
    keys is left out."""
    if len(table) != TABLE_SIZE:
        raise ValueError("a keymap table is %d bytes long" % TABLE_SIZE)
    original = bytes(table)
    carried = []  # (layout, the keys it sets)
    for key in layouts.LAYOUT_KEYS:
        patched = bytearray(original)
        count, _missing = patch_table(patched, 0, key)
        if count > 0 and patched == original:
            carried.append((key, {target[0] for target in _targets_of(layouts.get_layout_mappings(key))}))
    # A layout that sets some of another's keys to the same values (US to the
    # UK's) is carried by every table that carries the other; the table is the
    # one that sets more.
    keys = [key for key, keycodes in carried if not any(keycodes < other for _other_key, other in carried)]
    return ("layout", keys) if keys else ("stock", [])


def identify_library(library):
    """What the table at its place in a library at least TABLE_END bytes long is."""
    return identify_table(keymap_table_of(library))


def identity_name(identity, preferred=None):
    """"stock", or a layout key: `preferred` when the table carries it, else the first."""
    kind, keys = identity
    if kind != "layout":
        return "stock"
    return preferred if preferred in keys else keys[0]


def live_table_identity(dev):
    """What the installed library's table is, read from the table's own bytes;
    None when the library cannot be read or is too short to hold a table."""
    try:
        with open(dev.path(LIBEPAPER_PATH), "rb") as f:
            f.seek(US_KEYMAP_OFFSET)
            table = f.read(TABLE_SIZE)
    except OSError:
        return None
    return identify_table(table) if len(table) == TABLE_SIZE else None


def keymap_table_of(library):
    """The table's bytes in a library at least TABLE_END bytes long."""
    if len(library) < TABLE_END:
        raise ValueError("the library is too short to hold its keymap table")
    return bytes(library[US_KEYMAP_OFFSET:TABLE_END])


def with_keymap_table(library, table):
    """The library with `table` in its table's place."""
    if len(library) < TABLE_END or len(table) != TABLE_SIZE:
        raise ValueError("a keymap table goes whole into a library long enough to hold it")
    return bytes(library[:US_KEYMAP_OFFSET]) + bytes(table) + bytes(library[TABLE_END:])


def build_digest(library):
    """The SHA-256 of the library's bytes outside its table: which build of the
    library it is. Patching never changes it."""
    if len(library) < TABLE_END:
        raise ValueError("the library is too short to hold its keymap table")
    digest = hashlib.sha256()
    digest.update(library[:US_KEYMAP_OFFSET])
    digest.update(library[TABLE_END:])
    return digest.hexdigest()


# --- The keymap record -----------------------------------------------------------------
#
# What KeyFerry keeps on the tablet about the display libraries it wrote, one
# text file of lines, written and read alike by the desktop program:
#
#   keyferry-keymaps 1
#   stock <build> <stock library> <table>
#   installed <library> <layout key> <stock library>
#
# <build> is build_digest() of a library, <stock library> and <library> are
# SHA-256 digests of whole libraries, <table> is the build's stock table in
# hexadecimal; each digest is 64 lower-case hex digits and every line ends
# with a line feed. Lines that are not of this form (a damaged or hand-edited
# file, or a newer version's) are left out when it is read.
#
# A kept table serves only a library of its own build, and only when putting
# it into that library gives back exactly the recorded stock library. The file
# lives beside the layout file, outside KeyFerry's folder, so that it outlives
# the reconnect service: the other root partition may still run a library
# patched on another build.

_RECORD_HEADER = "keyferry-keymaps 1"
# Two root partitions can each hold a library patched from one stock library;
# a few more keep a switch that was cut short from pushing out the one in use.
_INSTALLS_KEPT_PER_STOCK = 4
_LOWER_HEX = frozenset("0123456789abcdef")

StockTable = namedtuple("StockTable", "build stock_digest table")
InstalledLibrary = namedtuple("InstalledLibrary", "digest layout_key stock_digest")


def _is_digest(text):
    return len(text) == 64 and all(c in _LOWER_HEX for c in text)


class KeymapRecord:
    def __init__(self, stock=(), installed=()):
        self.stock = list(stock)
        self.installed = list(installed)  # oldest first

    def __eq__(self, other):
        return isinstance(other, KeymapRecord) and (self.stock, self.installed) == (other.stock, other.installed)

    def __repr__(self):
        return "KeymapRecord(%r, %r)" % (self.stock, self.installed)

    def empty(self):
        return not self.stock and not self.installed

    def stock_library_for(self, library):
        """The stock library of `library`'s build, when a table of that build is
        kept and gives back exactly its recorded stock library; else None."""
        if len(library) < TABLE_END:
            return None
        build = build_digest(library)
        for kept in self.stock:
            if kept.build != build:
                continue
            candidate = with_keymap_table(library, kept.table)
            if sha256_hex(candidate) == kept.stock_digest:
                return candidate
        return None

    def installed_as(self, digest):
        """The install of a library with this digest, when KeyFerry made one."""
        for installed in reversed(self.installed):
            if installed.digest == digest:
                return installed
        return None

    def keep_stock(self, build, stock_digest, table):
        """Keeps the build's stock table, replacing an earlier one of the build."""
        self.stock = [kept for kept in self.stock if kept.build != build]
        self.stock.append(StockTable(build, stock_digest, bytes(table)))

    def record_installed(self, digest, layout_key, stock_digest):
        """Records an install; only the newest few of one stock library are
        kept, since only the newest can still be on a partition."""
        self.installed = [i for i in self.installed if i.digest != digest]
        self.installed.append(InstalledLibrary(digest, layout_key, stock_digest))
        excess = sum(1 for i in self.installed if i.stock_digest == stock_digest) - _INSTALLS_KEPT_PER_STOCK
        kept = []
        for i in self.installed:
            if excess > 0 and i.stock_digest == stock_digest:
                excess -= 1  # the oldest go first
            else:
                kept.append(i)
        self.installed = kept

    def forget_build(self, build):
        """Forgets a build: its stock table and what was installed from it."""
        stock_digests = {kept.stock_digest for kept in self.stock if kept.build == build}
        self.stock = [kept for kept in self.stock if kept.build != build]
        self.installed = [i for i in self.installed if i.stock_digest not in stock_digests]


def format_keymap_record(record):
    lines = [_RECORD_HEADER]
    lines += ["stock %s %s %s" % (kept.build, kept.stock_digest, kept.table.hex()) for kept in record.stock]
    lines += ["installed %s %s %s" % i for i in record.installed]
    return "".join(line + "\n" for line in lines)


def _parse_stock(words):
    if len(words) != 4 or words[0] != "stock" or not _is_digest(words[1]) or not _is_digest(words[2]):
        return None
    hex_table = words[3]
    if len(hex_table) != 2 * TABLE_SIZE or not all(c in _LOWER_HEX for c in hex_table):
        return None
    return words[1], words[2], bytes.fromhex(hex_table)


def _parse_installed(words):
    if (len(words) != 4 or words[0] != "installed" or not _is_digest(words[1]) or not _is_digest(words[3])
            or not layouts.is_layout_key(words[2])):
        return None
    return words[1], words[2], words[3]


def parse_keymap_record(data):
    """The record in a file's bytes: every line as format_keymap_record writes
    it; any other line is left out, and so is a last line without its end,
    which was never written whole."""
    text = data.decode("latin-1") if isinstance(data, (bytes, bytearray)) else data
    record = KeymapRecord()
    for line in text.split("\n")[:-1]:
        words = line.split(" ")
        kept = _parse_stock(words)
        if kept is not None:
            record.keep_stock(*kept)
            continue
        installed = _parse_installed(words)
        if installed is not None:
            record.record_installed(*installed)
    return record


def read_keymap_record(dev):
    """KeyFerry's record on this tablet; an empty one when there is none. A
    record that is there but cannot be read stops the operation: saving over
    it would lose the stock tables of other builds."""
    try:
        with open(dev.path(KEYMAP_RECORD_PATH), "rb") as f:
            return parse_keymap_record(f.read())
    except FileNotFoundError:
        return KeymapRecord()
    except OSError as e:
        raise PatchError("record-unreadable", e.strerror or e)


SAVE_FAILED = "record-not-saved"
UPDATE_AFTER_RESTORE_FAILED = "record-not-updated"


def save_keymap_record(dev, record, failure=SAVE_FAILED):
    """Writes the record whole, or removes its file when nothing is left in it;
    `failure` is the error's code should that fail."""
    try:
        if record.empty():
            dev.remove(KEYMAP_RECORD_PATH)
        else:
            dev.write_atomically(KEYMAP_RECORD_PATH, format_keymap_record(record).encode("ascii"))
    except OSError as e:
        raise PatchError(failure, e.strerror or e)


# --- What an earlier version kept ------------------------------------------------------
#
# Earlier versions kept the whole stock library of one build in KeyFerry's
# folder, with a record of two lines, each ended by a line feed:
#
#   firmware=3.22.4.2
#   sha256=<64 lower-case hex digits>
#
# A copy whose digest differs from its record is damaged.

_MAX_VERSION = 64
_VERSION_CHARACTERS = frozenset("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-_+")


def _is_version_text(text):
    return len(text) <= _MAX_VERSION and all(c in _VERSION_CHARACTERS for c in text)


def parse_backup_record(text):
    """(firmware, sha256), or None for anything but a record of that form."""
    if not isinstance(text, str) or not text.endswith("\n"):
        return None
    lines = text[:-1].split("\n")
    if len(lines) != 2 or not lines[0].startswith("firmware=") or not lines[1].startswith("sha256="):
        return None
    firmware, digest = lines[0][len("firmware="):], lines[1][len("sha256="):]
    if not _is_version_text(firmware) or not _is_digest(digest):
        return None
    return firmware, digest


def _take_in_earlier_copy(dev, record):
    """Takes an earlier version's saved stock library into the record, under
    its own build (which need not be the running one: the other root partition
    may run it), unless the copy is damaged or no stock library. Returns
    whether such a copy was there, to be removed once the record is saved."""
    if not os.path.isfile(dev.path(BACKUP_PATH)):
        return False
    try:
        copy = dev.read_bytes(BACKUP_PATH)
    except OSError as e:
        raise PatchError("earlier-copy-unreadable", e.strerror or e)
    earlier = parse_backup_record(dev.read_text(BACKUP_RECORD_PATH))
    digest = sha256_hex(copy)
    intact = earlier is None or earlier[1] == digest
    if not intact or library_problem(copy) or identify_library(copy)[0] != "stock":
        log.warning("The saved library of an earlier version is damaged or not the original; it is dropped")
        return True
    if record.stock_library_for(copy) is None:
        record.keep_stock(build_digest(copy), digest, keymap_table_of(copy))
    return True


def _remove_earlier_copy(dev):
    dev.remove(BACKUP_PATH)
    dev.remove(BACKUP_RECORD_PATH)


# --- On the tablet ---------------------------------------------------------------------


def _refuse_unsupported(problem):
    raise PatchError("firmware-unsupported", problem)


def _refuse_without_stock_copy(layout_key):
    raise PatchError("no-stock-copy", layout_key)


def _remount(dev, mode, limit, failure):
    """`failure`: the error's code; with "-code" added, the code without the tool's words."""
    done = dev.run(["mount", "-o", "remount,%s" % mode, "/"], limit)
    if done.exit_code != 0:
        detail = done.err_or_out().strip()
        raise RootError(failure, detail) if detail else RootError(failure + "-code", done.exit_code)


@contextmanager
def writable_root(dev, limit=10):
    """The root file system is read-only: writes under it happen between the two
    remounts, the second running whatever happened in between. Both outcomes
    are read: a root left writable is a failure, never a success."""
    try:
        _remount(dev, "rw", limit, "root-not-writable")
        yield
    finally:
        _remount(dev, "ro", limit, "root-not-read-only")


def _started(pid):
    """The start time of a process (field 22 of /proc/PID/stat), or None once it is gone."""
    try:
        with open("/proc/%d/stat" % pid, "rb") as f:
            stat = f.read().decode("ascii", "replace")
    except (OSError, ValueError):
        return None
    fields = stat[stat.rfind(") ") + 2:].split()
    return fields[19] if len(fields) >= 20 else None


def _holder_lives(holder):
    """Whether the "PID START" of a lock still names a running process."""
    words = (holder or "").split()
    if len(words) != 2 or not words[0].isdigit():
        return False
    return _started(int(words[0])) == words[1]


def _read(path):
    try:
        with open(path, "r", encoding="ascii", errors="replace") as f:
            return f.read().strip()
    except OSError:
        return None


@contextmanager
def _exclusive(dev, report=lambda code, *args: None, wait=LANGUAGE_LOCK_WAIT):
    """A switch and a restore must never interleave: the second could take a
    patched library for the stock one. The lock is the desktop program's: a
    file naming its holder's process id and start time, created whole by a
    hard link; a lock whose process has ended is taken over. This process
    holds it: should it end, so does the lock."""
    lock = dev.path(LANGUAGE_LOCK_PATH)
    mine = "%d %s" % (os.getpid(), _started(os.getpid()))
    temp = "%s.%d" % (lock, os.getpid())
    with open(temp, "w") as f:
        f.write(mine + "\n")
    deadline = time.monotonic() + wait
    said = False
    try:
        while True:
            try:
                os.link(temp, lock)
                break
            except FileExistsError:
                pass
            if time.monotonic() >= deadline:
                raise PatchError("language-busy")
            holder = _read(lock)
            if holder is not None and not _holder_lives(holder):
                # Renamed away first, so that of two takers only one removes
                # it; one that is not the lock judged stale is put back.
                away = "%s.stale.%d" % (lock, os.getpid())
                try:
                    os.rename(lock, away)
                except OSError:
                    continue
                if _read(away) != holder:
                    try:
                        os.link(away, lock)
                    except OSError:
                        pass
                os.remove(away)
                continue
            if not said:
                report("language-waiting")
                said = True
            time.sleep(0.5)
    finally:
        os.remove(temp)
    try:
        yield
    finally:
        if _read(lock) == mine:
            os.remove(lock)


# How long the interface may take to restart; a restart that overruns leaves
# it on the library it had, and / cannot be made read-only then.
RESTART_LIMIT = 30
# A line of /proc/PID/maps of a file under /usr that was replaced (renamed
# over or removed) while the process maps it: the desktop program's test too.
_REPLACED_SYSTEM_FILE = re.compile(r" /usr/.* \(deleted\)$")


def _restart_interface(dev):
    done = dev.run(["systemctl", "restart", "xochitl"], RESTART_LIMIT)
    if done.exit_code != 0:
        raise PatchError("interface-not-started",
                         done.err_or_out().strip() or "systemctl: exit code %d" % done.exit_code)


def _interface_on_replaced_file(dev):
    """Whether a running interface still maps a file under /usr that was
    replaced after it started: it then runs the library it loaded, not the one
    on disk, and the kernel refuses to make / read-only until it restarts."""
    found = dev.run(["pidof", "xochitl"], 10)
    for pid in found.out.split():
        if not pid.isdigit():
            continue
        try:
            with open(dev.path("/proc/%s/maps" % pid), "rb") as f:
                if any(_REPLACED_SYSTEM_FILE.search(line.decode("latin-1").rstrip("\n")) for line in f):
                    return True
        except OSError:
            pass  # it has ended since
    return False


def _root_read_only(dev):
    """Whether / is mounted read-only, as the last entry for / in /proc/mounts
    tells; False when that cannot be read."""
    options = None
    for line in (dev.read_text("/proc/mounts") or "").splitlines():
        fields = line.split()
        if len(fields) >= 4 and fields[1] == "/":
            options = fields[3]
    return options is not None and options.split(",")[0] == "ro"


def _install_library(dev, data, report):
    """Puts the library in place and restarts the interface on it, inside the
    read-write bracket. The library is written beside the live one and renamed
    over it while the interface still runs on the old one, which it keeps
    mapped; the kernel refuses to make / read-only again until the interface
    has let go of it, so it restarts before the read-only remount, and only the
    restart darkens the screen. A write that fails renames nothing: the
    interface runs on untouched."""
    with writable_root(dev):
        try:
            dev.write_atomically(LIBEPAPER_PATH, data, 0o755)
        except OSError as e:
            raise PatchError("library-not-written", e, LIBEPAPER_PATH)
        report("restarting-display")
        _restart_interface(dev)


def _settle_on_library(dev, report):
    """The library on disk is already the one wanted. Should an earlier change
    have been cut short between putting it in place and restarting the
    interface, the interface still runs the replaced library and / is still
    writable: the interface restarts on the library on disk, and then / is made
    read-only, whatever the restart did. A root left writable otherwise is made
    read-only too."""
    if _interface_on_replaced_file(dev):
        log.info("The interface does not run on the library on disk yet: it restarts on it")
        report("restarting-display")
        try:
            _restart_interface(dev)
        finally:
            _remount(dev, "ro", 10, "root-not-read-only")
    elif not _root_read_only(dev):
        _remount(dev, "ro", 10, "root-not-read-only")


def _stock_of_running_build(record, live):
    """(the stock library of the live library's build, whether it is the live
    library itself). It is the kept table of its build when there is one;
    otherwise the live library, when it is the firmware's own: not a library
    KeyFerry installed, and its table carries no layout. (None, False) when
    neither holds: a patched library whose original is lost."""
    kept = record.stock_library_for(live)
    if kept is not None:
        return kept, False
    if record.installed_as(sha256_hex(live)) is not None or identify_library(live)[0] != "stock":
        return None, False
    return live, True


def _held_layout(record, live):
    """The name of what the live library holds, for a refusal."""
    installed = record.installed_as(sha256_hex(live))
    if installed is not None:
        return installed.layout_key
    return identity_name(identify_library(live))


def apply_layout(dev, layout_key, report=lambda code, *args: None, lock_wait=LANGUAGE_LOCK_WAIT):
    """Patches the stock library of the running build for the layout and
    installs it, restarting the interface; with that library already on disk,
    restarts an interface still on a replaced one. The stock library is the
    running build's kept table in the live library, or the live library itself
    when it is the firmware's own; its table is then kept in the record before
    anything changes, and so is the digest of the library installed. A patched
    library whose stock table was never kept is refused, changing nothing."""
    if not layouts.is_layout_key(layout_key):
        raise PatchError("unknown-layout")
    with _exclusive(dev, report, lock_wait):
        dev.makedirs(SCRIPT_DIR)
        report("reading-library")
        live = dev.read_bytes(LIBEPAPER_PATH)
        problem = library_problem(live)
        if problem:
            _refuse_unsupported(problem)
        record = read_keymap_record(dev)
        earlier_copy = _take_in_earlier_copy(dev, record)
        stock, stock_is_live = _stock_of_running_build(record, live)
        if stock is None:
            _refuse_without_stock_copy(_held_layout(record, live))
        if stock_is_live:
            report("backing-up")
            record.keep_stock(build_digest(live), sha256_hex(live), keymap_table_of(live))
        report("patching", layouts.DISPLAY_NAMES[layout_key])
        patched = patch_binary(stock, layout_key)
        # Recorded before it is installed: should the install break off, the
        # record names a library that never arrived, which misleads nothing.
        record.record_installed(sha256_hex(patched), layout_key, sha256_hex(stock))
        save_keymap_record(dev, record)
        if earlier_copy:
            _remove_earlier_copy(dev)
        if patched != live:
            _install_library(dev, patched, report)
        else:
            _settle_on_library(dev, report)
        save_layout_key(dev, layout_key)
        report("layout-applied")


def restore_original(dev, report=lambda code, *args: None, lock_wait=LANGUAGE_LOCK_WAIT):
    """Puts the stock library of the running build back and forgets the layout
    and what the record holds of this build; other builds' stock tables stay for
    the other root partition. With nothing kept there is nothing to do. A
    patched library whose stock table was never kept is refused, changing
    nothing."""
    with _exclusive(dev, report, lock_wait):
        if not (os.path.exists(dev.path(KEYMAP_RECORD_PATH)) or os.path.isfile(dev.path(BACKUP_PATH))):
            # Nothing to put back, unless the library holds a layout all the
            # same (its record lost): that must not pass for a restore.
            identity = live_table_identity(dev)
            if identity is not None and identity[0] == "layout":
                _refuse_without_stock_copy(identity_name(identity))
            return
        live = dev.read_bytes(LIBEPAPER_PATH)
        record = read_keymap_record(dev)
        earlier_copy = _take_in_earlier_copy(dev, record)
        # A library without the table where KeyFerry patches (another build)
        # was never patched by it: there is nothing to put back on this build.
        if not library_problem(live):
            stock, _stock_is_live = _stock_of_running_build(record, live)
            if stock is None:
                _refuse_without_stock_copy(_held_layout(record, live))
            if stock != live:
                _install_library(dev, stock, report)
            else:
                _settle_on_library(dev, report)
            # The other root partition may run another build, patched: its
            # stock table stays.
            record.forget_build(build_digest(live))
        # The layout goes before what the record keeps of this build: should
        # this end in between, the next restore still finds the record and
        # finishes; the other way round it would find nothing saved and leave
        # a layout file naming a language the stock library does not type.
        dev.remove(LAYOUT_FILE)
        save_keymap_record(dev, record, UPDATE_AFTER_RESTORE_FAILED)
        if earlier_copy:
            _remove_earlier_copy(dev)
