"""The app's Python catalogue, keymap files, library patch, key caps, table
identity, build digests and keymap record against the desktop program's C++
ones (written by the parity_dump program): byte for byte, for all 25 layouts
and the tables of every road seed."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROJECT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
from fake_tablet import APP  # noqa: E402
sys.path.insert(0, APP)

from backend import bluetooth, config, layout_patcher, main, service  # noqa: E402
from tools import generate_qmap  # noqa: E402  (the app's copy)

import update_catalogue  # noqa: E402


class Parity(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        dump = os.environ.get("PARITY_DUMP")
        if not dump:
            raise unittest.SkipTest("PARITY_DUMP names the parity_dump program")
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        subprocess.run([dump, cls.out], check=True, stderr=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def read(self, name):
        with open(os.path.join(self.out, name), "rb") as f:
            return f.read()

    def test_catalogue_block_is_the_desktop_catalogue(self):
        with open(os.path.join(PROJECT, "tools", "generate_qmap.py"), encoding="utf-8") as f:
            _, block, _ = update_catalogue.split(f.read())
        self.assertEqual(block, self.read("catalogue.txt").decode("utf-8"),
                         "run tests/nativeapp/update_catalogue.py to take the desktop catalogue over")
        self.assertEqual(len(generate_qmap.LAYOUT_KEYS), 25)

    def test_tables_are_identified_alike(self):
        cases = json.loads(self.read("tables.json"))
        self.assertGreaterEqual(len(cases["seeds"]), 5)
        self.assertIn(0, cases["seeds"])
        for case in cases["tables"]:
            with self.subTest(table=case["name"]):
                identity = layout_patcher.identify_table(bytes.fromhex(case["table"]))
                self.assertEqual(",".join(identity[1]) if identity[0] == "layout" else identity[0],
                                 case["identity"])

    def test_tables_of_every_seed_are_patched_alike(self):
        cases = json.loads(self.read("tables.json"))
        tables = {case["name"]: bytes.fromhex(case["table"]) for case in cases["tables"]}
        for seed in cases["seeds"]:
            for build in (1, 2):
                stock = tables["seed %d build %d stock" % (seed, build)]
                for key in generate_qmap.LAYOUT_KEYS:
                    with self.subTest(seed=seed, build=build, layout=key):
                        patched = bytearray(stock)
                        layout_patcher.patch_table(patched, 0, key)
                        self.assertEqual(bytes(patched), tables["seed %d build %d %s" % (seed, build, key)])

    def test_build_digests_are_the_desktop_ones(self):
        for name, digest in json.loads(self.read("builds.json")).items():
            with self.subTest(library=name):
                self.assertEqual(layout_patcher.build_digest(self.read(name)), digest)

    def test_the_tablet_paths_and_limits_are_the_desktop_ones(self):
        paths = json.loads(self.read("paths.json"))
        self.assertGreaterEqual(len(paths), 15)
        self.assertIn("KEYMAP_RECORD_PATH", paths)
        for name, path in paths.items():
            with self.subTest(name=name):
                found = [getattr(module, name) for module in (bluetooth, config, layout_patcher, service)
                         if hasattr(module, name)]
                self.assertTrue(found, "the app names no " + name)
                self.assertEqual(set(found), {path})

    def test_earlier_versions_backup_records_are_read_alike(self):
        for case in json.loads(self.read("records.json"))["backup_records"]:
            with self.subTest(record=case["text"]):
                read = layout_patcher.parse_backup_record(case["text"])
                self.assertEqual(list(read) if read else None, case["read"])

    def test_keymap_records_are_read_and_written_alike(self):
        cases = json.loads(self.read("records.json"))
        for case in cases["keymap_records"]:
            with self.subTest(record=case["text"][:300]):
                record = layout_patcher.parse_keymap_record(case["text"].encode("utf-8"))
                self.assertEqual([[kept.build, kept.stock_digest, kept.table.hex()] for kept in record.stock],
                                 case["read"]["stock"])
                self.assertEqual([list(installed) for installed in record.installed], case["read"]["installed"])
                self.assertEqual(layout_patcher.format_keymap_record(record), case["written"])
                record.forget_build(cases["first_build"])
                self.assertEqual(layout_patcher.format_keymap_record(record), case["without_first_build"])

    def test_the_stock_library_of_a_build_is_found_alike(self):
        for case in json.loads(self.read("records.json"))["stock_library_for"]:
            with self.subTest(record=case["record"][:200], library=case["library"]):
                record = layout_patcher.parse_keymap_record(case["record"].encode("utf-8"))
                found = record.stock_library_for(self.read(case["library"]))
                self.assertEqual(layout_patcher.sha256_hex(found) if found is not None else None, case["stock"])

    def test_the_app_carries_the_project_generator(self):
        with open(os.path.join(PROJECT, "tools", "generate_qmap.py"), "rb") as a, \
                open(os.path.join(APP, "tools", "generate_qmap.py"), "rb") as b:
            self.assertEqual(a.read(), b.read(), "rebuild: the app's tools/generate_qmap.py is stale")

    def test_keymap_files_are_byte_identical(self):
        for key in generate_qmap.LAYOUT_KEYS:
            with self.subTest(layout=key):
                self.assertEqual(generate_qmap.generate_qmap(key), self.read(key + ".qmap"))

    def test_command_line_writes_the_same_files(self):
        with tempfile.TemporaryDirectory() as folder:
            done = subprocess.run([sys.executable, os.path.join(PROJECT, "tools", "generate_qmap.py"), "--all",
                                   "--out", folder], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(len(done.stdout.splitlines()), 25)
            for key in generate_qmap.LAYOUT_KEYS:
                with open(os.path.join(folder, key + ".qmap"), "rb") as f:
                    self.assertEqual(f.read(), self.read(key + ".qmap"), key)
            bad = subprocess.run([sys.executable, os.path.join(PROJECT, "tools", "generate_qmap.py"), "xx",
                                  "--out", folder], capture_output=True, text=True)
            self.assertEqual(bad.returncode, 1)
            self.assertIn("Unknown layout: xx", bad.stderr)

    def test_key_caps_are_the_desktop_ones(self):
        lines = ["rows\t" + " ".join(str(keycode) for keycode in row) for row in generate_qmap.ISO_CHARACTER_ROWS]
        for key in generate_qmap.LAYOUT_KEYS:
            for index, row in enumerate(generate_qmap.key_caps(key)):
                for cap in row:
                    flags = "".join("1" if flag else "0" for flag in (
                        cap.plain_dead, cap.shift_dead, cap.differs_from_us, cap.single_legend))
                    lines.append("%s\t%d\t%d\t%04X\t%04X\t%s\t%s\t%s" % (
                        key, index, cap.keycode, cap.plain, cap.shift, flags,
                        generate_qmap.cap_text(cap.plain), generate_qmap.cap_text(cap.shift)))
        self.assertEqual("\n".join(lines) + "\n", self.read("key_caps.txt").decode("utf-8"))

    def test_the_interface_gets_the_desktop_key_caps(self):
        """The message the app's screen draws its pictures from."""
        message = json.loads(main.key_caps_message())
        dump = self.read("key_caps.txt").decode("utf-8").splitlines()
        self.assertEqual(message["rows"], [[int(k) for k in line.split("\t")[1].split()]
                                           for line in dump if line.startswith("rows\t")])
        expected = {}
        for line in dump:
            if line.startswith("rows\t"):
                continue
            key, _row, keycode, _plain, _shift, flags, plain, shift = line.split("\t")
            expected.setdefault(key, []).append({
                "code": int(keycode), "plain": plain, "shift": shift, "plainDead": flags[0] == "1",
                "shiftDead": flags[1] == "1", "differs": flags[2] == "1", "single": flags[3] == "1"})
        self.assertEqual(list(message["layouts"]), list(generate_qmap.LAYOUT_KEYS))
        for key in generate_qmap.LAYOUT_KEYS:
            with self.subTest(layout=key):
                self.assertEqual(message["layouts"][key], expected[key])

    def test_library_patches_are_byte_identical(self):
        stock = self.read("stock.so")
        for key in generate_qmap.LAYOUT_KEYS:
            with self.subTest(layout=key):
                patched = layout_patcher.patch_binary(stock, key)
                expected = self.read(key + ".so")
                self.assertEqual(len(patched), len(expected))
                if patched != expected:
                    at = next(i for i in range(len(patched)) if patched[i] != expected[i])
                    self.fail("first difference at byte %d" % at)

    def test_structural_checks_give_the_same_verdicts(self):
        for verdicts, check in (("problems.txt", layout_patcher.keymap_table_problem),
                                ("library_problems.txt", layout_patcher.library_problem)):
            for line in self.read(verdicts).decode().splitlines():
                name, expected = line.split("\t")
                with self.subTest(verdicts=verdicts, library=name):
                    self.assertEqual(check(self.read(name + ".so")), expected)


if __name__ == "__main__":
    unittest.main()
