"""Switches the keyboard language by rewriting the built-in US keymap table of
the display plugin, libepaper.so, from the stock copy kept on the tablet; and
puts the stock library back. The same patch, checks and backup as the desktop
program's, on the local files.

Restarting the interface ends every process of its service, this backend
included, so the app runs these in a transient unit of their own (see main.py).
"""

import fcntl
import logging
import os
import struct
import sys
from contextlib import contextmanager

from .config import LAYOUT_FILE, SCRIPT_DIR, save_layout_key

try:
    from tools import generate_qmap as layouts
except ImportError:  # run from elsewhere than the app folder
    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    from tools import generate_qmap as layouts

log = logging.getLogger("keyferry.patcher")

LIBEPAPER_PATH = "/usr/lib/plugins/platforms/libepaper.so"
BACKUP_PATH = "/home/root/.keyferry/libepaper.so.orig"
LOCK_PATH = "/tmp/keyferry-patcher.lock"

# Where the keymap table lies in the one supported build of the library.
US_KEYMAP_OFFSET = 151728
ENTRY_SIZE = 16
ENTRY_COUNT = 211
TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT

# The stock table has dead accents on these two keys; without a row of the
# layout they get the US brackets: (keycode, plain, shift, plain_qt, shift_qt).
DEAD_KEY_DEFAULTS = ((26, 0x5B, 0x7B, 0x5B, 0x7B), (27, 0x5D, 0x7D, 0x5D, 0x7D))


class PatchError(Exception):
    pass


def _u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def _u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def _entry_offset(index):
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index


def keymap_table_problem(data):
    """Whether the bytes at the table's place look like a keyboard table:
    plausible keycodes and flags, Escape, and the US letters' Qt key codes
    (which patching never changes). Empty when they do; otherwise what is wrong."""
    if len(data) < US_KEYMAP_OFFSET + TABLE_SIZE:
        return "the file is only %d bytes long" % len(data)
    escape = False
    letter_capital = {row[0]: row[3] for row in layouts.us_letters()}
    letters_found = set()
    for i in range(ENTRY_COUNT):
        at = _entry_offset(i)
        keycode = _u16(data, at)
        qtcode = _u32(data, at + 4)
        flags = data[at + 9]
        if keycode == 0 or keycode > 0x2FF or flags & ~0x1F:
            return "entry %d is no key" % i
        escape = escape or (keycode == 1 and qtcode == layouts.KEY_ESCAPE)
        if letter_capital.get(keycode) == qtcode:
            letters_found.add(keycode)
    if not escape:
        return "there is no Escape key"
    for keycode in sorted(letter_capital):
        if keycode not in letters_found:
            return "keycode %d does not carry its letter" % keycode
    return ""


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


def patch_binary(data, layout_key):
    """The library bytes with the table patched for the layout; same length."""
    targets = _targets_of(layouts.get_layout_mappings(layout_key))
    if len(data) < US_KEYMAP_OFFSET + TABLE_SIZE:
        raise PatchError("The display library is too short to hold its keyboard table (%d bytes)" % len(data))
    groups = {t[0]: [] for t in targets}
    for i in range(ENTRY_COUNT):
        at = _entry_offset(i)
        group = groups.get(_u16(data, at))
        if group is not None:
            group.append((at, data[at + 8]))
    patched = bytearray(data)
    count = 0
    for keycode, plain, shift, plain_qt, shift_qt in targets:
        group = groups[keycode]
        if not group:
            log.warning("No entries found for keycode %d", keycode)
            continue
        # The lowest modifier byte is the plain level and the next the Shift
        # level, whatever their values; ties keep table order.
        group.sort(key=lambda e: e[1])
        _patch_level(patched, group[0][0], plain, plain_qt)
        count += 1
        if len(group) >= 2:
            _patch_level(patched, group[1][0], shift, shift_qt)
            count += 1
    log.info("Patched %d entries for layout '%s'", count, layout_key)
    return bytes(patched)


