"""The app's texts in the tablet's language.

AppLoad shows the app's screen in the tablet's own Qt Quick engine, where
QML alone cannot install a QTranslator, so the screen's qsTr() texts would
stay English. Instead the screen sends the tablet's languages with its first
request; the backend picks the first one the app has a translation for
(English needs none), reads that compiled Qt translation (.qm) and sends
its texts, English text to translated text, which the screen looks up.
"""

import os
import struct

FOLDER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "translations")
PREFIX = "keyferry_app_"

# The .qm format: a magic number, then tagged blocks; the messages block
# holds records of tagged fields ending in TAG_END.
QM_MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])
BLOCK_MESSAGES = 0x69
TAG_END = 1
TAG_TRANSLATION = 3
TAG_OBSOLETE1 = 5
TAG_SOURCE = 6
TAG_CONTEXT = 7
TAG_COMMENT = 8
MAX_LANGUAGES = 32


class QmError(ValueError):
    pass


def read_qm(data):
    """{source text: translation} of a compiled Qt translation (lrelease's
    default output, which keeps the source texts). Plural forms give their
    last form. QmError when the data is no translation file."""
    if not data.startswith(QM_MAGIC):
        raise QmError("not a Qt translation file")
    texts = {}
    pos = len(QM_MAGIC)
    while pos + 5 <= len(data):
        tag, length = data[pos], struct.unpack_from(">I", data, pos + 1)[0]
        pos += 5
        if pos + length > len(data):
            raise QmError("a block runs past the end of the file")
        if tag == BLOCK_MESSAGES:
            _read_messages(data[pos:pos + length], texts)
        pos += length
    return texts


def _read_messages(block, texts):
    pos = 0
    source = None
    translations = []

    def field():
        nonlocal pos
        if pos + 4 > len(block):
            raise QmError("a message field runs past its block")
        size = struct.unpack_from(">I", block, pos)[0]
        pos += 4
        if size == 0xFFFFFFFF:
            return b""
        if pos + size > len(block):
            raise QmError("a message field runs past its block")
        value = block[pos:pos + size]
        pos += size
        return value

    while pos < len(block):
        tag = block[pos]
        pos += 1
        if tag == TAG_END:
            if source and translations and translations[-1]:
                texts[source] = translations[-1]
            source, translations = None, []
        elif tag == TAG_TRANSLATION:
            translations.append(field().decode("utf-16-be", errors="replace"))
        elif tag == TAG_SOURCE:
            source = field().decode("utf-8", errors="replace")
        elif tag in (TAG_CONTEXT, TAG_COMMENT):
            field()
        elif tag == TAG_OBSOLETE1:
            pos += 4
        else:
            raise QmError("unknown message field %d" % tag)


def available(folder=FOLDER):
    """The languages the app has a translation for."""
    try:
        names = os.listdir(folder)
    except OSError:
        return set()
    return {n[len(PREFIX):-3] for n in names if n.startswith(PREFIX) and n.endswith(".qm")}


def choose(languages, have):
    """The first of the user's languages ("de-DE", "fr_CA", "sv") that the app
    speaks, or "en": English comes first when the user puts it first."""
    for name in list(languages)[:MAX_LANGUAGES]:
        if not isinstance(name, str):
            continue
        name = name.replace("-", "_")
        language = name.split("_")[0].lower()
        if language in ("en", "c"):
            return "en"
        for candidate in (name, language):
            if candidate in have:
                return candidate
    return "en"


def texts_for(languages, folder=FOLDER):
    """(language, {English text: translated text}) for the user's languages;
    English, or a translation that cannot be read, gives no texts."""
    language = choose(languages, available(folder))
    if language == "en":
        return "en", {}
    try:
        with open(os.path.join(folder, PREFIX + language + ".qm"), "rb") as f:
            return language, read_qm(f.read())
    except (OSError, QmError):
        return "en", {}
