"""The language switch on the tablet itself, over the tables the desktop
program's roads meet: the fields a switch writes, the restore to the stock
library byte for byte, a firmware update, the two root partitions, a tablet
set up by an earlier version, and the refusals that change nothing; then the
atomic replace inside the read-only bracket, with the interface restarted on
the new library before / is read-only again."""

import errno
import os
import shutil
import subprocess
import unittest

from fake_tablet import FakeTablet, patch_deviation, road_seeds, stock_library

from backend import config, layout_patcher as lp, main
from backend.protocol import Failure

RW = "-o remount,rw /"
RO = "-o remount,ro /"
# Lines of FakeTablet.calls(), which holds every fake tool's calls in one order.
MOUNT_RW, MOUNT_RO = "mount " + RW, "mount " + RO
RESTART = "systemctl restart xochitl"
PIDOF = "pidof xochitl"
FIRST_SWITCH = [("reading-library",), ("backing-up",), ("patching", "German"), ("restarting-display",),
                ("layout-applied",)]


class Tablet(FakeTablet):
    """A fake Move with the questions the roads ask of it."""

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def live(self):
        return self.read(lp.LIBEPAPER_PATH)

    def boot(self, library):
        """What booting the other root partition, or a firmware update, does:
        another library, and the interface started on it."""
        self.write(lp.LIBEPAPER_PATH, library)
        self.restart_interface()

    def cut_short_after_rename(self, library):
        """What a change cut short between its rename and the interface's
        restart leaves: the library renamed over the one the interface runs,
        and / writable."""
        self.dev.run(["mount", "-o", "remount,rw", "/"], 10)
        self.dev.write_atomically(lp.LIBEPAPER_PATH, library, 0o755)

    def settled(self):
        """/ is read-only and the interface runs on the library on disk."""
        return (self.root_read_only() and not self.interface_on_replaced_library()
                and self.interface_library() == self.live())

    def record(self):
        """The keymap record as the desktop program would read it; None without its file."""
        data = self.read(lp.KEYMAP_RECORD_PATH)
        return None if data is None else lp.parse_keymap_record(data)

    def kept_builds(self):
        record = self.record()
        return [] if record is None else [kept.build for kept in record.stock]

    def layout(self):
        data = self.read(config.LAYOUT_FILE)
        return None if data is None else data.decode()

    def switch(self, key):
        """What the switch reported, as (code, arguments...)."""
        reports = []
        lp.apply_layout(self.dev, key, lambda code, *args: reports.append((code,) + args))
        return reports

    def snapshot(self):
        """Every file the patcher may touch, and every command run so far."""
        paths = (lp.LIBEPAPER_PATH, lp.KEYMAP_RECORD_PATH, config.LAYOUT_FILE, lp.BACKUP_PATH, lp.BACKUP_RECORD_PATH)
        files = {path: os.listdir(self.path(path)) if os.path.isdir(self.path(path)) else self.read(path)
                 for path in paths}
        return files, sorted(self.all_commands())


def legacy_record(library):
    """The record an earlier version kept beside its copy of the stock library."""
    return "firmware=3.22.4.2\nsha256=%s\n" % lp.sha256_hex(library)


