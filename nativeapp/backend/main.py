"""The app's backend: AppLoad starts it with the socket path when the app's
interface opens; it keeps running while the interface is closed and reopened
(each new interface asks for the state and gets it), and ends when AppLoad
closes the link or tells it to.

    main.py SOCKET                          served by AppLoad
    main.py [--root R] --task NAME [ARG]    a task in a transient unit of its own

Every request is checked before it reaches a command: a MAC must be a MAC, a
layout one of the 25, a PIN digits; anything else gets an error reply and
runs nothing. One task at a time, so two writes under the read-only root
never interleave and one pairing runs at most.
"""

import functools
import json
import logging
import os
import sys
import threading
import time

from . import bluetooth, config, layout_patcher, protocol, service, translations
from .config import Device, is_valid_mac

layouts = layout_patcher.layouts
log = logging.getLogger("keyferry")

APP_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TASK_UNIT = "keyferry-task"

# Requests from the interface.
HELLO = 1
SCAN = 2
PAIR = 3
CONFIRM = 4
PIN = 5
CANCEL_PAIR = 6
UNPAIR = 7
SERVICE = 8
LAYOUT = 9
# Replies.
STATE = 100
ERROR = 101
KEY_CAPS = 102
TEXTS = 103

SCAN_SECONDS = 15
PAIR_SECONDS = 60


class Invalid(Exception):
    pass


def _fields(payload, **kinds):
    """The payload as a JSON object whose named fields have the given types."""
    try:
        message = json.loads(payload) if payload.strip() else {}
    except (ValueError, RecursionError):
        # Deep nesting ("[[[[...") exhausts the parser's recursion before it
        # can say the text is no request.
        raise Invalid("The request is not JSON")
    if not isinstance(message, dict):
        raise Invalid("The request is not a JSON object")
    values = {}
    for name, kind in kinds.items():
        value = message.get(name)
        # bool is an int in Python; neither stands in for the other here.
        if not isinstance(value, kind) or (kind is not bool and isinstance(value, bool)):
            raise Invalid("The request needs '%s'" % name)
        values[name] = value
    return values


def validate(kind, payload):
    """The request's checked arguments; Invalid with the reason otherwise."""
    if kind == HELLO:
        _fields(payload)
        languages = json.loads(payload).get("languages", []) if payload.strip() else []
        if not isinstance(languages, list) or not all(isinstance(name, str) for name in languages):
            raise Invalid("The request needs 'languages' as a list of names")
        return {"languages": languages[:translations.MAX_LANGUAGES]}
    if kind in (SCAN, CANCEL_PAIR, UNPAIR):
        _fields(payload)
        return {}
    if kind == PAIR:
        values = _fields(payload, mac=str)
        if not is_valid_mac(values["mac"]):
            raise Invalid("Not a Bluetooth address")
        return values
    if kind == CONFIRM:
        return _fields(payload, accept=bool)
    if kind == PIN:
        values = _fields(payload, pin=str)
        if not bluetooth.is_valid_pin(values["pin"]):
            raise Invalid("A PIN is 1 to 16 digits")
        return values
    if kind == SERVICE:
        return _fields(payload, enabled=bool)
    if kind == LAYOUT:
        values = _fields(payload, key=str)
        if not layouts.is_layout_key(values["key"]):
            raise Invalid("Unknown layout")
        return values
    raise Invalid("Unknown request %d" % kind)


@functools.lru_cache(maxsize=1)
def key_caps_message():
    """What the pictures of the layouts show, sent once to each new interface:
    the character keys of an ISO keyboard as rows of keycodes, and for each
    layout the characters of each key, as the tablet will type them."""
    pictures = {}
    for key in layouts.LAYOUT_KEYS:
        pictures[key] = [{"code": cap.keycode,
                          "plain": layouts.cap_text(cap.plain),
                          "shift": layouts.cap_text(cap.shift),
                          "plainDead": cap.plain_dead,
                          "shiftDead": cap.shift_dead,
                          "differs": cap.differs_from_us,
                          "single": cap.single_legend}
                         for row in layouts.key_caps(key) for cap in row]
    return json.dumps({"rows": [list(row) for row in layouts.ISO_CHARACTER_ROWS], "layouts": pictures},
                      separators=(",", ":"), ensure_ascii=False)


def layout_state(dev):
    """(the layout the tablet types, whether the installed library carries it).

    The layout file names the layout; an unknown one counts as "us". It is not
    carried when the library's table does not hold it (a software update put
    the firmware's own library back). Without a layout file (a restore on the
    other root partition) a library that still holds a layout types that one."""
    text = dev.read_text(config.LAYOUT_FILE)
    identity = layout_patcher.live_table_identity(dev)
    if text is None:
        if identity is not None and identity[0] == "layout":
            return layout_patcher.identity_name(identity), True
        return "us", True
    layout = text.strip()
    if not layouts.is_layout_key(layout):
        return "us", True
    return layout, identity is None or layout in identity[1]


