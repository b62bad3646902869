#!/usr/bin/env python3
"""The 25 keyboard languages and Qt keymap files (.qmap), for the on-device app.

The app on the Move has only Python's standard library, so it carries its own
copy of the layout catalogue and of the keymap generator. The catalogue block
below is produced from the desktop program's catalogue (see
tests/nativeapp/update_catalogue.py) and checked against it by the tests, as
are the keymap files this module writes: both sides must agree byte for byte.

    generate_qmap.py [--all | LAYOUT] [--out FOLDER]     (no argument: us)
"""

import os
import struct
import sys

# Qt key codes of keys without a character.
KEY_ESCAPE = 0x01000000
KEY_TAB = 0x01000001
KEY_BACKSPACE = 0x01000003
KEY_RETURN = 0x01000004
KEY_ENTER = 0x01000005
KEY_INSERT = 0x01000006
KEY_DELETE = 0x01000007
KEY_HOME = 0x01000010
KEY_END = 0x01000011
KEY_LEFT = 0x01000012
KEY_UP = 0x01000013
KEY_RIGHT = 0x01000014
KEY_DOWN = 0x01000015
KEY_PAGE_UP = 0x01000016
KEY_PAGE_DOWN = 0x01000017
KEY_SHIFT = 0x01000020
KEY_CONTROL = 0x01000021
KEY_ALT = 0x01000023
KEY_CAPS_LOCK = 0x01000024
KEY_F1 = 0x01000030
KEY_SPACE = 0x20

# Qt's dead keys, both ends included.
DEAD_KEY_QT_MIN = 0x01001250
DEAD_KEY_QT_MAX = 0x01001263

MAGIC = 0x514D4150  # "QMAP"
VERSION = 1

MOD_PLAIN = 0
MOD_SHIFT = 1
MOD_ALTGR = 2
MOD_CONTROL = 4
MOD_ALT = 8

# The values Qt's handler gives these flags.
FLAG_NONE = 0
FLAG_DEAD = 1
FLAG_LETTER = 2
FLAG_MODIFIER = 4

NO_CHARACTER = 0xFFFF


def is_dead_key(qt_code):
    return DEAD_KEY_QT_MIN <= qt_code <= DEAD_KEY_QT_MAX


# BEGIN CATALOGUE -- generated from the desktop program's catalogue; do not edit by hand.
# (key, display name, letters (keycode, lower, upper, qt_key), punct (keycode, plain, plain_qt, shift, shift_qt))
CATALOGUE = ()
# END CATALOGUE

LAYOUT_KEYS = tuple(entry[0] for entry in CATALOGUE)
DISPLAY_NAMES = {entry[0]: entry[1] for entry in CATALOGUE}


class Layout:
    """One language: its letter rows and its other rows, as the catalogue holds them."""

    def __init__(self, letters, punct):
        self.letters = [tuple(row) for row in letters]
        self.punct = [tuple(row) for row in punct]


def is_layout_key(key):
    return isinstance(key, str) and key in DISPLAY_NAMES


def get_layout_mappings(layout_name):
    for key, _name, letters, punct in CATALOGUE:
        if key == layout_name:
            return Layout(letters, punct)
    keys = ", ".join("'%s'" % k for k in LAYOUT_KEYS)
    raise ValueError("Unknown layout: %s. Available: [%s]" % (layout_name, keys))


def us_letters():
    """The US letter rows, in keycode order (keycode, lower, upper, qt_key)."""
    return get_layout_mappings("us").letters


def _us_capital(keycode):
    for row in us_letters():
        if row[0] == keycode:
            return row[2]
    return 0


def _key(keycode, unicode, qtcode, flags=FLAG_NONE, special=0):
    return (keycode, unicode, qtcode, MOD_PLAIN, flags, special)


def _add_char_key(out, keycode, plain, shift):
    out.append((keycode, plain, plain, MOD_PLAIN, FLAG_NONE, 0))
    out.append((keycode, shift, shift, MOD_SHIFT, FLAG_NONE, 0))


