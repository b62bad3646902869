"""Pairing on the tablet itself: the real bluetoothctl on a local
pseudo-terminal, talking to a simulated bluetoothd, its agent's questions
answered from the screen; then trust, connect and the keyboard file."""

import time
import unittest

from fake_tablet import FakeTablet

from backend import bluetooth, config

MAC = "AA:BB:CC:DD:EE:01"
OLD = "AA:BB:CC:DD:EE:99"
OTHER = "AA:BB:CC:DD:EE:42"


class ScriptedScreen(bluetooth.Prompts):
    """Answers as a person at the tablet would, and notes what was shown."""

    def __init__(self, confirm=None, pin=None):
        self.shown, self.asked = [], []
        self._confirm, self._pin = confirm, pin

    def show_passkey(self, digits, typed=-1):
        self.shown.append((digits, typed))

    def confirm(self, digits, deadline):
        self.asked.append(("confirm", digits))
        return self._confirm

    def ask_pin(self, suggestion, deadline):
        self.asked.append(("pin", suggestion))
        return self._pin


class Pairing(unittest.TestCase):
    def setUp(self):
        # Shorter quiet windows than on the Move: nothing here is slow to answer.
        for name, value in (("FIRST_WINDOW", 0.5), ("SETUP_WINDOW", 0.3), ("QUIT_PAUSE", 0.05)):
            original = getattr(bluetooth, name)
            setattr(bluetooth, name, value)
            self.addCleanup(setattr, bluetooth, name, original)
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.state("known", "%s Keys\n%s Old keyboard\n" % (MAC, OLD))
        self.state("in-range", MAC + " Keys\n")

    def state(self, name, content=""):
        self.tablet.state("bluetoothctl", name, content)

    def unpaired(self):
        for name in ("paired", "connected", "trusted"):
            self.state(name, "")

    def pair(self, behaviour, screen=None, timeout=20):
        self.state("pairing/" + MAC, behaviour)
        bluetooth.pair_and_connect(self.tablet.dev, MAC, None, screen or ScriptedScreen(), timeout)

    def daemon_log(self):
        return self.tablet.log("bluetoothd")

    def test_every_agent_question_is_shown_or_answered(self):
        typed = [("123456", n) for n in range(7)]
        cases = [
            # The passkey again after each key the user presses.
            ("display-passkey 123456", {}, typed, []),
            ("display-passkey 7311", {}, [("007311", n) for n in range(7)], []),
            ("confirm-passkey 654321", {"confirm": True}, [], [("confirm", "654321")]),
            ("request-pin", {"pin": "2468"}, [("2468", -1)], [("pin", bluetooth.SUGGESTED_PIN)]),
            ("display-pin 0042", {}, [("0042", -1)], []),
            ("request-authorization", {}, [], []),
            ("authorize-service", {}, [], []),
            ("silent", {}, [], []),
        ]
        for behaviour, answers, shown, asked in cases:
            with self.subTest(behaviour=behaviour):
                self.unpaired()
                screen = ScriptedScreen(**answers)
                self.pair(behaviour, screen)
                self.assertEqual(screen.shown, shown)
                self.assertEqual(screen.asked, asked)
                self.assertTrue(bluetooth.get_connection_status(self.tablet.dev, MAC))
        with open(self.tablet.sim + "/state/bluetoothctl/last-pin") as f:
            self.assertEqual(f.read(), "2468")

    def test_a_passkey_to_enter_is_made_up_shown_and_sent(self):
        screen = ScriptedScreen()
        self.pair("request-passkey", screen)
        with open(self.tablet.sim + "/state/bluetoothctl/last-passkey") as f:
            sent = f.read()
        self.assertRegex(sent, r"^\d{6}$")
        self.assertEqual(screen.shown, [(sent, -1)])

    def test_an_already_paired_keyboard_counts_as_paired(self):
        self.state("paired", MAC + " Keys\n")
        self.pair("silent")
        self.assertTrue(bluetooth.get_connection_status(self.tablet.dev, MAC))

    def test_each_failure_ends_at_once_with_what_to_do(self):
        cases = [
            ("fail ConnectionAttemptFailed", {}, "no-answer", "Put it in pairing mode, bring it close to the Move"),
            ("fail AuthenticationFailed", {}, "code-refused", "type the code exactly as shown"),
            ("fail AuthenticationCanceled", {}, "canceled", "The pairing was canceled"),
            ("fail AuthenticationRejected", {}, "rejected", "The keyboard rejected the pairing"),
            ("fail InProgress", {}, "busy", "busy pairing another device"),
            ("fail Failed", {}, "other", "Pairing failed (Failed)"),
            ("display-passkey 111111 untyped", {}, "not-typed-in-time", "The passkey was not typed in time"),
            ("confirm-passkey 111111", {"confirm": False}, "rejected", "The keyboard rejected the pairing"),
            ("confirm-passkey 111111", {}, "timed-out-confirm", "waiting for the passkey to be confirmed"),
            ("request-pin", {}, "timed-out-pin", "Pairing timed out waiting for a PIN"),
        ]
        self.state("auth-timeout", "1")
        for behaviour, answers, reason, message in cases:
            with self.subTest(behaviour=behaviour, answers=answers):
                started = time.monotonic()
                with self.assertRaises(bluetooth.BluetoothError) as caught:
                    self.pair(behaviour, ScriptedScreen(**answers))
                self.assertEqual(caught.exception.reason, reason)
                self.assertIn(message, str(caught.exception))
                self.assertLess(len(str(caught.exception)), 100)
                self.assertLess(time.monotonic() - started, 8, "ended at once, not at the deadline")
                self.assertIsNone(config.read_keyboard_mac(self.tablet.dev))

    def test_a_keyboard_out_of_reach_and_bluetooth_off(self):
        self.state("in-range", "")
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("silent")
        self.assertEqual(caught.exception.reason, "no-answer")
        self.state("powered", "no")
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("silent")
        self.assertEqual(caught.exception.reason, "bluetooth-off")

    def test_a_silent_keyboard_times_out(self):
        started = time.monotonic()
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("never", timeout=3)
        self.assertEqual(str(caught.exception), "Pairing timed out after 3s")
        self.assertLess(time.monotonic() - started, 15)

    def test_a_keyboard_found_before_it_expired_is_scanned_for_again(self):
        # bluetoothd forgot the keyboard while the user chose it.
        self.state("temporary-timeout", "1")
        self.state("known", "")
        self.state("scan-seconds", "1")
        self.assertEqual([d["mac"] for d in bluetooth.scan_devices(self.tablet.dev, 15)], [MAC])
        while any(line.endswith("Expired " + MAC) for line in self.daemon_log()) is False:
            time.sleep(0.2)
        self.state("temporary-timeout", "30")
        self.pair("silent")
        self.assertTrue(bluetooth.get_connection_status(self.tablet.dev, MAC))
        self.assertEqual(sum(line.split(" ", 1)[1].startswith("StartDiscovery") for line in self.daemon_log()), 2)

        # One that is out of reach by then is not found, in a bounded time.
        self.unpaired()
        self.state("known", "")
        self.state("in-range", "")
        original = bluetooth.RESCAN_LIMIT
        bluetooth.RESCAN_LIMIT = 2
        self.addCleanup(setattr, bluetooth, "RESCAN_LIMIT", original)
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("silent")
        self.assertEqual(caught.exception.reason, "not-found")

    def test_another_device_named_like_an_outcome_changes_nothing(self):
        # Its record expires during the pairing: "[DEL] Device ... Pairing successful".
        self.state("known", "%s Pairing successful\n%s Keys\n" % (OTHER, MAC))
        self.state("in-range", "%s Keys\n" % MAC)
        self.state("temporary-timeout", "3")
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("never", timeout=6)
        self.assertTrue(any(line.endswith("Expired " + OTHER) for line in self.daemon_log()))
        self.assertEqual(caught.exception.reason, "timed-out")

    def test_a_keyboard_that_does_not_stay_connected_fails(self):
        self.state("connect-not-kept/" + MAC)
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.pair("silent")
        self.assertEqual(str(caught.exception), "Pairing succeeded but device is not connected")

    def test_a_new_keyboard_replaces_the_old_one(self):
        self.state("paired", OLD + " Old keyboard\n")
        self.state("pairing/" + MAC, "silent")
        bluetooth.pair_and_connect(self.tablet.dev, MAC, OLD, ScriptedScreen(), 20)
        self.assertEqual(self.tablet.log("bluetoothctl")[0], "remove " + OLD)
        self.assertEqual(self.tablet.log("bluetoothctl")[-3:], ["trust " + MAC, "connect " + MAC, "info " + MAC])

    def test_the_same_keyboard_is_not_removed_first(self):
        self.state("pairing/" + MAC, "silent")
        bluetooth.pair_and_connect(self.tablet.dev, MAC, MAC.lower(), ScriptedScreen(), 20)
        self.assertNotIn("remove " + MAC, self.tablet.log("bluetoothctl"))


