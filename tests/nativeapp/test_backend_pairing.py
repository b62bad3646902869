"""Pairing on the tablet itself: bluetoothctl's agent on a local
pseudo-terminal, its prompts recognised by the desktop program's rules and
answered from the screen; then trust, connect and the keyboard file."""

import time
import unittest

from fake_tablet import FakeTablet

from backend import bluetooth, config

MAC = "AA:BB:CC:DD:EE:01"
OLD = "AA:BB:CC:DD:EE:99"


class ScriptedScreen(bluetooth.Prompts):
    """Answers as a person at the tablet would, and notes what was shown."""

    def __init__(self, confirm=None, pin=None):
        self.shown, self.asked = [], []
        self._confirm, self._pin = confirm, pin

    def show_passkey(self, digits):
        self.shown.append(digits)

    def confirm(self, digits, deadline):
        self.asked.append(("confirm", digits))
        return self._confirm

    def ask_pin(self, suggestion, deadline):
        self.asked.append(("pin", suggestion))
        return self._pin


class Pairing(unittest.TestCase):
    def setUp(self):
        # Shorter quiet windows than on the Move: the fake answers at once.
        for name, value in (("FIRST_WINDOW", 0.5), ("SETUP_WINDOW", 0.3), ("QUIT_PAUSE", 0.05)):
            original = getattr(bluetooth, name)
            setattr(bluetooth, name, value)
            self.addCleanup(setattr, bluetooth, name, original)
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.tablet.state("bluetoothctl", "known", "%s Keys\n%s Old keyboard\n" % (MAC, OLD))
        self.tablet.state("bluetoothctl", "in-range", MAC + " Keys\n")

    def pair(self, behaviour, screen=None, timeout=20):
        self.tablet.state("bluetoothctl", "pairing/" + MAC, behaviour)
        bluetooth.pair_and_connect(self.tablet.dev, MAC, None, screen or ScriptedScreen(), timeout)

    def test_prompts_are_shown_and_answered(self):
        cases = [
            ("display-passkey 123456", {}, ["123456"], []),
            ("confirm-passkey 654321", {"confirm": True}, [], [("confirm", "654321")]),
            ("request-pin", {"pin": "2468"}, ["2468"], [("pin", bluetooth.SUGGESTED_PIN)]),
            ("display-pin 0042", {}, ["0042"], []),
            ("silent", {}, [], []),
            ("already-paired", {}, [], []),
        ]
        for behaviour, answers, shown, asked in cases:
            with self.subTest(behaviour=behaviour):
                self.tablet.state("bluetoothctl", "paired", "")
                if behaviour == "already-paired":
                    self.tablet.state("bluetoothctl", "paired", MAC + " Keys\n")
                screen = ScriptedScreen(**answers)
                self.pair(behaviour, screen)
                self.assertEqual(screen.shown, shown)
                self.assertEqual(screen.asked, asked)
                self.assertTrue(bluetooth.get_connection_status(self.tablet.dev, MAC))
                interactive = [line for line in self.tablet.log("bluetoothctl") if line.startswith("interactive")]
                self.assertEqual(interactive[-1], "interactive: quit", "bluetoothctl is always left")
        with open(self.tablet.sim + "/state/bluetoothctl/last-pin") as f:
            self.assertEqual(f.read(), "2468")

    def test_failures_carry_the_desktop_texts(self):
        cases = [
            ("fail AuthenticationFailed", {}, "Authentication failed"),
            ("fail AuthenticationCanceled", {}, "Pairing was canceled"),
            ("fail ConnectionRefused", {}, "Connection refused by the keyboard"),
            ("confirm-passkey 111111", {"confirm": False}, "Pairing was rejected by the keyboard"),
            ("confirm-passkey 111111", {}, "Pairing timed out waiting for the passkey to be confirmed"),
            ("request-pin", {}, "Pairing timed out waiting for a PIN"),
        ]
        for behaviour, answers, message in cases:
            with self.subTest(behaviour=behaviour, answers=answers):
                with self.assertRaises(bluetooth.BluetoothError) as caught:
                    self.pair(behaviour, ScriptedScreen(**answers))
                self.assertIn(message, str(caught.exception))
                self.assertIsNone(config.read_keyboard_mac(self.tablet.dev))

    def test_a_silent_keyboard_times_out(self):
        started = time.monotonic()
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("never", timeout=3)
        self.assertEqual(str(caught.exception), "Pairing timed out after 3s")
        self.assertLess(time.monotonic() - started, 15)

    def test_a_keyboard_that_does_not_stay_connected_fails(self):
        self.tablet.state("bluetoothctl", "connect-not-kept/" + MAC)
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("silent")
        self.assertEqual(str(caught.exception), "Pairing succeeded but device is not connected")

    def test_a_new_keyboard_replaces_the_old_one(self):
        self.tablet.state("bluetoothctl", "paired", OLD + " Old keyboard\n")
        self.tablet.state("bluetoothctl", "pairing/" + MAC, "silent")
        bluetooth.pair_and_connect(self.tablet.dev, MAC, OLD, ScriptedScreen(), 20)
        self.assertEqual(self.tablet.log("bluetoothctl")[0], "remove " + OLD)
        calls = [line for line in self.tablet.log("bluetoothctl") if not line.startswith("interactive")]
        self.assertEqual(calls[-3:], ["trust " + MAC, "connect " + MAC, "info " + MAC])

    def test_the_same_keyboard_is_not_removed_first(self):
        self.tablet.state("bluetoothctl", "pairing/" + MAC, "silent")
        bluetooth.pair_and_connect(self.tablet.dev, MAC, MAC.lower(), ScriptedScreen(), 20)
        self.assertNotIn("remove " + MAC, self.tablet.log("bluetoothctl"))

    def test_scan_lists_what_is_in_range(self):
        self.tablet.state("bluetoothctl", "known", "")
        self.tablet.state("bluetoothctl", "in-range", MAC + " Keys K380\n")
        self.tablet.state("bluetoothctl", "scan-seconds", "0")
        self.assertEqual(bluetooth.scan_devices(self.tablet.dev, 15), [{"mac": MAC, "name": "Keys K380"}])
        self.assertEqual(self.tablet.log("bluetoothctl")[0], "--timeout 15 scan on")


if __name__ == "__main__":
    unittest.main()