def base_entries():
    """The entries no layout changes, and the US defaults of those it may change."""
    out = [_key(1, NO_CHARACTER, KEY_ESCAPE)]
    digits_shifted = "!@#$%^&*()"
    for i in range(10):
        _add_char_key(out, 2 + i, ord("0") if i == 9 else ord("1") + i, ord(digits_shifted[i]))
    _add_char_key(out, 12, ord("-"), ord("_"))
    _add_char_key(out, 13, ord("="), ord("+"))
    out.append(_key(14, 0x08, KEY_BACKSPACE))
    out.append(_key(15, 0x09, KEY_TAB))
    out.append(_key(28, 0x0D, KEY_RETURN))
    for keycode, plain, shift in ((26, "[", "{"), (27, "]", "}"), (43, "\\", "|"), (39, ";", ":"),
                                  (40, "'", '"'), (41, "`", "~"), (51, ",", "<"), (52, ".", ">"),
                                  (53, "/", "?")):
        _add_char_key(out, keycode, ord(plain), ord(shift))
    out.append(_key(57, 0x20, KEY_SPACE))
    out.append(_key(42, NO_CHARACTER, KEY_SHIFT, FLAG_MODIFIER, MOD_SHIFT))
    out.append(_key(54, NO_CHARACTER, KEY_SHIFT, FLAG_MODIFIER, MOD_SHIFT))
    out.append(_key(29, NO_CHARACTER, KEY_CONTROL, FLAG_MODIFIER, MOD_CONTROL))
    out.append(_key(97, NO_CHARACTER, KEY_CONTROL, FLAG_MODIFIER, MOD_CONTROL))
    out.append(_key(56, NO_CHARACTER, KEY_ALT, FLAG_MODIFIER, MOD_ALT))
    out.append(_key(100, NO_CHARACTER, KEY_ALT, FLAG_MODIFIER, MOD_ALTGR))  # right Alt is AltGr
    out.append(_key(58, NO_CHARACTER, KEY_CAPS_LOCK, FLAG_MODIFIER, 0))
    for keycode, qt in ((103, KEY_UP), (105, KEY_LEFT), (106, KEY_RIGHT), (108, KEY_DOWN), (102, KEY_HOME),
                        (107, KEY_END), (104, KEY_PAGE_UP), (109, KEY_PAGE_DOWN), (110, KEY_INSERT),
                        (111, KEY_DELETE)):
        out.append(_key(keycode, NO_CHARACTER, qt))
    for i in range(10):
        out.append(_key(59 + i, NO_CHARACTER, KEY_F1 + i))
    out.append(_key(87, NO_CHARACTER, KEY_F1 + 10))
    out.append(_key(88, NO_CHARACTER, KEY_F1 + 11))
    out.append(_key(96, 0x0D, KEY_ENTER))
    return out


def letter_entries(letter_map):
    out = []
    for keycode, lower, upper, qt_key in letter_map:
        letter = FLAG_LETTER if (lower > 127 or ord("a") <= lower <= ord("z")) else FLAG_NONE
        out.append((keycode, lower, qt_key, MOD_PLAIN, letter, 0))
        out.append((keycode, upper, qt_key, MOD_SHIFT, letter, 0))
        # Ctrl shortcuts stay where a US keyboard has them, in every layout.
        capital = _us_capital(keycode)
        if capital:
            out.append((keycode, capital - 64, capital, MOD_CONTROL, FLAG_NONE, 0))
    return out


def punctuation_entries(punct_map):
    out = []
    for keycode, plain, plain_qt, shift, shift_qt in punct_map:
        plain_dead = is_dead_key(plain_qt)
        shift_dead = is_dead_key(shift_qt)
        out.append((keycode, plain, plain_qt, MOD_PLAIN, FLAG_DEAD if plain_dead else FLAG_NONE,
                    1 if plain_dead else 0))
        out.append((keycode, shift, shift_qt, MOD_SHIFT, FLAG_DEAD if shift_dead else FLAG_NONE,
                    1 if shift_dead else 0))
    return out


def generate_qmap(layout_name):
    """The whole .qmap file for a layout key, big-endian; ValueError for an unknown key."""
    layout = get_layout_mappings(layout_name)
    kept = {}
    # The last entry for a (keycode, modifiers) pair wins; the file lists them sorted.
    for entry in base_entries() + letter_entries(layout.letters) + punctuation_entries(layout.punct):
        kept[(entry[0], entry[3])] = entry
    out = [struct.pack(">IIII", MAGIC, VERSION, len(kept), 0)]
    for where in sorted(kept):
        out.append(struct.pack(">HHIBBH", *kept[where]))
    return b"".join(out)


def _default_folder():
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources", "keymaps")


def main(argv):
    args = list(argv[1:])
    folder = _default_folder()
    if "--out" in args:
        at = args.index("--out")
        if at + 1 >= len(args):
            print("--out needs a folder", file=sys.stderr)
            return 2
        folder = args[at + 1]
        del args[at:at + 2]
    keys = list(LAYOUT_KEYS) if args[:1] == ["--all"] else [args[0] if args else "us"]
    try:
        os.makedirs(folder, exist_ok=True)
        for key in keys:
            data = generate_qmap(key)
            with open(os.path.join(folder, key + ".qmap"), "wb") as out:
                out.write(data)
            print("Generated %10s.qmap  (%5d bytes, %3d entries)" % (key, len(data), (len(data) - 16) // 12))
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
