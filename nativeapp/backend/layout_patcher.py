"""Switches the keyboard language by rewriting the built-in US keymap table of
the display plugin, libepaper.so, and puts the stock library back. The same
patch, table identity, checks, saved copy and record as the desktop program's,
on the local files.

What a library is comes from its own table alone: the stock US table (which
this module carries), exactly one layout's patch of it, or unknown. Only a
known table, or a saved copy whose table is the stock one and which is of the
running build, ever serves as the stock library.

Restarting the interface ends every process of its service, this backend
included, so the app runs these in a transient unit of their own (see main.py).
"""

import fcntl
import hashlib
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
# Which firmware the saved copy belongs to, and its SHA-256 (see format_backup_record).
BACKUP_RECORD_PATH = "/home/root/.keyferry/libepaper.so.orig.firmware"
OS_RELEASE_PATH = "/etc/os-release"
LOCK_PATH = "/tmp/keyferry-patcher.lock"

# Where the keymap table lies in the supported builds of the library.
US_KEYMAP_OFFSET = 151728
ENTRY_SIZE = 16
ENTRY_COUNT = 211
TABLE_SIZE = ENTRY_SIZE * ENTRY_COUNT

# The stock table has dead accents on these two keys; without a row of the
# layout they get the US brackets: (keycode, plain, shift, plain_qt, shift_qt).
DEAD_KEY_DEFAULTS = ((26, 0x5B, 0x7B, 0x5B, 0x7B), (27, 0x5D, 0x7D, 0x5D, 0x7D))