class _ScreenPrompts(bluetooth.Prompts):
    """The pairing dialogue's questions, put on the screen and answered from it."""

    def __init__(self, backend):
        self.backend = backend
        self.answers = []
        self.cond = threading.Condition()
        self.cancel = False

    def show_passkey(self, digits, typed=-1):
        self.backend.set_pairing(stage="passkey", digits=digits, typed=typed)

    def _wait(self, stage, deadline, **shown):
        with self.cond:
            self.answers.clear()
            self.backend.set_pairing(stage=stage, **shown)
            while not self.answers and not self.cancel:
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                self.cond.wait(left)
            answer = self.answers.pop() if self.answers else None
        self.backend.set_pairing(stage="working")
        return answer

    def confirm(self, digits, deadline):
        answer = self._wait("confirm", deadline, digits=digits)
        return None if answer is None else answer == "yes"

    def ask_pin(self, suggestion, deadline):
        return self._wait("pin", deadline, suggestion=suggestion)

    def answer(self, value):
        with self.cond:
            self.answers.append(value)
            self.cond.notify_all()

    def cancelled(self):
        return self.cancel

    def stop(self):
        with self.cond:
            self.cancel = True
            self.cond.notify_all()


class Backend:
    def __init__(self, dev, send, start_task=None):
        self.dev = dev
        self._send = send
        self.start_task = start_task or start_transient_task
        self.lock = threading.RLock()
        self.prompts = None
        self.remembered_mac = None
        self.state = {
            "keyboard": None,
            "devices": [],
            "busy": "",
            "pairing": {"stage": "idle", "name": "", "digits": "", "typed": -1, "suggestion": ""},
            "serviceEnabled": False,
            "layout": "us",
            "layoutActive": True,
            "layouts": [{"key": k, "name": layouts.DISPLAY_NAMES[k]} for k in layouts.LAYOUT_KEYS],
            "messages": {"keyboard": "", "service": "", "layout": ""},
        }

    # --- state --------------------------------------------------------------------

    def send_state(self):
        with self.lock:
            text = json.dumps(self.state)
        self._send(STATE, text)

    def update(self, **changes):
        with self.lock:
            for key, value in changes.items():
                if key in ("keyboard_message", "service_message", "layout_message"):
                    self.state["messages"][key.split("_")[0]] = value
                else:
                    self.state[key] = value
        self.send_state()

    def set_pairing(self, **changes):
        with self.lock:
            self.state["pairing"].update(changes)
        self.send_state()

    def refresh(self):
        """Reads back what the tablet has: keyboard, service, layout, the last task."""
        dev = self.dev
        keyboard = None
        mac = config.read_keyboard_mac(dev)
        if mac:
            self.remembered_mac = mac
            try:
                name, connected, battery = bluetooth.device_info(dev, mac)
            except Exception as e:  # the screen shows what is known
                log.warning("Could not ask about %s: %s", mac, e)
                name, connected, battery = None, False, None
            keyboard = {"mac": mac, "name": name or mac, "connected": connected, "battery": battery}
        try:
            enabled = service.is_enabled(dev)
        except Exception:
            enabled = False
        layout, active = layout_state(dev)
        self.update(keyboard=keyboard, serviceEnabled=enabled, layout=layout, layoutActive=active)

    def resume_task(self):
        """Follows a transient task that an earlier backend started."""
        status = config.read_task_status(self.dev)
        if status and status["task"] in ("layout", "service"):
            self.update(**{status["task"] + "_message": status["text"]})
            if status["state"] == "running" and self._claim(status["task"]):
                self._spawn(self._follow_task, status["task"])

    # --- requests -------------------------------------------------------------------

    def handle(self, kind, payload):
        try:
            args = validate(kind, payload)
        except Invalid as e:
            log.warning("Refused request %d: %s", kind, e)
            self._send(ERROR, json.dumps({"text": str(e)}))
            return
        except Exception:
            # Whatever a request holds, it never ends the backend.
            log.exception("Could not read request %d", kind)
            self._send(ERROR, json.dumps({"text": "The request could not be read"}))
            return
        try:
            self._dispatch(kind, args)
        except Invalid as e:
            self._send(ERROR, json.dumps({"text": str(e)}))

    def _dispatch(self, kind, args):
        if kind == HELLO:
            language, texts = translations.texts_for(args["languages"])
            self._send(TEXTS, json.dumps({"language": language, "texts": texts}, ensure_ascii=False))
            self._send(KEY_CAPS, key_caps_message())
            self.send_state()
            self._spawn(self.refresh)
        elif kind in (CONFIRM, PIN, CANCEL_PAIR):
            self._answer(kind, args)
        elif kind == SCAN:
            self._start("scan", self._scan)
        elif kind == PAIR:
            self._start("pair", self._pair, args["mac"])
        elif kind == UNPAIR:
            self._start("unpair", self._unpair)
        elif kind == SERVICE:
            self._start("service", self._service, args["enabled"])
        elif kind == LAYOUT:
            self._start("layout", self._layout, args["key"])

    def _answer(self, kind, args):
        with self.lock:
            stage = self.state["pairing"]["stage"]
            prompts = self.prompts
        if prompts is None:
            raise Invalid("No pairing is running")
        if kind == CANCEL_PAIR:
            prompts.stop()
        elif kind == CONFIRM and stage == "confirm":
            prompts.answer("yes" if args["accept"] else "no")
        elif kind == PIN and stage == "pin":
            prompts.answer(args["pin"])
        else:
            raise Invalid("The pairing is not asking for that")

    def _claim(self, task):
        with self.lock:
            if self.state["busy"]:
                return False
            self.state["busy"] = task
        return True

    def _start(self, task, body, *args):
        if not self._claim(task):
            raise Invalid("Busy: wait until the running task ends")
        self.send_state()

        def run():
            try:
                body(*args)
            finally:
                with self.lock:
                    if self.state["busy"] == task:
                        self.state["busy"] = ""
                self.send_state()

        self._spawn(run)

    def _spawn(self, body, *args):
        def guarded():
            try:
                body(*args)
            except Exception:
                log.exception("Unexpected failure")

        threading.Thread(target=guarded, daemon=True).start()

    # --- tasks ------------------------------------------------------------------------

    def _scan(self):
        self.update(devices=[], keyboard_message="Scanning for %d seconds..." % SCAN_SECONDS)
        try:
            devices = bluetooth.scan_devices(self.dev, SCAN_SECONDS)
        except Exception as e:
            self.update(keyboard_message="Scan error: " + str(e)[:100])
            return
        text = ("Found %d device(s). Select yours:" % len(devices)) if devices else "No devices found. Try again."
        self.update(devices=devices, keyboard_message=text)

    def _pair(self, mac):
        with self.lock:
            name = next((d["name"] for d in self.state["devices"] if d["mac"].lower() == mac.lower()), mac)
            self.prompts = prompts = _ScreenPrompts(self)
            self.state["pairing"] = {"stage": "working", "name": name, "digits": "", "typed": -1, "suggestion": ""}
            self.state["messages"]["keyboard"] = "Pairing with %s..." % name
        self.send_state()
        try:
            old = config.read_keyboard_mac(self.dev) or self.remembered_mac
            bluetooth.pair_and_connect(self.dev, mac, old, prompts, PAIR_SECONDS)
            config.save_keyboard_mac(self.dev, mac)
        except Exception as e:
            with self.lock:
                self.prompts = None
                self.state["pairing"] = {"stage": "idle", "name": "", "digits": "", "typed": -1, "suggestion": ""}
                self.state["messages"]["keyboard"] = "Pair error: " + str(e)[:100]
            self.send_state()
            return
        self.remembered_mac = mac
        with self.lock:
            self.prompts = None
            self.state["pairing"] = {"stage": "idle", "name": "", "digits": "", "typed": -1, "suggestion": ""}
            self.state["keyboard"] = {"mac": mac, "name": name, "connected": True, "battery": None}
            self.state["devices"] = []
            self.state["messages"]["keyboard"] = "Connected"
        self.send_state()

    def _unpair(self):
        with self.lock:
            keyboard = self.state["keyboard"]
        if not keyboard:
            return
        self.update(keyboard_message="Unpairing...")
        try:
            bluetooth.remove(self.dev, keyboard["mac"])
            config.forget_keyboard(self.dev)
        except Exception as e:
            self.update(keyboard_message="Unpair failed: " + str(e)[:80])
            return
        self.remembered_mac = None
        self.update(keyboard=None, keyboard_message="")

    def _service(self, enabled):
        if not enabled:
            # Putting the stock library back restarts the interface, and this
            # backend with it: the removal runs where that cuts nothing.
            self._run_transient("service", ["service-off"], "Disabling...")
            return
        self.update(service_message="Enabling...")
        try:
            service.enable(self.dev)
            if self.remembered_mac and not config.read_keyboard_mac(self.dev):
                config.save_keyboard_mac(self.dev, self.remembered_mac)
        except Exception as e:
            self.update(service_message="Failed: " + str(e).splitlines()[0][:80] if str(e) else "Failed")
            self.update(serviceEnabled=service.is_enabled(self.dev))
            return
        self.update(serviceEnabled=True, service_message="Enabled")

    def _layout(self, key):
        self._run_transient("layout", ["layout", key],
                            "Switching to %s; the screen restarts..." % layouts.DISPLAY_NAMES[key])

    def _run_transient(self, task, args, started_text):
        config.write_task_status(self.dev, task, "running", started_text)
        self.update(**{task + "_message": started_text})
        try:
            self.start_task(self.dev, args)
        except Exception as e:
            text = "Error: " + str(e)[:100]
            config.write_task_status(self.dev, task, "failed", text)
            self.update(**{task + "_message": text})
            return
        self._follow_task(task)

    def _follow_task(self, task, limit=600):
        """Shows the task's progress until it ends (or the interface's restart ends us)."""
        end = time.monotonic() + limit
        quiet_since = None
        while time.monotonic() < end:
            status = config.read_task_status(self.dev)
            if status and status["task"] == task:
                self.update(**{task + "_message": status["text"]})
                if status["state"] != "running":
                    break
            # A unit that has gone without a last word has failed.
            if not task_unit_active(self.dev):
                quiet_since = quiet_since or time.monotonic()
                if time.monotonic() - quiet_since > 3:
                    config.write_task_status(self.dev, task, "failed", "Error: the task ended without a result")
                    self.update(**{task + "_message": "Error: the task ended without a result"})
                    break
            else:
                quiet_since = None
            time.sleep(0.5)
        with self.lock:
            if self.state["busy"] == task:
                self.state["busy"] = ""
        self.refresh()

    def stop(self, wait=5):
        """Cancels a running pairing and gives it a moment to leave bluetoothctl."""
        with self.lock:
            prompts = self.prompts
        if prompts:
            prompts.stop()
        end = time.monotonic() + wait
        while self.prompts is not None and time.monotonic() < end:
            time.sleep(0.05)


