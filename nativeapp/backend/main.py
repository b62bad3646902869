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
from .protocol import (CANCEL_PAIR, CONFIRM, ERROR, FAILURE, HELLO, KEY_CAPS, LAYOUT, PAIR, PIN, PROGRESS, SCAN,
                       SERVICE, STATE, TEXTS, UNPAIR, Failure, english, failure_status, kind_of, status)

layouts = layout_patcher.layouts
log = logging.getLogger("keyferry")

APP_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TASK_UNIT = "keyferry-task"

SCAN_SECONDS = 15
PAIR_SECONDS = 60

# The tasks of each card: while one runs, the card shows it working.
CARD_TASKS = {"keyboard": ("scan", "pair", "unpair"), "service": ("service",), "layout": ("layout",)}


class Invalid(Failure):
    """A request the backend refuses, by one of the request codes."""


def _fields(payload, **kinds):
    """The payload as a JSON object whose named fields have the given types."""
    try:
        message = json.loads(payload) if payload.strip() else {}
    except (ValueError, RecursionError):
        # Deep nesting ("[[[[...") exhausts the parser's recursion before it
        # can say the text is no request.
        raise Invalid("request-not-json")
    if not isinstance(message, dict):
        raise Invalid("request-not-object")
    values = {}
    for name, kind in kinds.items():
        value = message.get(name)
        # bool is an int in Python; neither stands in for the other here.
        if not isinstance(value, kind) or (kind is not bool and isinstance(value, bool)):
            raise Invalid("request-needs-field", name)
        values[name] = value
    return values