# The stock US table, entry by entry as the library holds it (see the desktop
# program's core/language/stock_keymap_table.cpp, of which this is a copy).
# BEGIN STOCK TABLE
STOCK_ENTRIES = (
    "01001b000000000100000000a5a5a5a5",
    "020031003100000000000000a5a5a5a5",
    "020021002100000001000000a5a5a5a5",
    "0200b900b900000002000000a5a5a5a5",
    "030032003200000000000000a5a5a5a5",
    "030040004000000001000000a5a5a5a5",
    "0300b200b200000002000000a5a5a5a5",
    "040033003300000000000000a5a5a5a5",
    "040023002300000001000000a5a5a5a5",
    "0400b300b300000002000000a5a5a5a5",
    "050034003400000000000000a5a5a5a5",
    "050024002400000001000000a5a5a5a5",
    "0500bc00bc00000002000000a5a5a5a5",
    "060035003500000000000000a5a5a5a5",
    "060025002500000001000000a5a5a5a5",
    "0600bd00bd00000002000000a5a5a5a5",
    "070036003600000000000000a5a5a5a5",
    "07005e005e00000001000000a5a5a5a5",
    "0700be00be00000002000000a5a5a5a5",
    "080037003700000000000000a5a5a5a5",
    "080026002600000001000000a5a5a5a5",
    "08007b007b00000002000000a5a5a5a5",
    "090038003800000000000000a5a5a5a5",
    "09002a002a00000001000000a5a5a5a5",
    "09005b005b00000002000000a5a5a5a5",
    "0a0039003900000000000000a5a5a5a5",
    "0a0028002800000001000000a5a5a5a5",
    "0a005d005d00000002000000a5a5a5a5",
    "0b0030003000000000000000a5a5a5a5",
    "0b0029002900000001000000a5a5a5a5",
    "0b007d007d00000002000000a5a5a5a5",
    "0c002d002d00000000000000a5a5a5a5",
    "0c005f005f00000001000000a5a5a5a5",
    "0c005c005c00000002000000a5a5a5a5",
    "0d003d003d00000000000000a5a5a5a5",
    "0d002b002b00000001000000a5a5a5a5",
    "0d00b800b800000002000000a5a5a5a5",
    "0e0008000300000100000000a5a5a5a5",
    "0f0009000100000100000000a5a5a5a5",
    "100071005100000000020000a5a5a5a5",
    "100051005100000001020000a5a5a5a5",
    "100011005100000004000000a5a5a5a5",
    "110077005700000000020000a5a5a5a5",
    "110057005700000001020000a5a5a5a5",
    "110017005700000004000000a5a5a5a5",
    "120065004500000000020000a5a5a5a5",
    "120045004500000001020000a5a5a5a5",
    "120005004500000004000000a5a5a5a5",
    "130072005200000000020000a5a5a5a5",
    "130052005200000001020000a5a5a5a5",
    "130012005200000004000000a5a5a5a5",
    "140074005400000000020000a5a5a5a5",
    "140054005400000001020000a5a5a5a5",
    "140014005400000004000000a5a5a5a5",
    "150079005900000000020000a5a5a5a5",
    "150059005900000001020000a5a5a5a5",
    "150019005900000004000000a5a5a5a5",
    "160075005500000000020000a5a5a5a5",
    "160055005500000001020000a5a5a5a5",
    "160015005500000004000000a5a5a5a5",
    "170069004900000000020000a5a5a5a5",
    "170049004900000001020000a5a5a5a5",
    "170009004900000004000000a5a5a5a5",
    "18006f004f00000000020000a5a5a5a5",
    "18004f004f00000001020000a5a5a5a5",
    "18000f004f00000004000000a5a5a5a5",
    "190070005000000000020000a5a5a5a5",
    "190050005000000001020000a5a5a5a5",
    "190010005000000004000000a5a5a5a5",
    "1a0002035212000100010100a5a5a5a5",
    "1a0008035712000101010100a5a5a5a5",
    "1a005b005b00000002000000a5a5a5a5",
    "1b00b4005112000100010100a5a5a5a5",
    "1b0060005012000101010100a5a5a5a5",
    "1b005d005d00000002000000a5a5a5a5",
    "1c000d000400000100000000a5a5a5a5",
    "1d00ffff2100000100040400a5a5a5a5",
    "1e0061004100000000020000a5a5a5a5",
    "1e0041004100000001020000a5a5a5a5",
    "1e0001004100000004000000a5a5a5a5",
    "1f0073005300000000020000a5a5a5a5",
    "1f0053005300000001020000a5a5a5a5",
    "1f0013005300000004000000a5a5a5a5",
    "200064004400000000020000a5a5a5a5",
    "200044004400000001020000a5a5a5a5",
    "200004004400000004000000a5a5a5a5",
    "210066004600000000020000a5a5a5a5",
    "210046004600000001020000a5a5a5a5",
    "210006004600000004000000a5a5a5a5",
    "220067004700000000020000a5a5a5a5",
    "220047004700000001020000a5a5a5a5",
    "220007004700000004000000a5a5a5a5",
    "230068004800000000020000a5a5a5a5",
    "230048004800000001020000a5a5a5a5",
    "230008004800000004000000a5a5a5a5",
    "24006a004a00000000020000a5a5a5a5",
    "24004a004a00000001020000a5a5a5a5",
    "24000a004a00000004000000a5a5a5a5",
    "25006b004b00000000020000a5a5a5a5",
    "25004b004b00000001020000a5a5a5a5",
    "25000b004b00000004000000a5a5a5a5",
    "26006c004c00000000020000a5a5a5a5",
    "26004c004c00000001020000a5a5a5a5",
    "26000c004c00000004000000a5a5a5a5",
    "27003b003b00000000000000a5a5a5a5",
    "27003a003a00000001000000a5a5a5a5",
    "280027002700000000000000a5a5a5a5",
    "280022002200000001000000a5a5a5a5",
    "290060006000000000000000a5a5a5a5",
    "29007e007e00000001000000a5a5a5a5",
    "2a00ffff2000000100040100a5a5a5a5",
    "2b005c005c00000000000000a5a5a5a5",
    "2b007c007c00000001000000a5a5a5a5",
    "2c007a005a00000000020000a5a5a5a5",
    "2c005a005a00000001020000a5a5a5a5",
    "2c001a005a00000004000000a5a5a5a5",
    "2d0078005800000000020000a5a5a5a5",
    "2d0058005800000001020000a5a5a5a5",
    "2d0018005800000004000000a5a5a5a5",
    "2e0063004300000000020000a5a5a5a5",
    "2e0043004300000001020000a5a5a5a5",
    "2e0003004300000004000000a5a5a5a5",
    "2f0076005600000000020000a5a5a5a5",
    "2f0056005600000001020000a5a5a5a5",
    "2f0016005600000004000000a5a5a5a5",
    "300062004200000000020000a5a5a5a5",
    "300042004200000001020000a5a5a5a5",
    "300002004200000004000000a5a5a5a5",
    "31006e004e00000000020000a5a5a5a5",
    "31004e004e00000001020000a5a5a5a5",
    "31000e004e00000004000000a5a5a5a5",
    "32006d004d00000000020000a5a5a5a5",
    "32004d004d00000001020000a5a5a5a5",
    "32000d004d00000004000000a5a5a5a5",
    "33002c002c00000000000000a5a5a5a5",
    "33003c003c00000001000000a5a5a5a5",
    "3300ab00ab00000002000000a5a5a5a5",
    "34002e002e00000000000000a5a5a5a5",
    "34003e003e00000001000000a5a5a5a5",
    "3400bb00bb00000002000000a5a5a5a5",
    "35002f002f00000000000000a5a5a5a5",
    "35003f003f00000001000000a5a5a5a5",
    "3500bf00bf00000002000000a5a5a5a5",
    "3600ffff2000000100040100a5a5a5a5",
    "37002a002a00000000000000a5a5a5a5",
    "3800ffff2300000100040800a5a5a5a5",
    "390020002000000000000000a5a5a5a5",
    "3a00ffff2400000100040000a5a5a5a5",
    "3b00ffff3000000100000000a5a5a5a5",
    "3c00ffff3100000100000000a5a5a5a5",
    "3d00ffff3200000100000000a5a5a5a5",
    "3e00ffff3300000100000000a5a5a5a5",
    "3f00ffff3400000100000000a5a5a5a5",
    "4000ffff3500000100000000a5a5a5a5",
    "4100ffff3600000100000000a5a5a5a5",
    "4200ffff3700000100000000a5a5a5a5",
    "4300ffff3800000100000000a5a5a5a5",
    "4400ffff3900000100000000a5a5a5a5",
    "4700ffff1000000100000000a5a5a5a5",
    "470030003000000001000000a5a5a5a5",
    "4800ffff1100000100000000a5a5a5a5",
    "480031003100000001000000a5a5a5a5",
    "4900ffff1200000100000000a5a5a5a5",
    "490032003200000001000000a5a5a5a5",
    "4a00ffff1300000100000000a5a5a5a5",
    "4a0033003300000001000000a5a5a5a5",
    "4b00ffff1400000100000000a5a5a5a5",
    "4b0034003400000001000000a5a5a5a5",
    "4c00ffff1500000100000000a5a5a5a5",
    "4c0035003500000001000000a5a5a5a5",
    "4d00ffff1600000100000000a5a5a5a5",
    "4d0036003600000001000000a5a5a5a5",
    "4e00ffff1700000100000000a5a5a5a5",
    "4e0037003700000001000000a5a5a5a5",
    "4f00ffff1800000100000000a5a5a5a5",
    "4f0038003800000001000000a5a5a5a5",
    "5000ffff1900000100000000a5a5a5a5",
    "500039003900000001000000a5a5a5a5",
    "5100ffff1a00000100000000a5a5a5a5",
    "510030003000000001000000a5a5a5a5",
    "5200ffff1b00000100000000a5a5a5a5",
    "520031003100000001000000a5a5a5a5",
    "5300ffff1c00000100000000a5a5a5a5",
    "530032003200000001000000a5a5a5a5",
    "5700ffff3a00000100000000a5a5a5a5",
    "5800ffff3b00000100000000a5a5a5a5",
    "60000d000500000100000000a5a5a5a5",
    "6100ffff2100000100040400a5a5a5a5",
    "62002f002f00000000000000a5a5a5a5",
    "6400ffff2300000100040200a5a5a5a5",
    "6600ffff1000000100000000a5a5a5a5",
    "6700ffff1100000100000000a5a5a5a5",
    "6800ffff1200000100000000a5a5a5a5",
    "6900ffff1300000100000000a5a5a5a5",
    "6a00ffff1400000100000000a5a5a5a5",
    "6b00ffff1500000100000000a5a5a5a5",
    "6c00ffff1600000100000000a5a5a5a5",
    "6d00ffff1700000100000000a5a5a5a5",
    "6e00ffff1800000100000000a5a5a5a5",
    "6f00ffff1900000100000000a5a5a5a5",
    "7100ffff6000000100100000a5a5a5a5",
    "7200ffff6100000100100000a5a5a5a5",
    "7300ffff6200000100100000a5a5a5a5",
    "7400ffff6300000100100000a5a5a5a5",
    "7500ffff6400000100100000a5a5a5a5",
    "7600ffff6500000100100000a5a5a5a5",
    "7700ffff6600000100100000a5a5a5a5",
    "7800ffff6700000100100000a5a5a5a5",
    "7900ffff6800000100100000a5a5a5a5",
    "7a00ffff6900000100100000a5a5a5a5",
    "7b00ffff6a00000100100000a5a5a5a5",
)
# END STOCK TABLE