# --- transient tasks ----------------------------------------------------------------


def start_transient_task(dev, args):
    """Starts this program with --task in a transient unit; one at a time, for
    systemd refuses a second unit of the same name."""
    command = [sys.executable, "-B", "-m", "backend.main"]
    if dev.root not in ("", "/"):
        command += ["--root", dev.root]
    r = dev.run(["systemd-run", "--unit=" + TASK_UNIT, "--collect", "--quiet",
                 "--working-directory=" + APP_DIR, "--"] + command + ["--task"] + args, 30)
    if r.exit_code != 0:
        raise RuntimeError(r.err_or_out().strip() or "systemd-run failed")


def task_unit_active(dev):
    return dev.run(["systemctl", "is-active", TASK_UNIT + ".service"], 10).exit_code == 0


def run_task(dev, args):
    """Runs a transient task and records its progress and result."""
    if args[:1] == ["layout"] and len(args) == 2 and layouts.is_layout_key(args[1]):
        task, body = "layout", lambda report: layout_patcher.apply_layout(dev, args[1], report)
    elif args == ["service-off"]:
        task, body = "service", lambda report: service.disable(dev, report)
    else:
        print("Unknown task: %s" % " ".join(args), file=sys.stderr)
        return 2

    def report(text):
        log.info("%s", text)
        config.write_task_status(dev, task, "running", text)

    try:
        body(report)
    except Exception as e:
        log.error("%s", e)
        config.write_task_status(dev, task, "failed", "Error: " + str(e).splitlines()[0][:100])
        return 1
    config.write_task_status(dev, task, "done", "Layout applied" if task == "layout" else "Disabled")
    return 0