class Scanning(unittest.TestCase):
    def setUp(self):
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.tablet.state("bluetoothctl", "scan-seconds", "1")

    def scan(self):
        return bluetooth.scan_devices(self.tablet.dev, 15)

    def test_keyboards_first_nameless_by_address_and_no_device_from_a_line_feed(self):
        state = self.tablet.state
        state("bluetoothctl", "in-range",
              "AA:00:00:00:00:01 Phone\n"
              "AA:00:00:00:00:02\n"
              "AA:00:00:00:00:03 Evil\\nDevice AA:00:00:00:00:09 Ghost keyboard\n"
              "AA:00:00:00:00:04 Keys\n"
              "AA:00:00:00:00:05 Old-style keyboard\n")
        state("bluetoothctl", "icon/AA:00:00:00:00:04", "input-keyboard")
        state("bluetoothctl", "class/AA:00:00:00:00:05", "0x002540")
        devices = self.scan()
        self.assertEqual(self.tablet.log("bluetoothctl")[0], "--timeout 15 scan on")
        self.assertEqual([(d["mac"][-2:], d["name"], d["named"], d["keyboard"]) for d in devices], [
            ("04", "Keys", True, True),
            ("05", "Old-style keyboard", True, True),
            ("01", "Phone", True, False),
            ("02", "AA:00:00:00:00:02", False, False),
            ("03", "Evil", True, False),
        ])

    def test_bluetooth_switched_off_is_said_so(self):
        self.tablet.state("bluetoothctl", "powered", "no")
        with self.assertRaises(bluetooth.BluetoothError) as caught:
            self.scan()
        self.assertEqual(caught.exception.reason, "bluetooth-off")

    def test_info_reads_fields_only_at_the_start_of_a_line(self):
        self.tablet.state("bluetoothctl", "known", "AA:00:00:00:00:07 Keys Connected: yes\\n\tConnected: yes\n")
        self.tablet.state("bluetoothctl", "battery/AA:00:00:00:00:07", "80")
        name, connected, battery = bluetooth.device_info(self.tablet.dev, "AA:00:00:00:00:07")
        # bluetoothd reports a battery only while the device is connected.
        self.assertEqual((name, connected, battery), ("Keys Connected: yes", False, None))
        self.tablet.state("bluetoothctl", "connected", "AA:00:00:00:00:07\n")
        self.assertEqual(bluetooth.device_info(self.tablet.dev, "AA:00:00:00:00:07"),
                         ("Keys Connected: yes", True, 80))


if __name__ == "__main__":
    unittest.main()
