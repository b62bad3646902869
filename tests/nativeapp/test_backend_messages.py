"""The backend as the interface meets it: every request checked before it
reaches a command, one task at a time, pairing questions answered from the
screen, and the tasks that restart the interface run in a transient unit."""

import json
import os
import tempfile
import threading
import time
import unittest

from fake_tablet import FakeTablet

from backend import bluetooth, config, layout_patcher as lp, main, protocol, service, translations

MAC = "AA:BB:CC:DD:EE:01"


class Screen:
    """The interface's end of the link: every reply, and a way to wait for one."""

    def __init__(self):
        self.replies = []
        self.cond = threading.Condition()

    # The state a card shows for the kind of its status, in every state sent.
    STATE_OF_KIND = {protocol.PROGRESS: {"running"}, protocol.FAILURE: {"error"}, protocol.OUTCOME: {"done", "pending"}}

    def send(self, kind, text):
        body = json.loads(text)
        with self.cond:
            self.replies.append((kind, body))
            self.cond.notify_all()

    def cards_against_their_kinds(self):
        """The cards of the states sent whose state is not their status's kind's."""
        with self.cond:
            return [(name, card) for kind, body in self.replies if kind == main.STATE
                    for name, card in body["cards"].items()
                    if card["code"] and card["state"] not in self.STATE_OF_KIND[protocol.kind_of(card["code"])]]

    def state(self):
        with self.cond:
            states = [body for kind, body in self.replies if kind == main.STATE]
            return states[-1] if states else None

    def errors(self):
        """The codes of the refusals, in turn."""
        with self.cond:
            return [body["code"] for kind, body in self.replies if kind == main.ERROR]

    def wait_for(self, check, timeout=30):
        end = time.monotonic() + timeout
        with self.cond:
            while True:
                state = self.state()
                if state is not None and check(state):
                    return state
                left = end - time.monotonic()
                if left <= 0:
                    raise AssertionError("never came; last state: %s" % json.dumps(state))
                self.cond.wait(left)


