"""AppLoad's two-packet framing, both ways, with a stand-in AppLoad on the
other end of a SOCK_SEQPACKET pair; and the backend's life on that link."""

import json
import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from fake_tablet import APP, FakeTablet

from backend import main, protocol

import update_contract

HEADER = struct.Struct("=ii")


class StubAppLoad:
    """AppLoad's end: always sends the payload packet, reads ours only when length > 0."""

    def __init__(self, sock):
        self.sock = sock
        self.sock.settimeout(10)

    def send(self, kind, text=""):
        payload = text.encode()
        self.sock.send(HEADER.pack(kind, len(payload)))
        self.sock.send(payload)

    def receive(self):
        kind, length = HEADER.unpack(self.sock.recv(8))
        return kind, (self.sock.recv(length).decode() if length > 0 else "")

    def receive_state(self):
        while True:
            kind, text = self.receive()
            if kind == main.STATE:
                return json.loads(text)


class Framing(unittest.TestCase):
    def setUp(self):
        ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        self.conn = protocol.Connection(ours)
        self.peer = StubAppLoad(theirs)
        self.addCleanup(theirs.close)
        self.addCleanup(self.conn.close)

    def test_messages_both_ways_including_empty_ones(self):
        self.peer.send(7, '{"a": "\u00e9"}')
        self.peer.send(3, "")
        self.peer.send(-1, "")
        self.assertEqual(self.conn.receive(), (7, '{"a": "\u00e9"}'))
        self.assertEqual(self.conn.receive(), (3, ""))
        self.assertEqual(self.conn.receive(), (-1, ""))

        self.conn.send(100, "\u00fc" * 3)
        self.conn.send(101, "")
        self.conn.send(102, "x")
        self.assertEqual(self.peer.receive(), (100, "\u00fc" * 3))
        self.assertEqual(self.peer.receive(), (101, ""))  # a header alone: no empty packet follows
        self.assertEqual(self.peer.receive(), (102, "x"))

    def test_end_of_link_and_broken_packets(self):
        self.peer.sock.send(HEADER.pack(5, 2) + b"xy")  # header and payload run together
        with self.assertRaises(protocol.ProtocolError):
            self.conn.receive()
        self.peer.sock.send(HEADER.pack(5, protocol.MAX_PAYLOAD + 1))
        with self.assertRaises(protocol.ProtocolError):
            self.conn.receive()
        self.peer.sock.send(HEADER.pack(5, 4))
        self.peer.sock.send(b"abc")
        with self.assertRaises(protocol.ProtocolError):
            self.conn.receive()
        self.peer.sock.close()
        self.assertIsNone(self.conn.receive())

    def test_connect_waits_for_the_socket_to_appear(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "keyferry.sock")
            server = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
            self.addCleanup(server.close)

            def listen_later():
                time.sleep(0.3)
                server.bind(path)
                server.listen(1)

            threading.Thread(target=listen_later).start()
            conn = protocol.connect(path, attempts=50, pause=0.05)
            conn.close()