UNKNOWN_TABLE = ("The Move's keyboard table is neither the stock one nor one of KeyFerry's layouts, and no stock "
                 "copy of this firmware's library is saved; nothing was changed.\n"
                 "A firmware KeyFerry does not know yet, or another tool that changed the table, can cause this.")


class PatchError(Exception):
    pass


class RootError(Exception):
    pass


def _u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def _u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def _entry_offset(index):
    return US_KEYMAP_OFFSET + ENTRY_SIZE * index


def sha256_hex(data):
    return hashlib.sha256(data).hexdigest()


def stock_keymap_table():
    """The stock table's bytes."""
    return _STOCK_TABLE


_STOCK_TABLE = bytes.fromhex("".join(STOCK_ENTRIES))
assert len(_STOCK_TABLE) == TABLE_SIZE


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


def library_problem(data):
    """Whether the bytes look like a whole library of a supported build: an ELF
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
        raise PatchError("The display library is too short to hold its keyboard table (%d bytes)" % len(data))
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


# --- What a table is ---------------------------------------------------------------

_known = None


def _known_tables():
    """(layout key, table) of every table this module knows: the stock one (key
    None) and each layout's patch of it, in menu order."""
    global _known
    if _known is None:
        known = [(None, _STOCK_TABLE)]
        for key in layouts.LAYOUT_KEYS:
            patched = bytearray(_STOCK_TABLE)
            patch_table(patched, 0, key)
            known.append((key, bytes(patched)))
        _known = known
    return _known


