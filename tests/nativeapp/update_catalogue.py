#!/usr/bin/env python3
"""Rewrites the catalogue block of tools/generate_qmap.py from the desktop program's catalogue.

    update_catalogue.py PARITY_DUMP_FOLDER     (made by the parity_dump program)

Run it after changing a layout in layouts/; the parity test fails
until the two agree.
"""

import os
import sys

BEGIN = "# BEGIN CATALOGUE"
END = "# END CATALOGUE"
GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "generate_qmap.py")


def split(text):
    """(head up to and including the BEGIN comment lines, block, tail from END on)."""
    start = text.index(BEGIN)
    block_start = text.index("CATALOGUE = ", start)
    block_end = text.index(END, block_start)
    return text[:block_start], text[block_start:block_end], text[block_end:]


def main(argv):
    with open(os.path.join(argv[1], "catalogue.txt"), encoding="utf-8") as f:
        block = f.read()
    with open(GENERATOR, encoding="utf-8") as f:
        head, _old, tail = split(f.read())
    with open(GENERATOR, "w", encoding="utf-8") as f:
        f.write(head + block + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
