"""The backend's readers of bluetoothctl's output, on the transcripts captured
from the real tool in tests/fixtures/bluetoothctl: the desktop program's
readers are tested on the same files (tests/bluetooth_test.cpp), and its
index.json says what each must read as."""

import json
import os
import unittest

import fake_tablet  # noqa: F401  (puts the app's payload on the path)

from backend import bluetooth

FIXTURES = os.path.join(fake_tablet.PROJECT, "tests", "fixtures", "bluetoothctl")


def fixture(name):
    # Byte for byte, decoded as the backend decodes what bluetoothctl prints.
    with open(os.path.join(FIXTURES, name), "rb") as f:
        return f.read().decode("utf-8", "replace")


def expected_event(e):
    """An event as the index writes it; what it leaves out is "", 0, "" and ""."""
    return bluetooth.Event(e["kind"], e.get("digits", ""), e.get("typed", 0), e.get("question", ""),
                           e.get("error", ""))


class CapturedTranscripts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.index = json.loads(fixture("index.json"))

    def test_the_index_names_every_transcript_once(self):
        named = [c["file"] for c in self.index["info"] + self.index["pairing"]]
        self.assertEqual(len(named), len(set(named)))
        self.assertEqual(sorted(named), sorted(n for n in os.listdir(FIXTURES) if n.endswith(".txt")))

    def test_each_info_reads_as_the_index_says(self):
        self.assertGreaterEqual(len(self.index["info"]), 15)
        for c in self.index["info"]:
            with self.subTest(file=c["file"]):
                info = bluetooth.parse_device_info(fixture(c["file"]))
                # The backend tells only a keyboard from the rest.
                self.assertEqual({"found": info["found"], "name": info["name"] or "", "paired": info["paired"],
                                  "connected": info["connected"], "keyboard": info["keyboard"],
                                  "battery": info["battery"]},
                                 {"found": c["found"], "name": c["name"], "paired": c["paired"],
                                  "connected": c["connected"], "keyboard": c["kind"] == "keyboard",
                                  "battery": c["battery"]})

    def test_each_pairing_session_gives_the_dialogues_events(self):
        self.assertGreaterEqual(len(self.index["pairing"]), 10)
        for c in self.index["pairing"]:
            with self.subTest(file=c["file"]):
                reader = bluetooth.OutputReader(self.index["mac"])
                events = []
                # Read by read, as the terminal delivered it: a form feed ends each read.
                for piece in fixture(c["file"]).split("\f"):
                    events += reader.feed(piece)
                self.assertEqual(events, [expected_event(e) for e in c["events"]])


if __name__ == "__main__":
    unittest.main()