def identify_table(table):
    """("stock", []), ("layout", [keys whose patch this is, in menu order]) or
    ("unknown", []) for a table's bytes."""
    keys = []
    for key, known in _known_tables():
        if table == known:
            if key is None:
                return "stock", []
            keys.append(key)
    return ("layout", keys) if keys else ("unknown", [])


def identify_library(library):
    """What the table at its place in the library is; a file too short is unknown."""
    if len(library) < US_KEYMAP_OFFSET + TABLE_SIZE:
        return "unknown", []
    return identify_table(bytes(library[US_KEYMAP_OFFSET:US_KEYMAP_OFFSET + TABLE_SIZE]))


def identity_name(identity, preferred=None):
    """"stock", "unknown", or a layout key: `preferred` when the table carries it, else the first."""
    kind, keys = identity
    if kind == "layout":
        return preferred if preferred in keys else keys[0]
    return kind


def live_table_identity(dev):
    """What the installed library's table is, read from the table's own bytes;
    None when the library cannot be read."""
    try:
        with open(dev.path(LIBEPAPER_PATH), "rb") as f:
            f.seek(US_KEYMAP_OFFSET)
            return identify_table(f.read(TABLE_SIZE))
    except OSError:
        return None


def stock_library_of(library):
    """The stock library of the library's own build (the stock table in its
    table's place), when its table is known; None otherwise."""
    if identify_library(library)[0] == "unknown":
        return None
    end = US_KEYMAP_OFFSET + TABLE_SIZE
    return bytes(library[:US_KEYMAP_OFFSET]) + _STOCK_TABLE + bytes(library[end:])


