"""AppLoad's link between the interface and the backend.

An AF_UNIX SOCK_SEQPACKET socket; every message is two packets: an 8-byte
header {int32 type; int32 length} in native byte order, then the UTF-8
payload. AppLoad always sends the payload packet, even an empty one, and
reads ours only when length > 0. Types -1 (terminate), -2 and -3 (the number
of open interfaces changed) are AppLoad's own; the app uses positive types.
"""

import socket
import struct
import time

HEADER = struct.Struct("=ii")
MAX_PAYLOAD = 10 * 1024 * 1024

TERMINATE = -1
FRONTENDS_CHANGED = (-2, -3)


class ProtocolError(Exception):
    pass


def connect(path, attempts=50, pause=0.1):
    """Connects to AppLoad's socket, retrying briefly: it may not listen yet."""
    for attempt in range(attempts):
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        try:
            sock.connect(path)
            return Connection(sock)
        except OSError:
            sock.close()
            if attempt == attempts - 1:
                raise
            time.sleep(pause)


class Connection:
    def __init__(self, sock):
        self.sock = sock

    def receive(self):
        """The next (type, text), or None once the peer has closed the link."""
        header = self.sock.recv(HEADER.size + 1)
        if not header:
            return None
        if len(header) != HEADER.size:
            raise ProtocolError("A message header of %d bytes" % len(header))
        kind, length = HEADER.unpack(header)
        if length < 0 or length > MAX_PAYLOAD:
            raise ProtocolError("A message of %d bytes" % length)
        # An empty payload packet reads as empty, like the end of the link;
        # a link that has really ended shows at the next header.
        payload = self.sock.recv(max(length, 1) + 1)
        if len(payload) != length:
            raise ProtocolError("A payload of %d bytes where %d were announced" % (len(payload), length))
        return kind, payload.decode("utf-8", "replace")

    def send(self, kind, text):
        payload = text.encode("utf-8")
        if len(payload) > MAX_PAYLOAD:
            raise ProtocolError("A message of %d bytes" % len(payload))
        # A packet goes whole or not at all.
        self.sock.send(HEADER.pack(kind, len(payload)))
        if payload:
            self.sock.send(payload)

    def close(self):
        self.sock.close()
