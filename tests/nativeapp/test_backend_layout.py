"""The language switch on the tablet itself: what a library's table is, the
stock library of the running build, the saved copy and its record, the atomic
replace inside the read-only bracket, and the restore."""

import os
import unittest

from fake_tablet import REAL_MOUNTS, FakeTablet, stock_table, synthetic_library

from backend import config, layout_patcher as lp

RW = "-o remount,rw /"
RO = "-o remount,ro /"


def os_release(firmware):
    return 'ID=codex\nVERSION_ID=4.0.1055\nIMG_VERSION="%s"\n' % firmware


class LayoutSwitch(unittest.TestCase):
    def setUp(self):
        self.tablet = FakeTablet()
        self.addCleanup(self.tablet.close)
        self.tablet.write(lp.OS_RELEASE_PATH, os_release("3.22.4.2"))
        self.stock = self.tablet.read(lp.LIBEPAPER_PATH)

    def live(self):
        return self.tablet.read(lp.LIBEPAPER_PATH)

    def record(self):
        return lp.parse_backup_record((self.tablet.read(lp.BACKUP_RECORD_PATH) or b"").decode())

    def update_firmware(self, firmware, library):
        """What an update does to the root: another version and the new build's library."""
        self.tablet.write(lp.OS_RELEASE_PATH, os_release(firmware))
        self.tablet.write(lp.LIBEPAPER_PATH, library)

    def assert_saved_copy_is(self, library, firmware):
        self.assertEqual(self.tablet.read(lp.BACKUP_PATH), library)
        self.assertEqual(self.record(), (firmware, lp.sha256_hex(library)))

    def assert_untouched(self, live=None):
        self.assertEqual(self.live(), live or self.stock)
        self.assertIsNone(self.tablet.read(config.LAYOUT_FILE))
        platforms = os.path.dirname(self.tablet.path(lp.LIBEPAPER_PATH))
        self.assertEqual(os.listdir(platforms), ["libepaper.so"], "a temporary file was left behind")

    def test_switches_from_the_stock_copy_and_restores_it(self):
        reports = []
        lp.apply_layout(self.tablet.dev, "de", reports.append)
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "de"))
        self.assert_saved_copy_is(self.stock, "3.22.4.2")
        self.assertEqual(self.tablet.read(config.LAYOUT_FILE), b"de")
        self.assertEqual(reports, ["Reading library...", "Backing up original libepaper.so...", "Patching for de...",
                                   "Restarting display app...", "Layout applied"])
        self.assertEqual(self.tablet.log("systemctl"), ["stop xochitl", "start xochitl"])
        self.assertEqual(self.tablet.log("mount"), [RW, RO])

        # The next switch starts from the stock table, not from the German one.
        reports.clear()
        lp.apply_layout(self.tablet.dev, "fr", reports.append)
        self.assertNotIn("Backing up original libepaper.so...", reports)
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "fr"))
        self.assert_saved_copy_is(self.stock, "3.22.4.2")

        lp.restore_original(self.tablet.dev)
        self.assert_untouched()
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH))
        self.assertIsNone(self.tablet.read(lp.BACKUP_RECORD_PATH))
        lp.restore_original(self.tablet.dev)  # nothing left to do

    def test_a_table_is_known_by_its_bytes_alone(self):
        self.assertEqual(lp.identify_library(self.stock), ("stock", []))
        self.assertEqual(lp.identify_library(lp.patch_binary(self.stock, "de")), ("layout", ["de"]))
        # The US layout's patch is not the stock table: it has brackets where the stock one has dead keys.
        self.assertEqual(lp.identify_library(lp.patch_binary(self.stock, "us")), ("layout", ["us"]))
        # Swedish and Finnish keyboards are one keyboard: one table names both.
        shared = lp.identify_library(lp.patch_binary(self.stock, "fi"))
        self.assertEqual(shared, ("layout", ["sv", "fi"]))
        self.assertEqual(lp.identity_name(shared, "fi"), "fi")
        self.assertEqual(lp.identity_name(shared, "de"), "sv")
        # Any other build with the same table is read the same way.
        self.assertEqual(lp.identify_library(lp.patch_binary(synthetic_library(build=9), "ru")), ("layout", ["ru"]))
        for name, library in (("a patch of a patch", lp.patch_binary(lp.patch_binary(self.stock, "fr_ca"), "de")),
                              ("one entry changed",
                               self.stock[:lp.US_KEYMAP_OFFSET + 2] + b"\x00\x00" + self.stock[lp.US_KEYMAP_OFFSET + 4:]),
                              ("cut short", self.stock[:lp.US_KEYMAP_OFFSET + 100])):
            with self.subTest(name):
                self.assertEqual(lp.identify_library(library), ("unknown", []))
                self.assertIsNone(lp.stock_library_of(library))

    def test_refuses_a_library_without_its_table_and_changes_nothing(self):
        table = stock_table()
        table[3] = (0, 0, 0, 0, 0, 0)
        self.tablet.write(lp.LIBEPAPER_PATH, synthetic_library(table))
        self.stock = self.live()
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("This firmware is not supported; nothing was changed.", str(caught.exception))
        self.assertIn("entry 3 is no key", str(caught.exception))
        self.assert_untouched()
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH))
        self.assertEqual(self.tablet.log("systemctl"), [])

    def test_an_unknown_table_is_never_taken_for_stock(self):
        # Plausible as a table, but neither the stock one nor a layout's patch of it.
        table = stock_table()
        table[1] = (2, 0x31, 0x31, 0, 0, 7)
        strange = synthetic_library(table)
        self.tablet.write(lp.LIBEPAPER_PATH, strange)
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertEqual(str(caught.exception), lp.UNKNOWN_TABLE)
        self.assert_untouched(strange)
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH))

        # A restore leaves it alone too, but forgets the other build's copy.
        self.tablet.write(lp.BACKUP_PATH, synthetic_library(build=7))
        lp.restore_original(self.tablet.dev)
        self.assert_untouched(strange)
        self.assertIsNone(self.tablet.read(lp.BACKUP_PATH))

        # A stock copy of this very build is the stock library.
        self.tablet.write(lp.BACKUP_PATH, self.stock)
        lp.apply_layout(self.tablet.dev, "it")
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "it"))
        lp.restore_original(self.tablet.dev)
        self.assertEqual(self.live(), self.stock)

    def test_a_saved_copy_that_is_not_stock_is_never_used_and_gives_way(self):
        # What an earlier version could leave: a patched library as the "original".
        self.tablet.write(lp.BACKUP_PATH, lp.patch_binary(self.stock, "fr"))
        self.tablet.write(lp.LIBEPAPER_PATH, lp.patch_binary(self.stock, "fr"))
        lp.apply_layout(self.tablet.dev, "de")
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "de"))
        self.assert_saved_copy_is(self.stock, "3.22.4.2")

        table = stock_table()
        table[0] = (1, 0xFFFF, 0x20, 0, 0, 0)  # Escape lost
        self.tablet.write(lp.BACKUP_PATH, synthetic_library(table))
        lp.restore_original(self.tablet.dev)
        self.assertEqual(self.live(), self.stock)

    def test_after_a_firmware_update_the_new_builds_stock_library_becomes_the_copy(self):
        lp.apply_layout(self.tablet.dev, "de")
        newer = synthetic_library(build=2)
        self.update_firmware("3.23.0.1", newer)
        lp.apply_layout(self.tablet.dev, "it")
        self.assert_saved_copy_is(newer, "3.23.0.1")
        self.assertEqual(self.live(), lp.patch_binary(newer, "it"))

        # A later switch starts from that copy's build, as a restore does.
        lp.apply_layout(self.tablet.dev, "fr")
        self.assertEqual(self.live(), lp.patch_binary(newer, "fr"))
        lp.restore_original(self.tablet.dev)
        self.assertEqual(self.live(), newer)

    def test_the_older_partition_booted_under_a_newer_record_is_read_right(self):
        # German on build 1; the update to build 2 (and a switch there) went to
        # the other partition; the tablet then boots its first one again.
        lp.apply_layout(self.tablet.dev, "de")
        german_on_older = self.live()
        newer = synthetic_library(build=2)
        self.update_firmware("3.23.0.1", newer)
        lp.apply_layout(self.tablet.dev, "fr")
        self.update_firmware("3.22.4.2", german_on_older)
        self.assertEqual(lp.identify_library(self.live()), ("layout", ["de"]))

        lp.apply_layout(self.tablet.dev, "it")
        self.assertEqual(self.live(), lp.patch_binary(self.stock, "it"))
        self.assert_saved_copy_is(self.stock, "3.22.4.2")
        lp.restore_original(self.tablet.dev)
        self.assertEqual(self.live(), self.stock)

    def test_the_record_is_written_as_the_desktop_writes_it(self):
        lp.apply_layout(self.tablet.dev, "de")
        self.assertEqual(self.tablet.read(lp.BACKUP_RECORD_PATH),
                         ("firmware=3.22.4.2\nsha256=%s\n" % lp.sha256_hex(self.stock)).encode())
        # A tablet whose os-release names no firmware records none.
        self.tablet.write(lp.OS_RELEASE_PATH, "ID=codex\n")
        lp.apply_layout(self.tablet.dev, "fr")
        self.assertEqual(self.record(), ("", lp.sha256_hex(self.stock)))

    def test_a_failed_write_leaves_the_library_and_starts_the_interface_again(self):
        if not REAL_MOUNTS:
            self.skipTest("needs a read-only /usr (run as root)")
        self.tablet.state("mount", "rw-fails")
        with self.assertRaises(lp.RootError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("Could not make the Move's system partition writable", str(caught.exception))
        self.assertEqual(self.live(), self.stock)
        self.assertIsNone(self.tablet.read(config.LAYOUT_FILE))
        self.assertEqual(self.tablet.log("mount"), [RW, RO])
        self.assertEqual(self.tablet.log("systemctl"), ["stop xochitl", "start xochitl"])

    def test_a_root_that_stays_writable_is_a_failure(self):
        self.tablet.state("mount", "ro-fails")
        reports = []
        with self.assertRaises(lp.RootError) as caught:
            lp.apply_layout(self.tablet.dev, "de", reports.append)
        self.assertIn("Could not make the Move's system partition read-only again: mount: /: mount point is busy.",
                      str(caught.exception))
        self.assertNotIn("Layout applied", reports)
        self.assertIsNone(self.tablet.read(config.LAYOUT_FILE))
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

    def test_an_interface_that_does_not_start_again_is_no_success(self):
        self.tablet.state("systemctl", "fail-start/xochitl.service")
        reports = []
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de", reports.append)
        self.assertIn("Could not start the Move's interface again", str(caught.exception))
        self.assertNotIn("Layout applied", reports)

    def test_unknown_layouts_run_nothing(self):
        for key in ("xx", "../de", "de\n", "", None, 3):
            with self.subTest(key=key), self.assertRaises(lp.PatchError):
                lp.apply_layout(self.tablet.dev, key)
        self.assertEqual(self.tablet.all_commands(), [])
        self.assert_untouched()


class BackupRecord(unittest.TestCase):
    def test_only_a_record_as_written_is_read(self):
        digest = "0123456789abcdef" * 4
        cases = [
            ("firmware=3.22.4.2\nsha256=%s\n" % digest, ("3.22.4.2", digest)),
            ("firmware=\nsha256=%s\n" % digest, ("", digest)),
            ("firmware=3.22.4.2\nsha256=%s" % digest, None),  # no line end
            ("sha256=%s\nfirmware=3.22.4.2\n" % digest, None),  # another order
            ("firmware=3.22.4.2\nsha256=%s\n" % digest.upper(), None),
            ("firmware=3.22.4.2\nsha256=%s\nextra=1\n" % digest, None),
            ("firmware=3.22 4.2\nsha256=%s\n" % digest, None),
            ("firmware=%s\nsha256=%s\n" % ("9" * 65, digest), None),
            ("", None),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(lp.parse_backup_record(text), expected)
        self.assertEqual(lp.parse_backup_record(lp.format_backup_record("3.22.4.2", digest)), ("3.22.4.2", digest))

    def test_the_firmware_comes_from_os_release(self):
        cases = [
            ('IMG_VERSION="3.22.4.2"\n', "3.22.4.2"),
            ("IMG_VERSION='3.22.4.2'\r\n", "3.22.4.2"),
            ("IMG_VERSION=3.22.4.2", "3.22.4.2"),
            ("IMG_VERSION=1\nIMG_VERSION=2\n", "2"),
            ("ID=codex\n", ""),
            ('IMG_VERSION="3.22; reboot"\n', ""),
            ("IMG_VERSION=" + "1" * 60000 + "\n", ""),
        ]
        for text, expected in cases:
            with self.subTest(text=text[:40]):
                self.assertEqual(lp.img_version_of(text), expected)


if __name__ == "__main__":
    unittest.main()