def validate(kind, payload):
    """The request's checked arguments; Invalid with the reason otherwise."""
    if kind == HELLO:
        _fields(payload)
        languages = json.loads(payload).get("languages", []) if payload.strip() else []
        if not isinstance(languages, list) or not all(isinstance(name, str) for name in languages):
            raise Invalid("request-needs-languages")
        return {"languages": languages[:translations.MAX_LANGUAGES]}
    if kind in (SCAN, CANCEL_PAIR, UNPAIR):
        _fields(payload)
        return {}
    if kind == PAIR:
        values = _fields(payload, mac=str)
        if not is_valid_mac(values["mac"]):
            raise Invalid("not-a-mac")
        return values
    if kind == CONFIRM:
        return _fields(payload, accept=bool)
    if kind == PIN:
        values = _fields(payload, pin=str)
        if not bluetooth.is_valid_pin(values["pin"]):
            raise Invalid("bad-pin")
        return values
    if kind == SERVICE:
        return _fields(payload, enabled=bool)
    if kind == LAYOUT:
        values = _fields(payload, key=str)
        if not layouts.is_layout_key(values["key"]):
            raise Invalid("unknown-layout")
        return values
    raise Invalid("unknown-request", kind)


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
            # What each card says: a status, or none.
            "cards": {card: {"code": "", "args": []} for card in CARD_TASKS},
        }

    # --- state --------------------------------------------------------------------

    def _card_state(self, card):
        """The card's state, by the kind of its status: a task under way, a
        failure, or else what the tablet has ("done", or "pending" while not
        set up). Without a status, the card of a running task is running."""
        state = self.state
        kind = kind_of(state["cards"][card]["code"])
        if kind == PROGRESS or (kind is None and state["busy"] in CARD_TASKS[card]):
            return "running"
        if kind == FAILURE:
            return "error"
        if card == "keyboard":
            return "done" if state["keyboard"] else "pending"
        if card == "service":
            return "done" if state["serviceEnabled"] else "pending"
        return "done"

    def send_state(self):
        with self.lock:
            shown = dict(self.state)
            shown["cards"] = {card: dict(said, state=self._card_state(card))
                              for card, said in self.state["cards"].items()}
            text = json.dumps(shown)
        self._send(STATE, text)

    def show(self, card, shown, **changes):
        """Puts a status on a card ({"code": "", ...} clears it), with other
        changes of the state, and sends the state."""
        log.info("%s: %s", card, english(shown["code"], shown["args"]) if shown["code"] else "-")
        with self.lock:
            self.state["cards"][card] = shown
            self.state.update(changes)
        self.send_state()

    def update(self, **changes):
        with self.lock:
            self.state.update(changes)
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
        record = config.read_task_status(self.dev)
        if record and record["task"] in ("layout", "service"):
            self.show(record["task"], record["status"])
            if record["state"] == "running" and self._claim(record["task"]):
                self._spawn(self._follow_task, record["task"])

    # --- requests -------------------------------------------------------------------

    def _refuse(self, error):
        self._send(ERROR, json.dumps(error.status))

    def handle(self, kind, payload):
        try:
            args = validate(kind, payload)
        except Invalid as e:
            log.warning("Refused request %d: %s", kind, e)
            self._refuse(e)
            return
        except Exception:
            # Whatever a request holds, it never ends the backend.
            log.exception("Could not read request %d", kind)
            self._refuse(Invalid("request-unreadable"))
            return
        try:
            self._dispatch(kind, args)
        except Invalid as e:
            self._refuse(e)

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
            raise Invalid("no-pairing")
        if kind == CANCEL_PAIR:
            prompts.stop()
        elif kind == CONFIRM and stage == "confirm":
            prompts.answer("yes" if args["accept"] else "no")
        elif kind == PIN and stage == "pin":
            prompts.answer(args["pin"])
        else:
            raise Invalid("not-asked")

    def _claim(self, task):
        with self.lock:
            if self.state["busy"]:
                return False
            self.state["busy"] = task
        return True

    def _start(self, task, body, *args):
        if not self._claim(task):
            raise Invalid("task-running")
        # What the card said of the last task is over; this one's first status follows.
        card = next(card for card, tasks in CARD_TASKS.items() if task in tasks)
        self.show(card, {"code": "", "args": []})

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
        self.show("keyboard", status("scanning", SCAN_SECONDS), devices=[])
        try:
            devices = bluetooth.scan_devices(self.dev, SCAN_SECONDS)
        except Exception as e:
            self.show("keyboard", failure_status(e, "scan-failed"))
            return
        shown = status("devices-found", len(devices)) if devices else status("no-devices")
        self.show("keyboard", shown, devices=devices)

    def _pair(self, mac):
        idle = {"stage": "idle", "name": "", "digits": "", "typed": -1, "suggestion": ""}
        with self.lock:
            name = next((d["name"] for d in self.state["devices"] if d["mac"].lower() == mac.lower()), mac)
            self.prompts = prompts = _ScreenPrompts(self)
            self.state["pairing"] = {"stage": "working", "name": name, "digits": "", "typed": -1, "suggestion": ""}
        self.show("keyboard", status("pairing", name))
        try:
            old = config.read_keyboard_mac(self.dev) or self.remembered_mac
            bluetooth.pair_and_connect(self.dev, mac, old, prompts, PAIR_SECONDS)
            config.save_keyboard_mac(self.dev, mac)
        except Exception as e:
            with self.lock:
                self.prompts = None
            self.show("keyboard", failure_status(e, "pair-failed"), pairing=idle)
            return
        self.remembered_mac = mac
        with self.lock:
            self.prompts = None
        self.show("keyboard", status("connected"), pairing=idle, devices=[],
                  keyboard={"mac": mac, "name": name, "connected": True, "battery": None})

    def _unpair(self):
        with self.lock:
            keyboard = self.state["keyboard"]
        if not keyboard:
            return
        self.show("keyboard", status("unpairing"))
        try:
            bluetooth.remove(self.dev, keyboard["mac"])
            config.forget_keyboard(self.dev)
        except Exception as e:
            self.show("keyboard", failure_status(e, "unpair-failed"))
            return
        self.remembered_mac = None
        self.show("keyboard", {"code": "", "args": []}, keyboard=None)

    def _service(self, enabled):
        if not enabled:
            # Putting the stock library back restarts the interface, and this
            # backend with it: the removal runs where that cuts nothing.
            self._run_transient("service", ["service-off"], status("disabling"))
            return
        self.show("service", status("enabling"))
        try:
            service.enable(self.dev)
            if self.remembered_mac and not config.read_keyboard_mac(self.dev):
                config.save_keyboard_mac(self.dev, self.remembered_mac)
        except Exception as e:
            self.show("service", failure_status(e, "service-failed"), serviceEnabled=service.is_enabled(self.dev))
            return
        self.show("service", status("enabled"), serviceEnabled=True)

    def _layout(self, key):
        self._run_transient("layout", ["layout", key], status("switching-layout", layouts.DISPLAY_NAMES[key]))

    def _run_transient(self, task, args, started):
        config.write_task_status(self.dev, task, "running", started)
        self.show(task, started)
        try:
            self.start_task(self.dev, args)
        except Exception as e:
            shown = failure_status(e, "task-not-started")
            config.write_task_status(self.dev, task, "failed", shown)
            self.show(task, shown)
            return
        self._follow_task(task)

    def _follow_task(self, task, limit=600):
        """Shows the task's progress until it ends (or the interface's restart ends us)."""
        end = time.monotonic() + limit
        quiet_since = None
        while time.monotonic() < end:
            record = config.read_task_status(self.dev)
            if record and record["task"] == task:
                self.show(task, record["status"])
                if record["state"] != "running":
                    break
            # A unit that has gone without a last word has failed.
            if not task_unit_active(self.dev):
                quiet_since = quiet_since or time.monotonic()
                if time.monotonic() - quiet_since > 3:
                    config.write_task_status(self.dev, task, "failed", status("task-ended-silently"))
                    self.show(task, status("task-ended-silently"))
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
        raise Failure("task-not-started", r.err_or_out().strip() or "systemd-run")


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

    def report(code, *report_args):
        shown = status(code, *report_args)
        log.info("%s", english(code, shown["args"]))
        config.write_task_status(dev, task, "running", shown)

    try:
        body(report)
    except Exception as e:
        log.error("%s", e)
        config.write_task_status(dev, task, "failed", failure_status(e, "task-failed"))
        return 1
    config.write_task_status(dev, task, "done", status("layout-applied" if task == "layout" else "disabled"))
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
