"""The language switch on the tablet itself: patch, structural check, verified
backup, atomic replace inside the read-only bracket, and the restore."""

import os
import unittest

from fake_tablet import REAL_MOUNTS, FakeTablet, stock_table, synthetic_library

from backend import config, layout_patcher as lp

RW = "-o remount,rw /"
RO = "-o remount,ro /"


class LayoutSwitch(unittest.TestCase):
    def setUp(self):
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.stock = self.tablet.read(lp.LIBEPAPER_PATH)

    def live(self):
        return self.tablet.read(lp.LIBEPAPER_PATH)

    def assert_untouched(self):
        self.assertEqual(self.live(), self.stock)
        self.assertIsNone(self.tablet.read(config.LAYOUT_FILE))
        platforms = os.path.dirname(self.tablet.path(lp.LIBEPAPER_PATH))
        self.assertEqual(os.listdir(platforms), ["libepaper.so"], "a temporary file was left behind")

    def test_switches_from_the_stock_copy_and_restores_it(self):
        reports = []
        lp.apply_layout(self.tablet.dev, "de", reports.append)
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "de"))
        self.assertEqual(self.tablet.read(lp.BACKUP_PATH), self.stock)
        self.assertEqual(self.tablet.read(config.LAYOUT_FILE), b"de")
        self.assertEqual(reports[0], "Backing up original libepaper.so...")
        self.assertEqual(reports[-1], "Layout applied")
        self.assertEqual(self.tablet.log("systemctl"), ["stop xochitl", "start xochitl"])
        self.assertEqual(self.tablet.log("mount"), [RW, RO])

        # The next switch starts from the stock copy, not from the German table.
        lp.apply_layout(self.tablet.dev, "fr")
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "fr"))
        self.assertEqual(self.tablet.read(lp.BACKUP_PATH), self.stock)

        lp.restore_original(self.tablet.dev)
        self.assert_untouched()
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH))
        lp.restore_original(self.tablet.dev)  # nothing left to do

    def test_refuses_an_unknown_library_and_changes_nothing(self):
        table = stock_table()
        table[3] = (0, 0, 0, 0, 0, 0)
        self.tablet.write(lp.LIBEPAPER_PATH, synthetic_library(table))
        self.stock = self.live()
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("This firmware is not supported; nothing was changed.", str(caught.exception))
        self.assertIn("entry 3 is no key", str(caught.exception))
        self.assert_untouched()
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH), "the backup just made must go again")
        self.assertEqual(self.tablet.log("systemctl"), [])

    def test_a_damaged_backup_of_the_same_build_is_refused(self):
        table = stock_table()
        table[0] = (1, 0xFFFF, 0x20, 0, 0, 0)  # Escape lost
        self.tablet.write(lp.BACKUP_PATH, synthetic_library(table))
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("damaged", str(caught.exception))
        self.assert_untouched()

    def test_after_a_firmware_update_the_installed_library_becomes_the_backup(self):
        self.tablet.write(lp.BACKUP_PATH, synthetic_library(build=7))
        lp.apply_layout(self.tablet.dev, "it")
        self.assertEqual(self.tablet.read(lp.BACKUP_PATH), self.stock)
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "it"))

    def test_a_failed_write_leaves_the_library_and_starts_the_interface_again(self):
        if not REAL_MOUNTS:
            self.skipTest("needs a read-only /usr (run as root)")
        self.tablet.state("mount", "rw-fails")
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("was left as it was", str(caught.exception))
        self.assert_untouched()
        self.assertEqual(self.tablet.log("mount"), [RW, RO])
        self.assertEqual(self.tablet.log("systemctl"), ["stop xochitl", "start xochitl"])

    def test_an_interface_that_will_not_stop_is_started_again_and_left_alone(self):
        real_run = self.tablet.dev.run

        def run(args, timeout):
            if args == ["systemctl", "stop", "xochitl"]:
                raise config.CommandTimeout("Command timed out after 15s: systemctl stop xochitl")
            return real_run(args, timeout)

        self.tablet.dev.run = run
        with self.assertRaises(config.CommandTimeout):
            lp.apply_layout(self.tablet.dev, "de")
        self.assertEqual(self.live(), self.stock)
        self.assertEqual(self.tablet.log("systemctl"), ["start xochitl"])
        self.assertEqual(self.tablet.log("mount"), [])

    def test_unknown_layouts_run_nothing(self):
        for key in ("xx", "../de", "de\n", "", None, 3):
            with self.subTest(key=key), self.assertRaises(lp.PatchError):
                lp.apply_layout(self.tablet.dev, key)
        self.assertEqual(self.tablet.all_commands(), [])
        self.assert_untouched()


if __name__ == "__main__":
    unittest.main()
