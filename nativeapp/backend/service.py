"""The reconnect service, set up from the tablet itself: a script in
KeyFerry's folder in root's home, run at every boot by a systemd unit, that
keeps the keyboard named in the keyboard file connected. The same files,
bracket and order as the desktop program's installer, from the app's own
copies in resources/."""

import os

from . import layout_patcher
from .config import KEYBOARD_MAC_PATH, SCRIPT_DIR
from .protocol import Failure

SERVICE_NAME = "remarkable-bt-keyboard.service"
SCRIPT_NAME = "bt-keyboard.sh"
SERVICE_PERSISTENT_PATH = "/usr/lib/systemd/system/remarkable-bt-keyboard.service"
ENABLE_SYMLINK_DIR = "/usr/lib/systemd/system/multi-user.target.wants"
ENABLE_SYMLINK_PATH = "/usr/lib/systemd/system/multi-user.target.wants/remarkable-bt-keyboard.service"
SCRIPT_REMOTE_PATH = "/home/root/.keyferry/bt-keyboard.sh"
SERVICE_VOLATILE_PATH = "/etc/systemd/system/remarkable-bt-keyboard.service"

RESOURCES_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "resources")


class ServiceError(Failure):
    pass


def read_payload(folder, name):
    """A payload file's bytes, with CR LF turned into LF."""
    path = os.path.join(folder, name)
    try:
        with open(path, "rb") as f:
            return f.read().replace(b"\r\n", b"\n")
    except OSError as e:
        raise ServiceError("payload-unreadable", path, e.strerror)


def is_enabled(dev):
    """The service runs, or its persistent unit file exists (as the desktop probes it)."""
    if dev.run(["systemctl", "is-active", SERVICE_NAME], 10).exit_code == 0:
        return True
    return os.path.isfile(dev.path(SERVICE_PERSISTENT_PATH))


def enable(dev, resources=RESOURCES_DIR):
    """Installs, enables and starts the service."""
    script = read_payload(resources, SCRIPT_NAME)
    unit = read_payload(resources, SERVICE_NAME)
    dev.makedirs(SCRIPT_DIR)
    dev.write_atomically(SCRIPT_REMOTE_PATH, script, 0o755)
    with layout_patcher.writable_root(dev, 30):
        dev.write_atomically(SERVICE_PERSISTENT_PATH, unit)
        dev.makedirs(ENABLE_SYMLINK_DIR)
        dev.symlink_atomically(SERVICE_PERSISTENT_PATH, ENABLE_SYMLINK_PATH)
    dev.remove(SERVICE_VOLATILE_PATH)
    dev.run(["systemctl", "daemon-reload"], 30)
    started = dev.run(["systemctl", "start", SERVICE_NAME], 30)
    if started.exit_code != 0:
        raise ServiceError("service-not-started", started.err_or_out().strip())


def disable(dev, report=lambda code, *args: None):
    """Puts the stock keymap library back, then removes the service, its script
    (and KeyFerry's folder once nothing else is kept there) and the keyboard
    file. The keyboard stays paired."""
    report("restoring-table")
    layout_patcher.restore_original(dev, report)
    report("removing-service")
    dev.run(["systemctl", "stop", SERVICE_NAME], 10)
    dev.run(["systemctl", "disable", SERVICE_NAME], 5)
    with layout_patcher.writable_root(dev, 30):
        dev.remove(SERVICE_PERSISTENT_PATH)
        dev.remove(ENABLE_SYMLINK_PATH)
    dev.remove(SERVICE_VOLATILE_PATH)
    # Only the service's own script: KeyFerry's folder also holds what others
    # keep there, such as the app autostart's count of failed XOVI starts,
    # which must outlive the service or a failing XOVI gets fresh attempts.
    dev.remove(SCRIPT_REMOTE_PATH)
    _remove_folder_if_empty(dev.path(SCRIPT_DIR))
    dev.remove(KEYBOARD_MAC_PATH)
    dev.run(["systemctl", "daemon-reload"], 5)
    report("disabled")


def _remove_folder_if_empty(path):
    try:
        os.rmdir(path)
    except OSError:
        pass  # gone already, or something else is kept there
