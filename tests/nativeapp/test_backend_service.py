"""The reconnect service from the tablet itself: the desktop installer's
files, bracket and order, from the app's own copies."""

import os
import shutil
import stat
import tempfile
import unittest

from fake_tablet import APP, PROJECT, REAL_MOUNTS, FakeTablet

from backend import config, layout_patcher as lp, service

RW = "-o remount,rw /"
RO = "-o remount,ro /"
MAC = "AA:BB:CC:DD:EE:01"


class ReconnectService(unittest.TestCase):
    def setUp(self):
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)

    def project_file(self, name):
        with open(os.path.join(PROJECT, "resources", name), "rb") as f:
            return f.read()

    def test_the_app_carries_the_desktop_service_files(self):
        for name in (service.SCRIPT_NAME, service.SERVICE_NAME):
            with open(os.path.join(APP, "resources", name), "rb") as f:
                self.assertEqual(f.read(), self.project_file(name), "rebuild: the app's resources are stale")

    def test_enable_writes_the_files_inside_the_bracket_and_starts_the_service(self):
        self.tablet.write(service.SERVICE_VOLATILE_PATH, "old")
        service.enable(self.tablet.dev)
        script = self.tablet.path(service.SCRIPT_REMOTE_PATH)
        self.assertEqual(self.tablet.read(service.SCRIPT_REMOTE_PATH), self.project_file(service.SCRIPT_NAME))
        self.assertTrue(os.stat(script).st_mode & stat.S_IXUSR)
        self.assertEqual(self.tablet.read(service.SERVICE_PERSISTENT_PATH), self.project_file(service.SERVICE_NAME))
        self.assertEqual(os.readlink(self.tablet.path(service.ENABLE_SYMLINK_PATH)), service.SERVICE_PERSISTENT_PATH)
        self.assertIsNone(self.tablet.read(service.SERVICE_VOLATILE_PATH))
        self.assertEqual(self.tablet.log("mount"), [RW, RO])
        self.assertEqual(self.tablet.log("systemctl"), ["daemon-reload", "start " + service.SERVICE_NAME])
        self.assertTrue(service.is_enabled(self.tablet.dev))

        service.enable(self.tablet.dev)  # again: the same files, one link
        links = os.listdir(os.path.dirname(self.tablet.path(service.ENABLE_SYMLINK_PATH)))
        self.assertEqual(links, [service.SERVICE_NAME])

    def test_payload_line_ends_become_lf(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in (service.SCRIPT_NAME, service.SERVICE_NAME):
                shutil.copy(os.path.join(PROJECT, "resources", name), folder)
            with open(os.path.join(folder, service.SERVICE_NAME), "wb") as f:
                f.write(b"[Unit]\r\nDescription=x\r\n")
            service.enable(self.tablet.dev, folder)
        self.assertEqual(self.tablet.read(service.SERVICE_PERSISTENT_PATH), b"[Unit]\nDescription=x\n")

    def test_a_service_that_does_not_start_fails_with_its_message(self):
        self.tablet.state("systemctl", "fail-start/" + service.SERVICE_NAME)
        with self.assertRaises(service.ServiceError) as caught:
            service.enable(self.tablet.dev)
        self.assertTrue(str(caught.exception).startswith("Failed to start service: Job for"))

    def test_a_failed_write_still_remounts_read_only(self):
        if not REAL_MOUNTS:
            self.skipTest("needs a read-only /usr (run as root)")
        self.tablet.state("mount", "rw-fails")
        with self.assertRaises(lp.RootError):
            service.enable(self.tablet.dev)
        self.assertEqual(self.tablet.log("mount"), [RW, RO])
        self.assertIsNone(self.tablet.read(service.SERVICE_PERSISTENT_PATH))
        self.assertNotIn("start " + service.SERVICE_NAME, self.tablet.log("systemctl"))

    def test_a_root_that_stays_writable_is_a_failure(self):
        self.tablet.state("mount", "ro-fails")
        with self.assertRaises(lp.RootError) as caught:
            service.enable(self.tablet.dev)
        self.assertIn("read-only again", str(caught.exception))
        self.assertNotIn("start " + service.SERVICE_NAME, self.tablet.log("systemctl"))
        with self.assertRaises(lp.RootError):
            service.disable(self.tablet.dev)

    def test_disable_restores_the_library_and_removes_everything_but_the_pairing(self):
        stock = self.tablet.read(lp.LIBEPAPER_PATH)
        service.enable(self.tablet.dev)
        config.save_keyboard_mac(self.tablet.dev, MAC)
        lp.apply_layout(self.tablet.dev, "de")
        self.tablet.state("bluetoothctl", "paired", MAC + " Keys\n")
        reports = []
        service.disable(self.tablet.dev, lambda code, *args: reports.append(code))
        self.assertEqual(self.tablet.read(lp.LIBEPAPER_PATH), stock)
        for path in (service.SERVICE_PERSISTENT_PATH, service.ENABLE_SYMLINK_PATH, config.SCRIPT_DIR,
                     config.KEYBOARD_MAC_PATH, config.LAYOUT_FILE):
            self.assertFalse(self.tablet.dev.exists(path), path)
        self.assertFalse(service.is_enabled(self.tablet.dev))
        self.assertEqual(self.tablet.log("bluetoothctl"), [], "the keyboard stays paired")
        self.assertEqual(reports[-1], "disabled")
        self.assertEqual(self.tablet.log("mount"), [RW, RO] * 4)  # enable, switch, restore, removal
        self.assertEqual(self.tablet.log("systemctl")[-5:],
                         ["restart xochitl", "stop " + service.SERVICE_NAME,
                          "disable " + service.SERVICE_NAME, "daemon-reload", "is-active " + service.SERVICE_NAME])

    def test_disable_keeps_what_others_keep_in_keyferrys_folder(self):
        # The app autostart's count of failed XOVI starts outlives the service.
        attempts = config.SCRIPT_DIR + "/xovi-activation-attempts"
        service.enable(self.tablet.dev)
        self.tablet.write(attempts, "3\n")
        service.disable(self.tablet.dev)
        self.assertEqual(self.tablet.read(attempts), b"3\n")
        self.assertFalse(self.tablet.dev.exists(service.SCRIPT_REMOTE_PATH))

    def test_disable_on_a_bare_tablet_succeeds(self):
        service.disable(self.tablet.dev)
        self.assertEqual(self.tablet.log("mount"), [RW, RO])
        self.assertEqual(self.tablet.log("systemctl")[-1], "daemon-reload")


if __name__ == "__main__":
    unittest.main()
