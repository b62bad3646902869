#!/usr/bin/env python3
"""Writes a QML module holding the backend's key-caps message, for the tests
that play the backend to the app's screen:

    make_key_caps_module.py FOLDER     (then qmltestrunner -import FOLDER)

FOLDER/KeyCapsMessage/ then has the singleton KeyCaps, whose `text` is the
message the backend sends each new screen: made by the backend's own code
from the app's copy of the layout catalogue.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from fake_tablet import APP  # noqa: E402
sys.path.insert(0, APP)

from backend import main as backend  # noqa: E402


def main(argv):
    folder = os.path.join(argv[1], "KeyCapsMessage")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "qmldir"), "w", encoding="utf-8") as f:
        f.write("module KeyCapsMessage\nsingleton KeyCaps 1.0 KeyCaps.qml\n")
    with open(os.path.join(folder, "KeyCaps.qml"), "w", encoding="utf-8") as f:
        # A JSON string is a JavaScript string literal.
        f.write("pragma Singleton\nimport QtQml\n\nQtObject {\n    readonly property int type: %d\n"
                "    readonly property string text: %s\n}\n"
                % (backend.KEY_CAPS, json.dumps(backend.key_caps_message())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