def _same_build(a, b):
    """Both libraries come from the same build: equal but for the keymap table."""
    end = US_KEYMAP_OFFSET + TABLE_SIZE
    return (len(a) == len(b) and len(a) >= end and a[:US_KEYMAP_OFFSET] == b[:US_KEYMAP_OFFSET]
            and a[end:] == b[end:])


def _refuse_unsupported(problem):
    raise PatchError("This firmware is not supported; nothing was changed.\n"
                     "Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: "
                     "%s." % problem)


@contextmanager
def writable_root(dev, limit=10):
    """The root file system is read-only: writes under it happen between the two
    remounts, the second running whatever happened in between."""
    dev.run(["mount", "-o", "remount,rw", "/"], limit)
    try:
        yield
    finally:
        dev.run(["mount", "-o", "remount,ro", "/"], limit)


@contextmanager
def _exclusive(dev):
    # A switch and a restore must never interleave: the second could take a
    # patched library for the stock one.
    with open(dev.path(LOCK_PATH), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def _write_library(dev, path, data):
    try:
        dev.write_atomically(path, data, 0o755 if path == LIBEPAPER_PATH else 0o644)
    except OSError as e:
        raise PatchError("The library could not be written whole (%s); %s was left as it was" % (e, path))


def _install_library(dev, data):
    """Stops the interface, writes the library inside the read-write bracket and
    starts the interface again, whatever happened in between."""
    try:
        # A stop that overruns still gets the interface started again below.
        dev.run(["systemctl", "stop", "xochitl"], 15)
        with writable_root(dev):
            _write_library(dev, LIBEPAPER_PATH, data)
    finally:
        dev.run(["systemctl", "start", "xochitl"], 15)


def _stock_library(dev, backup, backup_just_made):
    """The backup when it is the stock copy of the installed library. When the
    firmware has replaced the library since, the installed one is the
    firmware's own stock library and becomes the backup."""
    live = dev.read_bytes(LIBEPAPER_PATH)
    problem = keymap_table_problem(live)
    if problem:
        if backup_just_made:
            dev.remove(BACKUP_PATH)
        _refuse_unsupported(problem)
    if _same_build(backup, live):
        if not keymap_table_problem(backup):
            return backup
        raise PatchError("The saved copy of the original display library is damaged; nothing was changed.")
    log.warning("The saved libepaper.so is not the installed build's; saving the installed one instead")
    _write_library(dev, BACKUP_PATH, live)
    return live


def apply_layout(dev, layout_key, report=lambda message: None):
    """Patches the stock library for the layout and installs it, restarting the interface."""
    if not layouts.is_layout_key(layout_key):
        raise PatchError("Unknown layout: %r" % (layout_key,))
    with _exclusive(dev):
        dev.makedirs(SCRIPT_DIR)
        backup_just_made = False
        if not dev.exists(BACKUP_PATH):
            report("Backing up original libepaper.so...")
            _write_library(dev, BACKUP_PATH, dev.read_bytes(LIBEPAPER_PATH))
            backup_just_made = True
        report("Reading library...")
        stock = _stock_library(dev, dev.read_bytes(BACKUP_PATH), backup_just_made)
        report("Patching for %s..." % layout_key)
        patched = patch_binary(stock, layout_key)
        report("Restarting display app...")
        _install_library(dev, patched)
        save_layout_key(dev, layout_key)
        report("Layout applied")


def restore_original(dev):
    """Puts the stock library back and forgets the layout; nothing to do without a backup."""
    with _exclusive(dev):
        if not dev.exists(BACKUP_PATH):
            return
        backup = dev.read_bytes(BACKUP_PATH)
        live = dev.read_bytes(LIBEPAPER_PATH)
        if _same_build(backup, live):
            if keymap_table_problem(backup):
                raise PatchError("The saved copy of the original display library is damaged; "
                                 "the Move keeps its current library.")
            if backup != live:
                _install_library(dev, backup)
        else:
            # The firmware has replaced the library since the backup was taken:
            # the installed one is already its own.
            log.warning("The saved libepaper.so is not the installed build's; leaving the installed one")
        dev.remove(LAYOUT_FILE)
        dev.remove(BACKUP_PATH)