class Roads(unittest.TestCase):
    """Each road on a fresh tablet for every seed of the desktop program's roads."""

    def assert_patched(self, tablet, stock, key):
        """The live library is `stock` with exactly the fields the layout's patch
        writes, and the interface runs on it."""
        self.assertEqual(patch_deviation(stock, tablet.live(), key), "")
        self.assertNotEqual(tablet.live(), stock)
        self.assertEqual(tablet.layout(), key)
        self.assertTrue(tablet.settled())

    def assert_restored(self, tablet, stock):
        self.assertEqual(tablet.live(), stock)
        self.assertIsNone(tablet.layout())
        self.assertTrue(tablet.settled())
        platforms = os.path.dirname(tablet.path(lp.LIBEPAPER_PATH))
        self.assertEqual(os.listdir(platforms), ["libepaper.so"], "a temporary file was left behind")

    def test_switches_write_the_documented_fields_and_a_restore_gives_the_stock_library_back(self):
        for seed in road_seeds():
            stock = stock_library(1, seed)
            with self.subTest(seed=seed), Tablet(stock) as tablet:
                self.assertEqual(tablet.switch("de"), FIRST_SWITCH)
                self.assert_patched(tablet, stock, "de")
                self.assertEqual(tablet.record().stock,
                                 [(lp.build_digest(stock), lp.sha256_hex(stock), lp.keymap_table_of(stock))])
                # Each later switch starts from the stock table, never from the last patch.
                for key in ("fr_ca", "us"):
                    reports = tablet.switch(key)
                    self.assertNotIn(("backing-up",), reports)
                    self.assert_patched(tablet, stock, key)
                self.assertEqual(main.layout_state(tablet.dev), ("us", True))

                lp.restore_original(tablet.dev)
                self.assert_restored(tablet, stock)
                self.assertIsNone(tablet.record(), "nothing is left to keep")
                before = tablet.snapshot()
                lp.restore_original(tablet.dev)
                self.assertEqual(tablet.snapshot(), before, "a second restore has nothing to do")

    def test_a_firmware_update_is_noticed_and_switching_again_works(self):
        for seed in road_seeds():
            stock = stock_library(1, seed)
            with self.subTest(seed=seed), Tablet(stock) as tablet:
                tablet.switch("de")
                newer = stock_library(2, seed)
                tablet.boot(newer)
                self.assertEqual(main.layout_state(tablet.dev), ("de", False))

                self.assertIn(("backing-up",), tablet.switch("de"))
                self.assert_patched(tablet, newer, "de")
                self.assertEqual(main.layout_state(tablet.dev), ("de", True))
                self.assertEqual(tablet.kept_builds(), [lp.build_digest(stock), lp.build_digest(newer)])

                lp.restore_original(tablet.dev)
                self.assert_restored(tablet, newer)
                # The other partition may still run the older build, patched.
                self.assertEqual(tablet.kept_builds(), [lp.build_digest(stock)])

    def test_each_root_partition_gets_its_own_builds_stock_library_back(self):
        for seed in road_seeds():
            older = stock_library(1, seed)
            with self.subTest(seed=seed), Tablet(older) as tablet:
                tablet.switch("de")
                german_on_older = tablet.live()
                newer = stock_library(2, seed)
                tablet.boot(newer)  # the update went to the other partition
                tablet.switch("fr")
                french_on_newer = tablet.live()

                tablet.boot(german_on_older)  # back to the first partition
                self.assertEqual(tablet.switch("it")[1], ("patching", "Italian"))
                self.assert_patched(tablet, older, "it")
                lp.restore_original(tablet.dev)
                self.assert_restored(tablet, older)
                self.assertEqual(tablet.kept_builds(), [lp.build_digest(newer)])

                # The layout file went with the restore; the library still types French.
                tablet.boot(french_on_newer)
                self.assertEqual(main.layout_state(tablet.dev), ("fr", True))
                lp.restore_original(tablet.dev)
                self.assert_restored(tablet, newer)
                self.assertIsNone(tablet.record())

    def test_a_tablet_set_up_by_the_earlier_version_switches_and_restores(self):
        # What an earlier version left: its whole copy of the stock library
        # (with or without its record), and the live library patched from it.
        for seed in road_seeds():
            stock = stock_library(1, seed)
            with self.subTest(seed=seed), Tablet(stock) as tablet:
                for with_record in (True, False):
                    for action in ("switch", "restore"):
                        tablet.boot(lp.patch_binary(stock, "de"))
                        config.save_layout_key(tablet.dev, "de")
                        tablet.write(lp.BACKUP_PATH, stock)
                        if with_record:
                            tablet.write(lp.BACKUP_RECORD_PATH, legacy_record(stock))
                        with self.subTest(record=with_record, action=action):
                            if action == "switch":
                                reports = tablet.switch("fr")
                                self.assertNotIn(("backing-up",), reports)
                                self.assert_patched(tablet, stock, "fr")
                                self.assertEqual(tablet.kept_builds(), [lp.build_digest(stock)])
                            lp.restore_original(tablet.dev)
                            self.assert_restored(tablet, stock)
                            self.assertIsNone(tablet.record())
                            self.assertFalse(tablet.dev.exists(lp.BACKUP_PATH))
                            self.assertFalse(tablet.dev.exists(lp.BACKUP_RECORD_PATH))

                # A copy of the build the other partition runs is kept for it.
                newer = stock_library(2, seed)
                tablet.write(lp.BACKUP_PATH, stock)
                tablet.write(lp.BACKUP_RECORD_PATH, legacy_record(stock))
                tablet.boot(newer)
                tablet.switch("it")
                self.assert_patched(tablet, newer, "it")
                self.assertEqual(tablet.kept_builds(), [lp.build_digest(stock), lp.build_digest(newer)])
                self.assertFalse(tablet.dev.exists(lp.BACKUP_PATH))
                tablet.boot(lp.patch_binary(stock, "de"))
                lp.restore_original(tablet.dev)
                self.assertEqual(tablet.live(), stock)