def same_build(a, b):
    """Both libraries come from the same build: equal but for the keymap table."""
    end = US_KEYMAP_OFFSET + TABLE_SIZE
    return (len(a) == len(b) and len(a) >= end and a[:US_KEYMAP_OFFSET] == b[:US_KEYMAP_OFFSET]
            and a[end:] == b[end:])


# --- The saved copy's record ----------------------------------------------------------
#
#   firmware=3.22.4.2
#   sha256=<64 lower-case hex digits>
#
# two lines, in this order, each ended by a line feed; the desktop program
# writes and reads the same.

_MAX_VERSION = 64
_VERSION_CHARACTERS = frozenset("0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-_+")


def _is_version_text(text):
    return len(text) <= _MAX_VERSION and all(c in _VERSION_CHARACTERS for c in text)


def format_backup_record(firmware, sha256):
    return "firmware=%s\nsha256=%s\n" % (firmware, sha256)


def parse_backup_record(text):
    """(firmware, sha256), or None for anything but a record as format_backup_record writes it."""
    if not isinstance(text, str) or not text.endswith("\n"):
        return None
    lines = text[:-1].split("\n")
    if len(lines) != 2 or not lines[0].startswith("firmware=") or not lines[1].startswith("sha256="):
        return None
    firmware, digest = lines[0][len("firmware="):], lines[1][len("sha256="):]
    if not _is_version_text(firmware) or len(digest) != 64 or any(c not in "0123456789abcdef" for c in digest):
        return None
    return firmware, digest


def img_version_of(os_release):
    """IMG_VERSION of an /etc/os-release text without its quotes; empty when there
    is none, or one no firmware version looks like."""
    value = None
    for line in os_release.split("\n"):
        if line.startswith("IMG_VERSION="):
            value = line[len("IMG_VERSION="):]  # as the shell reads it, the last one wins
    if value is None:
        return ""
    value = value.rstrip("\r \t")
    if len(value) >= 2 and value[0] in "\"'" and value[-1] == value[0]:
        value = value[1:-1]
    return value if _is_version_text(value) else ""


def firmware_version(dev):
    return img_version_of(dev.read_text(OS_RELEASE_PATH) or "")


def read_backup_record(dev):
    return parse_backup_record(dev.read_text(BACKUP_RECORD_PATH))


# --- On the tablet ----------------------------------------------------------------------


def _refuse_unsupported(problem):
    raise PatchError("This firmware is not supported; nothing was changed.\n"
                     "Its display library (libepaper.so) has no keyboard table where KeyFerry expects one: "
                     "%s." % problem)


def _remount(dev, mode, limit, failure):
    done = dev.run(["mount", "-o", "remount,%s" % mode, "/"], limit)
    if done.exit_code != 0:
        detail = done.err_or_out().strip()
        raise RootError(failure + (": " + detail if detail else " (exit code %d)" % done.exit_code))


