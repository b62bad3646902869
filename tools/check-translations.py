#!/usr/bin/env python3
"""Checks that every shipped language is complete and matches the code.

Runs lupdate on a temporary copy of the translation files (through
tools/update-translations.sh --into), so that a text added to the code and
not yet translated counts, and then fails on any entry that is unfinished,
vanished or obsolete, or whose translation drops or adds a placeholder
(%1 to %99, %n, %L1) or an accelerator mark (&).  Every failure and status
code of the device logic has its sentence in ui/operations/device_texts.cpp
(a code without one does not build), so a code whose sentence is not
translated in a shipped language fails here; the names listed for the
translators must be the layout catalogue's, and the on-device app must name
each keyboard language as the desktop does.  Every status code the on-device
app's backend sends (nativeapp/backend/protocol.py) must have its text,
translated, in every shipped language.  Prints one line per fault.

    tools/check-translations.py
"""
import re
import runpy
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ["de", "fr", "es", "it", "nl", "sv"]
SETS = [("translations", "keyferry_{}.ts"), ("nativeapp/translations", "keyferry_app_{}.ts")]

PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")
# An accelerator: a single & before a letter or digit ("&&" is a literal &).
ACCELERATOR = re.compile(r"(?<!&)&(?=[^\W_])")


def placeholders(text):
    return Counter(PLACEHOLDER.findall(text or ""))


def check_message(where, message, faults):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "unfinished"
    if kind in ("unfinished", "vanished", "obsolete"):
        faults.append(f"{where}: {kind}: {source!r}")
        return
    forms = [f.text or "" for f in translation.findall("numerusform")] if message.get("numerus") == "yes" \
        else [translation.text or ""]
    wanted = placeholders(source)
    for i, form in enumerate(forms):
        if not form.strip():
            faults.append(f"{where}: empty translation: {source!r}")
            continue
        found = placeholders(form)
        if message.get("numerus") == "yes" and i < len(forms) - 1:
            # The singular may say "one" instead of %n; nothing else may go.
            wanted_here = Counter({k: v for k, v in wanted.items() if k != "%n"})
            found = Counter({k: v for k, v in found.items() if k != "%n"})
        else:
            wanted_here = wanted
        if set(found) != set(wanted_here):
            faults.append(f"{where}: placeholders {sorted(found)} where the source has {sorted(wanted_here)}: "
                          f"{source!r} -> {form!r}")
        if bool(ACCELERATOR.search(source)) != bool(ACCELERATOR.search(form)):
            faults.append(f"{where}: accelerator mark & not kept: {source!r} -> {form!r}")


def translations_in(ts_file, context_name):
    """Source -> translation of one context of a .ts file."""
    for context in ET.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") == context_name:
            return {m.findtext("source"): m.findtext("translation") for m in context.iter("message")}
    return {}


CATALOGUE_ENTRY = re.compile(r'\{"[a-z_]+", "([^"]+)", \w+Layout\}')


def check_language_names(folder, language, faults):
    """The desktop translates exactly the catalogue's language names, and the
    on-device app names every one as the desktop does."""
    desktop = translations_in(Path(folder) / "translations" / f"keyferry_{language}.ts", "Languages")
    catalogue = CATALOGUE_ENTRY.findall((ROOT / "layouts" / "layouts.cpp").read_text(encoding="utf-8"))
    if sorted(desktop) != sorted(catalogue):
        faults.append(f"translations/keyferry_{language}.ts: the language names "
                      f"{sorted(set(desktop) ^ set(catalogue))} are not both in the catalogue "
                      "(layouts/layouts.cpp) and listed in ui/tablet/keyboard_layouts.cpp")
    app = translations_in(Path(folder) / "nativeapp" / "translations" / f"keyferry_app_{language}.ts", "Texts")
    for source, name in desktop.items():
        if app.get(source) != name:
            faults.append(f"nativeapp/translations/keyferry_app_{language}.ts: {source!r} is "
                          f"{app.get(source)!r} on the tablet but {name!r} on the desktop")


def app_status_texts():
    """code -> English text of every status the on-device app's backend sends,
    from its own declaration (standard library only, so it loads here)."""
    protocol = runpy.run_path(str(ROOT / "nativeapp" / "backend" / "protocol.py"))
    return {code: entry[1] for code, entry in protocol["STATUSES"].items()}


def check_app_statuses(folder, language, faults):
    """Each status code of the app has a finished translation of its text. The
    screen shows a code through the text the generated block of Texts.qml
    gives it, so a code that block lacks has no entry here either."""
    name = f"nativeapp/translations/keyferry_app_{language}.ts"
    listed, translated = set(), set()
    for message in ET.parse(Path(folder) / name).getroot().iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        if kind in ("vanished", "obsolete"):
            continue
        listed.add(message.findtext("source"))
        if kind != "unfinished" and (translation.text or "").strip():
            translated.add(message.findtext("source"))
    for code, text in app_status_texts().items():
        if text not in listed:
            faults.append(f"{name}: the app's status {code!r} is not on the screen's list; "
                          f"run tests/nativeapp/update_contract.py, then translate {text!r}")
        elif text not in translated:
            faults.append(f"{name}: the app's status {code!r} has no translated text: {text!r}")


def main():
    faults = []
    with tempfile.TemporaryDirectory() as temp:
        subprocess.run([str(ROOT / "tools" / "update-translations.sh"), "--into", temp, "--keep-vanished"],
                       check=True)
        for folder, pattern in SETS:
            for language in LANGUAGES:
                path = Path(temp) / folder / pattern.format(language)
                name = f"{folder}/{pattern.format(language)}"
                if not (ROOT / folder / pattern.format(language)).exists():
                    faults.append(f"{name}: missing")
                    continue
                for context in ET.parse(path).getroot().iter("context"):
                    where = f"{name} [{context.findtext('name')}]"
                    for message in context.iter("message"):
                        check_message(where, message, faults)
        for language in LANGUAGES:
            check_language_names(temp, language, faults)
            check_app_statuses(temp, language, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} translation fault(s); tools/update-translations.sh refreshes the files, "
              "then translate what it marks unfinished.", file=sys.stderr)
        return 1
    print("translations complete: " + ", ".join(LANGUAGES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