class Refusals(unittest.TestCase):
    """A patched library whose stock table is nowhere kept: the switch and the
    restore say so and change nothing, whatever else the tablet holds."""

    def setUp(self):
        self.stock = stock_library(1)
        self.tablet = Tablet(self.stock)
        self.addCleanup(self.tablet.close)

    def assert_refused(self, action, held):
        before = self.tablet.snapshot()
        reports = []
        with self.assertRaises(lp.PatchError) as caught:
            if action == "switch":
                lp.apply_layout(self.tablet.dev, "fr", lambda code, *args: reports.append(code))
            else:
                lp.restore_original(self.tablet.dev)
        self.assertEqual(str(caught.exception),
                         "The Move's display library already holds a keyboard language (%s), and KeyFerry has no "
                         "copy of this firmware's original library; nothing was changed.\n"
                         "Without that copy KeyFerry cannot tell which of the library's keys are the firmware's "
                         "own." % held)
        self.assertNotIn("layout-applied", reports)
        self.assertEqual(self.tablet.snapshot(), before)

    def test_a_patched_library_without_its_stock_table_is_refused(self):
        newer = stock_library(2)
        patched = lp.patch_binary(self.stock, "de")
        other_builds_record = lp.KeymapRecord()
        other_builds_record.keep_stock(lp.build_digest(newer), lp.sha256_hex(newer), lp.keymap_table_of(newer))
        # A table of this build that does not give back its recorded stock library.
        wrong_table = lp.KeymapRecord()
        wrong_table.keep_stock(lp.build_digest(self.stock), lp.sha256_hex(newer), lp.keymap_table_of(self.stock))
        wrong_table.record_installed(lp.sha256_hex(patched), "de", lp.sha256_hex(newer))
        reserved = lp.US_KEYMAP_OFFSET + 12  # of the first entry
        damaged = self.stock[:reserved] + bytes([self.stock[reserved] ^ 1]) + self.stock[reserved + 1:]
        cases = [
            # (what, live library, keymap record, earlier version's copy and record, layout named)
            ("nothing saved", patched, None, None, "de"),
            ("Swedish and Finnish are one table", lp.patch_binary(self.stock, "fi"), None, None, "sv"),
            ("only another build's table", patched, other_builds_record, None, "de"),
            ("a table that gives no stock library", patched, wrong_table, None, "de"),
            ("an earlier copy damaged where no patch writes", patched, None,
             (damaged, legacy_record(self.stock)), "de"),
            ("an earlier copy that was itself patched", patched, None,
             (lp.patch_binary(self.stock, "it"), None), "de"),
            ("an earlier copy of no library", patched, None, (self.stock[:1000], None), "de"),
        ]
        for what, live, record, earlier, held in cases:
            for action in ("switch", "restore"):
                with self.subTest(what, action=action):
                    self.tablet.boot(live)
                    for path in (lp.KEYMAP_RECORD_PATH, lp.BACKUP_PATH, lp.BACKUP_RECORD_PATH):
                        self.tablet.dev.remove(path)
                    if record is not None:
                        self.tablet.write(lp.KEYMAP_RECORD_PATH, lp.format_keymap_record(record))
                    if earlier is not None:
                        self.tablet.write(lp.BACKUP_PATH, earlier[0])
                        if earlier[1] is not None:
                            self.tablet.write(lp.BACKUP_RECORD_PATH, earlier[1])
                    self.assert_refused(action, held)

    def test_a_record_that_cannot_be_read_stops_everything(self):
        os.makedirs(self.tablet.path(lp.KEYMAP_RECORD_PATH))
        for action in ("switch", "restore"):
            with self.subTest(action=action):
                before = self.tablet.snapshot()
                with self.assertRaises(lp.PatchError) as caught:
                    if action == "switch":
                        lp.apply_layout(self.tablet.dev, "de")
                    else:
                        lp.restore_original(self.tablet.dev)
                self.assertTrue(str(caught.exception).startswith(
                    "Could not read KeyFerry's record on the Move; nothing was changed"), str(caught.exception))
                self.assertEqual(self.tablet.snapshot(), before)