@contextmanager
def writable_root(dev, limit=10):
    """The root file system is read-only: writes under it happen between the two
    remounts, the second running whatever happened in between. Both outcomes
    are read: a root left writable is a failure, never a success."""
    try:
        _remount(dev, "rw", limit, "Could not make the Move's system partition writable")
        yield
    finally:
        _remount(dev, "ro", limit, "Could not make the Move's system partition read-only again")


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
        started = dev.run(["systemctl", "start", "xochitl"], 15)
    if started.exit_code != 0:
        raise PatchError("Could not start the Move's interface again: " + started.err_or_out().strip())


def _stock_of_running_build(dev, live, firmware):
    """(the stock library of the running build, or None; what is wrong with the
    live library, when anything is). Proof is the live library's own known
    table, or a saved copy whose table is the stock one and which is of this
    build (equal to the live library outside the table, or recorded for this
    firmware with its digest)."""
    problem = library_problem(live)
    if not problem:
        stock = stock_library_of(live)
        if stock is not None:
            return stock, ""
    if not dev.exists(BACKUP_PATH):
        return None, problem
    backup = dev.read_bytes(BACKUP_PATH)
    if identify_library(backup)[0] != "stock" or library_problem(backup):
        return None, problem
    record = read_backup_record(dev)
    recorded = record is not None and firmware != "" and record == (firmware, sha256_hex(backup))
    if same_build(backup, live) or recorded:
        return backup, ""
    return None, problem


def _keep_stock_copy(dev, stock, firmware, report):
    """Makes the saved copy the stock library, with its record; a copy already
    equal to it stays as it is."""
    saved = dev.read_bytes(BACKUP_PATH) if dev.exists(BACKUP_PATH) else None
    if saved != stock:
        report("Backing up original libepaper.so...")
        _write_library(dev, BACKUP_PATH, stock)
    record = format_backup_record(firmware, sha256_hex(stock))
    if dev.read_text(BACKUP_RECORD_PATH) != record:
        dev.write_atomically(BACKUP_RECORD_PATH, record.encode("ascii"))


def apply_layout(dev, layout_key, report=lambda message: None):
    """Patches the stock library of the running build for the layout and installs
    it, restarting the interface."""
    if not layouts.is_layout_key(layout_key):
        raise PatchError("Unknown layout: %r" % (layout_key,))
    with _exclusive(dev):
        dev.makedirs(SCRIPT_DIR)
        firmware = firmware_version(dev)
        report("Reading library...")
        live = dev.read_bytes(LIBEPAPER_PATH)
        stock, problem = _stock_of_running_build(dev, live, firmware)
        if stock is None:
            if problem:
                _refuse_unsupported(problem)
            raise PatchError(UNKNOWN_TABLE)
        _keep_stock_copy(dev, stock, firmware, report)
        report("Patching for %s..." % layout_key)
        patched = patch_binary(stock, layout_key)
        report("Restarting display app...")
        _install_library(dev, patched)
        save_layout_key(dev, layout_key)
        report("Layout applied")


def restore_original(dev):
    """Puts the stock library of the running build back and forgets the layout and
    the saved copy; nothing to do without a saved copy. A live library whose
    table is unknown, with no stock copy of its build, is left as it is."""
    with _exclusive(dev):
        if not dev.exists(BACKUP_PATH):
            return
        live = dev.read_bytes(LIBEPAPER_PATH)
        stock, problem = _stock_of_running_build(dev, live, firmware_version(dev))
        if stock is None:
            log.warning("The installed libepaper.so has a keyboard table KeyFerry does not know%s and no stock "
                        "copy of its build is saved; leaving it as it is", " (%s)" % problem if problem else "")
        elif stock != live:
            _install_library(dev, stock)
        dev.remove(LAYOUT_FILE)
        dev.remove(BACKUP_PATH)
        dev.remove(BACKUP_RECORD_PATH)
