#!/usr/bin/env python3
"""Rewrites the generated block of the app's Python copy of the catalogue,
in tools/generate_qmap.py, from the desktop program's own data.

    update_catalogue.py PARITY_DUMP_FOLDER     (made by the parity_dump program)

Run it after changing a layout in layouts/; the parity test fails until the
copies agree.
"""

import os
import sys

PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GENERATOR = os.path.join(PROJECT, "tools", "generate_qmap.py")

# (file, dump, begin comment, first words of the block, end comment)
BLOCKS = (
    (GENERATOR, "catalogue.txt", "# BEGIN CATALOGUE", "CATALOGUE = ", "# END CATALOGUE"),
)


def split(text, begin="# BEGIN CATALOGUE", first="CATALOGUE = ", end="# END CATALOGUE"):
    """(head up to and including the BEGIN comment lines, block, tail from END on)."""
    start = text.index(begin)
    block_start = text.index(first, start)
    block_end = text.index(end, block_start)
    return text[:block_start], text[block_start:block_end], text[block_end:]


def main(argv):
    for path, dump, begin, first, end in BLOCKS:
        with open(os.path.join(argv[1], dump), encoding="utf-8") as f:
            block = f.read()
        with open(path, encoding="utf-8") as f:
            head, _old, tail = split(f.read(), begin, first, end)
        with open(path, "w", encoding="utf-8") as f:
            f.write(head + block + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