# --- the link -------------------------------------------------------------------------


def serve(conn, dev):
    send_lock = threading.Lock()

    def send(kind, text):
        with send_lock:
            try:
                conn.send(kind, text)
            except OSError:
                pass  # the link has gone; the loop below sees it

    backend = Backend(dev, send)
    backend.refresh()
    backend.resume_task()
    try:
        while True:
            try:
                message = conn.receive()
            except protocol.ProtocolError as e:
                log.error("Closing the link: %s", e)
                break
            if message is None or message[0] == protocol.TERMINATE:
                break
            kind, payload = message
            if kind in protocol.FRONTENDS_CHANGED:
                backend.send_state()  # a new window may be waiting for it
            elif kind > 0:
                backend.handle(kind, payload)
    finally:
        backend.stop()
        conn.close()
    return backend


def main(argv):
    logging.basicConfig(level=logging.INFO, format="keyferry: %(message)s", stream=sys.stderr)
    args = list(argv[1:])
    root = "/"
    if args[:1] == ["--root"] and len(args) >= 2:
        root, args = args[1], args[2:]
    dev = Device(root)
    if args[:1] == ["--task"]:
        return run_task(dev, args[1:])
    if len(args) != 1:
        print("usage: main.py SOCKET | main.py --task NAME [ARG]", file=sys.stderr)
        return 2
    serve(protocol.connect(args[0]), dev)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