class LayoutSwitch(unittest.TestCase):
    def setUp(self):
        self.stock = stock_library(1)
        self.tablet = Tablet(self.stock)
        self.addCleanup(self.tablet.close)

    def assert_untouched(self, live=None):
        self.assertEqual(self.tablet.live(), live or self.stock)
        self.assertIsNone(self.tablet.layout())
        platforms = os.path.dirname(self.tablet.path(lp.LIBEPAPER_PATH))
        self.assertEqual(os.listdir(platforms), ["libepaper.so"], "a temporary file was left behind")

    def test_the_interface_restarts_on_the_new_library_before_root_is_made_read_only(self):
        # The kernel keeps / writable while the interface maps the library
        # renamed over: the restart comes between the rename and the remount.
        for what, change in (("switch", lambda: self.tablet.switch("de")),
                             ("restore", lambda: lp.restore_original(self.tablet.dev))):
            with self.subTest(what):
                self.tablet.forget_calls()
                change()
                self.assertEqual(self.tablet.calls(), [MOUNT_RW, RESTART, MOUNT_RO])
                self.assertTrue(self.tablet.settled())
        self.assertEqual(self.tablet.live(), self.stock)

    def test_a_change_to_the_library_already_on_disk_settles_the_interface_first(self):
        german = lp.patch_binary(self.stock, "de")
        cases = [
            # (what, change, library on disk, cut short after its rename, / left writable, calls)
            ("switch, nothing left to do", "switch", german, False, False, [PIDOF]),
            ("switch, / left writable", "switch", german, False, True, [PIDOF, MOUNT_RO]),
            ("switch cut short", "switch", german, True, True, [PIDOF, RESTART, MOUNT_RO]),
            ("restore, nothing left to do", "restore", self.stock, False, False, [PIDOF]),
            ("restore cut short", "restore", self.stock, True, True, [PIDOF, RESTART, MOUNT_RO]),
        ]
        for what, change, library, cut_short, writable, calls in cases:
            with self.subTest(what), Tablet(self.stock) as tablet:
                tablet.switch("de")
                if cut_short:
                    tablet.cut_short_after_rename(library)
                    self.assertTrue(tablet.interface_on_replaced_library())
                else:
                    tablet.boot(library)
                    if writable:
                        tablet.dev.run(["mount", "-o", "remount,rw", "/"], 10)
                interface = tablet.interface_pid()
                tablet.forget_calls()
                reports = []

                def report(code, *args):
                    reports.append((code,) + args)
                    if code == "layout-applied":
                        self.assertTrue(tablet.settled(), "applied before the interface ran it")

                if change == "switch":
                    lp.apply_layout(tablet.dev, "de", report)
                else:
                    lp.restore_original(tablet.dev, report)
                self.assertEqual(tablet.calls(), calls)
                self.assertEqual(tablet.live(), library)
                self.assertTrue(tablet.settled())
                self.assertEqual(tablet.interface_pid() != interface, cut_short, "restarted")
                self.assertEqual(("restarting-display",) in reports, cut_short)
                if change == "switch":
                    self.assertEqual([code for code, *_ in reports if code != "restarting-display"],
                                     ["reading-library", "patching", "layout-applied"])
                    self.assertEqual(tablet.layout(), "de")
                else:
                    self.assertIsNone(tablet.layout())
                    self.assertIsNone(tablet.record())

    def test_refuses_a_library_without_its_table_and_changes_nothing(self):
        at = lp.US_KEYMAP_OFFSET + 3 * lp.ENTRY_SIZE
        self.stock = self.stock[:at] + b"\x00\x00" + self.stock[at + 2:]
        self.tablet.boot(self.stock)
        with self.assertRaises(lp.PatchError) as caught:
            lp.apply_layout(self.tablet.dev, "de")
        self.assertIn("This firmware is not supported; nothing was changed.", str(caught.exception))
        self.assertIn("entry 3 is no key", str(caught.exception))
        self.assert_untouched()
        self.assertIsNone(self.tablet.record())
        self.assertEqual(self.tablet.log("systemctl"), [])

        # Nothing KeyFerry patches is there to restore: the record of this
        # build goes, the other build's table stays.
        newer = stock_library(2)
        record = lp.KeymapRecord()
        record.keep_stock(lp.build_digest(newer), lp.sha256_hex(newer), lp.keymap_table_of(newer))
        self.tablet.write(lp.KEYMAP_RECORD_PATH, lp.format_keymap_record(record))
        lp.restore_original(self.tablet.dev)
        self.assert_untouched()
        self.assertEqual(self.tablet.kept_builds(), [lp.build_digest(newer)])

    def test_a_change_that_breaks_off_is_no_success_says_why_and_the_next_switch_is_right(self):
        def unwritable(tablet):
            real_write = tablet.dev.write_atomically

            def write(path, data, mode=0o644):
                if path == lp.LIBEPAPER_PATH:
                    raise OSError(errno.EROFS, "Read-only file system")
                return real_write(path, data, mode)

            tablet.dev.write_atomically = write

        def flag(tool, name):
            return lambda tablet: tablet.state(tool, name)

        job_failed = "Job for xochitl.service failed because the control process exited with error code."
        busy = "mount: /: mount point is busy."
        cases = [
            # (what, change, cut short first, what breaks, failure, its first argument, calls,
            #  / read-only after, the interface after: "untouched", "ended" or "on the replaced library")
            ("/ cannot be made writable", "switch", False, flag("mount", "rw-fails"), "root-not-writable",
             "mount: /: cannot remount read-write", [MOUNT_RW, MOUNT_RO], True, "untouched"),
            ("the library cannot be written", "switch", False, unwritable, "library-not-written",
             "[Errno 30] Read-only file system", [MOUNT_RW, MOUNT_RO], True, "untouched"),
            ("the interface does not start again", "switch", False, flag("systemctl", "fail-start/xochitl.service"),
             "interface-not-started", job_failed, [MOUNT_RW, RESTART, MOUNT_RO], True, "ended"),
            ("the interface will not stop", "switch", False, flag("systemctl", "fail-stop/xochitl.service"),
             "root-not-read-only", busy, [MOUNT_RW, RESTART, MOUNT_RO], False, "on the replaced library"),
            ("the interface of a restore cut short does not start again", "restore", True,
             flag("systemctl", "fail-start/xochitl.service"), "interface-not-started", job_failed,
             [PIDOF, RESTART, MOUNT_RO], True, "ended"),
        ]
        for what, change, cut_short, breaks, code, detail, calls, read_only, interface in cases:
            with self.subTest(what), Tablet(self.stock) as tablet:
                if cut_short:
                    tablet.switch("de")
                    tablet.cut_short_after_rename(self.stock)
                layout, before, pid = tablet.layout(), tablet.live(), tablet.interface_pid()
                breaks(tablet)
                tablet.forget_calls()
                reports = []
                with self.assertRaises(Failure) as caught:
                    if change == "switch":
                        lp.apply_layout(tablet.dev, "de", lambda code, *args: reports.append(code))
                    else:
                        lp.restore_original(tablet.dev, lambda code, *args: reports.append(code))
                self.assertEqual((caught.exception.code, caught.exception.status["args"][0]), (code, detail))
                self.assertNotIn("layout-applied", reports)
                self.assertEqual(tablet.layout(), layout)
                self.assertEqual(tablet.calls(), calls)
                self.assertEqual(tablet.root_read_only(), read_only)
                if interface == "ended":
                    self.assertIsNone(tablet.interface_pid())
                else:
                    self.assertEqual(tablet.interface_pid(), pid)
                    self.assertEqual(tablet.interface_on_replaced_library(), interface != "untouched")
                if interface == "untouched":
                    self.assertEqual(tablet.live(), before)
                    self.assertEqual(tablet.interface_library(), before)

                # What broke is mended. The record may name a library that never
                # arrived; the next switch is right all the same.
                for flags in ("mount", "systemctl/fail-start", "systemctl/fail-stop"):
                    shutil.rmtree(os.path.join(tablet.sim, "state", flags), ignore_errors=True)
                vars(tablet.dev).pop("write_atomically", None)
                tablet.switch("fr")
                self.assertEqual(patch_deviation(self.stock, tablet.live(), "fr"), "")
                self.assertTrue(tablet.settled())

    def test_a_root_that_stays_writable_is_a_failure_and_the_next_switch_and_restore_are_right(self):
        self.tablet.state("mount", "ro-fails")
        reports = []
        with self.assertRaises(lp.RootError) as caught:
            lp.apply_layout(self.tablet.dev, "de", lambda code, *args: reports.append(code))
        self.assertIn("Could not make the Move's system partition read-only again: mount: /: mount point is busy.",
                      str(caught.exception))
        self.assertNotIn("layout-applied", reports)
        self.assertIsNone(self.tablet.layout())
        self.assertEqual(self.tablet.log("systemctl"), ["restart xochitl"])

        os.remove(os.path.join(self.tablet.sim, "state", "mount", "ro-fails"))
        self.tablet.switch("hu")
        self.assertEqual(patch_deviation(self.stock, self.tablet.live(), "hu"), "")
        lp.restore_original(self.tablet.dev)
        self.assertEqual(self.tablet.live(), self.stock)

    def test_a_change_waits_for_a_living_holder_of_the_language_lock_and_then_gives_up(self):
        # The desktop's holder: a process on the tablet that lives on.
        holder = subprocess.Popen(["sleep", "60"])
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        self.tablet.write(lp.LANGUAGE_LOCK_PATH, "%d %s\n" % (holder.pid, lp._started(holder.pid)))
        for change in (lambda report: lp.apply_layout(self.tablet.dev, "de", report, lock_wait=1),
                       lambda report: lp.restore_original(self.tablet.dev, report, lock_wait=1)):
            reports = []
            with self.assertRaises(lp.PatchError) as caught:
                change(reports.append)
            self.assertEqual(caught.exception.code, "language-busy")
            self.assertEqual(reports, ["language-waiting"])
        self.assert_untouched()
        self.assertEqual(self.tablet.all_commands(), [])

    def test_a_language_lock_whose_holder_is_gone_is_taken_over_and_let_go(self):
        gone = subprocess.Popen(["true"])
        gone.wait()
        self.tablet.write(lp.LANGUAGE_LOCK_PATH, "%d 1\n" % gone.pid)
        self.assertEqual(self.tablet.switch("de")[-1], ("layout-applied",))
        folder = os.path.dirname(self.tablet.path(lp.LANGUAGE_LOCK_PATH))
        lock = os.path.basename(lp.LANGUAGE_LOCK_PATH)
        self.assertEqual([name for name in os.listdir(folder) if name.startswith(lock)], [])

    def test_unknown_layouts_run_nothing(self):
        for key in ("xx", "../de", "de\n", "", None, 3):
            with self.subTest(key=key), self.assertRaises(lp.PatchError):
                lp.apply_layout(self.tablet.dev, key)
        self.assertEqual(self.tablet.all_commands(), [])
        self.assert_untouched()
        self.assertIsNone(self.tablet.record())


if __name__ == "__main__":
    unittest.main()
