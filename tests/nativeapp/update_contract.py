#!/usr/bin/env python3
"""Rewrites the screen's copies of what the backend declares in
backend/protocol.py: the message types (the generated block of
nativeapp/qml/main.qml) and the status codes with their English texts and
the names of their arguments (the generated block of
nativeapp/qml/components/Texts.qml, which marks each text for the
translators).

    update_contract.py

Run it after changing either; the app's tests fail until the copies agree.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))
QML = os.path.join(PROJECT, "nativeapp", "qml")
MAIN_QML = os.path.join(QML, "main.qml")
TEXTS_QML = os.path.join(QML, "components", "Texts.qml")
INDENT = "    "


def property_name(message):
    """HELLO -> msgHello, CANCEL_PAIR -> msgCancelPair."""
    return "msg" + "".join(word.capitalize() for word in message.split("_"))


def messages_block(protocol):
    return "".join("%sreadonly property int %s: %d\n" % (INDENT, property_name(name), getattr(protocol, name))
                   for name in protocol.MESSAGES)


def statuses_block(protocol):
    entries = ["%s%s%s: { \"text\": QT_TR_NOOP(%s), \"args\": %s }" % (
        INDENT, INDENT * 2, json.dumps(code), json.dumps(text, ensure_ascii=False), json.dumps(list(args)))
        for code, (_kind, text, args) in protocol.STATUSES.items()]
    return "%sreadonly property var statuses: ({\n%s\n%s})\n" % (INDENT, ",\n".join(entries), INDENT * 2)


# (file, name of the block, what makes it)
BLOCKS = ((MAIN_QML, "MESSAGES", messages_block), (TEXTS_QML, "STATUSES", statuses_block))


def split(text, name):
    """(head up to and including the BEGIN line, block, tail from the END line on)."""
    begin = text.index("// BEGIN %s" % name)
    block_start = text.index("\n", begin) + 1
    end = text.index("%s// END %s" % (INDENT, name), block_start)
    return text[:block_start], text[block_start:end], text[end:]


def stale_blocks(protocol):
    """The generated blocks that differ from what `protocol` declares, as (file, name)."""
    stale = []
    for path, name, make in BLOCKS:
        with open(path, encoding="utf-8") as f:
            _head, block, _tail = split(f.read(), name)
        if block != make(protocol):
            stale.append((path, name))
    return stale


def main():
    sys.path.insert(0, os.path.join(PROJECT, "nativeapp"))
    from backend import protocol
    for path, name, make in BLOCKS:
        with open(path, encoding="utf-8") as f:
            head, _old, tail = split(f.read(), name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(head + make(protocol) + tail)
    return 0


if __name__ == "__main__":
    sys.exit(main())