class Requests(unittest.TestCase):
    def setUp(self):
        for name, value in (("FIRST_WINDOW", 0.5), ("SETUP_WINDOW", 0.3), ("QUIT_PAUSE", 0.05)):
            original = getattr(bluetooth, name)
            setattr(bluetooth, name, value)
            self.addCleanup(setattr, bluetooth, name, original)
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.tablet.state("bluetoothctl", "known", MAC + " Keys\n")
        self.tablet.state("bluetoothctl", "in-range", MAC + " Keys\n")
        self.screen = Screen()
        self.backend = main.Backend(self.tablet.dev, self.screen.send)
        self.addCleanup(lambda: self.assertEqual(self.screen.cards_against_their_kinds(), []))
        self.addCleanup(self.backend.stop)

    def request(self, kind, payload=None):
        self.backend.handle(kind, json.dumps(payload) if isinstance(payload, dict) else (payload or ""))

    def test_hostile_requests_get_an_error_and_run_nothing(self):
        cases = [
            (main.PAIR, {"mac": MAC + "; reboot"}, "not-a-mac"),
            (main.PAIR, {"mac": MAC + "\n"}, "not-a-mac"),
            (main.PAIR, {"mac": "AA:BB:CC:DD:EE"}, "not-a-mac"),
            (main.PAIR, {"mac": "GG:BB:CC:DD:EE:01"}, "not-a-mac"),
            (main.PAIR, {"mac": ["AA"]}, "request-needs-field"),
            (main.PAIR, {}, "request-needs-field"),
            (main.LAYOUT, {"key": "../../usr/lib/x"}, "unknown-layout"),
            (main.LAYOUT, {"key": "de; reboot"}, "unknown-layout"),
            (main.LAYOUT, {"key": "DE"}, "unknown-layout"),
            (main.LAYOUT, {"key": 3}, "request-needs-field"),
            (main.SERVICE, {"enabled": 1}, "request-needs-field"),
            (main.SERVICE, {"enabled": "false"}, "request-needs-field"),
            (main.CONFIRM, {"accept": "yes"}, "request-needs-field"),
            (main.PIN, {"pin": "12a4"}, "bad-pin"),
            (main.PIN, {"pin": "1" * 17}, "bad-pin"),
            (main.PIN, {"pin": "1234\nquit"}, "bad-pin"),
            (main.HELLO, {"languages": "de"}, "request-needs-languages"),
            (main.HELLO, {"languages": ["de", 1]}, "request-needs-languages"),
            (main.SCAN, "not json", "request-not-json"),
            (main.SCAN, "[1, 2]", "request-not-object"),
            (42, "{}", "unknown-request"),
            (main.STATE, "{}", "unknown-request"),
        ]
        for kind, payload, code in cases:
            with self.subTest(kind=kind, payload=payload):
                before = len(self.screen.errors())
                self.request(kind, payload)
                self.assertEqual(self.screen.errors()[before:], [code])
        self.assertEqual(self.tablet.all_commands(), [])
        self.assertIsNone(self.screen.state(), "no request started anything")

    def test_hello_gets_what_the_tablet_has(self):
        config.save_keyboard_mac(self.tablet.dev, MAC)
        self.tablet.state("bluetoothctl", "paired", MAC + " Keys\n")
        self.tablet.state("bluetoothctl", "connected", MAC + "\n")
        self.tablet.write(config.LAYOUT_FILE, "de")
        self.request(main.HELLO)
        state = self.screen.wait_for(lambda s: s["keyboard"] is not None)
        self.assertEqual(state["keyboard"], {"mac": MAC, "name": "Keys", "connected": True, "battery": None})
        self.assertEqual(state["layout"], "de")
        # The library still has the stock table, as after a software update.
        self.assertFalse(state["layoutActive"])
        self.assertFalse(state["serviceEnabled"])
        self.assertEqual(len(state["layouts"]), 25)
        self.assertEqual(state["layouts"][4], {"key": "fr_ca", "name": "Canadian French"})

        # Before the first state: the texts (English without languages), and
        # the key caps of every layout, for the pictures.
        kinds = [kind for kind, _body in self.screen.replies]
        self.assertEqual(kinds[:3], [main.TEXTS, main.KEY_CAPS, main.STATE])
        self.assertEqual(self.screen.replies[0][1], {"language": "en", "texts": {}})
        caps = self.screen.replies[1][1]
        self.assertEqual(list(caps["layouts"]), [entry["key"] for entry in state["layouts"]])
        german = {cap["code"]: cap for cap in caps["layouts"]["de"]}
        self.assertEqual(german[21], {"code": 21, "plain": "z", "shift": "Z", "plainDead": False,
                                      "shiftDead": False, "differs": True, "single": True})
        self.assertNotIn(86, german, "no layout puts a character on the 102nd key")
        self.assertEqual(caps["rows"][3][0], 86)

        self.tablet.write(lp.LIBEPAPER_PATH, lp.patch_binary(self.tablet.read(lp.LIBEPAPER_PATH), "de"))
        self.backend.refresh()
        self.assertTrue(self.screen.state()["layoutActive"])

    def test_hello_gets_the_texts_in_the_first_language_the_app_has(self):
        cases = [
            (["de-DE", "en-US"], "de", "Auswahl koppeln"),
            (["sv-SE"], "sv", "Parkoppla vald"),
            (["fr-CA", "de"], "fr", "Associer la s\u00e9lection"),  # the region falls back to its language
            (["pt-BR", "it-IT"], "it", "Associa selezionato"),  # a language the app lacks is passed over
            (["en-GB", "de-DE"], "en", None),  # English first wins, with no file of its own
            ([], "en", None),
        ]
        for languages, language, pair_selected in cases:
            with self.subTest(languages=languages):
                self.screen.replies.clear()
                self.request(main.HELLO, {"languages": languages})
                texts = next(body for kind, body in self.screen.replies if kind == main.TEXTS)
                self.assertEqual(texts["language"], language)
                self.assertEqual(texts["texts"].get("Pair selected"), pair_selected)
                if language != "en":
                    self.assertIn("%1", texts["texts"]["Pairing with %1"])

    def test_every_status_is_sent_in_every_language_the_app_has(self):
        self.assertEqual(translations.available(), {"de", "fr", "es", "it", "nl", "sv"})
        for language in sorted(translations.available()):
            got, texts = translations.texts_for([language])
            self.assertEqual(got, language)
            untranslated = [code for code, (_kind, text, _args) in protocol.STATUSES.items() if not texts.get(text)]
            self.assertEqual(untranslated, [], language)

    def test_texts_for_reads_no_file_but_the_apps_own(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, data in (("keyferry_app_de.qm", b"not a translation"), ("../secret.qm", None)):
                if data is not None:
                    with open(os.path.join(folder, name), "wb") as f:
                        f.write(data)
            # An unreadable translation leaves the screen English; a name
            # from the request never becomes a path.
            self.assertEqual(translations.texts_for(["de"], folder), ("en", {}))
            self.assertEqual(translations.texts_for(["../secret", "x/../de"], folder), ("en", {}))

    def test_pairing_asks_the_screen_and_runs_alone(self):
        self.tablet.state("bluetoothctl", "pairing/" + MAC, "confirm-passkey 314159")
        self.request(main.CONFIRM, {"accept": True})
        self.assertEqual(self.screen.errors()[-1], "no-pairing")
        self.request(main.PAIR, {"mac": MAC})
        state = self.screen.wait_for(lambda s: s["pairing"]["stage"] == "confirm")
        self.assertEqual(state["pairing"]["digits"], "314159")
        self.assertEqual(state["pairing"]["name"], MAC)
        self.assertEqual(state["cards"]["keyboard"], {"state": "running", "code": "pairing", "args": [MAC]})

        self.request(main.PAIR, {"mac": MAC})
        self.assertEqual(self.screen.errors()[-1], "task-running")
        self.request(main.PIN, {"pin": "1234"})
        self.assertEqual(self.screen.errors()[-1], "not-asked")

        self.request(main.CONFIRM, {"accept": True})
        state = self.screen.wait_for(lambda s: s["busy"] == "")
        self.assertEqual(state["keyboard"], {"mac": MAC, "name": MAC, "connected": True, "battery": None})
        self.assertEqual(state["cards"]["keyboard"], {"state": "done", "code": "connected", "args": []})
        self.assertEqual(state["pairing"]["stage"], "idle")
        self.assertEqual(config.read_keyboard_mac(self.tablet.dev), MAC)

    def test_a_pairing_can_be_cancelled_from_the_screen(self):
        self.tablet.state("bluetoothctl", "pairing/" + MAC, "never")
        self.request(main.PAIR, {"mac": MAC})
        self.screen.wait_for(lambda s: s["pairing"]["stage"] == "working")
        time.sleep(1)
        self.request(main.CANCEL_PAIR)
        state = self.screen.wait_for(lambda s: s["busy"] == "", timeout=15)
        self.assertEqual(state["cards"]["keyboard"], {"state": "error", "code": "canceled", "args": []})
        self.assertIsNone(config.read_keyboard_mac(self.tablet.dev))

    def test_a_closing_link_ends_a_running_pairing(self):
        self.tablet.state("bluetoothctl", "pairing/" + MAC, "never")
        self.request(main.PAIR, {"mac": MAC})
        self.screen.wait_for(lambda s: s["pairing"]["stage"] == "working")
        time.sleep(1)
        self.backend.stop()
        # bluetoothctl has ended, and its agent with it.
        self.assertTrue(any("Agent gone" in line for line in self.tablet.log("bluetoothd")))

    def test_a_language_switch_runs_in_a_transient_unit(self):
        stock = self.tablet.read(lp.LIBEPAPER_PATH)
        self.request(main.LAYOUT, {"key": "de"})
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["layout"] == "de")
        self.assertEqual(state["cards"]["layout"], {"state": "done", "code": "layout-applied", "args": []})
        self.assertEqual(self.tablet.read(lp.LIBEPAPER_PATH), lp.patch_binary(stock, "de"))
        run = self.tablet.log("systemd-run")[0].split()
        self.assertEqual(run[:3], ["--unit=keyferry-task", "--collect", "--quiet"])
        self.assertEqual(run[-3:], ["--task", "layout", "de"])
        self.assertEqual(config.read_task_status(self.tablet.dev)["state"], "done")

    def test_a_refused_transient_unit_is_reported(self):
        self.tablet.state("systemd-run", "fails")
        stock = self.tablet.read(lp.LIBEPAPER_PATH)
        self.request(main.LAYOUT, {"key": "fr"})
        state = self.screen.wait_for(lambda s: s["busy"] == "")
        self.assertEqual(state["cards"]["layout"]["state"], "error")
        self.assertEqual(state["cards"]["layout"]["code"], "task-not-started")
        self.assertTrue(state["cards"]["layout"]["args"][0].startswith("Failed to start transient service unit"))
        self.assertEqual(self.tablet.read(lp.LIBEPAPER_PATH), stock)
        self.assertEqual(self.tablet.log("systemctl"), [])

    def test_a_root_left_writable_is_never_reported_as_done(self):
        self.tablet.state("mount", "ro-fails")
        read_only = {"state": "error", "code": "root-not-read-only", "args": ["mount: /: mount point is busy."]}
        self.request(main.SERVICE, {"enabled": True})
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["cards"]["service"]["code"] != "enabling")
        self.assertEqual(state["cards"]["service"], read_only)
        self.request(main.LAYOUT, {"key": "de"})
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["cards"]["layout"]["state"] == "error")
        self.assertEqual(state["cards"]["layout"], read_only)
        # No success: the layout file names no layout. The library was written
        # all the same, and the screen shows the language it types.
        self.assertIsNone(self.tablet.read(config.LAYOUT_FILE))
        self.assertEqual(state["layout"], "de")

    def test_service_on_here_and_off_in_a_transient_unit(self):
        self.request(main.SERVICE, {"enabled": True})
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["serviceEnabled"])
        self.assertEqual(state["cards"]["service"], {"state": "done", "code": "enabled", "args": []})
        self.assertEqual(self.tablet.log("systemd-run"), [])
        self.request(main.SERVICE, {"enabled": False})
        state = self.screen.wait_for(lambda s: s["busy"] == "" and not s["serviceEnabled"])
        self.assertEqual(state["cards"]["service"], {"state": "pending", "code": "disabled", "args": []})
        self.assertIn("--task service-off", self.tablet.log("systemd-run")[0])

    def test_a_task_that_ended_without_a_word_is_reported_by_the_next_backend(self):
        config.write_task_status(self.tablet.dev, "layout", "running", main.status("restarting-display"))
        self.backend.resume_task()
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["cards"]["layout"]["state"] == "error")
        self.assertEqual(state["cards"]["layout"], {"state": "error", "code": "task-ended-silently", "args": []})
        # Before the backend claims the task again, its card shows it under way.
        shown = [body["cards"]["layout"] for kind, body in self.screen.replies if kind == main.STATE]
        self.assertEqual(shown[0], {"state": "running", "code": "restarting-display", "args": []})

    def test_a_task_record_of_no_known_form_shows_nothing(self):
        records = ["", "{", "[1]", '{"task": "layout", "state": "running"}',
                   '{"task": "layout", "state": "running", "text": "Restarting display app..."}',
                   '{"task": "layout", "state": "running", "code": "no-such-code", "args": []}',
                   '{"task": "layout", "state": "running", "code": "patching", "args": []}',
                   '{"task": "layout", "state": "running", "code": "patching", "args": [["German"]]}',
                   "[" * 50000]
        for text in records:
            with self.subTest(record=text[:80]):
                self.tablet.write(config.TASK_STATUS_PATH, text)
                self.assertIsNone(config.read_task_status(self.tablet.dev))
                self.backend.resume_task()
        self.assertIsNone(self.screen.state(), "nothing was shown")
        self.assertEqual(self.tablet.all_commands(), [])

    def test_unpair_forgets_the_keyboard(self):
        config.save_keyboard_mac(self.tablet.dev, MAC)
        self.tablet.state("bluetoothctl", "paired", MAC + " Keys\n")
        self.backend.refresh()
        self.request(main.UNPAIR)
        state = self.screen.wait_for(lambda s: s["busy"] == "" and s["keyboard"] is None)
        self.assertIn("remove " + MAC, self.tablet.log("bluetoothctl"))
        self.assertIsNone(self.tablet.read(config.KEYBOARD_MAC_PATH))
        self.assertEqual(state["cards"]["keyboard"], {"state": "pending", "code": "", "args": []})


if __name__ == "__main__":
    unittest.main()