class Contract(unittest.TestCase):
    """What the backend declares once: the message types and the status codes,
    with the screen's copies made from them."""

    def test_the_screens_copies_are_made_from_the_declarations(self):
        self.assertEqual(update_contract.stale_blocks(protocol), [],
                         "run tests/nativeapp/update_contract.py (then rebuild)")

    def test_message_types_are_the_apps_own_and_each_used_once(self):
        types = [getattr(protocol, name) for name in protocol.MESSAGES]
        self.assertEqual(len(set(types)), len(types))
        self.assertTrue(all(kind > 0 for kind in types), "AppLoad's own types are negative")
        self.assertEqual(set(update_contract.property_name(name) for name in protocol.MESSAGES),
                         {"msgHello", "msgScan", "msgPair", "msgConfirm", "msgPin", "msgCancelPair", "msgUnpair",
                          "msgService", "msgLayout", "msgState", "msgError", "msgKeyCaps", "msgTexts"})

    def test_each_status_text_has_a_placeholder_for_each_argument(self):
        for code, (kind, text, args) in protocol.STATUSES.items():
            with self.subTest(code=code):
                self.assertIn(kind, (protocol.PROGRESS, protocol.OUTCOME, protocol.FAILURE))
                self.assertEqual(sorted(set(re.findall(r"%(\d+)", text))), [str(n + 1) for n in range(len(args))])
                self.assertRegex(code, r"^[a-z]+(-[a-z]+)*$")

    def test_statuses_carry_their_arguments_as_they_are(self):
        shown = protocol.status("command-timed-out", 30, "bluetoothctl %1 %2 " + "x" * 1000)
        self.assertEqual(shown["args"][0], "30")
        self.assertEqual(len(shown["args"][1]), protocol.LONGEST_ARGUMENT)
        self.assertEqual(protocol.english("command-timed-out", ["30", "a %2 b"]), "Command timed out after 30s: a %2 b")
        error = protocol.Failure("pairing-failed", "AuthenticationFailed")
        self.assertEqual(error.status, {"code": "pairing-failed", "args": ["AuthenticationFailed"]})
        self.assertEqual(str(error), "Pairing failed (AuthenticationFailed). Put the keyboard in pairing mode and "
                                     "try again")
        # A status that does not exist, or with other arguments, is the asking code's fault.
        for code, args in (("no-such-code", ()), ("pairing-failed", ()), ("connected", ("x",))):
            with self.subTest(code=code, args=args), self.assertRaises(ValueError):
                protocol.status(code, *args)
        with self.assertRaises(ValueError):
            protocol.Failure("connected")  # no failure

    def test_a_status_read_back_is_checked(self):
        good = [{"code": "", "args": []}, {"code": "patching", "args": ["German"]}]
        bad = [None, [], {"code": "patching"}, {"code": "patching", "args": []}, {"code": "patching", "args": [1]},
               {"code": "nope", "args": []}, {"code": 3, "args": []}, {"code": "", "args": ["x"]}]
        for value in good:
            self.assertTrue(protocol.is_status(value), value)
        for value in bad:
            self.assertFalse(protocol.is_status(value), value)


class BackendOnTheLink(unittest.TestCase):
    def setUp(self):
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        self.peer = StubAppLoad(theirs)
        self.addCleanup(theirs.close)
        self.done = threading.Event()

        def run():
            main.serve(protocol.Connection(ours), self.tablet.dev)
            self.done.set()

        threading.Thread(target=run, daemon=True).start()

    def test_state_for_each_new_interface_and_exit_on_terminate(self):
        self.assertEqual(len(self.peer.receive_state()["layouts"]), 25)  # sent at start
        self.peer.send(-3, "0")  # the window closed
        self.peer.receive_state()
        self.peer.send(-2, "1")  # and opened again
        self.peer.receive_state()
        self.peer.send(main.HELLO, "")
        self.peer.receive_state()
        self.peer.send(main.LAYOUT, '{"key": "nope"}')
        self.assertEqual(self.peer.receive(), (main.ERROR, '{"code": "unknown-layout", "args": []}'))
        self.assertFalse(self.done.is_set())
        self.peer.send(protocol.TERMINATE, "")
        self.assertTrue(self.done.wait(10))

    def test_a_deeply_nested_request_is_refused_and_the_backend_lives_on(self):
        self.peer.receive_state()
        for kind in (main.SCAN, main.PAIR, main.LAYOUT):
            self.peer.send(kind, "[" * 50000)
            self.assertEqual(self.peer.receive(), (main.ERROR, '{"code": "request-not-json", "args": []}'))
        self.peer.send(main.HELLO, "")
        self.assertEqual(len(self.peer.receive_state()["layouts"]), 25)
        self.assertFalse(self.done.is_set())

    def test_exit_when_the_link_ends(self):
        self.peer.receive_state()
        self.peer.sock.close()
        self.assertTrue(self.done.wait(10))


class BackendProcess(unittest.TestCase):
    """The program AppLoad starts: connects to the socket it is given, ends with the link."""

    def test_runs_until_terminated_or_the_link_ends(self):
        tablet = FakeTablet()
        self.addCleanup(tablet.close)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "keyferry.sock")
            server = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
            self.addCleanup(server.close)
            server.bind(path)
            server.listen(2)
            for ending in ("terminate", "eof"):
                with self.subTest(ending=ending):
                    proc = subprocess.Popen([sys.executable, "-B", "-m", "backend.main", "--root", tablet.root, path],
                                            cwd=APP, env=tablet.env, stderr=subprocess.DEVNULL)
                    self.addCleanup(proc.kill)
                    sock, _ = server.accept()
                    peer = StubAppLoad(sock)
                    self.assertEqual(len(peer.receive_state()["layouts"]), 25)
                    if ending == "terminate":
                        peer.send(protocol.TERMINATE, "")
                    else:
                        sock.close()
                    self.assertEqual(proc.wait(10), 0)
                    sock.close()


if __name__ == "__main__":
    unittest.main()
